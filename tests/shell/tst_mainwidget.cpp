/*
 * Drives mainWidget and its bars and pages as a user would. The tests cover settings in sys.ini,
 * the language, the port list and its saved port, connecting to gimbal-sim simulators, firmware
 * upgrades, help and unsaved parameter changes. main gives the run its own XDG runtime folder and
 * Qt's test paths before the application exists, and init removes sys.ini before each test. Modal
 * dialogs are answered by callbacks armed just before the action that opens them, because the
 * action blocks until the dialog closes. Each test builds its own window, and most start a
 * simulator whose port is saved as the one to pick.
 */
#include "basicsettingpage.h"
#include "commrt.h"
#include "connectionkeeper.h"
#include "contentwidget.h"
#include "historyrecorder.h"
#include "languagefiles.h"
#include "mainwidget.h"
#include "parametertable.h"
#include "portnaming.h"
#include "programfiles.h"
#include "settingsfile.h"
#include "simprocess.h"
#include "statuswidget.h"
#include "titlewidget.h"
#include "toolsettingpage.h"
#include "toolwidget.h"
#include "updatesettingpage.h"
#include "widgettesting.h"

#include <QAction>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

namespace {

using WidgetTesting::answerNextDialog;

// Upper bound for waits on the connection keeper's list signal and on the simulator's port
// changes, in milliseconds.
constexpr int timeoutMs = 20000;
// Ports come and go within a second; without the system's news of them the list would be read
// only every 10 s.
constexpr int listedWithinMs = 5000;

// The test's own runtime folder, so that the virtual ports it announces and the simulators it
// starts are seen by no one else.
QTemporaryDir *runtimeDir;

// Owner-only permissions follow the XDG rules for a runtime folder. main calls this before
// QApplication is built and deletes the folder after all tests have run.
void useOwnRuntimeFolder()
{
    runtimeDir = new QTemporaryDir;
    QFile::setPermissions(runtimeDir->path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", runtimeDir->path().toLocal8Bit());
}

// A null string only removes sys.ini, so the window starts without one. An empty but non-null
// string writes an empty file.
void writeSettings(const QString &contents)
{
    QFile::remove(SettingsFile::path());
    if (contents.isNull())
        return;
    QFile file(SettingsFile::path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(contents.toUtf8());
}

QString settingValue(const QString &key)
{
    // A fresh QSettings reads the file as it is on disk now, including whatever the window wrote
    // when it saved. A missing key gives an empty string.
    return QSettings(SettingsFile::path(), QSettings::IniFormat).value(key).toString();
}

// Answers the next modal message box and returns its text through the given string.
void answerNextMessageBox(QString *text)
{
    // The timer polls every 10 ms and keeps running inside the message box's own event loop until
    // a box is active. It then stores "title|text", accepts the box and deletes itself. The string
    // must outlive that moment.
    auto *timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, text] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        *text = box->windowTitle() + QLatin1Char('|') + box->text();
        box->accept();
        timer->deleteLater();
    });
    timer->start(10);
}

// A firmware file, by default of 128 KiB: at the real line speed its upgrade takes about 12 s.
QString writeFirmware(const QTemporaryDir &dir, int size = 128 * 1024)
{
    // Writes four fixed bytes followed by size filler bytes. The file is therefore size + 4 bytes
    // long. Returns an empty path when the file cannot be created.
    const QString path = dir.filePath("fw.syaf2");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QByteArray("\x01\x02\x03\x04", 4) + QByteArray(size, '\x5a'));
    return path;
}

// Chooses the file and starts the upgrade, confirming the question.
void startUpgrade(updatesettingpage *page, const QString &firmware)
{
    // Both answerers are armed before their clicks, because each click opens a modal dialog and
    // returns only once it is closed. The file dialog gets the path typed into its file name
    // field, and the confirmation gets Ok.
    answerNextDialog<QFileDialog>([firmware](QFileDialog *dialog) {
        dialog->findChild<QLineEdit *>("fileNameEdit")->setText(firmware);
        static_cast<QDialog *>(dialog)->accept();
    });
    page->findChild<QPushButton *>("pushButtonOpenFile")->click();
    answerNextDialog<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Ok)->click(); });
    page->findChild<QPushButton *>("pushButtonStartUpgrade")->click();
}

// Takes the URLs the program hands to the system's viewer.
class UrlCatcher : public QObject
{
    Q_OBJECT
public slots:
    // Named "open" because setUrlHandler is given this slot name. Every URL the program asks the
    // system to open ends up in urls instead.
    void open(const QUrl &url) { urls << url; }

public:
    QList<QUrl> urls;
};

// Makes the simulator's port the saved one, so that the next window picks it.
bool useSimulator(const SimProcess &sim)
{
    // An empty port path means the simulator did not start, and nothing is written then.
    if (sim.portPath().isEmpty())
        return false;
    writeSettings(QStringLiteral("[System]\nPort=%1\n").arg(sim.portPath()));
    return true;
}

