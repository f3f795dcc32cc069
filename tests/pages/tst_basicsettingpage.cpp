/*
 * Drives BasicSettingPage against a simulated controller through one SimLink shared by all tests.
 * Each test gets a fresh page, built in init after the block from controllerBlock has been
 * uploaded and answered. Tests type, click, turn the wheel and move the pointer with QTest. They
 * then check the WriteParams frames the simulator logged, the block Commrt holds, and each spin
 * box's colour read from its style sheet: yellow for a pending edit, white once sent, red for a
 * rejected pair. cleanup brings a dropped link back and waits for quiet, so no upload spills into
 * the next test's frames.
 */
#include "basicsettingpage.h"
#include "commrt.h"
#include "parametertable.h"
#include "simlink.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>

#include <cstring>
#include <memory>

namespace {

// Same order as spinBoxFields: keySequences pairs the two lists by index, so an entry added to one
// must go at the same place in the other.
const char *const spinBoxNames[] = {
    "spinBoxRollMaxRate",   "spinBoxPitchMaxRate",    "spinBoxHeadingMaxRate",
    "spinBoxRollAngleZero", "spinBoxPitchAngleZero",  "spinBoxHeadingAngleZero",
    "spinBoxPitchAngleMin", "spinBoxPitchAngleMax",   "spinBoxPanAngleMin",
    "spinBoxPanAngleMax",   "spinBoxMotorTorqueRoll", "spinBoxMotorTorqueTilt",
    "spinBoxMotorTorquePan"};
// The parameter each spin box above edits.
const char *const spinBoxFields[] = {"roll_max_rate",     "pitch_max_rate",    "heading_max_rate",
                                     "roll_angle_zero",   "pitch_angle_zero",  "heading_angle_zero",
                                     "pitch_angle_min",   "pitch_angle_max",   "heading_angle_min",
                                     "heading_angle_max", "motor_torque_roll", "motor_torque_tilt",
                                     "motor_torque_pan"};
const char *const choiceNames[] = {"comboBoxReceiverType", "comboBoxDefaultMode",
                                   "comboBoxPitchArMode",  "comboBoxTiltChannel",
                                   "comboBoxModeChannel",  "comboBoxPanChannel"};
const char *const reverseNames[] = {"checkBoxTiltRev", "checkBoxModeRev", "checkBoxPanRev"};

// Colours are found by searching the style sheet text for the hex value, so a colour written in
// another form would not match.
bool isYellow(const QSpinBox *box)
{
    return box->styleSheet().contains("#fdff40");
}

bool isWhite(const QSpinBox *box)
{
    return box->styleSheet().contains("#ffffff");
}

bool isRed(const QSpinBox *box)
{
    return box->styleSheet().contains("#ff8a80");
}

// A block as a controller might report it, with entries that never travel set as well.
GimbalParam controllerBlock()
{
    // Zeroed first, so every field not set here holds 0.
    GimbalParam p = {};
    p.receiver_type = 0;
    p.pitch_ar_mode = 0;
    p.roll_ar_mode = 1;
    p.roll_max_rate = 40;
    p.pitch_max_rate = 50;
    p.heading_max_rate = 60;
    p.pitch_angle_min = -90;
    p.pitch_angle_max = 45;
    p.motor_torque_roll = 100;
    p.motor_torque_tilt = 110;
    p.motor_torque_pan = 120;
    // Direction 1 is what the page shows as not reversed, as the tilt-normal row of
    // choiceStoresItsCode expects.
    for (int i = 0; i < 8; ++i) {
        p.dir[i] = 1;
        p.index[i] = quint8(i + 1);
    }
    return p;
}

// Without a position the centre is used; sendEvent delivers at once, so the help view can be
// checked right after the call.
void moveMouseOver(QWidget *widget, QPoint pos = QPoint(-1, -1))
{
    if (pos == QPoint(-1, -1))
        pos = widget->rect().center();
    QMouseEvent move(QEvent::MouseMove, pos, widget->mapToGlobal(pos), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
}

void turnWheel(QWidget *widget, int notches)
{
    const QPointF pos = QRectF(widget->rect()).center();
    // 120 is one wheel notch in Qt's angle delta units; a negative count turns the wheel down.
    QWheelEvent wheel(pos, widget->mapToGlobal(pos), QPoint(), QPoint(0, 120 * notches),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
}

// The value a request frame carries for a field, signed where the field is.
int frameValue(const QByteArray &frame, const ParameterField &field)
{
    // Signed fields reread the byte as signed, so 0xF9 gives -7 and not 249.
    const quint8 byte = quint8(frame.at(field.frameByte));
    return field.isSigned ? int(qint8(byte)) : int(byte);
}

} // namespace

class TestBasicSettingPage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typedNumberWaitsForReturn();
    void choiceUploadsPendingEdits();
    void choiceStoresItsCode_data();
    void choiceStoresItsCode();
    void refreshNeitherUploadsNorChanges();
    void minimumAboveMaximumIsNotUploaded();
    void keySequences_data();
    void keySequences();
    void valuesOnlyWhileLive();
    void rcSlidersClamp_data();
    void rcSlidersClamp();
    void helpFollowsPointer();

private:
    // A missing name stops the whole run, so a renamed widget never turns into a null pointer
    // inside a test.
    template <typename T> T *child(const char *name)
    {
        T *widget = page->findChild<T *>(QLatin1String(name));
        if (!widget)
            qFatal("no widget %s", name);
        return widget;
    }
    QString helpFile() { return child<QTextBrowser>("webView")->source().fileName(); }

    // Declared before page, so the page is destroyed ahead of the link it uses.
    std::unique_ptr<SimLink> sim;
    std::unique_ptr<BasicSettingPage> page;
};

void TestBasicSettingPage::initTestCase()
{
    sim = std::make_unique<SimLink>();
    QVERIFY2(sim->isUp(), "the simulated controller did not answer");
}

void TestBasicSettingPage::init()
{
    // Every test starts from the same values, whatever the one before changed; the wait makes sure
    // that upload was answered before the page reads the block.
    QCOMPARE(sim->commrt()->setParameters(controllerBlock()), Commrt::WriteResult::Accepted);
    QVERIFY(sim->waitUntilQuiet());
    page = std::make_unique<BasicSettingPage>(nullptr, sim->commrt(), quint8(0));
    page->updatePage();
    page->show();
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    // Cleared last, so framesWith only sees frames the test itself causes.
    sim->clearFrames();
}

void TestBasicSettingPage::cleanup()
{
    page.reset();
    // A test that took the link down leaves it read again.
    if (!sim->commrt()->parametersRead()) {
        sim->commrt()->connectCom();
        QTRY_VERIFY_WITH_TIMEOUT(sim->commrt()->parametersRead(), 20000);
    }
    // Let an upload still under way finish before the next test looks at the frames.
    QVERIFY(sim->waitUntilQuiet());
}

void TestBasicSettingPage::typedNumberWaitsForReturn()
{
    auto *box = child<QSpinBox>("spinBoxPitchMaxRate");
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "150");

