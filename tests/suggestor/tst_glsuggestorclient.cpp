/*
 * Tests the feedback form GLSuggestorClient through its attach methods, its child widgets found by
 * object name and its signals. Each test function and data row gets a fresh temporary directory
 * from init(). Tests create real files and PNG images there with makeFile and makeImage, then
 * attach them. Checks read back the form's lists, its counted total and the state of named widgets
 * through child(), which ends the run if a name is absent. The last test starts a local FTP test
 * server, points the form's uploader at it and inspects what arrives in the server's home.
 */
#include "ftptestserver.h"
#include "glftpobject.h"
#include "glsuggestorclient.h"

#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

using Refusal = GLSuggestorClient::Refusal;
// Registers Refusal as a metatype, which the QList<Refusal> column of attachRules_data needs in
// order to be stored in test rows.
Q_DECLARE_METATYPE(Refusal)

namespace {
// Opening for writing creates or truncates the file, and resize then extends it with zero bytes to
// exactly size. Returns false when either step fails.
bool makeFile(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

// The image format is chosen from the path's suffix, so a name ending in .png gives a PNG file
// whose byte size is only known after saving.
bool makeImage(const QString &path, QSize size, Qt::GlobalColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path);
}

// qFatal stops the whole run at once, so a renamed widget shows up as a named failure and never as
// a null pointer reaching a check.
template <typename T> T *child(const QWidget &form, const char *name)
{
    T *widget = form.findChild<T *>(name);
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}
} // namespace

class TestGLSuggestorClient : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void attachRules_data();
    void attachRules();
    void deletingFirstOfThreePicturesMovesTheOthersUp();
    void deletingTheOnlyFileHidesTheFileBox();
    void sizeTexts_data();
    void sizeTexts();
    void fileLabels_data();
    void fileLabels();
    void submitNeedsMessageAndContact();
    void submitSendsFilesThenPictures();

private:
    // Replaced by init() before each test; the old QTemporaryDir removes its folder and files when
    // the unique_ptr lets it go.
    std::unique_ptr<QTemporaryDir> dir;
};

// QTest runs init() before every test function and before every data row, so attachRules rows that
// reuse names such as "a" never see files from an earlier row.
void TestGLSuggestorClient::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
}

// The total column is the expected attachedSize after all steps: the sum of the sizes that were
// accepted.
void TestGLSuggestorClient::attachRules_data()
{
    // Each step: "pic" or "file", a file name, its size in bytes ("-" for a path that does not
    // exist), and the outcome.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<Refusal>>("outcomes");
    QTest::addColumn<qint64>("total");

    // 1048576 is 1024 * 1024, so 5 * mb is 5242880.
    const qint64 mb = 1048576;
    // The picture alone is over its 1 MB limit, and 4718592 + 2097152 would also pass 5 MB;
    // PictureTooLarge shows that the picture limit is checked first.
    QTest::newRow("picture limit before total limit")
        << QStringList{"file a 4718592", "pic b 2097152"}
        << QList<Refusal>{Refusal::None, Refusal::PictureTooLarge} << 4718592LL;
    // 4194304 + 1048576 = 5242880 is accepted, so both limits include their bound; the one extra
    // byte of c is refused.
    QTest::newRow("picture of exactly 1M, total of exactly 5M")
        << QStringList{"file a 4194304", "pic b 1048576", "file c 1"}
        << QList<Refusal>{Refusal::None, Refusal::None, Refusal::TotalTooLarge} << 5 * mb;
    // 5242881 is one byte over 5 MB, which is refused even with nothing attached yet.
    QTest::newRow("file over the total")
        << QStringList{"file a 5242881"} << QList<Refusal>{Refusal::TotalTooLarge} << 0LL;
    // A path is refused as AlreadyAdded across both lists, whichever list it went into first.
    QTest::newRow("file then the same path as picture")
        << QStringList{"file a 10", "pic a 10"}
        << QList<Refusal>{Refusal::None, Refusal::AlreadyAdded} << 10LL;
    QTest::newRow("picture then the same path as file")
        << QStringList{"pic a 10", "file a 10", "file b 10"}
        << QList<Refusal>{Refusal::None, Refusal::AlreadyAdded, Refusal::None} << 20LL;
    QTest::newRow("fourth picture")
        << QStringList{"pic a 1", "pic b 1", "pic c 1", "pic d 1"}
        << QList<Refusal>{Refusal::None, Refusal::None, Refusal::None, Refusal::TooManyPictures}
        << 3LL;
    // Files and pictures are counted separately: the fourth file is refused, yet a picture still
    // fits, giving 3 + 1 = 4 bytes.
    QTest::newRow("fourth file") << QStringList{"file a 1", "file b 1", "file c 1", "file d 1",
                                                "pic e 1"}
                                 << QList<Refusal>{Refusal::None, Refusal::None, Refusal::None,
                                                   Refusal::TooManyFiles, Refusal::None}
                                 << 4LL;
    // With "-" no file is created; the attach is still accepted and adds 0 to the total.
    QTest::newRow("unreadable file counts as empty")
        << QStringList{"file gone -"} << QList<Refusal>{Refusal::None} << 0LL;
}

