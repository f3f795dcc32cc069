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

namespace {

using WidgetTesting::answerNextDialog;

constexpr int runTimeoutMs = 60000;

// A firmware file: a header word and an image of the given size.
QByteArray writeFirmware(const QString &path, int imageSize)
{
    QByteArray image(imageSize, Qt::Uninitialized);
    QRandomGenerator random(7);
    for (char &byte : image)
        byte = char(random.bounded(256));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QByteArray("\x01\x02\x03\x04", 4) + image);
    return image;
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class PageFixture
{
public:
    explicit PageFixture(Commrt *link)
        : page(nullptr, link, 0), closed(&page, &updatesettingpage::displayCloseCOMPort)
    {
        log = page.findChild<QTextEdit *>("textEdit");
        button = page.findChild<QPushButton *>("pushButtonStartUpgrade");
        progress = page.findChild<QProgressBar *>("progressBarUpgrade");
        page.show();
    }

    void chooseFirmware(const QString &path)
    {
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

    QStringList lines() const { return log->toPlainText().split('\n'); }

    updatesettingpage page;
    QSignalSpy closed;
    QTextEdit *log;
    QPushButton *button;
    QProgressBar *progress;
};

void sendProgress(QObject *page, int percent)
{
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
    void init();
    void wholeUpgrade();
    void cancelMidRun();
    void deviceErrorEndsTheRun();
    void noFirmwareFile();
    void portNameNotAPort_data();
    void portNameNotAPort();
    void progressSeriesLeavesOneLine();
    void deviceAndSoftwareInfo();
    void missingUpdaterIsReported();

private:
    QTemporaryDir dir;
};

void TestUpdateSettingPage::init()
{
    QVERIFY(dir.isValid());
}

void TestUpdateSettingPage::wholeUpgrade()
{
    const QString received = dir.filePath("received.bin");
    SimProcess sim({"--boot-image", received});
    QVERIFY(!sim.portPath().isEmpty());
    const QByteArray image = writeFirmware(dir.filePath("fw.syaf2"), 40 * 128 + 48);

    // The link holds the port until the page takes it for the bootloader.
    Commrt link;
    link.setPortName(sim.portPath());
    link.start();
    link.connectCom();
    QTRY_VERIFY_WITH_TIMEOUT(link.isConnected(), 20000);

    PageFixture fixture(&link);
    fixture.chooseFirmware(dir.filePath("fw.syaf2"));
    QCOMPARE(fixture.lines(), QStringList{"Firmware File: " + dir.filePath("fw.syaf2")});

    fixture.button->click();
    QCOMPARE(fixture.closed.count(), 1);
    QVERIFY(!link.isConnected());
    QCOMPARE(fixture.button->text(), QString("Cancel"));

    QTRY_COMPARE_WITH_TIMEOUT(fixture.button->text(), QString("Start Upgrade"), runTimeoutMs);
    QVERIFY(fixture.button->isEnabled());
    const QStringList expected{
        sim.portPath() + " open OK", "File open OK", "Upgrading now, please wait...",
        "Upgrade Progress: 100%",    "Upgraded OK",  "Exit"};
    QCOMPARE(fixture.lines(), expected);
    QCOMPARE(fixture.progress->value(), 100);
    QVERIFY(fixture.progress->isVisible());
    QTRY_COMPARE_WITH_TIMEOUT(readAll(received), image, 10000);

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
    link.setPortName(sim.portPath());
    PageFixture fixture(&link);
    fixture.chooseFirmware(dir.filePath("fw.syaf2"));
    fixture.button->click();
    QTRY_VERIFY_WITH_TIMEOUT(fixture.progress->value() > 0, runTimeoutMs);

    fixture.button->click();
    QCOMPARE(fixture.button->text(), QString("Start Upgrade"));
    QVERIFY(!fixture.button->isEnabled());
    // The block in flight may still report its progress before the run ends.
    sendProgress(&fixture.page, 2);
    QCOMPARE(fixture.log->toPlainText().count("Upgrade Progress:"), 1);
    QTRY_VERIFY_WITH_TIMEOUT(fixture.button->isEnabled(), runTimeoutMs);
    QCOMPARE(fixture.lines().constLast(), QString("Exit"));
    QVERIFY(!fixture.log->toPlainText().contains("Upgraded OK"));
    const int stoppedAt = fixture.progress->value();
    QVERIFY2(stoppedAt > 0 && stoppedAt < 100, qPrintable(QString::number(stoppedAt)));

    // The port is free again: a new run, its progress starting from nothing, gets as far as
    // opening it.
    fixture.button->click();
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
    fixture.button->click();
    QTRY_COMPARE_WITH_TIMEOUT(fixture.button->text(), QString("Start Upgrade"), runTimeoutMs);

    const QStringList lines = fixture.lines();
    QCOMPARE(lines.mid(lines.size() - 2), (QStringList{"Erase Error", "Exit"}));
    QVERIFY(fixture.log->toHtml().contains("#ff0000"));
    QCOMPARE(fixture.progress->value(), 0);
}

void TestUpdateSettingPage::noFirmwareFile()
{
    Commrt link;
    link.setPortName("/dev/null");
    PageFixture fixture(&link);
    fixture.chooseFirmware(QString());
    QCOMPARE(fixture.lines(), QStringList{"Firmware File: "});

    fixture.button->click();
    QCOMPARE(fixture.log->toPlainText(), QString("Firmware not exist!"));
    QCOMPARE(fixture.closed.count(), 0);
    QCOMPARE(fixture.button->text(), QString("Start Upgrade"));
}

void TestUpdateSettingPage::portNameNotAPort_data()
{
    QTest::addColumn<bool>("withLink");
    QTest::addColumn<QString>("portName");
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

    QCOMPARE(fixture.log->toPlainText(),
             QString("Port name error! Make sure you have select right port!"));
    QCOMPARE(fixture.closed.count(), withLink ? 1 : 0);
    QCOMPARE(fixture.button->text(), QString("Start Upgrade"));
    QVERIFY(fixture.button->isEnabled());
}

void TestUpdateSettingPage::progressSeriesLeavesOneLine()
{
    PageFixture fixture(nullptr);
    UpgradeEvent::Values values;
    values.code = UpgradeDownloadBegins;
    UpgradeEvent begins(values);
    QCoreApplication::sendEvent(&fixture.page, &begins);
    for (int percent : {12, 37, 100})
        sendProgress(&fixture.page, percent);
    QCOMPARE(fixture.progress->value(), 100);

    QCOMPARE(fixture.lines(),
             (QStringList{"Upgrading now, please wait...", "Upgrade Progress: 100%"}));
}

void TestUpdateSettingPage::deviceAndSoftwareInfo()
{
    PageFixture fixture(nullptr);
    auto *version = fixture.page.findChild<QLabel *>("label_11");
    // No controller has reported a version yet.
    gimbalTelemetry.firmwareVersion = 0;
    fixture.page.refreshDeviceInfo();
    QCOMPARE(version->text(), QString("-----------------"));

    gimbalTelemetry.firmwareVersion = 12;
    fixture.page.refreshDeviceInfo();
    QCOMPARE(version->text(), QString("1.20"));
    // The build puts a package list naming the suite's version beside the program.
    QCOMPARE(fixture.page.findChild<QLabel *>("labelSoftwareVersion")->text(),
             QString(KAVREL_VERSION));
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
    QMetaObject::invokeMethod(fixture.page.findChild<QLabel *>("labelSoftwareUpdateOnline"),
                              "clicked");
    QCOMPARE(title, QString("Notice"));
    QVERIFY2(text.contains("Updater"), qPrintable(text));
}

QTEST_MAIN(TestUpdateSettingPage)
#include "tst_updatesettingpage.moc"
