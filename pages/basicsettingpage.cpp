/*
 * Binds spin boxes, combo boxes and check boxes to fields of the parameter block held by Commrt,
 * and shows a help page for the part of the page under the pointer. A spin box edit is stored in
 * the link's block at once, is marked yellow as pending, and is uploaded only on Return or Enter.
 * Escape restores the value the box had on focus-in. A choice or a reverse box uploads the whole
 * block right away. Before any upload, limitsInOrder rejects an inverted minimum/maximum pair and
 * marks it red. Without a completed read, the inputs are disabled and show the last values read,
 * or nothing. m_isUpdating keeps programmatic changes from being taken as user edits.
 */
#include "basicsettingpage.h"
#include "ui_basicsettingpage.h"

#include "commrt.h"
#include "helppages.h"
#include "parametertable.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace {

QString helpFileName(quint8 page)
{
    // Any page number not listed falls back to the general settings page.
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
    // Points on the border count as outside. For example, a child at x 10 with width 20 holds x
    // values 11 to 29 only.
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
        // The box takes its range from the table, so a typed value stays within the field's
        // limits.
        box->setRange(field.minimum, field.maximum);
        return SpinControl{box, &field};
    };
    // These lists are the only link between widgets and fields. Every lookup by box or by field
    // searches them, and showBlock visits them in this order.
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
    const auto reverse = [](QCheckBox *box, const char *name) {
        return ReverseControl{box, &ParameterTable::field(name)};
    };
    m_reverseControls = {reverse(ui->checkBoxTiltRev, "dir0"), reverse(ui->checkBoxModeRev, "dir1"),
                         reverse(ui->checkBoxPanRev, "dir2")};
    // Must run after the three lists are filled, because it connects and registers each control in
    // them.
    setUpControls();

    m_docBaseUrl = HelpPages::folder(language);
    HelpPages::prepareView(ui->webView);
    // The first help page is the general settings page, matching m_currentHelpPage.
    HelpPages::load(ui->webView, m_docBaseUrl.resolved(QUrl(helpFileName(m_currentHelpPage))));

    connect(m_commrt, &Commrt::parametersChanged, this, &BasicSettingPage::onParametersRead);
    connect(m_commrt, &Commrt::parametersUploaded, this, &BasicSettingPage::onParametersUploaded);
    // statusChangedText only serves as a cue to re-check whether the link still holds a completed
    // read.
    connect(m_commrt, &Commrt::statusChangedText, this, &BasicSettingPage::followLink);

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
    // The filter lets eventFilter pick the help page on mouse moves. Tracking makes moves arrive
    // without a pressed button.
    for (QWidget *group : groups) {
        group->installEventFilter(this);
        group->setMouseTracking(true);
    }
    for (QWidget *widget : tracked)
        widget->setMouseTracking(true);
    // Spin boxes are filtered for focus-in and for Return, Enter and Escape.
    for (const SpinControl &control : std::as_const(m_spinControls))
        control.box->installEventFilter(this);

    // Yellow marks a pending edit, white a stored one, red an inverted limit pair.
    m_highlightStyle =
        QStringLiteral("QSpinBox {background-color: #fdff40; border:1px solid gray;}");
    m_normalStyle = QStringLiteral("QSpinBox {background-color: #ffffff; border:1px solid gray;}");
    m_errorStyle =
        QStringLiteral("QSpinBox {background-color: #ff8a80; border:1px solid #c00000;}");
    m_productPicture = QPixmap(QStringLiteral(":/images/Kvr.png"));
    ui->label->setPixmap(m_productPicture);
    ui->label->setFixedSize(m_productPicture.size());

    // A page built after the read (the link may be up already) takes the block as read.
    if (m_commrt->parametersRead())
        onParametersRead();
    else
        showNotLive();
}

BasicSettingPage::~BasicSettingPage()
{
    delete ui;
}