// Shows the window, clicks Connect and waits until the controller's parameters are read.
bool connectAndRead(mainWidget &window)
{
    window.show();
    window.toolBarWidget()->connectButton->click();
    // Returns false if the parameters are still unread after 20000 ms.
    return QTest::qWaitFor([&window] { return window.link()->parametersRead(); }, 20000);
}

} // namespace

class TstMainWidget : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void savedPortIndex_data();
    void savedPortIndex();

    void languageFromSettings_data();
    void languageFromSettings();
    void languageChangeIsStoredForNextStart_data();
    void languageChangeIsStoredForNextStart();
    void savedPortRestoredAndStoredAgain();
    void pageListSwitchesPagesAndFrameIsRounded();
    void pagesBuiltWithoutStyleSheet();

    void connectsToSimulatedController();
    void failedConnectOffersConnectAgain();
    void silentControllerIsNamedInTheBar();
    void portListFollowsTheDevices();
    void unplugAndReturnReconnects();
    void upgradeLocksPortControlsAndCloseAsksFirst();
    void helpOpensTheManualOrSaysWhereItIs();
    void changesNotInFlashAskBeforeLeaving();
    void upgradeBacksUpFirstAndConnectsAgain();
    void failedFlashKeepsTheProgramOpen();
};

void TstMainWidget::initTestCase()
{
    // A history of this run only, in the test folder Qt's test mode gives.
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(HistoryStore::defaultPath() + QLatin1String(suffix));
    // The test program holds its own sys.ini and language folder beside itself.
    QVERIFY(SettingsFile::path().startsWith(QCoreApplication::applicationDirPath()));
    // The copy replaces any older translations. A failure to copy either file fails the whole test
    // case.
    QVERIFY(copyLanguageFiles());
}

void TstMainWidget::init()
{
    // Each test starts with no sys.ini unless it writes its own.
    writeSettings(QString());
}

void TstMainWidget::cleanupTestCase()
{
    QFile::remove(SettingsFile::path());
}

void TstMainWidget::savedPortIndex_data()
{
    QTest::addColumn<int>("rules");
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<int>("index");

    const int windows = int(PortNaming::Rules::Windows);
    const int posix = int(PortNaming::Rules::Posix);
    const QStringList com = {"COM1", "COM10", "COM3"};
    // "COM1" is contained in both COM1 and COM10, and the later match, index 1, wins. "COM" alone
    // matches all three, so index 2 is expected.
    QTest::newRow("last of several matches") << windows << com << "COM1" << 1;
    QTest::newRow("single match") << windows << com << "COM3" << 2;
    QTest::newRow("saved port gone") << windows << com << "COM4" << -1;
    QTest::newRow("nothing saved") << windows << com << "" << -1;
    // "1" is also contained in COM1 and COM10, but under Windows rules a saved name without COM is
    // expected to select nothing.
    QTest::newRow("saved text without COM") << windows << com << "1" << -1;
    QTest::newRow("any text holding COM") << windows << com << "COM" << 2;
    QTest::newRow("no ports") << windows << QStringList() << "COM1" << -1;

    const QStringList posixPorts = {"/dev/pts/3", "/dev/pts/30", "ttyS0", "ttyUSB0"};
    QTest::newRow("virtual port") << posix << posixPorts << "/dev/pts/30" << 1;
    // "/dev/pts/3" is contained in "/dev/pts/30", so again the later index, 1, is expected. "pts"
    // is contained in two entries but is expected to match none.
    QTest::newRow("virtual port, last match") << posix << posixPorts << "/dev/pts/3" << 1;
    QTest::newRow("system port") << posix << posixPorts << "ttyUSB0" << 3;
    QTest::newRow("Windows name on POSIX") << posix << posixPorts << "COM1" << -1;
    QTest::newRow("nothing saved on POSIX") << posix << posixPorts << "" << -1;
    QTest::newRow("not a port name") << posix << posixPorts << "pts" << -1;
}

void TstMainWidget::savedPortIndex()
{
    QFETCH(int, rules);
    QFETCH(QStringList, ports);
    QFETCH(QString, saved);
    QFETCH(int, index);
    QCOMPARE(mainWidget::savedPortIndex(ports, saved, PortNaming::Rules(rules)), index);
}

void TstMainWidget::languageFromSettings_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("englishChecked");
    QTest::addColumn<bool>("chineseChecked");
    QTest::addColumn<QString>("connectCaption");

    QTest::newRow("no sys.ini") << QString() << true << false << "Connect";
    QTest::newRow("no lang key") << "[System]\nPort=COM3\n" << true << false << "Connect";
    QTest::newRow("English") << "[System]\nlang=0\n" << true << false << "Connect";
    QTest::newRow("Chinese") << "[System]\nlang=1\n" << false << true << "连接";
    // A lang value the program does not know leaves both menu entries unchecked, yet the captions
    // stay English.
    QTest::newRow("other") << "[System]\nlang=2\n" << false << false << "Connect";
}

