#include "basicsettingpage.h"
#include "ui_basicsettingpage.h"

#include "commrt.h"
#include "helppages.h"

#include <QDebug>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QMutexLocker>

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
    : QWidget(parent), ui(new Ui::BasicSettingPage), commrt(commrt), isUpdating(false),
      currentHelpPage(HelpSetting)
{
    ui->setupUi(this);
    spinBoxes = {ui->spinBoxRollMaxRate,   ui->spinBoxPitchMaxRate,    ui->spinBoxHeadingMaxRate,
                 ui->spinBoxRollAngleZero, ui->spinBoxPitchAngleZero,  ui->spinBoxHeadingAngleZero,
                 ui->spinBoxPitchAngleMin, ui->spinBoxPitchAngleMax,   ui->spinBoxPanAngleMin,
                 ui->spinBoxPanAngleMax,   ui->spinBoxMotorTorqueRoll, ui->spinBoxMotorTorqueTilt,
                 ui->spinBoxMotorTorquePan};

    docBaseUrl = HelpPages::folder(language);
    HelpPages::prepareView(ui->webView);
    ui->webView->setSource(docBaseUrl.resolved(QUrl(helpFileName(currentHelpPage))));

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
    for (QSpinBox *box : std::as_const(spinBoxes))
        box->installEventFilter(this);

    highlightStyle = QStringLiteral("QSpinBox {background-color: #fdff40; border:1px solid gray;}");
    normalStyle = QStringLiteral("QSpinBox {background-color: #ffffff; border:1px solid gray;}");
    productPicture = QPixmap(QStringLiteral(":/images/Kvr.png"));
    ui->label->setPixmap(productPicture);
    ui->label->setFixedSize(productPicture.size());
}

BasicSettingPage::~BasicSettingPage()
{
    delete ui;
}

void BasicSettingPage::updatePage()
{
    isUpdating = true;
    ui->comboBoxReceiverType->setCurrentIndex(gimbalParam.receiver_type);
    ui->comboBoxDefaultMode->setCurrentIndex(gimbalParam.default_gbmode);
    ui->comboBoxPitchArMode->setCurrentIndex(gimbalParam.pitch_ar_mode);

    ui->spinBoxRollMaxRate->setValue(gimbalParam.roll_max_rate);
    ui->spinBoxPitchMaxRate->setValue(gimbalParam.pitch_max_rate);
    ui->spinBoxHeadingMaxRate->setValue(gimbalParam.heading_max_rate);
    ui->spinBoxRollAngleZero->setValue(gimbalParam.roll_angle_zero);
    ui->spinBoxPitchAngleZero->setValue(gimbalParam.pitch_angle_zero);
    ui->spinBoxHeadingAngleZero->setValue(gimbalParam.heading_angle_zero);
    ui->spinBoxPitchAngleMin->setValue(gimbalParam.pitch_angle_min);
    ui->spinBoxPitchAngleMax->setValue(gimbalParam.pitch_angle_max);
    ui->spinBoxPanAngleMin->setValue(gimbalParam.heading_angle_min);
    ui->spinBoxPanAngleMax->setValue(gimbalParam.heading_angle_max);
    ui->spinBoxMotorTorquePan->setValue(gimbalParam.motor_torque_pan);
    ui->spinBoxMotorTorqueRoll->setValue(gimbalParam.motor_torque_roll);
    ui->spinBoxMotorTorqueTilt->setValue(gimbalParam.motor_torque_tilt);

    qDebug() << qPrintable(QStringLiteral("basic updatePage:%1").arg(gimbalParam.index[1]));
    ui->comboBoxTiltChannel->setCurrentIndex(gimbalParam.index[0]);
    ui->comboBoxPanChannel->setCurrentIndex(gimbalParam.index[2]);
    ui->comboBoxModeChannel->setCurrentIndex(gimbalParam.index[1]);

    // Only the reversed code counts as reversed; 1 and anything else show as normal.
    ui->checkBoxTiltRev->setChecked(quint8(gimbalParam.dir[0]) == 255);
    ui->checkBoxModeRev->setChecked(quint8(gimbalParam.dir[1]) == 255);
    ui->checkBoxPanRev->setChecked(quint8(gimbalParam.dir[2]) == 255);
    isUpdating = false;
}

void BasicSettingPage::updateTelemetryInfo()
{
    isUpdating = true;
    ui->horizontalSliderTilt->setValue(qBound(-100, int(gimbalTelemetry.rcTilt), 100));
    ui->horizontalSliderMode->setValue(qBound(-100, int(gimbalTelemetry.rcMode), 100));
    ui->horizontalSliderPan->setValue(qBound(-100, int(gimbalTelemetry.rcPan), 100));
    isUpdating = false;
}