void BasicSettingPage::setUpControls()
{
    // A spin box shows a bare number: its tooltip names the quantity, its unit and its range.
    const auto rangeToolTip = [](const ParameterField &field, const QString &name) {
        // trimmed drops the separating space when the field has no unit.
        const QString range = (field.rangeText() + QLatin1Char(' ') + field.unit()).trimmed();
        return tr("%1\n%2\nRange: %3").arg(name, field.description(), range);
    };
    const auto addInput = [this](QWidget *control, const QString &name, const QString &toolTip) {
        control->setAccessibleName(name);
        // m_inputs keeps each control's live tooltip, which setInputsLive restores when the page
        // goes live again.
        m_inputs.append({control, toolTip});
    };
    for (const SpinControl &control : std::as_const(m_spinControls)) {
        const ParameterField *field = control.field;
        // valueChanged also fires for setValue from code, which is why storeEdit checks
        // m_isUpdating first.
        connect(control.box, &QSpinBox::valueChanged, this,
                [this, field](int value) { storeEdit(*field, value); });
        addInput(control.box, field->labelWithUnit(), rangeToolTip(*field, field->labelWithUnit()));
    }
    for (const ChoiceControl &control : std::as_const(m_choiceControls)) {
        const ParameterField *field = control.field;
        // setCurrentIndex from showBlock or showNotLive also fires this; storeChoice ignores it
        // through m_isUpdating.
        connect(control.box, &QComboBox::currentIndexChanged, this,
                [this, field](int index) { storeChoice(*field, index); });
        // The channel lists are numbered ranges in the table, the others named choices.
        const QString toolTip =
            field->choices ? tr("%1\n%2\nChoices: %3")
                                 .arg(field->label(), field->description(), field->rangeText())
                           : rangeToolTip(*field, field->label());
        addInput(control.box, field->label(), toolTip);
    }
    for (const ReverseControl &control : std::as_const(m_reverseControls)) {
        const ParameterField *field = control.field;
        // clicked fires only for user activation, not for setChecked, so showBlock never stores a
        // reverse code.
        connect(control.box, &QCheckBox::clicked, this,
                [this, field](bool checked) { storeReverse(*field, checked); });
        addInput(control.box, field->label(),
                 QStringLiteral("%1\n%2").arg(field->label(), field->description()));
    }
}

const ParameterField &BasicSettingPage::fieldOf(const QWidget *control) const
{
    // The spin and choice lists are searched first. A control in neither must be a reverse box,
    // which the assertion checks in debug builds.
    for (const SpinControl &spin : m_spinControls) {
        if (spin.box == control)
            return *spin.field;
    }
    for (const ChoiceControl &choice : m_choiceControls) {
        if (choice.box == control)
            return *choice.field;
    }
    const auto isBox = [control](const ReverseControl &reverse) { return reverse.box == control; };
    const auto found = std::find_if(m_reverseControls.cbegin(), m_reverseControls.cend(), isBox);
    Q_ASSERT(found != m_reverseControls.cend());
    return *found->field;
}

void BasicSettingPage::updatePage()
{
    // There are three cases: no completed read shows the page as not live, a read not yet taken in
    // is taken now, and otherwise the link's current block is redrawn with pending edits dropped.
    if (!m_commrt->parametersRead()) {
        showNotLive();
        return;
    }
    if (!m_live) {
        onParametersRead();
        return;
    }
    showBlock(m_commrt->gimbalParam(), false);
}

void BasicSettingPage::onParametersRead()
{
    // Also emitted by a read that did not complete; the link tells whether it did.
    if (!m_commrt->parametersRead()) {
        showNotLive();
        return;
    }
    // A new read replaces the block, pending edits included.
    m_controllerParams = m_commrt->gimbalParam();
    // m_readOnce lets showNotLive show these values later instead of empty boxes.
    m_readOnce = true;
    m_live = true;
    clearPending();
    // The empty tooltip is unused when live, since each input gets back its own.
    setInputsLive(true, QString());
    showBlock(m_controllerParams, false);
}

void BasicSettingPage::onParametersUploaded(const ParameterUpload &upload)
{
    if (!upload.confirmed || !m_live) {
        // An unconfirmed upload changes nothing here, apart from possibly switching to not live
        // when the link has lost its read.
        followLink();
        return;
    }
    // Edits made while the upload was under way stay as they are.
    m_controllerParams = upload.after;
    showBlock(m_commrt->gimbalParam(), true);
}

void BasicSettingPage::followLink()
{
    // Acts only on the change from live to not live, so repeated status texts do not redraw the
    // page.
    if (m_live && !m_commrt->parametersRead())
        showNotLive();
}

void BasicSettingPage::showBlock(const GimbalParam &params, bool keepPending)
{
    // Every setter below emits a change signal, and this flag makes the store functions ignore it.
    m_isUpdating = true;
    for (const ChoiceControl &control : std::as_const(m_choiceControls))
        control.box->setCurrentIndex(control.field->value(params));
    for (SpinControl &control : m_spinControls) {
        // A box being typed into keeps its text, finished or not.
        if (keepPending && (control.pending || !control.box->hasAcceptableInput()))
            continue;
        control.box->setValue(control.field->value(params));
        // editStart follows the shown value, so a later Escape returns to what was drawn here.
        control.editStart = control.box->value();
    }
    // Only the reversed code counts as reversed; 1 and anything else show as normal.
    for (const ReverseControl &control : std::as_const(m_reverseControls)) {
        control.box->setTristate(false);
        // The tristate state set by showNotLive is turned off first, so the box can only be
        // checked or unchecked.
        control.box->setChecked(control.field->value(params) == -1);
    }
    m_isUpdating = false;
}

