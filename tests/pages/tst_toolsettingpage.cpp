/*
 * Checks the tools page against a simulated controller: exporting and importing parameter files,
 * the import preview, rejection of bad files, the telemetry fields, the calibration buttons, and
 * what the page does with no link. initTestCase starts one SimLink for the whole run. Before each
 * test, init writes the sample block to the controller, waits for the link to go quiet, builds a
 * fresh page and clears the frame log, so a test sees only the frames its own steps caused. Modal
 * dialogs opened by the page are answered by a DialogAnswer or by a local timer that polls for the
 * active modal widget every 10 ms, because the page's call blocks until the dialog closes.
 */
#include "commrt.h"
#include "parameterdiffmodel.h"
#include "parameterdiffview.h"
#include "parameterfile.h"
#include "simlink.h"
#include "toolsettingpage.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstring>
#include <memory>

namespace {

// Each set field differs from zero, so a lost value shows up in the comparison. dir is -1 for i =
// 0, 3 and 6 and 1 otherwise; index counts down from 18 to 11. For example, i = 2 gives dir 1 and
// index 16.
GimbalParam sampleBlock()
{
    GimbalParam p = {};
    p.receiver_type = 1;
    p.default_gbmode = 1;
    p.roll_ar_mode = 1;
    p.pitch_max_rate = 150;
    p.roll_angle_min = -30;
    p.pitch_angle_min = -100;
    p.heading_angle_max = 125;
    p.motor_torque_pan = 200;
    for (int i = 0; i < 8; ++i) {
        p.dir[i] = (i % 3) ? 1 : -1;
        p.index[i] = quint8(18 - i);
    }
    return p;
}

// Compares the blocks byte for byte, so every field must match.
bool sameBlock(const GimbalParam &a, const GimbalParam &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Answers the next modal dialog with the named button, or closes it when no name is given,
// and keeps the text of a message box.
class DialogAnswer
{
public:
    // The timer starts here, before the call that opens the dialog, and then fires from that
    // dialog's own event loop. Ticks that find no modal dialog do nothing. The first dialog found
    // stops the timer, so only one dialog is answered. When no button name is given, or no button
    // has that name, the dialog is rejected. button is kept as a pointer, so the string it points
    // to must outlive this object.
    explicit DialogAnswer(const char *button = nullptr)
    {
        QObject::connect(&timer, &QTimer::timeout, [this, button] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            timer.stop();
            shown = true;
            // Text is kept only for message boxes; other dialogs leave it empty.
            if (auto *box = qobject_cast<QMessageBox *>(dialog))
                text = box->text();
            if (auto *push = button ? dialog->findChild<QPushButton *>(button) : nullptr)
                push->click();
            else
                dialog->reject();
        });
        timer.start(10);
    }

    QTimer timer;
    // Set once a dialog has been found and answered.
    bool shown = false;
    QString text;
};

} // namespace

class TestToolSettingPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exportAddsSuffix_data();
    void exportAddsSuffix();
    void exportFailureIsReported();
    void exportThenImportRestoresAndUploads();
    void importPreviewCancelledSendsNothing();
    void badImportChangesNothing_data();
    void badImportChangesNothing();
    void telemetryFields();
    void calibrations_data();
    void calibrations();
    void withoutLinkNothingChanges();

private:
    // Returns null when the page has no line edit of that name.
    QLineEdit *field(const char *name) { return page->findChild<QLineEdit *>(name); }

    std::unique_ptr<SimLink> sim;
    std::unique_ptr<ToolSettingPage> page;
    QTemporaryDir dir;
};

void TestToolSettingPage::initTestCase()
{
    sim = std::make_unique<SimLink>();
    QVERIFY2(sim->isUp(), "the simulated controller did not answer");
}

void TestToolSettingPage::init()
{
    // Waiting for quiet before building the page, and clearing the log after it, means frames from
    // this setup are never counted by a test.
    QCOMPARE(sim->commrt()->setParameters(sampleBlock()), Commrt::WriteResult::Accepted);
    QVERIFY(sim->waitUntilQuiet());
    page = std::make_unique<ToolSettingPage>(nullptr, sim->commrt(), quint8(0));
    sim->clearFrames();
}

void TestToolSettingPage::cleanup()
{
    // The page is destroyed before waiting, so any frames it set off finish before the next init.
    page.reset();
    QVERIFY(sim->waitUntilQuiet());
}

void TestToolSettingPage::exportAddsSuffix_data()
{
    // A name with no suffix gets ".conf"; a name that already ends in ".CONF" keeps it as it is
    // and gets no second suffix.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("written");
    QTest::newRow("plain") << "gimbal"
                           << "gimbal.conf";
    QTest::newRow("capitals") << "gimbal.CONF"
                              << "gimbal.CONF";
}