    // Typing alone changes the box and the block Commrt holds, but only marks the box pending and
    // sends nothing.
    QCOMPARE(box->value(), 150);
    QCOMPARE(sim->commrt()->gimbalParam().pitch_max_rate, quint8(150));
    QVERIFY(isYellow(box));
    QVERIFY(!isYellow(child<QSpinBox>("spinBoxRollMaxRate")));
    QVERIFY(sim->waitUntilQuiet()); // frames keep flowing; none of them is an upload
    QVERIFY(sim->framesWith(SimLink::RequestByte, WriteParams).isEmpty());

    QTest::keyClick(box, Qt::Key_Return);
    const QByteArray frame = sim->waitForFrameWith(SimLink::RequestByte, WriteParams);
    QVERIFY(!frame.isEmpty());
    // Byte 19 carries the tilt rate and byte 18 still carries the roll rate of 40 from
    // controllerBlock, so the upload carries untouched fields as well.
    QCOMPARE(quint8(frame[19]), quint8(150));
    QCOMPARE(quint8(frame[18]), quint8(40));
    for (const char *name : spinBoxNames)
        QVERIFY2(isWhite(child<QSpinBox>(name)), name);

    // Enter on the keypad uploads as well.
    auto *other = child<QSpinBox>("spinBoxPanAngleMin");
    other->selectAll();
    QTest::keyClicks(other, "-7");
    // Waiting and clearing first makes the frame found next the keypad Enter's upload, not the
    // earlier Return's.
    QVERIFY(sim->waitUntilQuiet());
    sim->clearFrames();
    QTest::keyClick(other, Qt::Key_Enter, Qt::KeypadModifier);
    const QByteArray second = sim->waitForFrameWith(SimLink::RequestByte, WriteParams);
    QVERIFY(!second.isEmpty());
    // Byte 26 is signed: -7 travels as 0xF9.
    QCOMPARE(qint8(second[26]), qint8(-7));
}

