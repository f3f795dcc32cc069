#include "basicsettingpage.h"
#include "ui_basicsettingpage.h"

#include "commrt.h"
#include "helppages.h"
#include "parametertable.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace {

QString helpFileName(quint8 page)
{
    switch (page) {
    case 1:
        return QStringLiteral("receiver_type.html");
    case 2:
        return QStringLiteral("default_mode.html");
    case 3:
        return QStringLiteral("control_mode.html");
    case 4:
        return QStringLiteral("max_rotation_speed.html");
    case 5:
        return QStringLiteral("init_angle.html");
    case 6:
        return QStringLiteral("angle_limit.html");
    case 7:
        return QStringLiteral("ch_mapping.html");
    case 9:
        return QStringLiteral("ch_tilt.html");
    case 10:
        return QStringLiteral("ch_pan.html");
    case 11:
        return QStringLiteral("ch_mode.html");
    case 15:
        return QStringLiteral("motor_torque.html");
    default:
        return QStringLiteral("setting.html");
    }
}

// Whether the pointer at pos, in the coordinates of child's parent, lies strictly inside child.
bool holds(const QWidget *child, const QPoint &pos)
{
    const QRect r = child->geometry();
    return r.x() < pos.x() && pos.x() < r.x() + r.width() && r.y() < pos.y() &&
           pos.y() < r.y() + r.height();
}

} // namespace