void TestGLSuggestorClient::attachRules()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<Refusal>, outcomes);
    QFETCH(qint64, total);

    GLSuggestorClient form;
    QStringList pictures, files;
    for (int i = 0; i < steps.size(); ++i) {
        const QStringList step = steps[i].split(' ');
        const QString path = dir->filePath(step[1]);
        // The exists check keeps the second step of the same-path rows from recreating the file
        // from its first step.
        if (step[2] != "-" && !QFile::exists(path))
            QVERIFY(makeFile(path, step[2].toLongLong()));
        const bool picture = step[0] == "pic";
        const Refusal refusal = picture ? form.attachPicture(path) : form.attachFile(path);
        QCOMPARE(refusal, outcomes[i]);
        // Only accepted paths are expected in the form's lists, in the order they were attached.
        if (refusal == Refusal::None)
            (picture ? pictures : files) << path;
    }
    QCOMPARE(form.pictures(), pictures);
    QCOMPARE(form.files(), files);
    QCOMPARE(form.attachedSize(), total);
}

// Deleting picture one must shift pictures two and three into boxes one and two and hide box
// three. The distinct thumbnail sizes make each box show which picture it holds.
void TestGLSuggestorClient::deletingFirstOfThreePicturesMovesTheOthersUp()
{
    GLSuggestorClient form;
    // isVisible() is only true for a shown top-level form, so the later visibility checks need
    // show().
    form.show();
    // Shapes that scale to different thumbnails, so each box shows which picture it holds.
    const QList<QSize> shapes{{200, 200}, {400, 100}, {50, 200}};
    QStringList paths;
    for (int i = 0; i < shapes.size(); ++i) {
        paths << dir->filePath(QString("p%1.png").arg(i + 1));
        QVERIFY(makeImage(paths.last(), shapes[i], Qt::darkCyan));
        QCOMPARE(form.attachPicture(paths.last()), Refusal::None);
    }
    // PNG sizes depend on the encoder, so the first picture's size is read from disk rather than
    // assumed.
    const qint64 firstSize = QFileInfo(paths[0]).size();
    const qint64 total = form.attachedSize();

    QTest::mouseClick(child<QPushButton>(form, "pushButtonDeletePic1"), Qt::LeftButton);

    QCOMPARE(form.pictures(), paths.mid(1));
    QCOMPARE(form.attachedSize(), total - firstSize);
    QVERIFY(child<QGroupBox>(form, "groupBoxPic1")->isVisible());
    QVERIFY(child<QGroupBox>(form, "groupBoxPic2")->isVisible());
    QVERIFY(!child<QGroupBox>(form, "groupBoxPic3")->isVisible());
    // Thumbnails are expected to fit this area keeping their aspect ratio. For example, 400x100
    // becomes 96x24 and 50x200 becomes 15x63.
    const QSize box(96, 63);
    QCOMPARE(child<QLabel>(form, "labelPic1")->pixmap().size(),
             shapes[1].scaled(box, Qt::KeepAspectRatio));
    QCOMPARE(child<QLabel>(form, "labelPic2")->pixmap().size(),
             shapes[2].scaled(box, Qt::KeepAspectRatio));
}