void TestBasicSettingPage::choiceUploadsPendingEdits()
{
    auto *roll = child<QSpinBox>("spinBoxRollMaxRate");
    auto *torque = child<QSpinBox>("spinBoxMotorTorquePan");
    roll->selectAll();
    QTest::keyClicks(roll, "77");
    torque->selectAll();
    QTest::keyClicks(torque, "33");
    QVERIFY(isYellow(roll) && isYellow(torque));
    QVERIFY(sim->waitUntilQuiet());
    QVERIFY(sim->framesWith(SimLink::RequestByte, WriteParams).isEmpty());

    // A choice uploads at once and takes both pending edits with it: receiver type in byte 13,
    // roll rate in byte 18, pan torque in byte 32.
    child<QComboBox>("comboBoxReceiverType")->setCurrentIndex(1);
    const QByteArray frame = sim->waitForFrameWith(SimLink::RequestByte, WriteParams);
    QVERIFY(!frame.isEmpty());
    QCOMPARE(quint8(frame[13]), quint8(1));
    QCOMPARE(quint8(frame[18]), quint8(77));
    QCOMPARE(quint8(frame[32]), quint8(33));
    QVERIFY(isWhite(roll) && isWhite(torque));
}

void TestBasicSettingPage::choiceStoresItsCode_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("choice"); // combo box index, or 1/0 for checking/unchecking
    QTest::addColumn<int>("frameByte");
    QTest::addColumn<int>("sent");

    // Checking reverses a function, sent as 0xFF, which is -1 as a signed byte; unchecking sends 1
    // again.
    QTest::newRow("tilt reversed") << "checkBoxTiltRev" << 1 << 33 << 0xFF;
    QTest::newRow("tilt normal again") << "checkBoxTiltRev" << 0 << 33 << 1;
    QTest::newRow("mode reversed") << "checkBoxModeRev" << 1 << 34 << 0xFF;
    QTest::newRow("pan reversed") << "checkBoxPanRev" << 1 << 35 << 0xFF;
    // The combo box index is the code sent: index 18 sends channel 18, and index 0 sends 0.
    QTest::newRow("tilt unmapped") << "comboBoxTiltChannel" << 0 << 41 << 0;
    QTest::newRow("mode on channel 18") << "comboBoxModeChannel" << 18 << 42 << 18;
    QTest::newRow("pan on channel 5") << "comboBoxPanChannel" << 5 << 43 << 5;
    QTest::newRow("pan follow") << "comboBoxDefaultMode" << 1 << 14 << 1;
    QTest::newRow("angle control") << "comboBoxPitchArMode" << 1 << 16 << 1;
}