void BasicSettingPage::showNotLive()
{
    m_live = false;
    // Disabling a box with the focus ends its editing; nothing of it may reach the block.
    m_isUpdating = true;
    clearPending();
    // Before the first read there is nothing worth showing, so the boxes are emptied rather than
    // left at stale or default values.
    if (m_readOnce) {
        setInputsLive(false, tr("The last value read from the controller, not live: connect to "
                                "the controller to change it."));
        showBlock(m_controllerParams, false);
    } else {
        setInputsLive(false, tr("Not read from the controller yet: connect to the controller "
                                "to show and change this value."));
        for (const SpinControl &control : std::as_const(m_spinControls))
            control.box->clear();
        // An index of -1 leaves the combo box with no selection.
        for (const ChoiceControl &control : std::as_const(m_choiceControls))
            control.box->setCurrentIndex(-1);
        for (const ReverseControl &control : std::as_const(m_reverseControls)) {
            control.box->setTristate(true);
            // The partial state shows the reverse setting as unknown.
            control.box->setCheckState(Qt::PartiallyChecked);
        }
    }
    m_isUpdating = false;
}

void BasicSettingPage::setInputsLive(bool live, const QString &toolTip)
{
    for (const auto &input : std::as_const(m_inputs)) {
        input.first->setEnabled(live);
        input.first->setToolTip(live ? input.second : toolTip);
    }
}

void BasicSettingPage::clearPending()
{
    // This resets the pending marks and the Escape state of all boxes, and turns any yellow or red
    // box white again.
    for (SpinControl &control : m_spinControls) {
        control.pending = false;
        control.pendingAtStart = false;
    }
    setSpinBoxStyle(m_normalStyle);
}

void BasicSettingPage::updateTelemetryInfo(const GimbalTelemetry &telemetry)
{
    m_isUpdating = true;
    // RC values can reach -128..127, while the sliders show -100..100. For example, 120 shows as
    // 100.
    ui->horizontalSliderTilt->setValue(qBound(-100, int(telemetry.rcTilt), 100));
    ui->horizontalSliderMode->setValue(qBound(-100, int(telemetry.rcMode), 100));
    ui->horizontalSliderPan->setValue(qBound(-100, int(telemetry.rcPan), 100));
    m_isUpdating = false;
}

// A choice uploads the whole block at once, pending spin box edits included.
void BasicSettingPage::storeChoice(const ParameterField &field, int value)
{
    if (m_isUpdating)
        return;
    // Half-typed boxes go back to the controller's values first, so the whole-block upload carries
    // no unfinished text.
    putBackUnfinished();
    // The change is tried on a copy of the block, so the limits can be checked before anything is
    // stored.
    GimbalParam candidate = m_commrt->gimbalParam();
    field.store(candidate, value);
    // The limit check decides the third argument of setParameter, and whether pending marks are
    // cleared afterwards.
    const bool upload = limitsInOrder(candidate);
    // With inverted limits, pending edits keep their marks and the red boxes stay.
    if (accepted(m_commrt->setParameter(field, value, upload)) && upload)
        clearPending();
}

// A typed number goes into the block at once but waits for Return or Enter to be uploaded.
// Only the reversed code counts as reversed; unchecking stores the normal code 1, never 0.
void BasicSettingPage::storeReverse(const ParameterField &field, bool checked)
{
    storeChoice(field, checked ? -1 : 1);
}

void BasicSettingPage::storeEdit(const ParameterField &field, int value)
{
    if (m_isUpdating)
        return;
    // Passing false stores without an upload; the box turns yellow until Return or Enter.
    if (accepted(m_commrt->setParameter(field, value, false))) {
        SpinControl &control = spinControlOf(field);
        control.pending = true;
        control.box->setStyleSheet(m_highlightStyle);
    }
}

void BasicSettingPage::uploadEdits()
{
    putBackUnfinished();
    const auto isPending = [](const SpinControl &control) { return control.pending; };
    // Nothing pending means nothing is written, even when Return is pressed.
    if (std::none_of(m_spinControls.cbegin(), m_spinControls.cend(), isPending))
        return;
    // With inverted limits the edits stay pending and the pair turns red until it is fixed.
    if (!limitsInOrder(m_commrt->gimbalParam()))
        return;
    // One write request sends the whole block, covering every pending box at once.
    if (accepted(m_commrt->requestParameterWrite()))
        clearPending();
}