BasicSettingPage::BasicSettingPage(QWidget *parent, Commrt *commrt, quint8 language)
    : QWidget(parent), ui(new Ui::BasicSettingPage), m_commrt(commrt), m_isUpdating(false),
      m_currentHelpPage(HelpSetting)
{
    ui->setupUi(this);
    const auto spin = [](QSpinBox *box, const char *name) {
        const ParameterField &field = ParameterTable::field(name);
        box->setRange(field.minimum, field.maximum);
        return SpinControl{box, &field};
    };
    m_spinControls = {spin(ui->spinBoxRollMaxRate, "roll_max_rate"),
                      spin(ui->spinBoxPitchMaxRate, "pitch_max_rate"),
                      spin(ui->spinBoxHeadingMaxRate, "heading_max_rate"),
                      spin(ui->spinBoxRollAngleZero, "roll_angle_zero"),
                      spin(ui->spinBoxPitchAngleZero, "pitch_angle_zero"),
                      spin(ui->spinBoxHeadingAngleZero, "heading_angle_zero"),
                      spin(ui->spinBoxPitchAngleMin, "pitch_angle_min"),
                      spin(ui->spinBoxPitchAngleMax, "pitch_angle_max"),
                      spin(ui->spinBoxPanAngleMin, "heading_angle_min"),
                      spin(ui->spinBoxPanAngleMax, "heading_angle_max"),
                      spin(ui->spinBoxMotorTorqueRoll, "motor_torque_roll"),
                      spin(ui->spinBoxMotorTorqueTilt, "motor_torque_tilt"),
                      spin(ui->spinBoxMotorTorquePan, "motor_torque_pan")};
    const auto choice = [](QComboBox *box, const char *name) {
        return ChoiceControl{box, &ParameterTable::field(name)};
    };
    m_choiceControls = {choice(ui->comboBoxReceiverType, "receiver_type"),
                        choice(ui->comboBoxDefaultMode, "default_gbmode"),
                        choice(ui->comboBoxPitchArMode, "pitch_ar_mode"),
                        choice(ui->comboBoxTiltChannel, "index0"),
                        choice(ui->comboBoxModeChannel, "index1"),
                        choice(ui->comboBoxPanChannel, "index2")};

    m_docBaseUrl = HelpPages::folder(language);
    HelpPages::prepareView(ui->webView);
    HelpPages::load(ui->webView, m_docBaseUrl.resolved(QUrl(helpFileName(m_currentHelpPage))));

    connect(ui->comboBoxReceiverType, &QComboBox::currentIndexChanged, this,
            &BasicSettingPage::onReceiverTypeChanged);
    connect(ui->comboBoxDefaultMode, &QComboBox::currentIndexChanged, this,
            &BasicSettingPage::onDefaultModeChanged);
    connect(ui->comboBoxPitchArMode, &QComboBox::currentIndexChanged, this,
            &BasicSettingPage::onPitchArModeChanged);
    connect(ui->spinBoxRollMaxRate, &QSpinBox::valueChanged, this,
            &BasicSettingPage::onRollMaxRate);
    connect(ui->spinBoxPitchMaxRate, &QSpinBox::valueChanged, this,
            &BasicSettingPage::onPitchMaxRate);
    connect(ui->spinBoxHeadingMaxRate, &QSpinBox::valueChanged, this,
            &BasicSettingPage::onHeadingMaxRate);
    connect(ui->spinBoxRollAngleZero, &QSpinBox::valueChanged, this,
            &BasicSettingPage::onRollAngleZero);
    connect(ui->spinBoxPitchAngleZero, &QSpinBox::valueChanged, this,
            &BasicSettingPage::onPitchAngleZero);
    connect(ui->spinBoxHeadingAngleZero, &QSpinBox::valueChanged, this,
            &BasicSettingPage::onHeadingAngleZero);
    connect(ui->spinBoxPitchAngleMin, &QSpinBox::valueChanged, this,
            &BasicSettingPage::onPitchAngleMin);
    connect(ui->spinBoxPitchAngleMax, &QSpinBox::valueChanged, this,
            &BasicSettingPage::onPitchAngleMax);
    connect(ui->spinBoxPanAngleMin, &QSpinBox::valueChanged, this,
            &BasicSettingPage::onPanAngleMin);
    connect(ui->spinBoxPanAngleMax, &QSpinBox::valueChanged, this,
            &BasicSettingPage::onPanAngleMax);
    connect(ui->checkBoxTiltRev, &QCheckBox::clicked, this, &BasicSettingPage::onRevTiltClicked);
    connect(ui->checkBoxModeRev, &QCheckBox::clicked, this, &BasicSettingPage::onRevModeClicked);
    connect(ui->checkBoxPanRev, &QCheckBox::clicked, this, &BasicSettingPage::onRevPanClicked);
    connect(ui->comboBoxTiltChannel, &QComboBox::currentIndexChanged, this,
            &BasicSettingPage::onTiltChannelChanged);
    connect(ui->comboBoxPanChannel, &QComboBox::currentIndexChanged, this,
            &BasicSettingPage::onPanChannelChanged);
    connect(ui->comboBoxModeChannel, &QComboBox::currentIndexChanged, this,
            &BasicSettingPage::onModeChannelChanged);
    connect(ui->spinBoxMotorTorqueRoll, &QSpinBox::valueChanged, this,
            &BasicSettingPage::onMotorTorqueRoll);
    connect(ui->spinBoxMotorTorqueTilt, &QSpinBox::valueChanged, this,
            &BasicSettingPage::onMotorTorqueTilt);
    connect(ui->spinBoxMotorTorquePan, &QSpinBox::valueChanged, this,
            &BasicSettingPage::onMotorTorquePan);

    // The group boxes pick the help page under the pointer. Mouse moves without a button reach
    // a widget only when it tracks the mouse; the labels, combo boxes and sliders named here pass
    // them on to their group box, the other controls of a group keep them.
    const QList<QWidget *> groups = {ui->groupBoxReceiverType,  ui->groupBoxDefaultPanMode,
                                     ui->groupBoxRCSensitivity, ui->groupBoxInitialAngle,
                                     ui->groupBoxAngleLimit,    ui->groupBoxMotorTorque,
                                     ui->groupBoxRCMapping,     ui->groupBoxControlMode};
    const QList<QWidget *> tracked = {
        ui->comboBoxReceiverType,      ui->comboBoxDefaultMode,    ui->comboBoxPitchArMode,
        ui->labelPitchArMode,          ui->labelRcSensitivityRoll, ui->labelRcSensitivityPitch,
        ui->labelRcSensitivityHeading, ui->labelInitAngleRoll,     ui->labelInitAnglePitch,
        ui->labelInitAngleHeading,     ui->labelAngleLimitPitch,   ui->labelChannelTilt,
        ui->labelChannelMode,          ui->labelChannelPan,        ui->horizontalSliderTilt,
        ui->horizontalSliderMode,      ui->horizontalSliderPan};
    for (QWidget *group : groups) {
        group->installEventFilter(this);
        group->setMouseTracking(true);
    }
    for (QWidget *widget : tracked)
        widget->setMouseTracking(true);
    for (const SpinControl &control : std::as_const(m_spinControls))
        control.box->installEventFilter(this);

    m_highlightStyle =
        QStringLiteral("QSpinBox {background-color: #fdff40; border:1px solid gray;}");
    m_normalStyle = QStringLiteral("QSpinBox {background-color: #ffffff; border:1px solid gray;}");
    m_errorStyle =
        QStringLiteral("QSpinBox {background-color: #ff8a80; border:1px solid #c00000;}");
    m_productPicture = QPixmap(QStringLiteral(":/images/Kvr.png"));
    ui->label->setPixmap(m_productPicture);
    ui->label->setFixedSize(m_productPicture.size());
}

