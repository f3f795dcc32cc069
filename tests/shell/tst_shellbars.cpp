/*
 * Tests the shell's three bars (the status bar, the tool bar with its port list and connect
 * button, and the title bar with its system buttons) by driving each one in isolation, without a
 * link or a main window. Status tests feed codes, states and notices into a fresh statusWidget and
 * read back its two texts. Tool bar tests click buttons and feed port lists, then watch the
 * emitted signals with QSignalSpy. Title bar and sysButton tests send synthetic mouse and hover
 * events straight to the widgets, then check window position, emitted signals, button state or
 * grabbed pixels.
 */
#include "linkcodes.h"
#include "statuswidget.h"
#include "sysbutton.h"
#include "titlewidget.h"
#include "toolwidget.h"
#include "widgettesting.h"

#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Sends the event synchronously, so the widget has handled it before the next line's check;
// `button` is the button that changed, `held` the buttons down after the event, which the tests
// vary on their own.
void sendMouse(QWidget *widget, QEvent::Type type, QPoint pos, Qt::MouseButton button,
               Qt::MouseButtons held)
{
    // The global position is derived from the widget, so handlers that use either local or global
    // coordinates see a consistent point.
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// A port list as the watcher reports it, of ports known by their names only.
QList<PortEntry> portsNamed(const QStringList &names)
{
    // Only the name is set; description and ids stay default, so each entry's shown text is the
    // bare name.
    QList<PortEntry> ports;
    for (const QString &name : names) {
        PortEntry port;
        port.name = name;
        ports << port;
    }
    return ports;
}

} // namespace

using WidgetTesting::sendEnter;
using WidgetTesting::sendLeave;

class TstShellBars : public QObject
{
    Q_OBJECT
private slots:
    void statusCodes_data();
    void statusCodes();
    void gimbalStates_data();
    void gimbalStates();
    void statusNoticesAndPortClosed();

    void connectButtonFollowsIntent();
    void barFollowsTheConnectionWithoutAsking_data();
    void barFollowsTheConnectionWithoutAsking();
    void portListKeepsTheChoice();

    void titleBarDragArea_data();
    void titleBarDragArea();
    void titleWordsActAsTheirIcons_data();
    void titleWordsActAsTheirIcons();

    void sysButtonStates();
    void sysButtonDrawsStateQuarter();
};

void TstShellBars::statusCodes_data()
{
    QTest::addColumn<int>("code");
    // An empty status means the code is expected to leave the text set before it unchanged.
    QTest::addColumn<QString>("status"); // empty: the previous text stays
    QTest::addColumn<bool>("stateCleared");

    // Rows with an empty status are codes outside the handled set, checked to leave the old text
    // in place. 0x1FD shares its low byte with 0xFD ("Connected") yet expects no change, so the
    // full 16-bit code is what gets matched.
    const struct
    {
        int code;
        const char *status;
        bool stateCleared;
    } rows[] = {
        {1, "Gimbal Run CMD Uploaded", false},
        {2, "Gimbal Stop CMD Uploaded", false},
        {3, "Parameters Saved OK", false},
        {4, "Angles Calibrated OK", false},
        {5, "Sensors Calibrated OK", false},
        {0x81, "Gimbal Run CMD Error", false},
        {0x82, "Gimbal Stop CMD Error", false},
        {0x83, "Save Flash CMD Error", false},
        {0x84, "Angles Calibrated Error", false},
        {0x85, "Sensor Calib CMD Error", false},
        {0xFB, "<h6><font color=#ff0000>Parameters Uploading...</font></h6>", false},
        {0xFC, "Parameters Uploaded", false},
        {0xFD, "Connected", false},
        {0xFE, "Unconnected", true},
        {0xFF, "Disconnected", true},
        {0, "", false},
        {6, "", false},
        {0x86, "", false},
        {0x103, "The controller did not confirm saving to flash", false},
        {0x1FD, "", false},
    };
    for (const auto &row : rows)
        QTest::addRow("0x%x", row.code)
            << row.code << QString::fromLatin1(row.status) << row.stateCleared;
}