void TestToolSettingPage::exportAddsSuffix()
{
    QFETCH(QString, typed);
    QFETCH(QString, written);
    // One folder per data row, so entryList sees only this row's file.
    QDir folder(dir.filePath(QTest::currentDataTag()));
    QVERIFY(folder.mkpath("."));
    QVERIFY(page->exportParameters(folder.filePath(typed)));
    QCOMPARE(folder.entryList(QDir::Files), QStringList{written});
}

void TestToolSettingPage::exportFailureIsReported()
{
    // The folders do not exist, so writing must fail. The notice names the full target with
    // ".conf" added, in native separators.
    const QString target = dir.filePath("missing/folder/gimbal");
    DialogAnswer notice;
    QVERIFY(!page->exportParameters(target));
    QVERIFY(notice.shown);
    QVERIFY2(notice.text.contains(QDir::toNativeSeparators(target + ".conf")),
             qPrintable(notice.text));
}

void TestToolSettingPage::exportThenImportRestoresAndUploads()
{
    const GimbalParam saved = sampleBlock();
    const QString path = dir.filePath("backup.conf");
    QVERIFY(page->exportParameters(path));

    GimbalParam other = saved;
    other.pitch_max_rate = 9;
    // Changes the controller's block after the export, so the import has something to restore. The
    // log is then cleared, so only the import's write is looked for.
    QCOMPARE(sim->commrt()->setParameters(other), Commrt::WriteResult::Accepted);
    QVERIFY(sim->waitUntilQuiet());
    sim->clearFrames();
    QSignalSpy loaded(page.get(), &ToolSettingPage::configurationLoaded);
    DialogAnswer preview("okButton");
    QVERIFY(page->importParameters(path));
    QVERIFY(preview.shown);
    QCOMPARE(loaded.count(), 1);
    // After OK in the preview, the controller's block equals the exported one.
    QVERIFY(sameBlock(sim->commrt()->gimbalParam(), saved));

    const QByteArray frame = sim->waitForFrameWith(SimLink::RequestByte, WriteParams);
    QVERIFY(!frame.isEmpty());
    // Checks fields at fixed offsets in the sent write frame; signed fields are read as qint8.
    QCOMPARE(quint8(frame[13]), saved.receiver_type);
    QCOMPARE(quint8(frame[19]), saved.pitch_max_rate);
    QCOMPARE(qint8(frame[24]), saved.pitch_angle_min);
    QCOMPARE(quint8(frame[32]), saved.motor_torque_pan);
    QCOMPARE(qint8(frame[33]), saved.dir[0]);
    QCOMPARE(quint8(frame[43]), saved.index[2]);
}

void TestToolSettingPage::importPreviewCancelledSendsNothing()
{
    // A value beyond its spin box and a key of no field: marked and listed, sent only on OK.
    GimbalParam other = sampleBlock();
    // pitch_max_rate 12 is a plain change; motor_torque_roll 210 lies beyond the spin box's 0 to
    // 200. The appended key matches no field.
    other.pitch_max_rate = 12;
    other.motor_torque_roll = 210;
    const QString path = dir.filePath("preview.conf");
    QCOMPARE(ParameterFile::write(path, other).status, ParameterFile::Ok);
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::Append));
        file.write("Kavrel_extra=1\n");
    }

    const GimbalParam before = sim->commrt()->gimbalParam();
    QSignalSpy loaded(page.get(), &ToolSettingPage::configurationLoaded);
    QString summary;
    QString notes;
    QStringList newValues;
    int rows = -1;
    QTimer timer;
    // Reads the preview while it is open (row count, summary, the third column of each row and the
    // notes), then rejects it.
    connect(&timer, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer.stop();
        auto *view = dialog->findChild<ParameterDiffView *>();
        summary = view ? view->summary() : QString();
        rows = view ? view->model()->rowCount() : -1;
        for (int row = 0; row < rows; ++row)
            newValues << view->model()->index(row, 2).data().toString();
        notes = dialog->findChild<QLabel *>("labelNotes")->text();
        dialog->reject();
    });
    timer.start(10);
    QVERIFY(!page->importParameters(path));
    // Two rows, because only the two fields set above differ from the controller's block.
    QCOMPARE(rows, 2);
    QVERIFY2(summary.contains("2 of 35"), qPrintable(summary));
    QCOMPARE(newValues, (QStringList{"12", "210 ⚠ outside 0 to 200"}));
    QVERIFY2(notes.contains("Motor Torque – Roll (Kavrel_motor_torque_roll) would be 210, outside "
                            "its range 0 to 200."),
             qPrintable(notes));
    // The unknown key is named together with the line it sits on.
    QVERIFY2(notes.contains("Kavrel_extra (line 37)"), qPrintable(notes));
    QCOMPARE(loaded.count(), 0);
    // Cancelling leaves the block unchanged and sends no write.
    QVERIFY(sameBlock(sim->commrt()->gimbalParam(), before));
    QVERIFY(sim->waitUntilQuiet());
    QVERIFY(sim->framesWith(SimLink::RequestByte, WriteParams).isEmpty());
}