void TestBasicSettingPage::choiceStoresItsCode()
{
    QFETCH(QString, control);
    QFETCH(int, choice);
    QFETCH(int, frameByte);
    QFETCH(int, sent);

    if (auto *box = page->findChild<QCheckBox *>(control)) {
        // For unchecking, the box is first checked and that upload is waited for and cleared, so
        // the frame read below belongs to the second click.
        if (!choice) { // start from a reversed function
            box->click();
            sim->waitForFrameWith(SimLink::RequestByte, WriteParams);
            QVERIFY(sim->waitUntilQuiet());
            sim->clearFrames();
        }
        box->click();
    } else {
        child<QComboBox>(qPrintable(control))->setCurrentIndex(choice);
    }
    const QByteArray frame = sim->waitForFrameWith(SimLink::RequestByte, WriteParams);
    QVERIFY(!frame.isEmpty());
    QCOMPARE(quint8(frame[frameByte]), quint8(sent));
    const GimbalParam held = sim->commrt()->gimbalParam();
    // Reads the block Commrt holds as raw bytes.
    const auto *stored = reinterpret_cast<const quint8 *>(&held);
    // Pairs a frame byte with the byte of GimbalParam that holds the same field; for example,
    // frame byte 33 (tilt reverse) is struct byte 16. Only the row's own byte is compared.
    const int offsets[][2] = {{13, 0},  {14, 1},  {16, 3},  {33, 16}, {34, 17},
                              {35, 18}, {41, 24}, {42, 25}, {43, 26}};
    for (const auto &offset : offsets) {
        if (offset[0] == frameByte)
            QCOMPARE(stored[offset[1]], quint8(sent));
    }
}

void TestBasicSettingPage::refreshNeitherUploadsNorChanges()
{
    // Values beyond what the controls can show, and a direction code that is neither 1 nor -1.
    GimbalParam odd = controllerBlock();
    odd.pitch_max_rate = 250;
    odd.pitch_angle_zero = -128;
    odd.receiver_type = 7;
    odd.index[0] = 30;
    odd.dir[0] = 0;
    odd.dir[1] = -1;
    QCOMPARE(sim->commrt()->setParameters(odd), Commrt::WriteResult::Accepted);
    QVERIFY(sim->waitUntilQuiet());
    sim->clearFrames();

    auto *yellow = child<QSpinBox>("spinBoxRollMaxRate");
    yellow->selectAll();
    QTest::keyClicks(yellow, "9");
    // Typing updates the held block at once, so the expected block takes the pending 9 as well.
    odd.roll_max_rate = 9;

    // The refresh must leave every byte of the block as uploaded, while the controls show what
    // they can: 250 as 200, -128 as -120, receiver code 7 as no selection, direction 0 unchecked
    // and -1 checked.
    page->updatePage();
    const GimbalParam held = sim->commrt()->gimbalParam();
    QVERIFY(std::memcmp(&held, &odd, sizeof odd) == 0);
    QCOMPARE(child<QSpinBox>("spinBoxPitchMaxRate")->value(), 200);
    QCOMPARE(child<QSpinBox>("spinBoxPitchAngleZero")->value(), -120);
    QCOMPARE(child<QComboBox>("comboBoxReceiverType")->currentIndex(), -1);
    QVERIFY(!child<QCheckBox>("checkBoxTiltRev")->isChecked());
    QVERIFY(child<QCheckBox>("checkBoxModeRev")->isChecked());
    QVERIFY(isYellow(yellow)); // a refresh does not send the pending edit
    QVERIFY(sim->waitUntilQuiet());
    QVERIFY(sim->framesWith(SimLink::RequestByte, WriteParams).isEmpty());
}