void TstShellBars::statusCodes()
{
    QFETCH(int, code);
    QFETCH(QString, status);
    QFETCH(bool, stateCleared);

    statusWidget bar;
    // A known text and state are set first, so an unchanged text and a cleared state can both be
    // told apart from defaults.
    bar.statusTextChanged(QStringLiteral("before"));
    bar.rightStateTextChanged(GimbalState::Run);
    // The code goes in as quint16, so this checks the numeric overload rather than the string one
    // used above.
    bar.statusTextChanged(quint16(code));

    QCOMPARE(bar.statusText(), status.isEmpty() ? QStringLiteral("before") : status);
    // Only 0xFE and 0xFF clear the state line; every other code, recognised or not, leaves "Gimbal
    // State : Run".
    QCOMPARE(bar.stateText(), stateCleared ? QString() : QStringLiteral("Gimbal State : Run"));
}

void TstShellBars::gimbalStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("text"); // empty: the previous text stays

    QTest::newRow("stop") << 0 << "Gimbal State : Stop";
    QTest::newRow("pause") << 1 << "Gimbal State : Pause";
    QTest::newRow("run") << 2 << "Gimbal State : Run";
    QTest::newRow("unusual stop") << 3 << "Gimbal State : UnusualStop";
    // States beyond 3 have no text and must leave the earlier Pause text in place.
    QTest::newRow("4") << 4 << "";
    QTest::newRow("255") << 255 << "";
}

void TstShellBars::gimbalStates()
{
    QFETCH(int, state);
    QFETCH(QString, text);

    statusWidget bar;
    bar.rightStateTextChanged(GimbalState::Pause);
    bar.rightStateTextChanged(GimbalState(state));
    QCOMPARE(bar.stateText(), text.isEmpty() ? QStringLiteral("Gimbal State : Pause") : text);
    // A state change alone never writes the status text.
    QVERIFY(bar.statusText().isEmpty());
}

void TstShellBars::statusNoticesAndPortClosed()
{
    statusWidget bar;
    bar.rightStateTextChanged(GimbalState::Stop);
    bar.statusTextChanged(QStringLiteral("Run Gimbal Now..."));
    QCOMPARE(bar.statusText(), QStringLiteral("Run Gimbal Now..."));

    // Closing the port shows the same text as code 0xFE, and clears the state just as that row
    // expects.
    bar.onDisplayCloseCOMPort();
    QCOMPARE(bar.statusText(), QStringLiteral("Unconnected"));
    QVERIFY(bar.stateText().isEmpty());

    bar.onPortOpenFailed(QStringLiteral("/dev/ttyUSB7"), QStringLiteral("No such file"));
    QVERIFY(bar.statusText().contains(QStringLiteral("/dev/ttyUSB7")));
    QVERIFY(bar.statusText().contains(QStringLiteral("No such file")));

    // A controller found in its bootloader: the link's "no answer" that follows does not hide
    // it, until a connection succeeds.
    const QString port = QStringLiteral("/dev/ttyUSB7");
    // The bootloader notice is tied to its port: a no-answer for that port keeps it, one for
    // another port replaces it, and after a Connected code (StatusConnected) the same port's
    // no-answer shows again.
    bar.showBootloaderWaiting(port);
    const QString waiting = bar.statusText();
    QVERIFY(waiting.contains(port) && waiting.contains(QStringLiteral("waits in its bootloader")));
    bar.showNoAnswer(port);
    QCOMPARE(bar.statusText(), waiting);
    bar.showNoAnswer(QStringLiteral("/dev/ttyUSB8"));
    QVERIFY(bar.statusText().startsWith(QStringLiteral("No answer")));
    bar.statusTextChanged(quint16(StatusConnected));
    bar.showNoAnswer(port);
    QVERIFY(bar.statusText().startsWith(QStringLiteral("No answer")));
}

void TstShellBars::connectButtonFollowsIntent()
{
    toolWidget bar;
    QSignalSpy connects(&bar, &toolWidget::serialConnect);
    QSignalSpy disconnects(&bar, &toolWidget::serialDisconnect);
    QCOMPARE(bar.connectButton->text(), QStringLiteral("Connect"));

    // Each click flips the bar's intent and emits only the matching signal; the port list is
    // locked while connected so the port cannot change under an open link.
    bar.connectButton->click();
    QCOMPARE(connects.count(), 1);
    QCOMPARE(disconnects.count(), 0);
    QVERIFY(bar.isConnected);
    QCOMPARE(bar.connectButton->text(), QStringLiteral("Disconnect"));
    QVERIFY(!bar.portComboBox->isEnabled());

    bar.connectButton->click();
    QCOMPARE(connects.count(), 1);
    QCOMPARE(disconnects.count(), 1);
    QVERIFY(!bar.isConnected);
    QCOMPARE(bar.connectButton->text(), QStringLiteral("Connect"));
    QVERIFY(bar.portComboBox->isEnabled());
}