// The file box starts hidden, appears with one file and one delete button, and hides again when
// that file is removed.
void TestGLSuggestorClient::deletingTheOnlyFileHidesTheFileBox()
{
    GLSuggestorClient form;
    form.show();
    auto *box = child<QGroupBox>(form, "groupBoxFiles");
    QVERIFY(!box->isVisible());
    const QString path = dir->filePath("log.txt");
    QVERIFY(makeFile(path, 1000));
    QCOMPARE(form.attachFile(path), Refusal::None);
    QVERIFY(box->isVisible());
    QVERIFY(child<QPushButton>(form, "pushButtonDelete1")->isVisible());
    QVERIFY(!child<QPushButton>(form, "pushButtonDelete2")->isVisible());

    // The file grew after it was attached: removing it takes back what was counted, so the
    // total cannot drift below zero and open the way past the limit.
    QVERIFY(makeFile(path, 3000));
    QTest::mouseClick(child<QPushButton>(form, "pushButtonDelete1"), Qt::LeftButton);
    QVERIFY(!box->isVisible());
    QCOMPARE(form.files(), QStringList());
    // The total returns to 0 rather than 1000 - 3000, which shows that the remembered size is
    // subtracted, not the current one.
    QCOMPARE(form.attachedSize(), 0);
}

// Below 1024 bytes the text is "(n B)". From 1024 it is KB with two decimals and no space. From
// 1048576 it is " MB" with a space. For example, 12636 / 1024 = 12.34, and 1048575 / 1024 rounds
// to 1024.00 yet stays in KB because the unit is chosen from the byte count.
void TestGLSuggestorClient::sizeTexts_data()
{
    QTest::addColumn<qint64>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0LL << "(0 B)";
    QTest::newRow("1023") << 1023LL << "(1023 B)";
    QTest::newRow("1024") << 1024LL << "(1.00KB)";
    QTest::newRow("12636") << 12636LL << "(12.34KB)";
    QTest::newRow("1048575") << 1048575LL << "(1024.00KB)";
    QTest::newRow("1048576") << 1048576LL << "(1.00 MB)";
    QTest::newRow("1572864") << 1572864LL << "(1.50 MB)";
}

void TestGLSuggestorClient::sizeTexts()
{
    QFETCH(qint64, bytes);
    QFETCH(QString, text);
    QCOMPARE(GLSuggestorClient::sizeText(bytes), text);
}

// The sizes 1024 and 1023 make the two rows end in the KB and the byte form of the size text.
void TestGLSuggestorClient::fileLabels_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("elided");
    QTest::newRow("short") << "a.txt" << 1024LL << false;
    QTest::newRow("long")
        << "gimbal controller settings backup before the firmware upgrade of june.conf" << 1023LL
        << true;
}

// The label must end with the size text, carry the full name as its tooltip and, when elided,
// start with a prefix of the name and fit the label's width in the form's font.
void TestGLSuggestorClient::fileLabels()
{
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(bool, elided);

    GLSuggestorClient form;
    const QString path = dir->filePath(name);
    QVERIFY(makeFile(path, size));
    QCOMPARE(form.attachFile(path), Refusal::None);

    const QLabel *label = child<QLabel>(form, "labelFileName1");
    const QString sizeText = GLSuggestorClient::sizeText(size);
    QVERIFY2(label->text().endsWith(sizeText), qPrintable(label->text()));
    QCOMPARE(label->toolTip(), name);
    if (!elided) {
        // An unelided label is the name followed directly by the size text, with no separator.
        QCOMPARE(label->text(), name + sizeText);
        return;
    }
    // 0x2026 is the Unicode horizontal ellipsis that marks the cut.
    QVERIFY(label->text().contains(QChar(0x2026)));
    QVERIFY(name.startsWith(label->text().section(QChar(0x2026), 0, 0)));
    QVERIFY(QFontMetrics(form.font()).horizontalAdvance(label->text()) <= label->width());
}

