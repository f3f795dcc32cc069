/*
 * Tests the diagnostics report and the feedback form's diagnostics attachment. initTestCase points
 * the log's state folder at a temporary directory, turns on debug logging and writes a controller
 * snapshot that the later tests read. The report tests call DiagnosticsReport::compose directly
 * with a snapshot path and a log path. The form tests drive a GLSuggestorClient against
 * FtpTestServer instances. They then search the uploaded files, the log files and the captured
 * standard streams for the password, the private message and the full home path.
 */
#include "diagnosticsreport.h"
#include "diagnosticsview.h"
#include "ftptestserver.h"
#include "glftpobject.h"
#include "glsuggestorclient.h"
#include "kavrelversion.h"
#include "logfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

namespace {
// The snapshot the main program would hand over. The report must carry it unchanged, so tests look
// for it as one substring.
const QString snapshotText =
    QStringLiteral("[Controller]\ndevice type: 27\nfirmware version: 1.20\n"
                   "port: /dev/pts/7\nconnected: yes\n\n"
                   "[Link statistics]\nframes sent: 120\nreplies: 118\n\n"
                   "[Parameters]\n[General]\nKavrel_Mode=1\n");

// True only when the file opened and every byte was written.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Returns an empty string when the file cannot be opened, so a missing file reads like an empty
// one.
QString readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// Aborts the whole run instead of returning null, so callers use the widget without checking.
template <typename T> T *child(const QWidget &form, const char *name)
{
    T *widget = form.findChild<T *>(name);
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

// Everything this process writes to its standard output and error streams (where QtTest passes
// the messages on) goes into a file while the object lives.
class StreamCapture
{
public:
    explicit StreamCapture(const QString &path) : m_file(path)
    {
        // Flushing first keeps output buffered before the capture from landing in the file.
        std::fflush(stdout);
        std::fflush(stderr);
        // If the file cannot be opened, no stream is redirected and isCapturing() stays false.
        if (!m_file.open(QIODevice::WriteOnly))
            return;
        for (int stream : {1, 2}) {
            // Keeps a copy of descriptor 1 and descriptor 2, then points both at the file. Slot 0
            // of m_saved is never used.
            m_saved[stream] = ::dup(stream);
            ::dup2(m_file.handle(), stream);
        }
    }
    ~StreamCapture()
    {
        // Flushes again so output written during the capture reaches the file before the old
        // descriptors come back.
        std::fflush(stdout);
        std::fflush(stderr);
        for (int stream : {1, 2}) {
            // Streams whose copy failed, or that were never redirected, are left as they are.
            if (m_saved[stream] >= 0) {
                ::dup2(m_saved[stream], stream);
                ::close(m_saved[stream]);
            }
        }
    }
    // Looks only at stderr's slot, which the constructor fills in the same loop as stdout's.
    bool isCapturing() const { return m_saved[2] >= 0; }

private:
    QFile m_file;
    // Indexed by descriptor number. -1 means the stream was not redirected.
    int m_saved[3] = {-1, -1, -1};
};

bool submit(GLSuggestorClient &form, const QString &message)
{
    // Fills both fields the form wants before sending, then clicks Submit.
    child<QLineEdit>(form, "lineEdit")->setText(QStringLiteral("123"));
    child<QTextEdit>(form, "textEdit")->setPlainText(message);
    QSignalSpy finished(&form, &GLSuggestorClient::uploadFinished);
    QTest::mouseClick(child<QPushButton>(form, "pushButtonSubmit"), Qt::LeftButton);
    // count() == 1 also accepts an uploadFinished that was emitted before wait() started
    // listening.
    return finished.wait(30000) || finished.count() == 1;
}
} // namespace

class TestDiagnostics : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void sectionsInOrderWithTheLogsLastLines();
    void snapshotThatCannotBeUsed_data();
    void snapshotThatCannotBeUsed();
    void tickedBoxSendsTheDiagnosticsWithoutSecrets();
    void boxFollowsTheAttachmentList();
    void noPasswordInLogsStreamsOrDiagnostics();

private:
    // Lives for the whole test case and holds the state folder with its logs, the snapshot, the
    // ini file and the captured streams.
    QTemporaryDir m_dir;
    QString m_snapshot;
};

