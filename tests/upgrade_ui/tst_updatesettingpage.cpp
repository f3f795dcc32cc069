/*
 * Drives the firmware upgrade page end to end against a simulated controller. Each case starts a
 * SimProcess that offers a port, and either connects a Commrt link to it or only gives the link
 * the port name. PageFixture answers the file and confirmation dialogs and reads back the page's
 * widgets, its time-stamped log lines, and spies on its port-closing and running signals. The page
 * takes the port from the link for a run, so several cases check the link's state before and
 * after. Other cases send UpgradeEvent objects straight to the page, or give it no link at all.
 */
#include "bootflasherlib.h"
#include "commrt.h"
#include "gimbalrecords.h"
#include "simprocess.h"
#include "updatesettingpage.h"
#include "widgettesting.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include <memory>

namespace {

using WidgetTesting::answerNextDialog;

// Upper bound for a whole run to end and for most other waits; cases that must outlast the silence
// hint add it to updatesettingpage::silenceHintMs.
constexpr int runTimeoutMs = 60000;

// A firmware file: a header word and an image of the given size.
QByteArray writeFirmware(const QString &path, int imageSize)
{
    QByteArray image(imageSize, Qt::Uninitialized);
    // A fixed seed gives the same image bytes on every run, so a failed comparison with what the
    // simulator received can be repeated.
    QRandomGenerator random(7);
    for (char &byte : image)
        byte = char(random.bounded(256));
    QFile file(path);
    // If the file cannot be opened, nothing is written and an empty image comes back.
    if (!file.open(QIODevice::WriteOnly))
        return {};
    // The four header bytes go into the file but are not returned, so callers compare only the
    // image with what the device stored; with imageSize 0 the file holds the header alone.
    file.write(QByteArray("\x01\x02\x03\x04", 4) + image);
    return image;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    // A missing or unreadable file reads as empty, which lets the polling compares keep waiting
    // until the simulator has written its file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Matches a time stamp at the start of a log line: three two-digit groups joined by colons,
// followed by one space.
const QRegularExpression stamp("^\\d\\d:\\d\\d:\\d\\d ");

// Last log line expected when a run is cancelled after erasing has begun, as in cancelMidRun and
// in the cancelled wait of portLostDuringRun.
const QString cancelErasedEnding =
    "Upgrade cancelled: the controller's firmware was erased and it waits in its bootloader. To "
    "recover it, start the upgrade again and let it complete.";
// Last log line expected when a run is cancelled before erasing, as with the bootloader that never
// answers.
const QString cancelIntactEnding =
    "Upgrade cancelled before the flash was erased: the controller keeps its firmware. Switch the "
    "gimbal off and on, then connect again.";

// Owns the page under test, spies on its displayCloseCOMPort and upgradeRunning signals, and finds
// the widgets the cases read by object name. page is declared before the spies, so it is already
// constructed when they attach to it.
class PageFixture
{
public:
    explicit PageFixture(Commrt *link)
        : page(nullptr, link, 0), closed(&page, &updatesettingpage::displayCloseCOMPort),
          running(&page, &updatesettingpage::upgradeRunning)
    {
        log = page.findChild<QTextEdit *>("textEdit");
        button = page.findChild<QPushButton *>("pushButtonStartUpgrade");
        progress = page.findChild<QProgressBar *>("progressBarUpgrade");
        // Shown so that the isVisible check on the progress bar in wholeUpgrade can pass, since a
        // child widget is only visible once its window is shown.
        page.show();
    }

    void chooseFirmware(const QString &path)
    {
        // The handler is registered before the click that opens the dialog; an empty path cancels
        // the dialog instead of choosing a file.
        answerNextDialog<QFileDialog>([path](QFileDialog *dialog) {
            if (path.isEmpty()) {
                dialog->reject();
            } else {
                // selectFile() leaves a focused name field alone; type the name instead.
                dialog->findChild<QLineEdit *>("fileNameEdit")->setText(path);
                static_cast<QDialog *>(dialog)->accept();
            }
        });
        page.findChild<QPushButton *>("pushButtonOpenFile")->click();
    }

    // Starts a run, answering the confirmation with `answer`; returns the question asked.
    QString start(QMessageBox::StandardButton answer = QMessageBox::Ok)
    {
        QString asked;
        // asked is captured by reference and returned after the click, so it holds the question
        // only if the box was answered during that click; otherwise it stays empty.
        answerNextDialog<QMessageBox>([&asked, answer](QMessageBox *box) {
            asked = box->text();
            // Enter alone must not start a run.
            if (box->defaultButton() != box->button(QMessageBox::Cancel))
                asked.prepend("DEFAULT NOT CANCEL ");
            box->button(answer)->click();
        });
        button->click();
        return asked;
    }

    // The log's lines without their time stamps; every line must carry one.
    QStringList lines() const
    {
        QStringList result;
        // An empty log also comes back as one UNSTAMPED entry, because splitting empty text yields
        // a single empty line; a case that expects no output checks toPlainText() instead.
        for (QString line : log->toPlainText().split('\n')) {
            if (!stamp.match(line).hasMatch())
                return {"UNSTAMPED " + line};
            result << line.remove(stamp);
        }
        return result;
    }

    // Reads the dynamic failed property of the progress bar; in these cases it is set after errors
    // and cancellations and stays clear after a successful run.
    bool failedStyle() const { return progress->property("failed").toBool(); }

    updatesettingpage page;
    // Counts the page's requests to close the link's port; a refused start must leave it at zero.
    QSignalSpy closed;
    // Each emission carries a bool, true when a run starts and false when it ends, so one complete
    // run counts 2.
    QSignalSpy running;
    QTextEdit *log;
    QPushButton *button;
    QProgressBar *progress;
};

// Starts the link on the port and waits until the controller answers.
bool connectLink(Commrt &link, const QString &port)
{
    // The port name is set before start and connectCom; success means only that the link reports a
    // connection within 20 s, polled with the event loop running.
    link.setPortName(port);
    link.start();
    link.connectCom();
    return QTest::qWaitFor([&link] { return link.isConnected(); }, 20000);
}

void sendProgress(QObject *page, int percent)
{
    // sendEvent delivers the event synchronously, so the page has handled the progress before this
    // returns and the caller can check the log straight away.
    UpgradeEvent::Values values;
    values.code = UpgradeProgress;
    values.progress = percent;
    UpgradeEvent event(values);
    QCoreApplication::sendEvent(page, &event);
}

} // namespace

class TestUpdateSettingPage : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void wholeUpgrade();
    void cancelMidRun();
    void deviceErrorEndsTheRun();
    void silentBootloaderGetsAHint();
    void silenceAfterEnterStartsOver();
    void portLostDuringRun_data();
    void portLostDuringRun();
    void bootloaderFoundAtConnect();
    void refusedStartKeepsTheLink_data();
    void refusedStartKeepsTheLink();
    void portNameNotAPort_data();
    void portNameNotAPort();
    void progressSeriesLeavesOneLine();
    void deviceAndSoftwareInfo();
    void missingUpdaterIsReported();

private:
    // Lives as long as the test object, so every case writes into the same directory; cases that
    // compare received.bin after an earlier case remove it first.
    QTemporaryDir dir;
};