BasicSettingPage::~BasicSettingPage()
{
    delete ui;
}

void BasicSettingPage::updatePage()
{
    m_isUpdating = true;
    for (const ChoiceControl &control : std::as_const(m_choiceControls))
        control.box->setCurrentIndex(control.field->value(gimbalParam));
    for (const SpinControl &control : std::as_const(m_spinControls))
        control.box->setValue(control.field->value(gimbalParam));
    // Only the reversed code counts as reversed; 1 and anything else show as normal.
    ui->checkBoxTiltRev->setChecked(gimbalParam.dir[0] == -1);
    ui->checkBoxModeRev->setChecked(gimbalParam.dir[1] == -1);
    ui->checkBoxPanRev->setChecked(gimbalParam.dir[2] == -1);
    m_isUpdating = false;
}

void BasicSettingPage::updateTelemetryInfo()
{
    m_isUpdating = true;
    ui->horizontalSliderTilt->setValue(qBound(-100, int(gimbalTelemetry.rcTilt), 100));
    ui->horizontalSliderMode->setValue(qBound(-100, int(gimbalTelemetry.rcMode), 100));
    ui->horizontalSliderPan->setValue(qBound(-100, int(gimbalTelemetry.rcPan), 100));
    m_isUpdating = false;
}

// A choice uploads the whole block at once, pending spin box edits included.
void BasicSettingPage::storeChoice(const char *fieldName, int value)
{
    if (m_isUpdating)
        return;
    const ParameterField &field = ParameterTable::field(fieldName);
    GimbalParam candidate = gimbalParam;
    field.store(candidate, value);
    const bool upload = limitsInOrder(candidate);
    if (accepted(m_commrt->setParameter(field, value, upload)) && upload)
        setSpinBoxStyle(m_normalStyle);
}

// A typed number goes into the block at once but waits for Return or Enter to be uploaded.
void BasicSettingPage::storeEdit(const char *fieldName, int value)
{
    if (m_isUpdating)
        return;
    const ParameterField &field = ParameterTable::field(fieldName);
    if (accepted(m_commrt->setParameter(field, value, false)))
        spinBoxOf(field)->setStyleSheet(m_highlightStyle);
}

void BasicSettingPage::uploadEdits()
{
    if (!limitsInOrder(gimbalParam))
        return;
    if (accepted(m_commrt->requestParameterWrite()))
        setSpinBoxStyle(m_normalStyle);
}

bool BasicSettingPage::limitsInOrder(const GimbalParam &candidate)
{
    const ParameterTable::LimitPair *inverted = ParameterTable::invertedLimits(candidate);
    if (!inverted)
        return true;
    spinBoxOf(inverted->minimum)->setStyleSheet(m_errorStyle);
    spinBoxOf(inverted->maximum)->setStyleSheet(m_errorStyle);
    emit noticeStatusChanged(tr("The minimum angle lies above the maximum: fix the red boxes, "
                                "then press Enter to upload."));
    return false;
}

bool BasicSettingPage::accepted(Commrt::WriteResult result)
{
    if (result == Commrt::WriteResult::Accepted)
        return true;
    updatePage();
    setSpinBoxStyle(m_normalStyle);
    emit noticeStatusChanged(Commrt::describe(result));
    return false;
}

void BasicSettingPage::setSpinBoxStyle(const QString &style)
{
    for (const SpinControl &control : std::as_const(m_spinControls))
        control.box->setStyleSheet(style);
}

QSpinBox *BasicSettingPage::spinBoxOf(const ParameterField &field) const
{
    for (const SpinControl &control : m_spinControls) {
        if (control.field == &field)
            return control.box;
    }
    Q_UNREACHABLE();
    return nullptr;
}

void BasicSettingPage::onReceiverTypeChanged(int index)
{
    storeChoice("receiver_type", index);
}

void BasicSettingPage::onDefaultModeChanged(int index)
{
    storeChoice("default_gbmode", index);
}

void BasicSettingPage::onPitchArModeChanged(int index)
{
    storeChoice("pitch_ar_mode", index);
}

void BasicSettingPage::onRevTiltClicked(bool checked)
{
    storeChoice("dir0", checked ? -1 : 1);
}