void TestDiagnostics::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // This process logs as Kavrel IV would, with debug detail, into a state folder of its own:
    // the diagnostics read that log.
    qputenv("XDG_STATE_HOME", m_dir.filePath(QStringLiteral("state")).toUtf8());
    qputenv("KAVREL_DEBUG", "1");
    // Installed after both variables are set. Later checks read LogFile::folder() and
    // DiagnosticsReport::mainLogPath() from this log.
    LogFile::install(QStringLiteral("KavrelIV"));
    m_snapshot = m_dir.filePath(QStringLiteral("snapshot.txt"));
    QVERIFY(writeFile(m_snapshot, snapshotText.toUtf8()));
}

void TestDiagnostics::sectionsInOrderWithTheLogsLastLines()
{
    QTemporaryDir dir;
    const QString log = dir.filePath(QStringLiteral("KavrelIV.log"));
    QByteArray lines;
    for (int n = 1; n <= 350; ++n)
        lines += "log line " + QByteArray::number(n) + '\n';
    QVERIFY(writeFile(log, lines));

    const QString text = DiagnosticsReport::compose(m_snapshot, log);
    // Each search starts where the last title was found, so the titles must appear in this order
    // and not merely somewhere.
    qsizetype at = 0;
    for (const char *title :
         {"[Versions]\n", "\n[System]\n", "\n[Serial ports]\n", "\n[Controller]\n",
          "\n[Link statistics]\n", "\n[Parameters]\n", "\n[Log]\n"}) {
        at = text.indexOf(QLatin1String(title), at);
        QVERIFY2(at >= 0, title);
    }
    QVERIFY(text.contains(QStringLiteral("Kavrel IV and Suggestor: " KAVREL_VERSION_TEXT "\n")));
    QVERIFY(text.contains(QStringLiteral("Qt: ") + QLatin1String(qVersion())));
    QVERIFY(text.contains(snapshotText));

    // +7 skips the seven characters of "\n[Log]\n". Dropping empty parts stops the final newline
    // from adding an element.
    const QStringList logPart =
        text.mid(text.indexOf(QStringLiteral("\n[Log]\n")) + 7).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(logPart.size(), DiagnosticsReport::logLines);
    QCOMPARE(logPart.constFirst(), QStringLiteral("log line 51"));
    QCOMPARE(logPart.constLast(), QStringLiteral("log line 350"));
}

void TestDiagnostics::snapshotThatCannotBeUsed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("size"); // -1: no file
    QTest::addColumn<QString>("problem");
    // An empty name gives an empty snapshot path, as when Suggestor was started without one.
    QTest::newRow("started on its own") << QString() << -1LL << "Suggestor was not started from";
    QTest::newRow("missing") << "gone.txt" << -1LL << "No such file";
    // One byte over maxSnapshotBytes must already be refused.
    QTest::newRow("too large") << "huge.txt" << DiagnosticsReport::maxSnapshotBytes + 1
                               << "larger than";
}

void TestDiagnostics::snapshotThatCannotBeUsed()
{
    QFETCH(QString, name);
    QFETCH(qint64, size);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    const QString path = name.isEmpty() ? QString() : dir.filePath(name);
    if (size >= 0)
        QVERIFY(writeFile(path, QByteArray(size, 'x')));

    const QString text = DiagnosticsReport::compose(path, dir.filePath(QStringLiteral("none.log")));
    // Whatever the cause, the Controller section opens with "not known: " and then names the
    // problem.
    const qsizetype at = text.indexOf(QStringLiteral("\n[Controller]\nnot known: "));
    QVERIFY2(at >= 0, qPrintable(text));
    QVERIFY(text.indexOf(problem, at) > at);
    // The oversized file's filler bytes must not appear in the report.
    QVERIFY(!text.contains(QStringLiteral("xxxx")));
    // The log path names a file that was never written, so the Log section reads "empty".
    QVERIFY(text.endsWith(QStringLiteral("[Log]\nempty\n")));
}

