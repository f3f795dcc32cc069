/*
 * Builds a 40-pixel bar with three labels (status on the left; an orange flash warning and the
 * gimbal state on the right) and a size grip, then updates the labels from slots. Numeric link
 * codes go through statusTextChanged. Upload and connection codes get fixed texts. Any other code
 * becomes an ActionResult and is looked up in actionText, and it is ignored when no text comes
 * back. m_bootloaderPort links three slots: showBootloaderWaiting sets it, showNoAnswer stays
 * silent for that port, and a Connected code clears it.
 */
#include "statuswidget.h"

#include "actionresult.h"
#include "linkcodes.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSizeGrip>

statusWidget::statusWidget(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(40);
    // A point size of -1 keeps the default size, so only the family and the bold weight change.
    setFont(QFont(QStringLiteral("Arial"), -1, QFont::Bold));

    statusLabel = new QLabel(this);
    statusLabel->setContentsMargins(5, 0, 0, 0);
    stateLabel = new QLabel(this);
    stateLabel->setContentsMargins(0, 0, 20, 0);
    flashLabel = new QLabel(this);
    flashLabel->setContentsMargins(0, 0, 10, 0);
    // Only this label gets an orange WindowText, so the unsaved-changes warning stands apart from
    // the other two labels.
    QPalette flashPalette = flashLabel->palette();
    flashPalette.setColor(QPalette::WindowText, QColor(0xff, 0xa7, 0x26));
    flashLabel->setPalette(flashPalette);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(statusLabel);
    // The stretch keeps the status text at the left edge and pushes the flash and state labels and
    // the grip to the right end.
    layout->addStretch();
    layout->addWidget(flashLabel);
    layout->addWidget(stateLabel);
    // The window has no frame of its own to pull at.
    auto *grip = new QSizeGrip(this);
    grip->setAccessibleName(tr("Resize the window"));
    // The grip is the last widget and sits bottom-right, so it lies at the window's lower right
    // corner.
    layout->addWidget(grip, 0, Qt::AlignBottom | Qt::AlignRight);
}

QString statusWidget::statusText() const
{
    return statusLabel->text();
}

QString statusWidget::stateText() const
{
    return stateLabel->text();
}

QString statusWidget::flashText() const
{
    return flashLabel->text();
}

void statusWidget::setUnsavedChanges(bool unsaved)
{
    // An empty string blanks the label without hiding it, so flashText() then returns an empty
    // string.
    flashLabel->setText(unsaved ? tr("Changes not saved to flash") : QString());
}

void statusWidget::statusTextChanged(quint16 code)
{
    QString text;
    switch (code) {
    case StatusParametersUploading:
        // QLabel treats this markup as rich text and shows a small red heading, but statusText()
        // returns the markup itself.
        text = tr("<h6><font color=#ff0000>Parameters Uploading...</font></h6>");
        break;
    case StatusParametersUploaded:
        text = tr("Parameters Uploaded");
        break;
    case StatusConnected:
        text = tr("Connected");
        // A successful connection ends the bootloader case, so later silence on that port is
        // reported again by showNoAnswer.
        m_bootloaderPort.clear();
        break;
    case StatusUnconnected:
        text = tr("Unconnected");
        // Without a link the last gimbal state is stale, so it is cleared here and for
        // Disconnected.
        stateLabel->clear();
        break;
    case StatusDisconnected:
        text = tr("Disconnected");
        stateLabel->clear();
        break;
    default:
        // A code with no action text returns early and leaves the previous status text on the bar.
        text = actionText(ActionResult::fromStatus(code));
        if (text.isEmpty())
            return;
    }
    statusLabel->setText(text);
}