void BasicSettingPage::onRevModeClicked(bool checked)
{
    storeChoice("dir1", checked ? -1 : 1);
}

void BasicSettingPage::onRevPanClicked(bool checked)
{
    storeChoice("dir2", checked ? -1 : 1);
}

void BasicSettingPage::onTiltChannelChanged(int index)
{
    storeChoice("index0", index);
}

void BasicSettingPage::onPanChannelChanged(int index)
{
    storeChoice("index2", index);
}

void BasicSettingPage::onModeChannelChanged(int index)
{
    storeChoice("index1", index);
}

void BasicSettingPage::onRollMaxRate(int value)
{
    storeEdit("roll_max_rate", value);
}

void BasicSettingPage::onPitchMaxRate(int value)
{
    storeEdit("pitch_max_rate", value);
}

void BasicSettingPage::onHeadingMaxRate(int value)
{
    storeEdit("heading_max_rate", value);
}

void BasicSettingPage::onRollAngleZero(int value)
{
    storeEdit("roll_angle_zero", value);
}

void BasicSettingPage::onPitchAngleZero(int value)
{
    storeEdit("pitch_angle_zero", value);
}

void BasicSettingPage::onHeadingAngleZero(int value)
{
    storeEdit("heading_angle_zero", value);
}

void BasicSettingPage::onPitchAngleMin(int value)
{
    storeEdit("pitch_angle_min", value);
}

void BasicSettingPage::onPitchAngleMax(int value)
{
    storeEdit("pitch_angle_max", value);
}

void BasicSettingPage::onPanAngleMin(int value)
{
    storeEdit("heading_angle_min", value);
}

void BasicSettingPage::onPanAngleMax(int value)
{
    storeEdit("heading_angle_max", value);
}

void BasicSettingPage::onMotorTorqueRoll(int value)
{
    storeEdit("motor_torque_roll", value);
}

void BasicSettingPage::onMotorTorqueTilt(int value)
{
    storeEdit("motor_torque_tilt", value);
}

void BasicSettingPage::onMotorTorquePan(int value)
{
    storeEdit("motor_torque_pan", value);
}

bool BasicSettingPage::eventFilter(QObject *watched, QEvent *event)
{
    const auto isSpinBox = [watched](const SpinControl &control) { return control.box == watched; };
    if (std::any_of(m_spinControls.cbegin(), m_spinControls.cend(), isSpinBox)) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                uploadEdits();
                return true;
            }
        }
        return false;
    }
    // Only the eight help groups are watched besides the spin boxes.
    if (event->type() == QEvent::MouseMove && qobject_cast<QGroupBox *>(watched)) {
        const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        showHelpPage(helpPageAt(watched, pos));
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

quint8 BasicSettingPage::helpPageAt(QObject *group, const QPoint &pos) const
{
    if (group == ui->groupBoxReceiverType)
        return holds(ui->comboBoxReceiverType, pos) ? HelpReceiverType : HelpSetting;
    if (group == ui->groupBoxDefaultPanMode)
        return holds(ui->comboBoxDefaultMode, pos) ? HelpDefaultMode : HelpSetting;
    if (group == ui->groupBoxControlMode)
        return holds(ui->labelPitchArMode, pos) || holds(ui->comboBoxPitchArMode, pos)
                   ? HelpControlMode
                   : HelpSetting;
    if (group == ui->groupBoxRCSensitivity)
        return HelpMaxRotationSpeed;
    if (group == ui->groupBoxInitialAngle)
        return HelpInitAngle;
    if (group == ui->groupBoxAngleLimit)
        return HelpAngleLimit;
    if (group == ui->groupBoxMotorTorque)
        return HelpMotorTorque;
    // The RC mapping group.
    if (holds(ui->labelChannelTilt, pos) || holds(ui->horizontalSliderTilt, pos))
        return HelpChannelTilt;
    if (holds(ui->labelChannelPan, pos) || holds(ui->horizontalSliderPan, pos))
        return HelpChannelPan;
    if (holds(ui->labelChannelMode, pos) || holds(ui->horizontalSliderMode, pos))
        return HelpChannelMode;
    return HelpChannelMapping;
}

void BasicSettingPage::showHelpPage(quint8 page)
{
    if (page == m_currentHelpPage)
        return;
    HelpPages::load(ui->webView, m_docBaseUrl.resolved(QUrl(helpFileName(page))));
    m_currentHelpPage = page;
}