void TestBasicSettingPage::minimumAboveMaximumIsNotUploaded()
{
    QSignalSpy notices(page.get(), &BasicSettingPage::noticeStatusChanged);
    auto *minimum = child<QSpinBox>("spinBoxPitchAngleMin");
    auto *maximum = child<QSpinBox>("spinBoxPitchAngleMax");
    minimum->selectAll();
    QTest::keyClicks(minimum, "50"); // the maximum is 45
    QTest::keyClick(minimum, Qt::Key_Return);
    // With 50 above 45 both boxes turn red, one notice is raised and nothing is uploaded.
    QVERIFY(isRed(minimum) && isRed(maximum));
    QCOMPARE(notices.count(), 1);
    // Nor does a choice carry the pending pair to the controller.
    child<QComboBox>("comboBoxDefaultMode")->setCurrentIndex(1);
    // The choice raises a second notice and is held back, but it is kept: the upload after the
    // minimum drops to 40 carries it in byte 14.
    QCOMPARE(notices.count(), 2);
    QVERIFY(sim->waitUntilQuiet());
    QVERIFY(sim->framesWith(SimLink::RequestByte, WriteParams).isEmpty());

    minimum->selectAll();
    QTest::keyClicks(minimum, "40");
    QTest::keyClick(minimum, Qt::Key_Return);
    const QByteArray frame = sim->waitForFrameWith(SimLink::RequestByte, WriteParams);
    QVERIFY(!frame.isEmpty());
    QCOMPARE(qint8(frame[24]), qint8(40));
    QCOMPARE(quint8(frame[14]), quint8(1));
    QVERIFY(isWhite(minimum) && isWhite(maximum));
}

void TestBasicSettingPage::keySequences_data()
{
    QTest::addColumn<QString>("box");
    // Space-separated: "click" clicks into the box, "@name" into another spin box, "^A" is
    // Ctrl+A, "BS" BackSpace, "Esc", "Ret", "Tab", "Up", "Down", "PgUp", "WheelUp" and
    // "WheelDown" are those keys and wheel notches over the box with the focus (over the named
    // widget with "@name" appended); anything else is typed.
    QTest::addColumn<QString>("keys");
    // "frameByte=value ...": what the upload carried; empty: nothing was uploaded.
    QTest::addColumn<QString>("sent");
    QTest::addColumn<QString>("shown"); // the box's text at the end
    QTest::addColumn<bool>("yellow");
    const auto row = [](const char *name, const char *box, const char *keys, const char *sent,
                        const char *shown, bool yellow) {
        QTest::newRow(name) << QString(box) << QString(keys) << QString(sent) << QString(shown)
                            << yellow;
    };

    // The roll rate holds 40, the tilt rate 50, the tilt minimum -90.
    const char *const roll = "spinBoxRollMaxRate";
    const char *const minimum = "spinBoxPitchAngleMin";
    // Typing over the selection and pressing Return sends 25 in byte 18.
    row("typed", roll, "click ^A 25 Ret", "18=25", "25", false);
    // Return on an emptied box puts 40 back and sends nothing.
    row("emptied, Return", roll, "click ^A 2 BS Ret", "", "40", false);
    // Tab leaves an emptied box showing 2, the last value typed, still pending.
    row("emptied, Tab", roll, "click ^A 2 BS Tab", "", "2", true);
    // Return in any box uploads what waits in the others.
    row("Tab, Return in the next box", roll, "click ^A 2 BS Tab Ret", "18=2", "2", false);
    // Clicking into another box leaves 33 pending without an upload.
    row("clicked away", roll, "click ^A 33 @spinBoxPitchMaxRate", "", "33", true);
    // Escape puts back the value last held, 40, so a later Return has nothing to send.
    row("Escape", roll, "click ^A 7 Esc", "", "40", false);
    row("Escape, Return", roll, "click ^A 7 Esc Ret", "", "40", false);
    // Escape drops only the edit in progress: the 55 left pending by Tab stays.
    row("Escape keeps an earlier edit", roll, "click ^A 55 Tab click ^A 7 Esc", "", "55", true);
    row("Escape after Return", roll, "click ^A 33 Ret ^A 5 Esc", "18=33", "33", false);
    row("Return alone", roll, "click Ret", "", "40", false);
    // From 40, up twice and down once gives 41.
    row("arrows", roll, "click Up Up Down Ret", "18=41", "41", false);
    row("arrow waits for Return", roll, "click Up", "", "41", true);
    // Page Up steps by 10, from 40 to 50.
    row("page up", roll, "click PgUp Ret", "18=50", "50", false);
    row("wheel", roll, "click WheelUp WheelUp Ret", "18=42", "42", false);
    row("wheel, Escape", roll, "click WheelDown Esc", "", "40", false);
    // The 0 after 25 is refused, so 25 is what shows and goes out.
    row("digit beyond the range", roll, "click ^A 250 Ret", "18=25", "25", false);
    row("leading zero", roll, "click ^A 025 Ret", "18=25", "25", false);
    // Emptying the roll rate restores 40, and the upload still carries the tilt rate's pending 66.
    row("emptied beside a pending edit", roll, "@spinBoxPitchMaxRate ^A 66 click ^A BS Ret",
        "18=40 19=66", "40", false);
    // Turning the wheel over the mode combo box is a choice: it restores the emptied roll rate and
    // uploads it together with mode 1 in byte 14.
    row("emptied, then a choice", roll, "click ^A 2 BS WheelDown@comboBoxDefaultMode", "18=40 14=1",
        "40", false);
    // A lone minus is no number: the box shows -90 again and nothing goes out.
    row("lone minus", minimum, "click ^A - Ret", "", "-90", false);
    row("negative", minimum, "click ^A -12 Ret", "24=-12", "-12", false);
}