QString statusWidget::actionText(const ActionResult &result)
{
    // There is one row per action, with a text for each outcome; QT_TR_NOOP only marks the
    // strings, and tr() translates them when a row matches.
    struct Texts
    {
        quint8 action;
        const char *done;
        const char *failed;
        const char *unconfirmed;
    };
    static const Texts texts[] = {
        {Run, QT_TR_NOOP("Gimbal Run CMD Uploaded"), QT_TR_NOOP("Gimbal Run CMD Error"),
         QT_TR_NOOP("The controller did not confirm the Run command")},
        {Stop, QT_TR_NOOP("Gimbal Stop CMD Uploaded"), QT_TR_NOOP("Gimbal Stop CMD Error"),
         QT_TR_NOOP("The controller did not confirm the Stop command")},
        {SaveFlash, QT_TR_NOOP("Parameters Saved OK"), QT_TR_NOOP("Save Flash CMD Error"),
         QT_TR_NOOP("The controller did not confirm saving to flash")},
        {CalibAngles, QT_TR_NOOP("Angles Calibrated OK"), QT_TR_NOOP("Angles Calibrated Error"),
         QT_TR_NOOP("The controller did not confirm the angle calibration")},
        {CalibSensors, QT_TR_NOOP("Sensors Calibrated OK"), QT_TR_NOOP("Sensor Calib CMD Error"),
         QT_TR_NOOP("The controller did not confirm the sensor calibration")},
    };
    // This is a linear search on the action. For example, SaveFlash with Outcome::Done returns
    // "Parameters Saved OK". Outcome::None breaks out of the switch and the loop goes on to the
    // remaining rows.
    for (const Texts &t : texts) {
        if (t.action != result.action())
            continue;
        switch (result.outcome()) {
        case ActionResult::Outcome::None:
            break;
        case ActionResult::Outcome::Done:
            return tr(t.done);
        case ActionResult::Outcome::Failed:
            return tr(t.failed);
        case ActionResult::Outcome::Unconfirmed:
            return tr(t.unconfirmed);
        }
    }
    // Reached for an action not in the table, or for Outcome::None; the caller then keeps its old
    // text.
    return {};
}

void statusWidget::statusTextChanged(const QString &text)
{
    statusLabel->setText(text);
}

void statusWidget::onDisplayCloseCOMPort()
{
    // This sets the same texts as the Unconnected code, but leaves m_bootloaderPort as it was.
    statusLabel->setText(tr("Unconnected"));
    stateLabel->clear();
}

void statusWidget::rightStateTextChanged(GimbalState state)
{
    // The switch has no default, so a state value not listed here leaves the label unchanged.
    switch (state) {
    case GimbalState::Stop:
        stateLabel->setText(tr("Gimbal State : Stop"));
        break;
    case GimbalState::Pause:
        stateLabel->setText(tr("Gimbal State : Pause"));
        break;
    case GimbalState::Run:
        stateLabel->setText(tr("Gimbal State : Run"));
        break;
    case GimbalState::UnusualStop:
        stateLabel->setText(tr("Gimbal State : UnusualStop"));
        break;
    }
}

void statusWidget::onPortOpenFailed(const QString &portName, const QString &reason)
{
    // The two-argument arg() fills %1 and %2 in one pass, so a port name containing "%2" is not
    // substituted a second time.
    statusLabel->setText(tr("Cannot open %1: %2").arg(portName, reason));
}

void statusWidget::showNoAnswer(const QString &portName)
{
    // The bootloader's answer already says why the controller is silent.
    if (portName == m_bootloaderPort)
        return;
    statusLabel->setText(tr("No answer from the controller on %1").arg(portName));
    stateLabel->clear();
}

void statusWidget::showBootloaderWaiting(const QString &portName)
{
    // The name is kept until a Connected code clears it, which keeps showNoAnswer quiet for this
    // port meanwhile.
    m_bootloaderPort = portName;
    statusLabel->setText(tr("The controller on %1 waits in its bootloader: its firmware is "
                            "missing. Write the firmware again on the Upgrade page to recover it.")
                             .arg(portName));
    stateLabel->clear();
}

void statusWidget::showReconnecting(const QString &portName)
{
    statusLabel->setText(tr("Reconnecting to %1...").arg(portName));
    stateLabel->clear();
}
