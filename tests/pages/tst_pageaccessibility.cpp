#include "basicsettingpage.h"
#include "commrt.h"
#include "parametertable.h"
#include "simlink.h"
#include "telemetrypanel.h"
#include "toolsettingpage.h"
#include "updatesettingpage.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>

#include <memory>

// What the pages tell a user who hovers over a control or listens through a screen reader.
class TestPageAccessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void toolTipsFromTable_data();
    void toolTipsFromTable();
    void liveToolTipsComeBack();
    void everyControlIsNamed_data();
    void everyControlIsNamed();

private:
    QWidget *child(const QString &name)
    {
        auto *widget = page->findChild<QWidget *>(name);
        if (!widget)
            qFatal("no widget %s", qPrintable(name));
        return widget;
    }

    std::unique_ptr<SimLink> sim;
    std::unique_ptr<BasicSettingPage> page;
};

void TestPageAccessibility::initTestCase()
{
    sim = std::make_unique<SimLink>();
    QVERIFY2(sim->isUp(), "the simulated controller did not answer");
}

void TestPageAccessibility::init()
{
    page = std::make_unique<BasicSettingPage>(nullptr, sim->commrt(), quint8(0));
    page->updatePage();
}

void TestPageAccessibility::cleanup()
{
    page.reset();
    if (!sim->commrt()->parametersRead()) {
        sim->commrt()->connectCom();
        QTRY_VERIFY_WITH_TIMEOUT(sim->commrt()->parametersRead(), 20000);
    }
}

void TestPageAccessibility::toolTipsFromTable_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("field");
    const QList<QPair<const char *, const char *>> controls = {
        {"spinBoxRollMaxRate", "roll_max_rate"},
        {"spinBoxPitchMaxRate", "pitch_max_rate"},
        {"spinBoxHeadingMaxRate", "heading_max_rate"},
        {"spinBoxRollAngleZero", "roll_angle_zero"},
        {"spinBoxPitchAngleZero", "pitch_angle_zero"},
        {"spinBoxHeadingAngleZero", "heading_angle_zero"},
        {"spinBoxPitchAngleMin", "pitch_angle_min"},
        {"spinBoxPitchAngleMax", "pitch_angle_max"},
        {"spinBoxPanAngleMin", "heading_angle_min"},
        {"spinBoxPanAngleMax", "heading_angle_max"},
        {"spinBoxMotorTorqueRoll", "motor_torque_roll"},
        {"spinBoxMotorTorqueTilt", "motor_torque_tilt"},
        {"spinBoxMotorTorquePan", "motor_torque_pan"},
        {"comboBoxReceiverType", "receiver_type"},
        {"comboBoxDefaultMode", "default_gbmode"},
        {"comboBoxPitchArMode", "pitch_ar_mode"},
        {"comboBoxTiltChannel", "index0"},
        {"comboBoxModeChannel", "index1"},
        {"comboBoxPanChannel", "index2"},
        {"checkBoxTiltRev", "dir0"},
        {"checkBoxModeRev", "dir1"},
        {"checkBoxPanRev", "dir2"}};
    for (const auto &[control, field] : controls)
        QTest::newRow(control) << QString(control) << QString(field);
}

// Each control names the field it edits as the table describes it: label, unit, what it does
// and, for numbers and lists, the values the control can take.
void TestPageAccessibility::toolTipsFromTable()
{
    QFETCH(QString, control);
    QFETCH(QString, field);
    const ParameterField &f = ParameterTable::field(qPrintable(field));
    QWidget *widget = child(control);
    QVERIFY(widget->isEnabled());
    const QString tip = widget->toolTip();
    QVERIFY2(tip.contains(f.labelWithUnit()), qPrintable(tip));
    QVERIFY2(tip.contains(f.description()), qPrintable(tip));
    if (auto *box = qobject_cast<QSpinBox *>(widget)) {
        // The range the box takes is the table's, and the tooltip says so with its unit.
        QCOMPARE(box->minimum(), f.minimum);
        QCOMPARE(box->maximum(), f.maximum);
        QVERIFY2(tip.contains((f.rangeText() + ' ' + f.unit()).trimmed()), qPrintable(tip));
    } else if (qobject_cast<QComboBox *>(widget)) {
        QVERIFY2(tip.contains(f.rangeText()), qPrintable(tip));
    }
    QVERIFY2(widget->accessibleName().startsWith(f.label()), qPrintable(widget->accessibleName()));
}