void TestBasicSettingPage::keySequences()
{
    QFETCH(QString, box);
    QFETCH(QString, keys);
    QFETCH(QString, sent);
    QFETCH(QString, shown);
    QFETCH(bool, yellow);

    // Keys go to whichever widget has focus, so the page must be the active window first.
    page->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(page.get()));
    auto *target = child<QSpinBox>(qPrintable(box));
    const auto clickInto = [](QSpinBox *spinBox) {
        auto *edit = spinBox->findChild<QLineEdit *>();
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
        QVERIFY(spinBox->hasFocus());
    };
    const QHash<QString, Qt::Key> named = {{"BS", Qt::Key_Backspace}, {"Esc", Qt::Key_Escape},
                                           {"Ret", Qt::Key_Return},   {"Tab", Qt::Key_Tab},
                                           {"Up", Qt::Key_Up},        {"Down", Qt::Key_Down},
                                           {"PgUp", Qt::Key_PageUp}};
    for (const QString &token : keys.split(' ')) {
        // Read afresh for each token, so keys follow the focus after a click or Tab.
        QWidget *focus = QApplication::focusWidget();
        if (token == "click")
            clickInto(target);
        else if (token.startsWith('@'))
            clickInto(child<QSpinBox>(qPrintable(token.mid(1))));
        else if (token == "^A")
            QTest::keyClick(focus, Qt::Key_A, Qt::ControlModifier);
        else if (named.contains(token))
            QTest::keyClick(focus, named.value(token));
        else if (token.startsWith("Wheel"))
            turnWheel(token.contains('@') ? child<QWidget>(qPrintable(token.section('@', 1)))
                                          : focus,
                      token.startsWith("WheelUp") ? 1 : -1);
        else
            QTest::keyClicks(focus, token);
        // A QVERIFY inside clickInto only returns from the lambda, so failure is checked here to
        // stop the sequence.
        if (QTest::currentTestFailed())
            return;
    }

    QVERIFY(sim->waitUntilQuiet()); // an upload has gone out and been acknowledged by now
    const QList<QByteArray> uploads = sim->framesWith(SimLink::RequestByte, WriteParams);
    if (sent.isEmpty()) {
        QVERIFY(uploads.isEmpty());
    } else {
        QVERIFY(!uploads.isEmpty());
        // The last upload is checked with each byte read as signed, so "24=-12" compares with -12.
        const QByteArray &frame = uploads.last();
        for (const QString &item : sent.split(' ')) {
            const int byte = item.section('=', 0, 0).toInt();
            QCOMPARE(int(qint8(frame.at(byte))), item.section('=', 1).toInt());
        }
    }
    QCOMPARE(target->text(), shown);
    QCOMPARE(isYellow(target), yellow);
    // Every box shows what the block holds, and what the upload carried where nothing waits.
    for (size_t i = 0; i < std::size(spinBoxNames); ++i) {
        const QSpinBox *spinBox = child<QSpinBox>(spinBoxNames[i]);
        const ParameterField &field = ParameterTable::field(spinBoxFields[i]);
        QVERIFY2(spinBox->hasAcceptableInput(), spinBoxNames[i]);
        QCOMPARE(field.value(sim->commrt()->gimbalParam()), spinBox->value());
        if (!uploads.isEmpty() && !isYellow(spinBox))
            QCOMPARE(frameValue(uploads.last(), field), spinBox->value());
    }
}

