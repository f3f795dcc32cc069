#ifndef STATUSWIDGET_H
#define STATUSWIDGET_H

#include "linkcodes.h"

#include <QWidget>

class ActionResult;
class QLabel;

// The status bar: the last link or command status on the left; on the right whether changes
// wait for the flash, and the gimbal's state.
class statusWidget : public QWidget
{
    Q_OBJECT
public:
    explicit statusWidget(QWidget *parent = nullptr);

    QString statusText() const;
    QString stateText() const;
    QString flashText() const;

public slots:
    void statusTextChanged(quint16 code);
    void statusTextChanged(const QString &text);
    void onDisplayCloseCOMPort();
    void rightStateTextChanged(GimbalState state);
    void onPortOpenFailed(const QString &portName, const QString &reason);
    // The port is open but the controller has stopped answering on it.
    void showNoAnswer(const QString &portName);
    // The controller on the port answered only as its bootloader: its firmware is missing. The
    // bar keeps saying so, rather than "no answer", until a connection succeeds.
    void showBootloaderWaiting(const QString &portName);
    // The port's device went away; the link connects to it again once it is back.
    void showReconnecting(const QString &portName);
    void setUnsavedChanges(bool unsaved);

private:
    // The text for an action's result; empty for none, and for an action the bar has no text for.
    static QString actionText(const ActionResult &result);

    QLabel *statusLabel;
    QLabel *stateLabel;
    QLabel *flashLabel;
    QString m_bootloaderPort; // where Connect found only the bootloader
};

#endif