// Without a link the tooltip gives the reason the control is off; once live, the table's again.
void TestPageAccessibility::liveToolTipsComeBack()
{
    const QList<QWidget *> inputs =
        page->findChildren<QWidget *>(QRegularExpression("^(spinBox|comboBox|checkBox)"));
    QVERIFY(!inputs.isEmpty());
    QHash<QWidget *, QString> live;
    for (QWidget *input : inputs)
        live.insert(input, input->toolTip());

    sim->commrt()->disconnectCom();
    const QString reason = inputs.first()->toolTip();
    for (QWidget *input : inputs) {
        QVERIFY2(!input->isEnabled(), qPrintable(input->objectName()));
        QCOMPARE(input->toolTip(), reason);
        QVERIFY(!live.value(input).contains(reason));
    }

    sim->commrt()->connectCom();
    QTRY_VERIFY_WITH_TIMEOUT(sim->commrt()->parametersRead(), 20000);
    for (QWidget *input : inputs) {
        QVERIFY2(input->isEnabled(), qPrintable(input->objectName()));
        QCOMPARE(input->toolTip(), live.value(input));
    }
}

void TestPageAccessibility::everyControlIsNamed_data()
{
    QTest::addColumn<int>("pageIndex");
    QTest::newRow("basic") << 0;
    QTest::newRow("tools") << 1;
    QTest::newRow("upgrade") << 2;
}

// A screen reader announces a name for every control of the pages. The graphs panel on the tools
// page names its own controls.
void TestPageAccessibility::everyControlIsNamed()
{
    QFETCH(int, pageIndex);
    std::unique_ptr<QWidget> shown;
    if (pageIndex == 1)
        shown = std::make_unique<ToolSettingPage>(nullptr, sim->commrt(), quint8(0));
    else if (pageIndex == 2)
        shown = std::make_unique<updatesettingpage>(nullptr, sim->commrt(), quint8(0));
    QWidget *tested = shown ? shown.get() : page.get();
    const TelemetryPanel *panel = tested->findChild<TelemetryPanel *>();

    int controls = 0;
    for (QWidget *widget : tested->findChildren<QWidget *>()) {
        // The parts Qt builds inside a control are announced as that control.
        if (widget->objectName().isEmpty() || widget->objectName().startsWith("qt_"))
            continue;
        if (panel && panel->isAncestorOf(widget))
            continue;
        const bool isControl =
            qobject_cast<QAbstractButton *>(widget) || qobject_cast<QComboBox *>(widget) ||
            qobject_cast<QAbstractSpinBox *>(widget) || qobject_cast<QAbstractSlider *>(widget) ||
            qobject_cast<QLineEdit *>(widget) || qobject_cast<QAbstractScrollArea *>(widget) ||
            qobject_cast<QProgressBar *>(widget);
        if (!isControl)
            continue;
        ++controls;
        // What the control is, not what it shows (a progress bar's or, on Linux, a combo box's
        // name is otherwise its value): a button's text, its own name or a label that names it.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(accessible, qPrintable(widget->objectName()));
        QStringList names{widget->accessibleName()};
        if (qobject_cast<QAbstractButton *>(widget))
            names << accessible->text(QAccessible::Name);
        for (const auto &[label, relation] : accessible->relations(QAccessible::Label)) {
            if (qobject_cast<QLabel *>(label->object()))
                names << label->text(QAccessible::Name);
        }
        QVERIFY2(!names.join("").trimmed().isEmpty(), qPrintable(widget->objectName()));
    }
    QVERIFY(controls > 0);
}

QTEST_MAIN(TestPageAccessibility)
#include "tst_pageaccessibility.moc"