void TestBasicSettingPage::valuesOnlyWhileLive()
{
    Commrt *link = sim->commrt();
    page.reset();
    link->disconnectCom();
    // Built after the link is down, so the page has never seen a read.
    page = std::make_unique<BasicSettingPage>(nullptr, link, quint8(0));
    page->updatePage(); // as the window does when the page is shown
    QList<QWidget *> inputs;
    for (const char *name : spinBoxNames)
        inputs << child<QWidget>(name);
    for (const char *name : choiceNames)
        inputs << child<QWidget>(name);
    for (const char *name : reverseNames)
        inputs << child<QWidget>(name);
    // Off, the tooltip is the reason; live, the control's own.
    const auto checkInputs = [&inputs](bool enabled, const QString &reason) {
        for (const QWidget *input : std::as_const(inputs)) {
            QVERIFY2(input->isEnabled() == enabled, qPrintable(input->objectName()));
            QVERIFY2((input->toolTip() == reason) != enabled, qPrintable(input->objectName()));
        }
    };

    // Before the first read: no value, no input, and the tooltip says why.
    const QString notRead = inputs.first()->toolTip();
    QVERIFY(!notRead.isEmpty());
    checkInputs(false, notRead);
    if (QTest::currentTestFailed())
        return;
    for (const char *name : spinBoxNames)
        QVERIFY2(child<QSpinBox>(name)->text().isEmpty(), name);
    for (const char *name : choiceNames)
        QCOMPARE(child<QComboBox>(name)->currentIndex(), -1);
    for (const char *name : reverseNames)
        QCOMPARE(child<QCheckBox>(name)->checkState(), Qt::PartiallyChecked);
    // A change that reaches a control all the same is refused and changes nothing.
    QSignalSpy notices(page.get(), &BasicSettingPage::noticeStatusChanged);
    const GimbalParam before = link->gimbalParam();
    // Setting a value in code reaches even a disabled control; the page must put it back, raise a
    // NotConnected notice each time and leave the block untouched.
    child<QComboBox>("comboBoxPanChannel")->setCurrentIndex(3);
    QCOMPARE(child<QComboBox>("comboBoxPanChannel")->currentIndex(), -1);
    child<QSpinBox>("spinBoxMotorTorqueTilt")->setValue(5);
    QVERIFY(child<QSpinBox>("spinBoxMotorTorqueTilt")->text().isEmpty());
    QCOMPARE(notices.count(), 2);
    QCOMPARE(notices.at(0).at(0).toString(), Commrt::describe(Commrt::WriteResult::NotConnected));
    const GimbalParam after = link->gimbalParam();
    QVERIFY(std::memcmp(&after, &before, sizeof before) == 0);

    // The first read shows the controller's values and takes input.
    link->connectCom();
    QTRY_VERIFY_WITH_TIMEOUT(link->parametersRead(), 20000);
    checkInputs(true, notRead);
    if (QTest::currentTestFailed())
        return;
    auto *rate = child<QSpinBox>("spinBoxRollMaxRate");
    // 40 is controllerBlock's roll rate, uploaded in init.
    QCOMPARE(rate->text(), QString("40"));
    QCOMPARE(child<QComboBox>("comboBoxPanChannel")->currentIndex(), 3);
    QCOMPARE(child<QCheckBox>("checkBoxTiltRev")->checkState(), Qt::Unchecked);

    // After a disconnect the last values read stay, marked as not live; an edit never sent
    // is not among them.
    rate->selectAll();
    QTest::keyClicks(rate, "77");
    QVERIFY(isYellow(rate));
    // On disconnect the pending 77 is not kept: the box shows 40 again, is no longer yellow, and
    // no upload went out.
    link->disconnectCom();
    const QString notLive = rate->toolTip();
    QVERIFY(!notLive.isEmpty() && notLive != notRead);
    checkInputs(false, notLive);
    QCOMPARE(rate->text(), QString("40"));
    QVERIFY(!isYellow(rate));
    QCOMPARE(child<QComboBox>("comboBoxPanChannel")->currentIndex(), 3);
    QVERIFY(sim->framesWith(SimLink::RequestByte, WriteParams).isEmpty());

    link->connectCom();
    QTRY_VERIFY_WITH_TIMEOUT(link->parametersRead(), 20000);
    checkInputs(true, notLive);
}