// A choice uploads the whole block at once, pending spin box edits included.
template <typename Field> void BasicSettingPage::storeChoice(Field &field, int value)
{
    if (isUpdating)
        return;
    setSpinBoxStyle(normalStyle);
    QMutexLocker locker(&paramMutex);
    field = static_cast<Field>(static_cast<quint8>(value));
    commrt->requestParameterWrite();
}

// A typed number goes into the block at once but waits for Return or Enter to be uploaded.
template <typename Field> void BasicSettingPage::storeEdit(QSpinBox *box, Field &field, int value)
{
    if (isUpdating)
        return;
    box->setStyleSheet(highlightStyle);
    QMutexLocker locker(&paramMutex);
    field = static_cast<Field>(static_cast<quint8>(value));
}

void BasicSettingPage::uploadEdits()
{
    commrt->requestParameterWrite();
    setSpinBoxStyle(normalStyle);
}

void BasicSettingPage::setSpinBoxStyle(const QString &style)
{
    for (QSpinBox *box : std::as_const(spinBoxes))
        box->setStyleSheet(style);
}

void BasicSettingPage::onReceiverTypeChanged(int index)
{
    storeChoice(gimbalParam.receiver_type, index);
}

void BasicSettingPage::onDefaultModeChanged(int index)
{
    storeChoice(gimbalParam.default_gbmode, index);
}

void BasicSettingPage::onPitchArModeChanged(int index)
{
    storeChoice(gimbalParam.pitch_ar_mode, index);
}

void BasicSettingPage::onRevTiltClicked(bool checked)
{
    storeChoice(gimbalParam.dir[0], checked ? 255 : 1);
}

void BasicSettingPage::onRevModeClicked(bool checked)
{
    storeChoice(gimbalParam.dir[1], checked ? 255 : 1);
}

void BasicSettingPage::onRevPanClicked(bool checked)
{
    storeChoice(gimbalParam.dir[2], checked ? 255 : 1);
}

void BasicSettingPage::onTiltChannelChanged(int index)
{
    storeChoice(gimbalParam.index[0], index);
}

void BasicSettingPage::onPanChannelChanged(int index)
{
    storeChoice(gimbalParam.index[2], index);
}

void BasicSettingPage::onModeChannelChanged(int index)
{
    storeChoice(gimbalParam.index[1], index);
}

void BasicSettingPage::onRollMaxRate(int value)
{
    storeEdit(ui->spinBoxRollMaxRate, gimbalParam.roll_max_rate, value);
}

void BasicSettingPage::onPitchMaxRate(int value)
{
    storeEdit(ui->spinBoxPitchMaxRate, gimbalParam.pitch_max_rate, value);
}

void BasicSettingPage::onHeadingMaxRate(int value)
{
    storeEdit(ui->spinBoxHeadingMaxRate, gimbalParam.heading_max_rate, value);
}

void BasicSettingPage::onRollAngleZero(int value)
{
    storeEdit(ui->spinBoxRollAngleZero, gimbalParam.roll_angle_zero, value);
}

void BasicSettingPage::onPitchAngleZero(int value)
{
    storeEdit(ui->spinBoxPitchAngleZero, gimbalParam.pitch_angle_zero, value);
}

void BasicSettingPage::onHeadingAngleZero(int value)
{
    storeEdit(ui->spinBoxHeadingAngleZero, gimbalParam.heading_angle_zero, value);
}

void BasicSettingPage::onPitchAngleMin(int value)
{
    storeEdit(ui->spinBoxPitchAngleMin, gimbalParam.pitch_angle_min, value);
}

void BasicSettingPage::onPitchAngleMax(int value)
{
    storeEdit(ui->spinBoxPitchAngleMax, gimbalParam.pitch_angle_max, value);
}

void BasicSettingPage::onPanAngleMin(int value)
{
    storeEdit(ui->spinBoxPanAngleMin, gimbalParam.heading_angle_min, value);
}

void BasicSettingPage::onPanAngleMax(int value)
{
    storeEdit(ui->spinBoxPanAngleMax, gimbalParam.heading_angle_max, value);
}

void BasicSettingPage::onMotorTorqueRoll(int value)
{
    storeEdit(ui->spinBoxMotorTorqueRoll, gimbalParam.motor_torque_roll, value);
}

void BasicSettingPage::onMotorTorqueTilt(int value)
{
    storeEdit(ui->spinBoxMotorTorqueTilt, gimbalParam.motor_torque_tilt, value);
}

void BasicSettingPage::onMotorTorquePan(int value)
{
    storeEdit(ui->spinBoxMotorTorquePan, gimbalParam.motor_torque_pan, value);
}

bool BasicSettingPage::eventFilter(QObject *watched, QEvent *event)
{
    if (spinBoxes.contains(watched)) {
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
    if (page == currentHelpPage)
        return;
    ui->webView->setSource(docBaseUrl.resolved(QUrl(helpFileName(page))));
    currentHelpPage = page;
}