void TestToolSettingPage::badImportChangesNothing_data()
{
    // In each row, the line starting with dropKey is replaced by badLine, and the notice must
    // contain named. With an empty dropKey, no file is written, so the path does not exist. An
    // empty badLine leaves a blank line, so the key is missing.
    QTest::addColumn<QByteArray>("dropKey");
    QTest::addColumn<QByteArray>("badLine");
    QTest::addColumn<QString>("named");
    QTest::newRow("no such file") << QByteArray() << QByteArray() << QString();
    QTest::newRow("key missing") << QByteArray("Kavrel_index3") << QByteArray() << "Kavrel_index3";
    QTest::newRow("torque beyond its byte")
        << QByteArray("Kavrel_motor_torque_roll") << QByteArray("Kavrel_motor_torque_roll=256")
        << "Motor Torque – Roll (Kavrel_motor_torque_roll) holds 256, which the field cannot "
           "hold (0 to 255)";
    QTest::newRow("minimum above maximum")
        << QByteArray("Kavrel_pitch_angle_max") << QByteArray("Kavrel_pitch_angle_max=-120")
        << "Angle Limit – Tilt Min (Kavrel_pitch_angle_min) would be";
    QTest::newRow("key twice") << QByteArray("Kavrel_dir1")
                               << QByteArray("Kavrel_dir1=1\nKavrel_dir1=1")
                               << "gives the key Kavrel_dir1 twice";
    QTest::newRow("not a number") << QByteArray("Kavrel_dir1") << QByteArray("Kavrel_dir1=left")
                                  << "Kavrel_dir1";
}

void TestToolSettingPage::badImportChangesNothing()
{
    QFETCH(QByteArray, dropKey);
    QFETCH(QByteArray, badLine);
    QFETCH(QString, named);

    const QString path = dir.filePath(QString("%1.conf").arg(QTest::currentDataTag()));
    if (!dropKey.isEmpty()) {
        GimbalParam other = sampleBlock();
        // Differs from the controller, so an import that went through would change the block.
        other.pitch_max_rate = 7;
        QCOMPARE(ParameterFile::write(path, other).status, ParameterFile::Ok);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = file.readAll().split('\n');
        file.close();
        for (QByteArray &line : lines) {
            if (line.startsWith(dropKey + '='))
                line = badLine;
        }
        // The file is rewritten with the edited lines joined by the newlines split off above.
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(lines.join('\n'));
    }

    const GimbalParam before = sim->commrt()->gimbalParam();
    QSignalSpy loaded(page.get(), &ToolSettingPage::configurationLoaded);
    DialogAnswer notice;
    // Every bad file gives a notice naming the file and the problem. configurationLoaded is not
    // emitted, the block is unchanged and no write is sent.
    QVERIFY(!page->importParameters(path));
    QVERIFY(notice.shown);
    QVERIFY2(notice.text.contains(QDir::toNativeSeparators(path)), qPrintable(notice.text));
    QVERIFY2(notice.text.contains(named), qPrintable(notice.text));
    QCOMPARE(loaded.count(), 0);
    QVERIFY(sameBlock(sim->commrt()->gimbalParam(), before));
    QVERIFY(sim->waitUntilQuiet());
    QVERIFY(sim->framesWith(SimLink::RequestByte, WriteParams).isEmpty());
}

void TestToolSettingPage::telemetryFields()
{
    // Shown with one decimal. The gyro magnitude is sqrt(3² + 4² + 0²) = 5.0. The acceleration
    // magnitude is sqrt(0 + 0.25 + 96.2361) ≈ 9.82, shown as 9.8. The angles -12.34, 0.26 and
    // 179.96 round to -12.3, 0.3 and 180.0.
    GimbalTelemetry telemetry = {};
    telemetry.gyro[0] = 3;
    telemetry.gyro[1] = 4;
    telemetry.gyro[2] = 0;
    telemetry.acc[0] = 0;
    telemetry.acc[1] = -0.5f;
    telemetry.acc[2] = 9.81f;
    telemetry.pitch = -12.34f;
    telemetry.roll = 0.26f;
    telemetry.heading = 179.96f;
    page->updateTelemetryInfo(telemetry);

    QCOMPARE(field("lineEditGyroX")->text(), QString("3.0"));
    QCOMPARE(field("lineEditGyroY")->text(), QString("4.0"));
    QCOMPARE(field("lineEditGyroZ")->text(), QString("0.0"));
    QCOMPARE(field("lineEditGyroMod")->text(), QString("5.0"));
    QCOMPARE(field("lineEditAccY")->text(), QString("-0.5"));
    QCOMPARE(field("lineEditAccZ")->text(), QString("9.8"));
    QCOMPARE(field("lineEditAccMod")->text(), QString("9.8"));
    QCOMPARE(field("lineEditPitch")->text(), QString("-12.3"));
    QCOMPARE(field("lineEditRoll")->text(), QString("0.3"));
    QCOMPARE(field("lineEditHeading")->text(), QString("180.0"));
}