void TestBasicSettingPage::rcSlidersClamp_data()
{
    QTest::addColumn<int>("rc");
    QTest::addColumn<int>("shown");
    // Telemetry values beyond ±100 are clamped: -128 shows -100, 127 shows 100, and -37 shows as
    // is.
    QTest::newRow("lowest") << -128 << -100;
    QTest::newRow("highest") << 127 << 100;
    QTest::newRow("inside") << -37 << -37;
}

void TestBasicSettingPage::rcSlidersClamp()
{
    QFETCH(int, rc);
    QFETCH(int, shown);
    GimbalTelemetry telemetry = {};
    telemetry.rcTilt = qint8(rc);
    telemetry.rcMode = qint8(rc);
    telemetry.rcPan = qint8(rc);
    // Telemetry is handed to the page directly, not through the link.
    page->updateTelemetryInfo(telemetry);
    QCOMPARE(child<QSlider>("horizontalSliderTilt")->value(), shown);
    QCOMPARE(child<QSlider>("horizontalSliderMode")->value(), shown);
    QCOMPARE(child<QSlider>("horizontalSliderPan")->value(), shown);
}

void TestBasicSettingPage::helpFollowsPointer()
{
    // Before any move the page shows its general help.
    QCOMPARE(helpFile(), QString("setting.html"));
    auto *view = child<QTextBrowser>("webView");
    QSignalSpy loads(view, &QTextBrowser::sourceChanged);

    const struct
    {
        const char *widget;
        const char *file;
    } moves[] = {
        {"comboBoxReceiverType", "receiver_type.html"},
        {"groupBoxReceiverType", "setting.html"}, // the group's border area
        {"comboBoxDefaultMode", "default_mode.html"},
        {"labelPitchArMode", "control_mode.html"},
        {"labelRcSensitivityPitch", "max_rotation_speed.html"},
        {"labelInitAngleHeading", "init_angle.html"},
        {"labelAngleLimitPitch", "angle_limit.html"},
        {"groupBoxMotorTorque", "motor_torque.html"},
        {"horizontalSliderTilt", "ch_tilt.html"},
        {"labelChannelMode", "ch_mode.html"},
        {"horizontalSliderPan", "ch_pan.html"},
        {"groupBoxRCMapping", "ch_mapping.html"},
        {"comboBoxPitchArMode", "control_mode.html"},
    };
    // Each move in the table loads a file other than the one before it, so each adds exactly one
    // sourceChanged.
    int expectedLoads = 0;
    for (const auto &move : moves) {
        QWidget *widget = child<QWidget>(move.widget);
        // Group boxes are entered near their lower right corner, away from every control.
        const QPoint pos = qobject_cast<QGroupBox *>(widget)
                               ? QPoint(widget->width() - 3, widget->height() - 3)
                               : widget->rect().center();
        moveMouseOver(widget, pos);
        ++expectedLoads;
        QVERIFY2(helpFile() == QLatin1String(move.file), move.widget);
        // Moving a pixel within the same control must not load again, so the count stays put.
        moveMouseOver(widget, pos + QPoint(1, 0)); // staying on the same control reloads nothing
        QCOMPARE(loads.count(), expectedLoads);
    }
}

QTEST_MAIN(TestBasicSettingPage)
#include "tst_basicsettingpage.moc"