void TstMainWidget::languageFromSettings()
{
    QFETCH(QString, settings);
    QFETCH(bool, englishChecked);
    QFETCH(bool, chineseChecked);
    QFETCH(QString, connectCaption);
    writeSettings(settings);

    // The window reads sys.ini while it is being built, which is why the settings are written
    // first.
    mainWidget window;
    QCOMPARE(window.toolBarWidget()->connectButton->text(), connectCaption);
    // The menu is owned by the test and deleted with the scoped pointer.
    QScopedPointer<QMenu> menu(window.createLanguageMenu());
    const QList<QAction *> actions = menu->actions();
    QCOMPARE(actions.size(), 2);
    // Each language is named in itself, whatever the program speaks.
    QCOMPARE(actions.at(0)->text(), QStringLiteral("English"));
    QCOMPARE(actions.at(1)->text(), QStringLiteral("中文"));
    QVERIFY(actions.at(0)->isCheckable() && actions.at(1)->isCheckable());
    QCOMPARE(actions.at(0)->isChecked(), englishChecked);
    QCOMPARE(actions.at(1)->isChecked(), chineseChecked);
    // Dates and numbers, as the history window shows them, follow the language too.
    QCOMPARE(QLocale().language(), chineseChecked ? QLocale::Chinese : QLocale::English);
    const QString date = QLocale().toString(QDate(2026, 12, 13), QLocale::ShortFormat);
    QVERIFY2(date.contains(chineseChecked ? "2026/12/13" : "12/13/26"), qPrintable(date));

    // Qt's own buttons speak the same language.
    if (chineseChecked && !QFile::exists(ProgramFiles::qtTranslationFile(ProgramFiles::Chinese)))
        QSKIP("Qt's translations are not installed");
    QDialogButtonBox buttons(QDialogButtonBox::Cancel);
    QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(),
             chineseChecked ? QStringLiteral("取消") : QStringLiteral("Cancel"));
}

void TstMainWidget::languageChangeIsStoredForNextStart_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("notice"); // title|text, both in the language chosen
    QTest::newRow("English again") << 0 << "0"
                                   << "Info|<font color = 'black'>Please restart the application!";
    QTest::newRow("Chinese") << 1 << "1"
                             << "信息|<font color = 'red'>请重启应用程序!";
}

void TstMainWidget::languageChangeIsStoredForNextStart()
{
    QFETCH(int, row);
    QFETCH(QString, stored);
    QFETCH(QString, notice);
    // The Port key is there to prove that storing the language leaves other keys untouched.
    writeSettings(QStringLiteral("[System]\nlang=0\nPort=COM7\n"));

    mainWidget window;
    QScopedPointer<QMenu> menu(window.createLanguageMenu());
    QString shown;
    // Armed before trigger(), since trigger() shows the notice modally and returns only after it
    // is answered.
    answerNextMessageBox(&shown);
    menu->actions().at(row)->trigger();

    QVERIFY2(shown.startsWith(notice), qPrintable(shown));
    QCOMPARE(settingValue(QStringLiteral("System/lang")), stored);
    QCOMPARE(settingValue(QStringLiteral("System/Port")), QStringLiteral("COM7"));
    // Nothing changes before the next start.
    QCOMPARE(window.languageCode(), quint8(ProgramFiles::English));
    QCOMPARE(window.toolBarWidget()->connectButton->text(), QStringLiteral("Connect"));
}

void TstMainWidget::savedPortRestoredAndStoredAgain()
{
    // Two virtual ports whose names both hold the saved one: the last of them is selected.
    QTemporaryDir devices;
    // "ttyV1" is contained in "ttyV10". Both ports match the saved name, and the later one,
    // port10, is expected to be selected.
    const QString port1 = devices.filePath(QStringLiteral("ttyV1"));
    const QString port10 = devices.filePath(QStringLiteral("ttyV10"));
    QStringList announcements;
    for (const QString &port : {port1, port10}) {
        QFile device(port);
        QVERIFY(device.open(QIODevice::WriteOnly));
        // The returned announcement is needed later to withdraw the port. An empty one means the
        // port was not announced.
        announcements << PortNaming::announceVirtualPort(port);
        QVERIFY(!announcements.last().isEmpty());
    }
    writeSettings(QStringLiteral("[System]\nPort=%1\n").arg(port1));

    {
        // The window lives in its own scope, so it has been destroyed before the stored port is
        // read back from sys.ini.
        mainWidget window;
        QComboBox *combo = window.toolBarWidget()->portComboBox;
        QVERIFY(combo->findData(port1) >= 0);
        QCOMPARE(window.toolBarWidget()->currentPortName(), port10);
        // The link starts on the saved port and moves to the combo's choice later, hence the QTRY
        // on the following line.
        QCOMPARE(window.link()->portName(), port1);
        QTRY_COMPARE(window.link()->portName(), port10);

        combo->setCurrentIndex(combo->findData(port1));
        QTRY_COMPARE(window.link()->portName(), port1);

        // The "port" is a plain file: the status bar tells why it could not be opened.
        window.toolBarWidget()->connectButton->click();
        QTRY_VERIFY(window.statusBarWidget()->statusText().contains(port1));
    }
    QCOMPARE(settingValue(QStringLiteral("System/Port")), port1);

    for (const QString &announcement : announcements)
        PortNaming::withdrawVirtualPort(announcement);
}