// Submit is enabled only while both the message and the contact hold at least one character;
// whitespace counts as text.
void TestGLSuggestorClient::submitNeedsMessageAndContact()
{
    GLSuggestorClient form;
    auto *submit = child<QPushButton>(form, "pushButtonSubmit");
    auto *message = child<QTextEdit>(form, "textEdit");
    auto *contact = child<QLineEdit>(form, "lineEdit");
    QVERIFY(!submit->isEnabled());

    struct Step
    {
        const char *message;
        const char *contact;
        bool enabled;
    };
    // The steps run in order, each starting from the fields the previous step left.
    const Step steps[] = {
        {"Hi", "", false},  {"Hi", "123", true},
        {"", "123", false}, {" ", "123", true}, // whitespace counts as text
        {" ", "", false},   {"Hi\nthere", " ", true},
    };
    for (const Step &step : steps) {
        // Only a field that differs is set, so each step changes just what its row describes
        // before the button is checked.
        if (message->toPlainText() != step.message)
            message->setPlainText(step.message);
        if (contact->text() != step.contact)
            contact->setText(step.contact);
        QVERIFY2(submit->isEnabled() == step.enabled,
                 qPrintable(QString("message '%1' contact '%2'").arg(step.message, step.contact)));
    }
}

// Files are uploaded first, in the order they were attached, then pictures. Each is renamed to its
// position plus its suffix, so a.log, shot.png and b.cfg arrive as 1.log, 2.cfg and 3.png. The
// contact and message go in as user_advice.txt.
void TestGLSuggestorClient::submitSendsFilesThenPictures()
{
    FtpTestServer server;
    QVERIFY(server.isRunning());
    GLSuggestorClient form;
    form.uploader()->setServerUrl(server.url());

    const QString fileA = dir->filePath("a.log"), fileB = dir->filePath("b.cfg"),
                  picture = dir->filePath("shot.png");
    QVERIFY(makeFile(fileA, 100));
    QVERIFY(makeImage(picture, {20, 10}, Qt::red));
    QVERIFY(makeFile(fileB, 200));
    QCOMPARE(form.attachFile(fileA), Refusal::None);
    QCOMPARE(form.attachPicture(picture), Refusal::None);
    QCOMPARE(form.attachFile(fileB), Refusal::None);
    child<QComboBox>(form, "comboBox")->setCurrentIndex(2);
    child<QLineEdit>(form, "lineEdit")->setText("123");
    child<QTextEdit>(form, "textEdit")->setPlainText("Hi\nthere");

    // The spies must exist before the click: startUpload is counted straight after it, while the
    // end of the upload is waited for.
    QSignalSpy started(&form, &GLSuggestorClient::startUpload);
    QSignalSpy finished(&form, &GLSuggestorClient::uploadFinished);
    QSignalSpy failed(&form, &GLSuggestorClient::uploadError);
    QTest::mouseClick(child<QPushButton>(form, "pushButtonSubmit"), Qt::LeftButton);
    QCOMPARE(started.count(), 1);
    // QTRY_COMPARE_WITH_TIMEOUT keeps the event loop running for up to 30 s, which the network
    // transfer needs.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 30000);
    QCOMPARE(failed.count(), 0);

    // The uploader puts everything in its remoteDirectory under the server's home folder.
    const QString message = server.home() + '/' + form.uploader()->remoteDirectory();
    QCOMPARE(QDir(message).entryList(QDir::Files, QDir::Name),
             QStringList({"1.log", "2.cfg", "3.png", "user_advice.txt"}));
    QFile text(message + "/user_advice.txt");
    QVERIFY(text.open(QIODevice::ReadOnly));
    // The text file holds "Tel: " and the contact, a CRLF, then the message unchanged.
    QCOMPARE(text.readAll(), QByteArray("Tel: 123\r\nHi\nthere"));
    QCOMPARE(QFileInfo(message + "/3.png").size(), QFileInfo(picture).size());
    // The form keeps what the user entered.
    QCOMPARE(form.files(), QStringList({fileA, fileB}));
    QCOMPARE(child<QTextEdit>(form, "textEdit")->toPlainText(), "Hi\nthere");
}

QTEST_MAIN(TestGLSuggestorClient)
#include "tst_glsuggestorclient.moc"