void TestUpdateSettingPage::initTestCase()
{
    // Sizes and speeds in the confirmation are written the locale's way.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestUpdateSettingPage::init()
{
    // Checked before each case, since every case writes into dir.
    QVERIFY(dir.isValid());
}

void TestUpdateSettingPage::wholeUpgrade()
{
    const QString received = dir.filePath("received.bin");
    // The test expects firmware version 13 to show on the page as 1.30 once the restarted
    // controller has been read.
    SimProcess sim({"--boot-image", received, "--firmware-version", "13"});
    QVERIFY(!sim.portPath().isEmpty());
    // 40 * 128 + 48 is 5,168 bytes; with the four header bytes the file holds 5,172, the size the
    // confirmation must quote in the en_US format set in initTestCase.
    const QByteArray image = writeFirmware(dir.filePath("fw.syaf2"), 40 * 128 + 48);

    // The link holds the port until the page takes it for the bootloader.
    Commrt link;
    QVERIFY(connectLink(link, sim.portPath()));

    PageFixture fixture(&link);
    fixture.chooseFirmware(dir.filePath("fw.syaf2"));
    QCOMPARE(fixture.lines(), QStringList{"Firmware File: " + dir.filePath("fw.syaf2")});

    bool backupAskedWhileLinked = false;
    // The hook must be called while the link still holds the port, before the page closes it, and
    // its text becomes the first log line.
    fixture.page.setBackupHook([&] {
        backupAskedWhileLinked = link.isConnected();
        return QStringLiteral("Parameters backed up to ") + dir.filePath("backup.conf");
    });
    const QString asked = fixture.start();
    // Because a backup hook is set, the question must also mention the backup, along with the line
    // speed and the warning to stay powered and connected.
    QVERIFY2(asked.startsWith("Write fw.syaf2 (5,172 bytes) into the controller?") &&
                 asked.contains("115,200 baud") && asked.contains("stay powered and connected") &&
                 asked.contains("backed up first"),
             qPrintable(asked));
    QVERIFY(backupAskedWhileLinked);
    // Confirming closes the link's port exactly once, turns the start button into Cancel and locks
    // file choice for the length of the run.
    QCOMPARE(fixture.closed.count(), 1);
    QVERIFY(!link.isConnected());
    QCOMPARE(fixture.button->text(), QString("Cancel"));
    QCOMPARE(fixture.running.count(), 1);
    QVERIFY(!fixture.page.findChild<QPushButton *>("pushButtonOpenFile")->isEnabled());

    // The button text going back to Start Upgrade marks the end of the run.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.button->text(), QString("Start Upgrade"), runTimeoutMs);
    QVERIFY(fixture.button->isEnabled());
    QVERIFY(fixture.page.findChild<QPushButton *>("pushButtonOpenFile")->isEnabled());
    QCOMPARE(fixture.running.count(), 2);
    QCOMPARE(fixture.running.at(0).at(0).toBool(), true);
    QCOMPARE(fixture.running.at(1).at(0).toBool(), false);
    // The Firmware File line logged on choosing is no longer expected; the log opens with the
    // backup line.
    const QStringList expected{
        "Parameters backed up to " + dir.filePath("backup.conf"),
        sim.portPath() + " open OK",
        "File open OK",
        "Upgrading now, please wait...",
        "Upgrade Progress: 100%",
        "Upgraded OK",
        "Upgrade complete: the controller is starting its new firmware.",
        "Once the controller is connected again, the firmware version it reports shows here."};
    QCOMPARE(fixture.lines(), expected);
    // A successful run leaves the bar full and visible, without the failed style.
    QCOMPARE(fixture.progress->value(), 100);
    QVERIFY(fixture.progress->isVisible());
    QVERIFY(!fixture.failedStyle());
    // Polled, because the simulator's file is read while the simulator may still be writing it.
    QTRY_COMPARE_WITH_TIMEOUT(readAll(received), image, 10000);

    // The restarted controller's version once the link reads it.
    link.connectCom();
    QTRY_COMPARE_WITH_TIMEOUT(fixture.lines().constLast(),
                              QString("The controller is back with firmware version 1.30."), 20000);
    // label_11 is the label that deviceAndSoftwareInfo also reads for the firmware version.
    QCOMPARE(fixture.page.findChild<QLabel *>("label_11")->text(), QString("1.30"));

    // The link was started here, so it is stopped and waited for before it goes out of scope.
    link.stop();
    link.wait();
}

void TestUpdateSettingPage::cancelMidRun()
{
    // At the real line speed the 128 KiB image takes about 12 s: time enough to cancel.
    SimProcess sim({"--line-timing"});
    QVERIFY(!sim.portPath().isEmpty());
    writeFirmware(dir.filePath("fw.syaf2"), 128 * 1024);

    Commrt link;
    // The link is never started; it only supplies the port name that the page opens itself for the
    // run.
    link.setPortName(sim.portPath());
    PageFixture fixture(&link);
    fixture.chooseFirmware(dir.filePath("fw.syaf2"));
    // The confirmation quotes a time estimate, and for this image it is expected to begin with
    // "about 1".
    QVERIFY(fixture.start().contains("about 1"));
    QTRY_VERIFY_WITH_TIMEOUT(fixture.progress->value() > 0, runTimeoutMs);
    // Waits until the progress line carries its remaining-time estimate before cancelling.
    QTRY_VERIFY_WITH_TIMEOUT(fixture.lines().constLast().contains(QRegularExpression(
                                 "^Upgrade Progress: \\d+% \\(about \\d+ s left\\)$")),
                             runTimeoutMs);

    // Cancel restores the label at once but keeps the button disabled until the run has really
    // ended.
    fixture.button->click();
    QCOMPARE(fixture.button->text(), QString("Start Upgrade"));
    QVERIFY(!fixture.button->isEnabled());
    // The block in flight may still report its progress before the run ends.
    sendProgress(&fixture.page, 2);
    // The late progress event must not add a second progress line after the cancel.
    QCOMPARE(fixture.log->toPlainText().count("Upgrade Progress:"), 1);
    QTRY_VERIFY_WITH_TIMEOUT(fixture.button->isEnabled(), runTimeoutMs);
    QCOMPARE(fixture.lines().constLast(), cancelErasedEnding);
    // Red in the log's HTML shows the cancel ending is written as an error.
    QVERIFY(fixture.log->toHtml().contains("#ff0000"));
    QVERIFY(!fixture.log->toPlainText().contains("Upgraded OK"));
    QCOMPARE(fixture.running.count(), 2);
    // The bar keeps the value the cancelled run had reached, strictly between 0 and 100.
    const int stoppedAt = fixture.progress->value();
    QVERIFY2(stoppedAt > 0 && stoppedAt < 100, qPrintable(QString::number(stoppedAt)));

    // The port is free again: a new run, its progress starting from nothing, gets as far as
    // opening it.
    fixture.start();
    // Starting again resets the bar to 0 before any progress has arrived.
    QCOMPARE(fixture.progress->value(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(fixture.log->toPlainText().contains("open OK"), runTimeoutMs);
    fixture.button->click();
    QTRY_VERIFY_WITH_TIMEOUT(fixture.button->isEnabled(), runTimeoutMs);
}

void TestUpdateSettingPage::deviceErrorEndsTheRun()
{
    SimProcess sim({"--boot-fault", "erase:17"});
    QVERIFY(!sim.portPath().isEmpty());
    writeFirmware(dir.filePath("fw.syaf2"), 1024);

    Commrt link;
    link.setPortName(sim.portPath());
    PageFixture fixture(&link);
    fixture.chooseFirmware(dir.filePath("fw.syaf2"));
    fixture.start();
    // Just after confirming, the bar does not yet carry the failed style.
    QVERIFY(!fixture.failedStyle());
    QTRY_COMPARE_WITH_TIMEOUT(fixture.button->text(), QString("Start Upgrade"), runTimeoutMs);

    // Only the last two lines are checked: the line for the device's error code, followed by the
    // page's advice.
    const QStringList lines = fixture.lines();
    QCOMPARE(lines.mid(lines.size() - 2),
             (QStringList{"Erase Error",
                          "The upgrade failed while erasing the flash. Start it again; if it fails "
                          "again, switch the gimbal off and on and start the upgrade once more."}));
    QVERIFY(fixture.log->toHtml().contains("#ff0000"));
    // A run that failed while erasing leaves the bar at 0 and marked as failed.
    QCOMPARE(fixture.progress->value(), 0);
    QVERIFY(fixture.failedStyle());
}

void TestUpdateSettingPage::silentBootloaderGetsAHint()
{
    // A bootloader that never answers Enter: the run keeps knocking until it is cancelled.
    SimProcess sim({"--boot-fault", "enter:0"});
    QVERIFY(!sim.portPath().isEmpty());
    writeFirmware(dir.filePath("fw.syaf2"), 1024);

    Commrt link;
    link.setPortName(sim.portPath());
    PageFixture fixture(&link);
    fixture.chooseFirmware(dir.filePath("fw.syaf2"));
    fixture.start();
    const QString hint = QString("No answer from the bootloader for 10 s. Check that %1 is the "
                                 "gimbal's port and that the cable is plugged in, then switch the "
                                 "gimbal off and on again: the upgrade keeps trying.")
                             .arg(sim.portPath());
    // The hint needs silenceHintMs of silence before it appears, so that time is added to the
    // usual wait.
    QTRY_VERIFY_WITH_TIMEOUT(fixture.lines().contains(hint),
                             updatesettingpage::silenceHintMs + runTimeoutMs);
    // The hint does not end the run: the run is still going and Cancel stays clickable.
    QVERIFY(fixture.page.isUpgradeRunning());
    QVERIFY(fixture.button->isEnabled());
    QCOMPARE(fixture.button->text(), QString("Cancel"));

    fixture.button->click();
    QTRY_VERIFY_WITH_TIMEOUT(fixture.button->isEnabled(), runTimeoutMs);
    QCOMPARE(fixture.lines().constLast(), cancelIntactEnding);
    // The hint is logged only once, however many times the run keeps trying.
    QCOMPARE(fixture.lines().count(hint), 1);
    // A cancelled run leaves the failed style on the bar too.
    QVERIFY(fixture.failedStyle());
}

// The bootloader falls silent in the middle of the image, as a gimbal switched off and on does:
// after the hint the run starts over from Enter and writes the whole image from its start.
void TestUpdateSettingPage::silenceAfterEnterStartsOver()
{
    const QString received = dir.filePath("received.bin");
    // Removed so that a file left by an earlier case cannot match the image.
    QFile::remove(received);
    // The first block goes unanswered for well over the hint's time (one try per 100 ms), and
    // answered again after the run has started over.
    SimProcess sim({"--boot-image", received, "--boot-fault", "load:0:150"});
    QVERIFY(!sim.portPath().isEmpty());
    const QByteArray image = writeFirmware(dir.filePath("fw.syaf2"), 4096);

    Commrt link;
    link.setPortName(sim.portPath());
    PageFixture fixture(&link);
    fixture.chooseFirmware(dir.filePath("fw.syaf2"));
    fixture.start();
    QTRY_COMPARE_WITH_TIMEOUT(fixture.button->text(), QString("Start Upgrade"),
                              updatesettingpage::silenceHintMs + runTimeoutMs);
    const QStringList lines = fixture.lines();
    QVERIFY2(lines.filter("No answer from the bootloader for 10 s.").size() == 1 &&
                 lines.contains("Upgrade complete: the controller is starting its new firmware."),
             qPrintable(lines.join('\n')));
    // Two open lines show that the run reopened the port when it started over.
    QCOMPARE(lines.count(sim.portPath() + " open OK"), 2);
    QTRY_COMPARE_WITH_TIMEOUT(readAll(received), image, 10000);
    // Starting over stays inside one run: running is emitted only at its start and its end.
    QCOMPARE(fixture.running.count(), 2);
}

void TestUpdateSettingPage::portLostDuringRun_data()
{
    QTest::addColumn<bool>("comesBack");
    QTest::newRow("port comes back") << true;
    QTest::newRow("cancelled while waiting") << false;
}

// The simulator ends in the middle of the image and starts again under the same name: the run
// waits for the port, keeps it from the link meanwhile, and starts over from the beginning.
void TestUpdateSettingPage::portLostDuringRun()
{
    QFETCH(bool, comesBack);
    // Both simulators get this path with --link, so the port keeps one name across the restart.
    const QString port = dir.filePath("gimbal");
    const QString received = dir.filePath("received.bin");
    QFile::remove(received);
    auto sim = std::make_unique<SimProcess>(QStringList{"--line-timing", "--link", port});
    QVERIFY(!sim->portPath().isEmpty());
    // About 6 s on the line.
    const QByteArray image = writeFirmware(dir.filePath("fw.syaf2"), 64 * 1024);

    Commrt link;
    link.setPortName(port);
    PageFixture fixture(&link);
    fixture.chooseFirmware(dir.filePath("fw.syaf2"));
    fixture.start();
    QTRY_VERIFY_WITH_TIMEOUT(fixture.progress->value() > 0, runTimeoutMs);
    // Once the image is flowing, the simulator is stopped and destroyed, so the port disappears in
    // the middle of the run.
    sim->stop();
    sim.reset();

    const QString lost = QString("%1 has gone away. Plug the gimbal in again or switch it off and "
                                 "on: once %1 is back, the upgrade starts again from the "
                                 "beginning. Cancel stops waiting.")
                             .arg(port);
    QTRY_VERIFY_WITH_TIMEOUT(fixture.lines().contains(lost), runTimeoutMs);
    QVERIFY(fixture.page.isUpgradeRunning());
    QCOMPARE(fixture.button->text(), QString("Cancel"));
    // Losing the port does not end the run: no second running emission has come.
    QCOMPARE(fixture.running.count(), 1);

    if (!comesBack) {
        // The lost run may still be ending: Cancel then ends it within one reply time.
        fixture.button->click();
        QTRY_VERIFY_WITH_TIMEOUT(fixture.button->isEnabled(), runTimeoutMs);
        QCOMPARE(fixture.lines().constLast(), cancelErasedEnding);
        QCOMPARE(fixture.running.count(), 2);
        return;
    }
    sim = std::make_unique<SimProcess>(QStringList{"--boot-image", received, "--link", port});
    QVERIFY(!sim->portPath().isEmpty());
    // Once the port is back, the waiting run goes on without any further click and ends by itself.
    QTRY_COMPARE_WITH_TIMEOUT(fixture.button->text(), QString("Start Upgrade"), runTimeoutMs);
    const QStringList lines = fixture.lines();
    QVERIFY2(lines.contains(port + " is back: the upgrade starts again from the beginning.") &&
                 lines.contains("Upgrade complete: the controller is starting its new firmware."),
             qPrintable(lines.join('\n')));
    // The restarted device took the whole image from its first byte.
    QTRY_COMPARE_WITH_TIMEOUT(readAll(received), image, 10000);
    QCOMPARE(fixture.running.count(), 2);
    // The last emission reports the run as ended.
    QCOMPARE(fixture.running.at(1).at(0).toBool(), false);
}

// A controller without firmware answers only its bootloader: Connect says so on the page, and an
// upgrade recovers it without a backup; the link then reads the controller.
void TestUpdateSettingPage::bootloaderFoundAtConnect()
{
    const QString received = dir.filePath("received.bin");
    QFile::remove(received);
    SimProcess sim({"--start-in-bootloader", "--boot-image", received});
    QVERIFY(!sim.portPath().isEmpty());
    const QByteArray image = writeFirmware(dir.filePath("fw.syaf2"), 1024);

    Commrt link;
    // Created before connecting, so the single emission at connect is counted.
    QSignalSpy waiting(&link, &Commrt::bootloaderWaiting);
    // The page exists before the link starts, so it is there to log the bootloader notice.
    PageFixture fixture(&link);
    link.setPortName(sim.portPath());
    link.start();
    link.connectCom();
    QTRY_COMPARE_WITH_TIMEOUT(waiting.count(), 1, runTimeoutMs);
    // The signal's argument is the port on which the bootloader answered.
    QCOMPARE(waiting.at(0).at(0).toString(), sim.portPath());
    QVERIFY(fixture.lines().constLast().startsWith(
        QString("The controller on %1 waits in its bootloader").arg(sim.portPath())));

    fixture.chooseFirmware(dir.filePath("fw.syaf2"));
    fixture.start();
    QTRY_COMPARE_WITH_TIMEOUT(fixture.button->text(), QString("Start Upgrade"), runTimeoutMs);
    // No backup hook is set here, yet the recovery run must still end without the failed style.
    QVERIFY(!fixture.failedStyle());
    QTRY_COMPARE_WITH_TIMEOUT(readAll(received), image, 10000);

    link.connectCom();
    // After the upgrade the controller answers as itself: the link reads its parameters and no
    // second bootloader notice comes.
    QVERIFY(QTest::qWaitFor([&link] { return link.parametersRead(); }, runTimeoutMs));
    QCOMPARE(waiting.count(), 1);
    link.stop();
    link.wait();
}

void TestUpdateSettingPage::refusedStartKeepsTheLink_data()
{
    QTest::addColumn<int>("imageSize"); // -1: no file chosen
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("says"); // empty: nothing added to the log

    QTest::newRow("no file") << -1 << false << "Choose a firmware file first (Open Firmware).";
    // Image size 0 leaves only the four header bytes; 1000 is not a multiple of 16 while 1024 is,
    // so only the last row reaches the question.
    QTest::newRow("header only") << 0 << false << "holds a header but no firmware";
    QTest::newRow("damaged") << 1000 << false << "image of 1000 bytes is not a multiple of 16";
    QTest::newRow("user says Cancel") << 1024 << true << "";
}

void TestUpdateSettingPage::refusedStartKeepsTheLink()
{
    QFETCH(int, imageSize);
    QFETCH(bool, asked);
    QFETCH(QString, says);

    SimProcess sim;
    QVERIFY(!sim.portPath().isEmpty());
    Commrt link;
    QVERIFY(connectLink(link, sim.portPath()));

    PageFixture fixture(&link);
    // The no-file row (-1) skips both writing and choosing.
    if (imageSize >= 0) {
        writeFirmware(dir.filePath("fw.syaf2"), imageSize);
        fixture.chooseFirmware(dir.filePath("fw.syaf2"));
    }
    bool backupMade = false;
    // Sets a flag instead of backing anything up, so the case can tell whether a backup was
    // attempted.
    fixture.page.setBackupHook([&backupMade] {
        backupMade = true;
        return QString();
    });
    QString question;
    if (asked) {
        question = fixture.start(QMessageBox::Cancel);
        QVERIFY(question.startsWith("Write fw.syaf2"));
        // Declining leaves the log empty; lines() would report an empty log as unstamped, so the
        // text is checked directly.
        QVERIFY(fixture.log->toPlainText().isEmpty());
    } else {
        // No question comes: a dialog would block here.
        fixture.button->click();
        // The refusal is the only line left; the Firmware File line from choosing is not expected.
        QCOMPARE(fixture.lines().size(), 1);
        QVERIFY2(fixture.lines().constFirst().contains(says),
                 qPrintable(fixture.lines().join('|')));
    }
    // A refused start changes nothing: no backup, no port closed, no running signal, and the
    // button still reads Start Upgrade.
    QVERIFY(!backupMade);
    QCOMPARE(fixture.closed.count(), 0);
    QCOMPARE(fixture.running.count(), 0);
    QCOMPARE(fixture.button->text(), QString("Start Upgrade"));
    // Still the link's: the controller keeps answering on it.
    QVERIFY(link.isConnected());
    // A telemetry update within 20 s shows that the controller still talks over the link.
    QSignalSpy answered(&link, &Commrt::telemetryChanged);
    QVERIFY(answered.wait(20000));

    link.stop();
    link.wait();
}

void TestUpdateSettingPage::portNameNotAPort_data()
{
    QTest::addColumn<bool>("withLink");
    QTest::addColumn<QString>("portName");
    // XCOM names no port and the empty name chooses none; the last row gives the page no link at
    // all.
    QTest::newRow("name of no port") << true << "XCOM";
    QTest::newRow("no port chosen") << true << "";
    QTest::newRow("no link") << false << "";
}

void TestUpdateSettingPage::portNameNotAPort()
{
    QFETCH(bool, withLink);
    QFETCH(QString, portName);

    writeFirmware(dir.filePath("fw.syaf2"), 256);
    Commrt link;
    link.setPortName(portName);
    PageFixture fixture(withLink ? &link : nullptr);
    fixture.chooseFirmware(dir.filePath("fw.syaf2"));
    fixture.button->click();

    // All three rows get the same message, and it is expected in place of the Firmware File line.
    QCOMPARE(fixture.lines(),
             QStringList{"Port name error! Make sure you have select right port!"});
    // Found before the link would have been closed.
    QCOMPARE(fixture.closed.count(), 0);
    QCOMPARE(fixture.button->text(), QString("Start Upgrade"));
    QVERIFY(fixture.button->isEnabled());
}

void TestUpdateSettingPage::progressSeriesLeavesOneLine()
{
    // Neither a link nor a simulator is needed: the events go straight to the page.
    PageFixture fixture(nullptr);
    UpgradeEvent::Values values;
    values.code = UpgradeDownloadBegins;
    UpgradeEvent begins(values);
    QCoreApplication::sendEvent(&fixture.page, &begins);
    // Three progress events must update a single line in place and leave the bar at the last
    // value.
    for (int percent : {12, 37, 100})
        sendProgress(&fixture.page, percent);
    QCOMPARE(fixture.progress->value(), 100);

    QCOMPARE(fixture.lines(),
             (QStringList{"Upgrading now, please wait...", "Upgrade Progress: 100%"}));
}

void TestUpdateSettingPage::deviceAndSoftwareInfo()
{
    SimProcess sim({"--firmware-version", "12"});
    QVERIFY(!sim.portPath().isEmpty());
    Commrt link;
    PageFixture fixture(&link);
    auto *version = fixture.page.findChild<QLabel *>("label_11");
    // No controller has reported a version yet.
    fixture.page.refreshDeviceInfo();
    // The dashes stand for a version that no controller has reported.
    QCOMPARE(version->text(), QString("-----------------"));

    QVERIFY(connectLink(link, sim.portPath()));
    fixture.page.refreshDeviceInfo();
    // Firmware version 12 from the simulator is expected to show as 1.20.
    QCOMPARE(version->text(), QString("1.20"));
    // The build puts a package list naming the suite's version beside the program.
    QCOMPARE(fixture.page.findChild<QLabel *>("labelSoftwareVersion")->text(),
             QString(KAVREL_VERSION));

    link.stop();
    link.wait();
}

void TestUpdateSettingPage::missingUpdaterIsReported()
{
    PageFixture fixture(nullptr);
    QString title;
    QString text;
    answerNextDialog<QMessageBox>([&](QMessageBox *box) {
        title = box->windowTitle();
        text = box->text();
        box->accept();
    });
    // The label's clicked member is invoked by name through the meta-object system; if no such
    // member exists, nothing is invoked, no box opens and the title check fails.
    QMetaObject::invokeMethod(fixture.page.findChild<QLabel *>("labelSoftwareUpdateOnline"),
                              "clicked");
    QCOMPARE(title, QString("Notice"));
    // Only the title and a mention of the Updater are checked, not the full wording.
    QVERIFY2(text.contains("Updater"), qPrintable(text));
}

QTEST_MAIN(TestUpdateSettingPage)
#include "tst_updatesettingpage.moc"