void TestDiagnostics::tickedBoxSendsTheDiagnosticsWithoutSecrets()
{
    FtpTestServer server;
    QVERIFY(server.isRunning());
    GLSuggestorClient form;
    form.uploader()->setServerUrl(server.url());
    form.setSnapshotPath(m_snapshot);

    // A first message puts an upload, with every command, into the log.
    const QString privateMessage = QStringLiteral("my private words");
    // The first submit goes out without diagnostics. Its logged upload is what the report checked
    // below must contain.
    QVERIFY(submit(form, privateMessage));

    auto *box = child<QCheckBox>(form, "checkBoxDiagnostics");
    auto *view = child<QPushButton>(form, "pushButtonViewDiagnostics");
    QVERIFY(!box->isChecked());
    QVERIFY(!view->isEnabled());
    box->click();
    QVERIFY(box->isChecked());
    QVERIFY(view->isEnabled());
    // Ticking the box makes the diagnostics file the only attachment, and its size counts in
    // attachedSize().
    QCOMPARE(form.files(), QStringList{form.diagnosticsPath()});
    QCOMPARE(QFileInfo(form.diagnosticsPath()).fileName(), QStringLiteral("diagnostics.txt"));
    QCOMPARE(form.attachedSize(), QFileInfo(form.diagnosticsPath()).size());

    const QString diagnostics = readFile(form.diagnosticsPath());
    QVERIFY(diagnostics.contains(snapshotText));
    // The debug lines of the first upload are in the report, but neither the account's password
    // nor the message text is.
    QVERIFY2(diagnostics.contains(QStringLiteral("kavrel.feedback: upload finished into")),
             qPrintable(diagnostics));
    QVERIFY(diagnostics.contains(QStringLiteral("debug kavrel.feedback: sent")));
    QVERIFY(!diagnostics.contains(QLatin1String(FtpTestServer::password)));
    QVERIFY(!diagnostics.contains(privateMessage));

    view->click();
    auto *shown = form.findChild<DiagnosticsView *>();
    QVERIFY(shown);
    QTRY_VERIFY(shown->isVisible());
    // The viewer shows exactly the file's contents.
    QCOMPARE(shown->text(), diagnostics);
    shown->close();

    QVERIFY(submit(form, QStringLiteral("with diagnostics")));
    // The server's home plus the uploader's remote directory is where the second upload lands on
    // disk.
    const QString stored = server.home() + '/' + form.uploader()->remoteDirectory();
    // The diagnostics are stored as 1.txt beside the message's user_advice.txt. The list is sorted
    // by name.
    QCOMPARE(QDir(stored).entryList(QDir::Files, QDir::Name),
             QStringList({"1.txt", "user_advice.txt"}));
    QCOMPARE(readFile(stored + QStringLiteral("/1.txt")), diagnostics);
}

void TestDiagnostics::boxFollowsTheAttachmentList()
{
    GLSuggestorClient form;
    auto *box = child<QCheckBox>(form, "checkBoxDiagnostics");
    auto *view = child<QPushButton>(form, "pushButtonViewDiagnostics");

    box->click();
    QCOMPARE(form.files().size(), 1);
    box->click();
    QVERIFY(form.files().isEmpty());
    QCOMPARE(form.attachedSize(), 0);

    // Removed from the list: the box follows.
    box->click();
    // The diagnostics file is the only attachment here, so the first row's delete button removes
    // it.
    QTest::mouseClick(child<QPushButton>(form, "pushButtonDelete1"), Qt::LeftButton);
    QVERIFY(form.files().isEmpty());
    QVERIFY(!box->isChecked());
    QVERIFY(!view->isEnabled());

    // It counts like any file: with three files there is no room for it.
    QTemporaryDir dir;
    // Three ordinary files fill the list. Ticking the box is then refused: it stays unticked and
    // the list keeps its three files.
    for (const char *name : {"a.txt", "b.txt", "c.txt"}) {
        QVERIFY(writeFile(dir.filePath(QLatin1String(name)), "data"));
        QCOMPARE(form.attachFile(dir.filePath(QLatin1String(name))),
                 GLSuggestorClient::Refusal::None);
    }
    box->click();
    QVERIFY(!box->isChecked());
    QVERIFY(!view->isEnabled());
    QCOMPARE(form.files().size(), 3);
    QVERIFY(!form.files().contains(form.diagnosticsPath()));
}