void BasicSettingPage::putBackUnfinished()
{
    // Boxes that are not live are empty because the page has nothing to show.
    if (!m_live)
        return;
    for (SpinControl &control : m_spinControls) {
        // An empty box, or one holding only a sign, has no acceptable input and gets back the
        // value last read from the controller.
        if (!control.box->hasAcceptableInput())
            putBack(control, control.field->value(m_controllerParams), false);
    }
}

void BasicSettingPage::putBack(SpinControl &control, int value, bool pending)
{
    // Without the flag, valueChanged would call storeEdit and mark the box pending; putBack stores
    // the value itself and sets pending as asked.
    m_isUpdating = true;
    control.box->setValue(value);
    m_isUpdating = false;
    // When the store is refused, accepted has already redrawn the page and reported why, so the
    // style is left alone.
    if (!accepted(m_commrt->setParameter(*control.field, value, false)))
        return;
    control.pending = pending;
    control.box->setStyleSheet(pending ? m_highlightStyle : m_normalStyle);
}

bool BasicSettingPage::limitsInOrder(const GimbalParam &candidate)
{
    const ParameterTable::LimitPair *inverted =
        ParameterTable::invertedLimits(m_commrt->controllerParameters(), candidate);
    if (!inverted)
        return true;
    for (const SpinControl &control : std::as_const(m_spinControls)) {
        // Both boxes of the pair turn red, while other boxes keep their style.
        if (control.field == &inverted->minimum || control.field == &inverted->maximum)
            control.box->setStyleSheet(m_errorStyle);
    }
    emit noticeStatusChanged(tr("The minimum angle lies above the maximum: fix the red boxes, "
                                "then press Enter to upload."));
    return false;
}

bool BasicSettingPage::accepted(Commrt::WriteResult result)
{
    if (result == Commrt::WriteResult::Accepted)
        return true;
    // A refused write drops every pending mark and redraws from the link's state, so the page
    // never shows values the link did not take.
    clearPending();
    updatePage();
    emit noticeStatusChanged(Commrt::describe(result));
    return false;
}

void BasicSettingPage::setSpinBoxStyle(const QString &style)
{
    for (const SpinControl &control : std::as_const(m_spinControls))
        control.box->setStyleSheet(style);
}

BasicSettingPage::SpinControl &BasicSettingPage::spinControlOf(const ParameterField &field)
{
    // Looks up by field address, so the field must be one taken from the table for a spin box; the
    // assertion checks this in debug builds.
    const auto showsField = [&field](const SpinControl &control) {
        return control.field == &field;
    };
    const auto found = std::find_if(m_spinControls.begin(), m_spinControls.end(), showsField);
    Q_ASSERT(found != m_spinControls.end());
    return *found;
}

BasicSettingPage::SpinControl *BasicSettingPage::spinControlOf(const QObject *box)
{
    const auto isBox = [box](const SpinControl &control) { return control.box == box; };
    const auto found = std::find_if(m_spinControls.begin(), m_spinControls.end(), isBox);
    // Null for anything that is not a spin box, which is how eventFilter tells spin boxes from
    // group boxes.
    return found == m_spinControls.end() ? nullptr : &*found;
}

void BasicSettingPage::onReceiverTypeChanged(int index)
{
    // Each of these slots looks up the field behind its widget and goes through the same store
    // path as the connected lambdas.
    storeChoice(fieldOf(ui->comboBoxReceiverType), index);
}

void BasicSettingPage::onDefaultModeChanged(int index)
{
    storeChoice(fieldOf(ui->comboBoxDefaultMode), index);
}

void BasicSettingPage::onPitchArModeChanged(int index)
{
    storeChoice(fieldOf(ui->comboBoxPitchArMode), index);
}

void BasicSettingPage::onRevTiltClicked(bool checked)
{
    storeReverse(fieldOf(ui->checkBoxTiltRev), checked);
}

void BasicSettingPage::onRevModeClicked(bool checked)
{
    storeReverse(fieldOf(ui->checkBoxModeRev), checked);
}

void BasicSettingPage::onRevPanClicked(bool checked)
{
    storeReverse(fieldOf(ui->checkBoxPanRev), checked);
}

void BasicSettingPage::onTiltChannelChanged(int index)
{
    storeChoice(fieldOf(ui->comboBoxTiltChannel), index);
}

void BasicSettingPage::onPanChannelChanged(int index)
{
    storeChoice(fieldOf(ui->comboBoxPanChannel), index);
}