void TstShellBars::barFollowsTheConnectionWithoutAsking_data()
{
    QTest::addColumn<bool>("upgradeRunning");
    QTest::newRow("idle") << false;
    QTest::newRow("upgrade running") << true;
}

void TstShellBars::barFollowsTheConnectionWithoutAsking()
{
    QFETCH(bool, upgradeRunning);
    toolWidget bar;
    // The upgrade flag is set before the spies so nothing it emits is counted.
    bar.setUpgradeRunning(upgradeRunning);
    QSignalSpy connects(&bar, &toolWidget::serialConnect);
    QSignalSpy disconnects(&bar, &toolWidget::serialDisconnect);

    // showConnectionWanted only mirrors a state decided elsewhere: it changes the button and
    // isConnected but, as checked at the end, emits neither signal.
    bar.showConnectionWanted(true);
    QVERIFY(bar.isConnected);
    QCOMPARE(bar.connectButton->text(), QStringLiteral("Disconnect"));
    QVERIFY(!bar.portComboBox->isEnabled());

    // The link was given up (a port that did not open, an upgrade taking it): Connect again,
    // and the port may be chosen unless the upgrade holds it.
    bar.showConnectionWanted(false);
    QVERIFY(!bar.isConnected);
    QCOMPARE(bar.connectButton->text(), QStringLiteral("Connect"));
    QCOMPARE(bar.portComboBox->isEnabled(), !upgradeRunning);
    QCOMPARE(connects.count(), 0);
    QCOMPARE(disconnects.count(), 0);
}

void TstShellBars::portListKeepsTheChoice()
{
    toolWidget bar;
    bar.showPorts(portsNamed({QStringLiteral("COM3"), QStringLiteral("COM4")}));
    bar.portComboBox->setCurrentIndex(1);
    // The spy starts after the first list, so the choice made while filling it is not counted.
    QSignalSpy chosen(&bar, &toolWidget::portChosen);

    // The chosen port stays chosen while it exists; others come and go around it.
    bar.showPorts(
        portsNamed({QStringLiteral("COM10"), QStringLiteral("COM2"), QStringLiteral("COM4")}));
    // Worked case: COM4 was at index 1 and is now at index 2, yet stays current and no portChosen
    // is emitted, because the choice is kept by name.
    QCOMPARE(bar.portComboBox->count(), 3);
    QCOMPARE(bar.currentPortName(), QStringLiteral("COM4"));
    QVERIFY(chosen.isEmpty());

    // It went: the first port is chosen and named.
    bar.showPorts(portsNamed({QStringLiteral("COM10"), QStringLiteral("COM2")}));
    // COM4 vanished, so the first entry takes over and is announced once with its name.
    QCOMPARE(bar.currentPortName(), QStringLiteral("COM10"));
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.last().at(0).toString(), QStringLiteral("COM10"));

    // One new device while none is connected is the one the user wants; not while connected.
    bar.showPorts(
        portsNamed({QStringLiteral("COM10"), QStringLiteral("COM2"), QStringLiteral("COM7")}));
    // COM7 is the only new port while disconnected, so it is chosen even though COM10 was current.
    QCOMPARE(bar.currentPortName(), QStringLiteral("COM7"));
    // Connects, so the lone new COM8 below is not picked.
    bar.connectButton->click();
    bar.showPorts(portsNamed({QStringLiteral("COM10"), QStringLiteral("COM2"),
                              QStringLiteral("COM7"), QStringLiteral("COM8")}));
    QCOMPARE(bar.currentPortName(), QStringLiteral("COM7"));
    // While connected, the chosen port stays chosen when its device goes away: the link waits
    // for it. Once disconnected, the list drops it.
    chosen.clear();
    bar.showPorts(portsNamed({QStringLiteral("COM10"), QStringLiteral("COM2")}));
    QCOMPARE(bar.currentPortName(), QStringLiteral("COM7"));
    QVERIFY(chosen.isEmpty());
    // Disconnects again, so the adapter list below replaces the lost COM7.
    bar.connectButton->click();

    // What is behind a port is shown; the plain name is what is chosen.
    PortEntry adapter;
    adapter.name = QStringLiteral("ttyUSB0");
    adapter.description = QStringLiteral("CP2102 USB to UART Bridge Controller");
    adapter.vendorId = 0x10C4;
    adapter.productId = 0xEA60;
    bar.showPorts({adapter});
    // The combo shows the entry's label while currentPortName returns the plain name.
    QCOMPARE(bar.portComboBox->currentText(), adapter.label());
    QCOMPARE(bar.currentPortName(), QStringLiteral("ttyUSB0"));

    QSignalSpy refreshes(&bar, &toolWidget::askCommrtThreadUpdateDevices);
    bar.refreshButton->click();
    QCOMPARE(refreshes.count(), 1);
    // The page list starts on Basic.
    QCOMPARE(bar.pageList->currentRow(), 0);
    QCOMPARE(bar.pageList->count(), 3);
}