void TestToolSettingPage::calibrations_data()
{
    // An empty answer means no question is expected. An action of 0 means no calibration frame may
    // be sent.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("answer"); // button of the question; empty: no question expected
    QTest::addColumn<int>("action");     // 0: nothing sent
    QTest::addColumn<QString>("notice");
    QTest::newRow("angles") << "pushButtonCalibAngle" << QString() << int(CalibAngles)
                            << "Calibrate Gimbal Angles Now...";
    QTest::newRow("sensors confirmed")
        << "pushButtonCalibSensor"
        << "pushButtonYes" << int(CalibSensors) << "Calibrate Sensor Now...";
    QTest::newRow("sensors declined") << "pushButtonCalibSensor"
                                      << "pushButtonNo" << 0 << QString();
}

void TestToolSettingPage::calibrations()
{
    QFETCH(QString, button);
    QFETCH(QString, answer);
    QFETCH(int, action);
    QFETCH(QString, notice);

    QSignalSpy notices(page.get(), &ToolSettingPage::noticeStatusChanged);
    const QByteArray answerName = answer.toLatin1();
    // answerName is declared before question, so the bytes that question points to outlive it.
    DialogAnswer question(answerName.constData());
    page->findChild<QPushButton *>(button)->click();
    QCOMPARE(question.shown, !answer.isEmpty());

    // With an action, the matching action frame must arrive and exactly one notice must carry the
    // expected text. Otherwise the link must go quiet with no sensor calibration frame and no
    // notice.
    if (action) {
        QVERIFY(!sim->waitForFrameWith(SimLink::ActionByte, quint8(action)).isEmpty());
        QCOMPARE(notices.count(), 1);
        QCOMPARE(notices.at(0).at(0).toString(), notice);
    } else {
        QVERIFY(sim->waitUntilQuiet());
        QVERIFY(sim->framesWith(SimLink::ActionByte, CalibSensors).isEmpty());
        QCOMPARE(notices.count(), 0);
    }
}

void TestToolSettingPage::withoutLinkNothingChanges()
{
    // This link is never connected, so no parameters are ever read on it.
    Commrt unconnected;
    ToolSettingPage offline(nullptr, &unconnected, 0);
    QSignalSpy notices(&offline, &ToolSettingPage::noticeStatusChanged);

    // Neither saving nor loading without parameters read from a controller.
    const GimbalParam before = unconnected.gimbalParam();
    const QString path = dir.filePath("offline.conf");
    QCOMPARE(ParameterFile::write(path, sampleBlock()).status, ParameterFile::Ok);
    // Import and export are both refused, each with a notice that mentions reading the parameters
    // first.
    for (const bool importing : {true, false}) {
        DialogAnswer notice;
        QVERIFY(!(importing ? offline.importParameters(path) : offline.exportParameters(path)));
        QVERIFY(notice.shown);
        QVERIFY2(notice.text.contains("read"), qPrintable(notice.text));
    }
    const GimbalParam after = unconnected.gimbalParam();
    QVERIFY(std::memcmp(&after, &before, sizeof before) == 0);
    QVERIFY(sim->framesWith(SimLink::RequestByte, WriteParams).isEmpty());

    // Telemetry is ignored while there is no link: text typed into the field stays.
    auto *gyro = offline.findChild<QLineEdit *>("lineEditGyroX");
    gyro->setText("1.5");
    GimbalTelemetry telemetry = {};
    telemetry.gyro[0] = 99;
    offline.updateTelemetryInfo(telemetry);
    QCOMPARE(gyro->text(), QString("1.5"));

    // Both calibrations say why nothing happens; the sensor question is not asked first.
    const QString notConnected = "Not connected to the controller: connect first to calibrate.";
    offline.findChild<QPushButton *>("pushButtonCalibAngle")->click();
    // Set up after the angle click, so it watches only the sensor button; it must find no
    // question. Both clicks give the same notice.
    DialogAnswer question("pushButtonYes");
    offline.findChild<QPushButton *>("pushButtonCalibSensor")->click();
    QVERIFY(!question.shown);
    QCOMPARE(notices.count(), 2);
    QCOMPARE(notices.at(0).at(0).toString(), notConnected);
    QCOMPARE(notices.at(1).at(0).toString(), notConnected);
}

QTEST_MAIN(TestToolSettingPage)
#include "tst_toolsettingpage.moc"