void TstMainWidget::pageListSwitchesPagesAndFrameIsRounded()
{
    mainWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A window that is exposed and grabbed has its size and mask in place. The mask leaves out the
    // corner pixels (0,0) and (849,599) but keeps (5,0) on the top edge and the centre.
    QCOMPARE(window.size(), QSize(850, 600));
    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);

    QStackedWidget *stack = window.pageContainer()->stack;
    QCOMPARE(stack->currentIndex(), 0);
    window.toolBarWidget()->pageList->setCurrentRow(2);
    QCOMPARE(stack->currentIndex(), 2);
    window.toolBarWidget()->pageList->setCurrentRow(1);
    QCOMPARE(stack->currentIndex(), 1);

    // The corners are cut off by the window's mask.
    (void)window.grab();
    QVERIFY(!window.mask().isEmpty());
    QVERIFY(!window.mask().contains(QPoint(0, 0)));
    QVERIFY(!window.mask().contains(QPoint(849, 599)));
    QVERIFY(window.mask().contains(QPoint(5, 0)));
    QVERIFY(window.mask().contains(QPoint(425, 300)));
}

void TstMainWidget::pagesBuiltWithoutStyleSheet()
{
    Commrt link;
    {
        contentWidget withStyle(nullptr, &link, ProgramFiles::English);
        QVERIFY(!withStyle.styleSheet().isEmpty());
    }

    // Unregistering the kavrel bundle makes the sheet missing while the page container is built.
    // The bundle is registered again right after construction, so the tests that follow still find
    // it.
    Q_CLEANUP_RESOURCE(kavrel);
    // The expected warning is announced before construction. Otherwise it would be reported as
    // unexpected output.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("^style sheet not found")));
    contentWidget content(nullptr, &link, ProgramFiles::English);
    Q_INIT_RESOURCE(kavrel);

    QVERIFY(content.styleSheet().isEmpty());
    // Even without a sheet, all three pages are built and stacked in order.
    QCOMPARE(content.stack->count(), 3);
    QCOMPARE(content.stack->widget(0), content.basicPage);
    QCOMPARE(content.stack->widget(2), content.upgradePage);
}