void TstShellBars::titleBarDragArea_data()
{
    QTest::addColumn<int>("pressX");
    QTest::addColumn<Qt::MouseButtons>("held");
    QTest::addColumn<bool>("moves");

    // The bar is 400 pixels wide: x + 170 <= 399 starts a drag.
    QTest::newRow("on the title") << 10 << Qt::MouseButtons(Qt::LeftButton) << true;
    // Worked numbers: 229 + 170 = 399 is still in the drag area, while 230 + 170 = 400 lands on
    // the buttons.
    QTest::newRow("last pixel of the drag area") << 229 << Qt::MouseButtons(Qt::LeftButton) << true;
    QTest::newRow("first pixel of the buttons") << 230 << Qt::MouseButtons(Qt::LeftButton) << false;
    // The press is always left; this row makes only the move report the right button held.
    QTest::newRow("right button held") << 10 << Qt::MouseButtons(Qt::RightButton) << false;
}

void TstShellBars::titleBarDragArea()
{
    QFETCH(int, pressX);
    QFETCH(Qt::MouseButtons, held);
    QFETCH(bool, moves);

    QWidget window;
    auto *bar = new titleWidget(&window);
    auto *layout = new QVBoxLayout(&window);
    // Zero margins make the bar exactly as wide as the fixed 400-pixel window, which the x limits
    // above rely on.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(bar);
    window.setFixedWidth(400);
    window.move(100, 100);
    window.show();
    // The window must be shown and exposed for its position and the bar's width to be final.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(bar->width(), 400);
    const QPoint start = window.pos();

    const QPoint press(pressX, 10);
    const QPoint displacement(37, -12);
    sendMouse(bar, QEvent::MouseButtonPress, press, Qt::LeftButton, Qt::LeftButton);
    sendMouse(bar, QEvent::MouseMove, press + displacement, Qt::NoButton, held);
    // A drag moves the window by the pointer's displacement: from start, 37 right and 12 up.
    QCOMPARE(window.pos(), moves ? start + displacement : start);

    // After the release a move with the button held changes nothing.
    sendMouse(bar, QEvent::MouseButtonRelease, press, Qt::LeftButton, Qt::NoButton);
    const QPoint afterRelease = window.pos();
    // The left button is reported held, so only the released state stops the drag.
    sendMouse(bar, QEvent::MouseMove, press + displacement, Qt::NoButton, Qt::LeftButton);
    QCOMPARE(window.pos(), afterRelease);
}

void TstShellBars::titleWordsActAsTheirIcons_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("word");
    QTest::addColumn<bool>("help"); // else the language menu
    // The first value is the QLabel's object name, looked up with findChild.
    QTest::newRow("Language") << "languageLabel"
                              << "Language" << false;
    QTest::newRow("Help") << "helpLabel"
                          << "Help" << true;
}