// A good upload, a refused login and server URLs refused from sys.ini and from the program,
// all with the account in the URL: no log, no stream and no diagnostics show the password, and
// the diagnostics show the home folder as "~".
void TestDiagnostics::noPasswordInLogsStreamsOrDiagnostics()
{
    // Nothing in it that any encoding of a URL changes.
    const QString secret = QStringLiteral("Pw7secretZq");
    const QString user = QStringLiteral("tester");
    // Both servers use the same user name. Only the first has secret as its password, so a login
    // with secret fails on the second.
    FtpTestServer good(QStringLiteral("normal"), secret, 0, user);
    FtpTestServer refusing(QStringLiteral("normal"), QStringLiteral("another"), 0, user);
    QVERIFY(good.isRunning() && refusing.isRunning());
    // url() carries the built-in password, so both URLs get secret in its place.
    QUrl goodUrl = good.url();
    goodUrl.setPassword(secret);
    QUrl refusingUrl = refusing.url();
    refusingUrl.setPassword(secret);
    const QString ini = m_dir.filePath(QStringLiteral("refused.ini"));
    // An http URL with user and password, which the stream check below expects to be ignored.
    QVERIFY(writeFile(ini, "[Feedback]\nServer=http://" + user.toUtf8() + ':' + secret.toUtf8() +
                               "@127.0.0.1/feedback\n"));
    const QString streams = m_dir.filePath(QStringLiteral("streams.txt"));
    // A path under the home folder. The report must show it as "~/Documents/..." and never in
    // full.
    const QString homeFile = QDir::homePath() + QStringLiteral("/Documents/fw42k.syaf2");
    QString diagnostics;
    {
        // Everything written to the standard streams until the block ends, including Qt's
        // messages, goes into streams.
        StreamCapture capture(streams);
        QVERIFY(capture.isCapturing());
        GLSuggestorClient form;
        form.uploader()->setServerUrl(goodUrl);
        QVERIFY(submit(form, QStringLiteral("good upload")));

        form.uploader()->setServerUrl(refusingUrl);
        QSignalSpy failed(&form, &GLSuggestorClient::uploadError);
        child<QLineEdit>(form, "lineEdit")->setText(QStringLiteral("123"));
        child<QTextEdit>(form, "textEdit")->setPlainText(QStringLiteral("refused upload"));
        QTest::mouseClick(child<QPushButton>(form, "pushButtonSubmit"), Qt::LeftButton);
        // The refused login ends with uploadError instead of uploadFinished, and count() == 1
        // accepts an early signal.
        QVERIFY(failed.wait(30000) || failed.count() == 1);

        // The result is not used: only what it logs about the refused URL matters here.
        GLFtpObject::serverFromSettings(ini);
        // An sftp URL with the password, so the uploader logs a refusal that must not show it
        // either.
        form.uploader()->setServerUrl(
            QUrl(QStringLiteral("sftp://%1:%2@127.0.0.1/").arg(user, secret)));
        qWarning().noquote() << "firmware file" << homeFile;
        // Composed inside the capture, after every event above has been logged.
        diagnostics = DiagnosticsReport::compose(m_snapshot, DiagnosticsReport::mainLogPath());
    }

    const QString streamText = readFile(streams);
    QVERIFY2(streamText.contains(QStringLiteral("upload to ftp://127.0.0.1:")),
             qPrintable(streamText));
    QVERIFY(streamText.contains(QStringLiteral("no ftp URL with a host, ignored")));
    QVERIFY(!streamText.contains(secret));
    const QDir state(LogFile::folder());
    const QStringList logs = state.entryList(QDir::Files);
    QVERIFY(!logs.isEmpty());
    // Every file in the log folder is checked, not only the main log.
    for (const QString &log : logs)
        QVERIFY2(!readFile(state.filePath(log)).contains(secret), qPrintable(log));
    QVERIFY(diagnostics.contains(QStringLiteral("upload failed with code")));
    QVERIFY(!diagnostics.contains(secret));
    // The warning with the full home path reaches the report with the home folder replaced by "~".
    QVERIFY(diagnostics.contains(QStringLiteral("firmware file ~/Documents/fw42k.syaf2")));
    QVERIFY(!diagnostics.contains(homeFile));
}

QTEST_MAIN(TestDiagnostics)
#include "tst_diagnostics.moc"