void BasicSettingPage::onModeChannelChanged(int index)
{
    storeChoice(fieldOf(ui->comboBoxModeChannel), index);
}

void BasicSettingPage::onRollMaxRate(int value)
{
    // The spin box slots forward to storeEdit, which marks the value pending without uploading it.
    storeEdit(fieldOf(ui->spinBoxRollMaxRate), value);
}

void BasicSettingPage::onPitchMaxRate(int value)
{
    storeEdit(fieldOf(ui->spinBoxPitchMaxRate), value);
}

void BasicSettingPage::onHeadingMaxRate(int value)
{
    storeEdit(fieldOf(ui->spinBoxHeadingMaxRate), value);
}

void BasicSettingPage::onRollAngleZero(int value)
{
    storeEdit(fieldOf(ui->spinBoxRollAngleZero), value);
}

void BasicSettingPage::onPitchAngleZero(int value)
{
    storeEdit(fieldOf(ui->spinBoxPitchAngleZero), value);
}

void BasicSettingPage::onHeadingAngleZero(int value)
{
    storeEdit(fieldOf(ui->spinBoxHeadingAngleZero), value);
}

void BasicSettingPage::onPitchAngleMin(int value)
{
    storeEdit(fieldOf(ui->spinBoxPitchAngleMin), value);
}

void BasicSettingPage::onPitchAngleMax(int value)
{
    storeEdit(fieldOf(ui->spinBoxPitchAngleMax), value);
}

void BasicSettingPage::onPanAngleMin(int value)
{
    storeEdit(fieldOf(ui->spinBoxPanAngleMin), value);
}

void BasicSettingPage::onPanAngleMax(int value)
{
    storeEdit(fieldOf(ui->spinBoxPanAngleMax), value);
}

void BasicSettingPage::onMotorTorqueRoll(int value)
{
    storeEdit(fieldOf(ui->spinBoxMotorTorqueRoll), value);
}

void BasicSettingPage::onMotorTorqueTilt(int value)
{
    storeEdit(fieldOf(ui->spinBoxMotorTorqueTilt), value);
}

void BasicSettingPage::onMotorTorquePan(int value)
{
    storeEdit(fieldOf(ui->spinBoxMotorTorquePan), value);
}

bool BasicSettingPage::eventFilter(QObject *watched, QEvent *event)
{
    if (SpinControl *control = spinControlOf(watched)) {
        if (event->type() == QEvent::FocusIn) {
            // Focus-in records the value and pending state that Escape returns to. For example, a
            // box showing 30 is typed to 45 (yellow); Escape sets it back to 30 and white.
            control->editStart = control->box->value();
            control->pendingAtStart = control->pending;
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                uploadEdits();
                // After an upload, Escape returns to the uploaded value rather than the one from
                // before.
                control->editStart = control->box->value();
                control->pendingAtStart = control->pending;
                // The key is consumed, so the spin box itself never handles Return or Enter.
                return true;
            }
            if (key == Qt::Key_Escape) {
                putBack(*control, control->editStart, control->pendingAtStart);
                return true;
            }
        }
        // All other spin box events go on to the box unchanged.
        return false;
    }
    // Only the eight help groups are watched besides the spin boxes.
    if (event->type() == QEvent::MouseMove && qobject_cast<QGroupBox *>(watched)) {
        // The position is in the group's coordinates, which are the coordinates holds expects for
        // the group's children.
        const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        showHelpPage(helpPageAt(watched, pos));
        // The move is consumed after choosing the page, so the group box does not handle it
        // further.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

quint8 BasicSettingPage::helpPageAt(QObject *group, const QPoint &pos) const
{
    // In these three groups only the named controls have their own page; the rest of the group
    // shows the general page.
    if (group == ui->groupBoxReceiverType)
        return holds(ui->comboBoxReceiverType, pos) ? HelpReceiverType : HelpSetting;
    if (group == ui->groupBoxDefaultPanMode)
        return holds(ui->comboBoxDefaultMode, pos) ? HelpDefaultMode : HelpSetting;
    if (group == ui->groupBoxControlMode)
        return holds(ui->labelPitchArMode, pos) || holds(ui->comboBoxPitchArMode, pos)
                   ? HelpControlMode
                   : HelpSetting;
    // These groups show one page wherever the pointer is inside them.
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
    // Mouse moves arrive constantly, so the view is reloaded only when the page actually changes.
    if (page == m_currentHelpPage)
        return;
    HelpPages::load(ui->webView, m_docBaseUrl.resolved(QUrl(helpFileName(page))));
    m_currentHelpPage = page;
}