void TstShellBars::titleWordsActAsTheirIcons()
{
    QFETCH(QString, label);
    QFETCH(QString, word);
    QFETCH(bool, help);
    titleWidget bar;
    bar.show();
    QSignalSpy menus(&bar, &titleWidget::showMenu);
    QSignalSpy helps(&bar, &titleWidget::showHelp);
    // Only one spy is expected to fire; the other must stay at zero.
    QSignalSpy &wanted = help ? helps : menus;
    auto *text = bar.findChild<QLabel *>(label);
    QVERIFY(text);
    QVERIFY(text->text().contains(word));

    // Released away from the word: nothing.
    sendMouse(text, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton, Qt::LeftButton);
    // The press was inside the label; a release at x = -30 falls outside it, so no click is
    // recognised.
    sendMouse(text, QEvent::MouseButtonRelease, QPoint(-30, 2), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(menus.count() + helps.count(), 0);
    // mouseClick presses and releases at the label's centre, which must fire exactly one of the
    // two signals.
    QTest::mouseClick(text, Qt::LeftButton);
    QCOMPARE(wanted.count(), 1);
    QCOMPARE(menus.count() + helps.count(), 1);
}

void TstShellBars::sysButtonStates()
{
    QWidget window;
    auto *button =
        new sysButton(QStringLiteral("test_strip.png"), QStringLiteral("Close"), &window);
    window.show();
    QSignalSpy clicks(button, &QPushButton::clicked);
    // The size is the one the button takes from its image, with the name given as tooltip.
    QCOMPARE(button->size(), QSize(8, 4));
    QCOMPARE(button->toolTip(), QStringLiteral("Close"));
    QCOMPARE(button->state(), int(sysButton::Normal));

    sendEnter(button);
    QCOMPARE(button->state(), int(sysButton::Hover));
    // A right press still shows Pressed but must not count as a click.
    sendMouse(button, QEvent::MouseButtonPress, QPoint(2, 2), Qt::RightButton, Qt::RightButton);
    QCOMPARE(button->state(), int(sysButton::Pressed));
    QCOMPARE(clicks.count(), 0);
    // Leaving drops the state to Normal even while the button is pressed.
    sendLeave(button);
    QCOMPARE(button->state(), int(sysButton::Normal));

    // Released outside the button: no click.
    sendMouse(button, QEvent::MouseButtonRelease, QPoint(-50, 40), Qt::RightButton, Qt::NoButton);
    QCOMPARE(button->state(), int(sysButton::Normal));
    QCOMPARE(clicks.count(), 0);

    // Pressed and released on it: a click.
    sendEnter(button);
    sendMouse(button, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton, Qt::LeftButton);
    // (7, 3) is the last pixel of an 8 by 4 button, so the release is still inside it.
    sendMouse(button, QEvent::MouseButtonRelease, QPoint(7, 3), Qt::LeftButton, Qt::NoButton);
    QCOMPARE(button->state(), int(sysButton::Hover));
    QCOMPARE(clicks.count(), 1);
    // The button is not checkable, so clicked carries false.
    QCOMPARE(clicks.at(0).at(0).toBool(), false);
}

void TstShellBars::sysButtonDrawsStateQuarter()
{
    QWidget window;
    auto *button = new sysButton(QStringLiteral("test_strip.png"), QString(), &window);
    window.show();
    // Normal, hover and pressed are expected to draw red, green and blue.
    const QColor quarters[] = {Qt::red, Qt::green, Qt::blue};

    // (4, 2) is the centre of the 8 by 4 button.
    QCOMPARE(button->grab().toImage().pixelColor(4, 2), quarters[0]);
    sendEnter(button);
    QCOMPARE(button->grab().toImage().pixelColor(4, 2), quarters[1]);
    sendMouse(button, QEvent::MouseButtonPress, QPoint(2, 2), Qt::LeftButton, Qt::LeftButton);
    const QImage pressed = button->grab().toImage();
    // Both corners are checked so the whole button, not just its middle, is drawn in the pressed
    // colour.
    QCOMPARE(pressed.pixelColor(0, 0), quarters[2]);
    QCOMPARE(pressed.pixelColor(7, 3), quarters[2]);
}

// QTEST_MAIN gives the widget tests a QApplication; the moc include is needed because the class is
// declared in this .cpp.
QTEST_MAIN(TstShellBars)
#include "tst_shellbars.moc"