void TstMainWidget::connectsToSimulatedController()
{
    SimProcess sim;
    QVERIFY2(useSimulator(sim), "gimbal-sim did not start");

    mainWidget window;
    window.show();
    toolWidget *toolBar = window.toolBarWidget();
    statusWidget *statusBar = window.statusBarWidget();
    QCOMPARE(toolBar->currentPortName(), sim.portPath());
    // The list says what is behind each port.
    QCOMPARE(toolBar->portComboBox->currentText(), sim.portPath() + " — Simulated controller");

    // Commands before a connection say why nothing happens.
    for (QPushButton *command :
         {toolBar->writeFlashButton, toolBar->runButton, toolBar->stopButton}) {
        // Blanks the shown status before each click, so the comparison sees the message that click
        // produced.
        statusBar->statusTextChanged(QString());
        command->click();
        QCOMPARE(statusBar->statusText(),
                 QStringLiteral("Not connected to the controller: connect first, then try again."));
    }

    toolBar->connectButton->click();
    QTRY_COMPARE_WITH_TIMEOUT(statusBar->statusText(), QStringLiteral("Connected"), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(statusBar->stateText().startsWith(QStringLiteral("Gimbal State : ")),
                             20000);
    QVERIFY(window.link()->isConnected());

    toolBar->writeFlashButton->click();
    QCOMPARE(statusBar->statusText(), QStringLiteral("Write flash now..."));
    QTRY_COMPARE_WITH_TIMEOUT(statusBar->statusText(), QStringLiteral("Parameters Saved OK"),
                              20000);

    toolBar->runButton->click();
    QTRY_COMPARE_WITH_TIMEOUT(statusBar->stateText(), QStringLiteral("Gimbal State : Run"), 20000);
    toolBar->stopButton->click();
    QTRY_COMPARE_WITH_TIMEOUT(statusBar->stateText(), QStringLiteral("Gimbal State : Stop"), 20000);

    // A second click on the same button disconnects, and the state text is cleared with it.
    toolBar->connectButton->click();
    QTRY_COMPARE_WITH_TIMEOUT(statusBar->statusText(), QStringLiteral("Disconnected"), 20000);
    QVERIFY(statusBar->stateText().isEmpty());
    QCOMPARE(toolBar->connectButton->text(), QStringLiteral("Connect"));
}

void TstMainWidget::failedConnectOffersConnectAgain()
{
    // A port that is not there (a device unplugged since the list was made).
    QTemporaryDir dir;
    const QString portPath = dir.filePath("ttyGone0");

    mainWidget window;
    QSignalSpy lists(window.connectionKeeper(), &ConnectionKeeper::portsChanged);
    window.show();
    toolWidget *toolBar = window.toolBarWidget();
    // After the watcher's first list, which would replace this one.
    QVERIFY(lists.wait(timeoutMs));
    toolBar->updatePortCombo({portPath});
    QTRY_COMPARE(window.link()->portName(), portPath);
    toolBar->connectButton->click();
    QTRY_VERIFY_WITH_TIMEOUT(
        window.statusBarWidget()->statusText().startsWith("Cannot open " + portPath), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(toolBar->connectButton->text(), QStringLiteral("Connect"), 20000);
    // After the failure the bar must be back in its unconnected state, with the port list usable
    // again.
    QVERIFY(!toolBar->isConnected);
    QVERIFY(toolBar->portComboBox->isEnabled());
    QVERIFY(!window.link()->isConnected());
}

void TstMainWidget::silentControllerIsNamedInTheBar()
{
    // The simulator argument makes the controller stop answering. The bar is expected to show
    // "Connected" first and the no-answer message afterwards.
    SimProcess sim({"--silent-after", "40"});
    QVERIFY2(useSimulator(sim), "gimbal-sim did not start");

    mainWidget window;
    window.show();
    toolWidget *toolBar = window.toolBarWidget();
    toolBar->connectButton->click();
    QTRY_COMPARE_WITH_TIMEOUT(window.statusBarWidget()->statusText(), QStringLiteral("Connected"),
                              20000);
    QTRY_COMPARE_WITH_TIMEOUT(window.statusBarWidget()->statusText(),
                              "No answer from the controller on " + sim.portPath(), 20000);
    // The port stays open and keeps asking: the user may still end it.
    QCOMPARE(toolBar->connectButton->text(), QStringLiteral("Disconnect"));
    QVERIFY(!toolBar->portComboBox->isEnabled());
    toolBar->connectButton->click();
    QTRY_COMPARE_WITH_TIMEOUT(window.statusBarWidget()->statusText(),
                              QStringLiteral("Disconnected"), 20000);
}

void TstMainWidget::portListFollowsTheDevices()
{
    mainWidget window;
    window.show();
    toolWidget *toolBar = window.toolBarWidget();
    QComboBox *combo = toolBar->portComboBox;

    // A simulator started while the window is open is listed without a click, and chosen, as
    // the single new device while none is connected.
    SimProcess ending;
    QVERIFY2(!ending.portPath().isEmpty(), "gimbal-sim did not start");
    // listedWithinMs bounds how long the watcher may take to notice a port appearing or
    // disappearing.
    QTRY_VERIFY_WITH_TIMEOUT(combo->findData(ending.portPath()) >= 0, listedWithinMs);
    QCOMPARE(toolBar->currentPortName(), ending.portPath());
    QTRY_COMPARE(window.link()->portName(), ending.portPath());
    SimProcess killed;
    QVERIFY2(!killed.portPath().isEmpty(), "gimbal-sim did not start");
    QTRY_VERIFY_WITH_TIMEOUT(combo->findData(killed.portPath()) >= 0, listedWithinMs);

    // One that ends and one that is killed leave the list.
    ending.stop();
    QTRY_VERIFY_WITH_TIMEOUT(combo->findData(ending.portPath()) < 0, listedWithinMs);
    // crash() ends the simulator without a normal shutdown. Its port must still drop out of the
    // list.
    killed.crash();
    QTRY_VERIFY_WITH_TIMEOUT(combo->findData(killed.portPath()) < 0, listedWithinMs);

    // Nothing has changed, yet refresh reads the list again at once.
    QSignalSpy lists(window.connectionKeeper(), &ConnectionKeeper::portsChanged);
    toolBar->refreshButton->click();
    QVERIFY(lists.wait(timeoutMs));
}

void TstMainWidget::unplugAndReturnReconnects()
{
    // "--trace -" makes the simulator log its traffic, which sim.lines() returns for the analysis
    // at the end of the test.
    SimProcess sim({"--trace", "-", "--replug-after", "3", "--replug-gap", "1"});
    QVERIFY2(useSimulator(sim), "gimbal-sim did not start");
    mainWidget window;
    bool goneFromTheList = false;
    connect(window.connectionKeeper(), &ConnectionKeeper::portsChanged, this,
            [&goneFromTheList, &sim](const QList<PortEntry> &ports) {
                // Once any list lacks the port, the flag stays true, because |= never clears it.
                goneFromTheList |= PortList::names(ports).indexOf(sim.portPath()) < 0;
            });
    QVERIFY(connectAndRead(window));
    toolWidget *toolBar = window.toolBarWidget();
    statusWidget *statusBar = window.statusBarWidget();

    // Unplugged: the bar says what happens, and the user may still end it.
    QTRY_COMPARE_WITH_TIMEOUT(statusBar->statusText(), "Reconnecting to " + sim.portPath() + "...",
                              timeoutMs);
    QVERIFY(statusBar->stateText().isEmpty());
    QCOMPARE(toolBar->connectButton->text(), QStringLiteral("Disconnect"));
    QVERIFY(!window.link()->parametersRead());
    // The port the link waits for stays the chosen one while it is away.
    QTRY_VERIFY_WITH_TIMEOUT(goneFromTheList, timeoutMs);
    QCOMPARE(toolBar->currentPortName(), sim.portPath());
    QCOMPARE(window.link()->portName(), sim.portPath());
    // Back: connected and read again without a click.
    QTRY_COMPARE_WITH_TIMEOUT(statusBar->statusText(), QStringLiteral("Connected"), timeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(window.link()->parametersRead(), timeoutMs);
    QCOMPARE(toolBar->connectButton->text(), QStringLiteral("Disconnect"));

    // The returned port was read before anything else went to it; nothing was ever written.
    QList<QPair<qint64, QByteArray>> requests;
    for (const QString &line : sim.lines()) {
        const QStringList parts = line.split(QLatin1Char(' '));
        // Only "REQ <time> <hex bytes>" lines are kept, as pairs of time and decoded bytes.
        if (parts.size() == 3 && parts[0] == QLatin1String("REQ"))
            requests.append({parts[1].toLongLong(), QByteArray::fromHex(parts[2].toLatin1())});
    }
    int returned = 0;
    // The first pair of neighbouring requests whose times differ by more than 500000000 marks the
    // gap. The request after it is the first one sent to the returned port. The loop stops at that
    // first gap.
    for (int i = 1; i < requests.size() && returned == 0; ++i) {
        if (requests[i].first - requests[i - 1].first > 500000000LL)
            returned = i;
    }
    QVERIFY2(returned > 0, "no request after the port's return");
    // Byte 12 of that request must be the ReadParams command and byte 2 must be Stop. No request
    // at all may carry WriteParams in byte 12.
    QCOMPARE(quint8(requests[returned].second[12]), quint8(ReadParams));
    QCOMPARE(quint8(requests[returned].second[2]), quint8(Stop));
    for (const auto &request : std::as_const(requests))
        QVERIFY(quint8(request.second[12]) != WriteParams);
}

void TstMainWidget::upgradeLocksPortControlsAndCloseAsksFirst()
{
    // At the real line speed the 128 KiB image takes about 12 s: time enough to look and ask.
    SimProcess sim({"--line-timing"});
    QVERIFY2(useSimulator(sim), "gimbal-sim did not start");
    QTemporaryDir dir;
    const QString firmware = writeFirmware(dir);

    mainWidget window;
    window.show();
    toolWidget *toolBar = window.toolBarWidget();
    contentWidget *pages = window.pageContainer();
    updatesettingpage *page = pages->upgradePage;
    QList<QWidget *> locked{toolBar->connectButton,
                            toolBar->portComboBox,
                            toolBar->refreshButton,
                            toolBar->runButton,
                            toolBar->stopButton,
                            toolBar->writeFlashButton,
                            page->findChild<QPushButton *>("pushButtonOpenFile")};
    for (const char *name :
         {"pushButtonImportParameters", "pushButtonCalibSensor", "pushButtonCalibAngle"})
        locked << pages->toolPage->findChild<QPushButton *>(name);
    // A renamed child would give nullptr here and fail the test before it could crash it.
    QVERIFY(!locked.contains(nullptr));
    for (QWidget *control : locked)
        QVERIFY2(control->isEnabled(), control->objectName().toLatin1());

    auto *start = page->findChild<QPushButton *>("pushButtonStartUpgrade");
    startUpgrade(page, firmware);
    QVERIFY(pages->upgradeRunning());
    for (QWidget *control : locked)
        QVERIFY2(!control->isEnabled(), control->objectName().toLatin1());

    // Pages may still be looked at.
    toolBar->pageList->setCurrentRow(1);
    QCOMPARE(pages->stack->currentWidget(), pages->toolPage);
    toolBar->pageList->setCurrentRow(2);

    auto *progress = page->findChild<QProgressBar *>("progressBarUpgrade");
    // A value above 0 shows the transfer has begun, so the dialogs below are asked during a
    // running upgrade.
    QTRY_VERIFY_WITH_TIMEOUT(progress->value() > 0, 60000);

    // The title bar's close button; Enter takes the default answer.
    QString asked;
    answerNextDialog<QMessageBox>([&asked](QMessageBox *box) {
        asked = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    const auto buttons = window.titleBarWidget()->findChildren<QPushButton *>();
    // The title bar's close button is found by its tooltip "Close".
    const auto close = std::find_if(buttons.begin(), buttons.end(), [](QPushButton *button) {
        return button->toolTip() == QLatin1String("Close");
    });
    QVERIFY(close != buttons.end());
    (*close)->click();
    QVERIFY2(asked.contains("without working firmware"), qPrintable(asked));
    // The default answer keeps the window open, so the upgrade must still be running afterwards.
    QVERIFY(window.isVisible());
    QVERIFY(window.pageContainer()->upgradeRunning());

    // The window manager's close, answered with Stop.
    asked.clear();
    answerNextDialog<QMessageBox>([&asked](QMessageBox *box) {
        asked = box->text();
        for (QAbstractButton *button : box->buttons()) {
            if (box->buttonRole(button) == QMessageBox::DestructiveRole)
                button->click();
        }
    });
    // Answering with the destructive role stops the upgrade and lets close() succeed. The locked
    // controls come back only once the start button is enabled again.
    QVERIFY(window.close());
    QVERIFY(!asked.isEmpty());
    QVERIFY(!window.pageContainer()->upgradeRunning());
    QTRY_VERIFY_WITH_TIMEOUT(start->isEnabled(), 60000);
    for (QWidget *control : locked)
        QVERIFY2(control->isEnabled(), control->objectName().toLatin1());
    QCOMPARE(toolBar->connectButton->text(), QStringLiteral("Connect"));
}

void TstMainWidget::helpOpensTheManualOrSaysWhereItIs()
{
    const QString manual = ProgramFiles::manual(ProgramFiles::English);
    QFile::remove(manual);
    UrlCatcher viewer;
    // File URLs now reach viewer.open instead of the system's viewer. The handler is removed again
    // at the end of the test.
    QDesktopServices::setUrlHandler("file", &viewer, "open");
    mainWidget window;

    QString said;
    answerNextMessageBox(&said);
    // Called by name, so showHelp only needs to be a slot or an invokable method.
    QMetaObject::invokeMethod(&window, "showHelp");
    QVERIFY2(said.contains("The manual was not found at " + QDir::toNativeSeparators(manual)),
             qPrintable(said));
    QVERIFY(viewer.urls.isEmpty());

    QVERIFY(QDir().mkpath(QFileInfo(manual).path()));
    QFile file(manual);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Only the file's presence matters. Its few bytes just make it a small PDF-looking file.
    file.write("%PDF-1.4\n");
    file.close();
    QMetaObject::invokeMethod(&window, "showHelp");
    QCOMPARE(viewer.urls, QList<QUrl>{QUrl::fromLocalFile(manual)});
    QDesktopServices::unsetUrlHandler("file");
    QFile::remove(manual);
}

void TstMainWidget::changesNotInFlashAskBeforeLeaving()
{
    SimProcess sim;
    QVERIFY2(useSimulator(sim), "gimbal-sim did not start");
    mainWidget window;
    window.show();
    toolWidget *toolBar = window.toolBarWidget();
    statusWidget *statusBar = window.statusBarWidget();
    HistoryRecorder *history = window.history();
    const ParameterField &field = ParameterTable::field("motor_torque_roll");
    const auto connectAndEdit = [&] {
        toolBar->connectButton->click();
        QTRY_VERIFY_WITH_TIMEOUT(window.link()->parametersRead(), 20000);
        // Picks whichever of 70 and 71 differs from what was read: 70 becomes 71, and any other
        // value becomes 70. The write is therefore always a change.
        const int edited = field.value(window.link()->gimbalParam()) == 70 ? 71 : 70;
        QCOMPARE(window.link()->setParameter(field, edited, true), Commrt::WriteResult::Accepted);
        QTRY_VERIFY_WITH_TIMEOUT(history->hasUnsavedChanges(), 20000);
        QVERIFY(toolBar->writeFlashButton->property("highlighted").toBool());
        QCOMPARE(statusBar->flashText(), QStringLiteral("Changes not saved to flash"));
    };
    const auto answer = [](const char *button, QString *asked) {
        answerNextDialog<QMessageBox>([button, asked](QMessageBox *box) {
            *asked = box->text();
            // The button is found by its object name. When it is missing, the box is rejected, so
            // the test cannot hang on it.
            if (auto *push = box->findChild<QPushButton *>(button))
                push->click();
            else
                box->reject();
        });
    };
    connectAndEdit();

    QString asked;
    answer("cancel", &asked);
    // Cancel must keep the window open, and close() then returns false.
    QVERIFY(!window.close());
    QVERIFY2(asked.contains("not saved to its flash"), qPrintable(asked));
    QVERIFY(window.isVisible());

    asked.clear();
    // Discarding while disconnecting clears the unsaved state, the button highlight and the flash
    // text.
    answer("discardButton", &asked);
    toolBar->connectButton->click();
    QVERIFY(!asked.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(!window.link()->isConnected(), 20000);
    QVERIFY(!history->hasUnsavedChanges());
    QVERIFY(!toolBar->writeFlashButton->property("highlighted").toBool());
    QVERIFY(statusBar->flashText().isEmpty());

    connectAndEdit();
    asked.clear();
    answer("saveButton", &asked);
    QVERIFY(window.close());
    QVERIFY(!asked.isEmpty());
    QVERIFY(!history->hasUnsavedChanges());
    // savedToFlash is only checked when the history store could be opened.
    if (history->store()->isAvailable())
        QVERIFY(history->store()->changes().first().savedToFlash);
    // Nothing left to ask about.
    window.show();
    QVERIFY(window.close());
}

void TstMainWidget::upgradeBacksUpFirstAndConnectsAgain()
{
    SimProcess sim;
    QVERIFY2(useSimulator(sim), "gimbal-sim did not start");
    QTemporaryDir dir;
    mainWidget window;
    QVERIFY(connectAndRead(window));
    HistoryStore *store = window.history()->store();
    QVERIFY(store->isAvailable());
    const GimbalParam read = window.link()->gimbalParam();

    updatesettingpage *page = window.pageContainer()->upgradePage;
    auto *start = page->findChild<QPushButton *>("pushButtonStartUpgrade");
    QSignalSpy succeeded(page, &updatesettingpage::upgradeSucceeded);
    // A 4096-byte image keeps this upgrade short. The link is expected to be closed as soon as
    // startUpgrade returns.
    startUpgrade(page, writeFirmware(dir, 4096));
    QVERIFY(!window.link()->isConnected());
    const QString log = page->findChild<QTextEdit *>("textEdit")->toPlainText();
    QVERIFY2(log.contains(QDir::toNativeSeparators(store->path())), qPrintable(log));
    const BackupRecord newest = store->backups().first();
    QCOMPARE(newest.reason, BackupReason::BeforeUpgrade);
    // The newest backup must hold, byte for byte, the parameters read before the upgrade.
    QVERIFY(std::memcmp(&newest.params, &read, sizeof read) == 0);
    QTRY_VERIFY_WITH_TIMEOUT(!window.pageContainer()->upgradeRunning() && start->isEnabled(),
                             60000);
    // Back in its application, the controller is read again without a click.
    QCOMPARE(succeeded.count(), 1);
    QTRY_VERIFY_WITH_TIMEOUT(window.link()->parametersRead(), 20000);
    QCOMPARE(window.toolBarWidget()->connectButton->text(), QStringLiteral("Disconnect"));
    QCOMPARE(window.statusBarWidget()->statusText(), QStringLiteral("Connected"));
}

void TstMainWidget::failedFlashKeepsTheProgramOpen()
{
    // The simulator argument makes it refuse actions, so the save chosen below fails.
    SimProcess sim({"--reject-actions", "3"});
    QVERIFY2(useSimulator(sim), "gimbal-sim did not start");
    mainWidget window;
    QVERIFY(connectAndRead(window));
    const ParameterField &field = ParameterTable::field("motor_torque_tilt");
    const int edited = field.value(window.link()->gimbalParam()) == 70 ? 71 : 70;
    QCOMPARE(window.link()->setParameter(field, edited, true), Commrt::WriteResult::Accepted);
    QTRY_VERIFY_WITH_TIMEOUT(window.history()->hasUnsavedChanges(), 20000);

    QString failure;
    // The inner answerer handles the failure notice that follows the Save click inside the outer
    // box.
    answerNextDialog<QMessageBox>([&failure](QMessageBox *box) {
        box->findChild<QPushButton *>("saveButton")->click();
        answerNextDialog<QMessageBox>([&failure](QMessageBox *notice) {
            failure = notice->text();
            notice->accept();
        });
    });
    QVERIFY(!window.close());
    QVERIFY2(failure.contains("still not saved"), qPrintable(failure));
    QVERIFY(window.isVisible());
    QVERIFY(window.history()->hasUnsavedChanges());
    // The newest recorded change must stay marked as not saved to flash.
    QVERIFY(!window.history()->store()->changes().first().savedToFlash);

    answerNextDialog<QMessageBox>(
        [](QMessageBox *box) { box->findChild<QPushButton *>("discardButton")->click(); });
    QVERIFY(window.close());
}

int main(int argc, char *argv[])
{
    // Both the runtime folder and Qt's test paths are set before QApplication exists, so every
    // part of the program sees them.
    useOwnRuntimeFolder();
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    TstMainWidget test;
    const int result = QTest::qExec(&test, argc, argv);
    // Deleting the folder object removes the temporary runtime folder once all tests have run.
    delete runtimeDir;
    return result;
}

#include "tst_mainwidget.moc"
