#ifndef TOOLWIDGET_H
#define TOOLWIDGET_H

#include "portlist.h"

#include <QStringList>
#include <QWidget>

#include <functional>

class QComboBox;
class QListWidget;
class QPushButton;

// The tool bar: page list, Run and Stop, the port choice with its refresh button, Write Flash and
// Connect/Disconnect. It only emits; the main window wires it to the link.
class toolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit toolWidget(QWidget *parent = nullptr);

    QPushButton *connectButton;
    QPushButton *refreshButton;
    QPushButton *runButton;
    QPushButton *stopButton;
    QPushButton *writeFlashButton;
    QComboBox *portComboBox;
    // The user's intent as shown by the Connect button, not the state of the link.
    bool isConnected = false;
    QListWidget *pageList;

    // Asked before Disconnect takes effect; false keeps the link.
    void setDisconnectCheck(std::function<bool()> check) { m_disconnectCheck = std::move(check); }

signals:
    void serialConnect();
    void serialDisconnect();
    void askCommrtThreadUpdateDevices();
    // The user (or a new device) chose the port of this name.
    void portChosen(const QString &portName);
    void writeFlash();
    void runGimbal();
    void stopGimbal();

public slots:
    void connectPort();
    // Lists the ports with what is behind them, keeping the chosen one while it exists, and
    // while connected also when it has gone; a single new device while none is connected
    // becomes the chosen one.
    void showPorts(const QList<PortEntry> &ports);
    void selectPort(const QString &portName);
    void refreshDevices();
    // Shows whether the link is wanted (Disconnect offered, the port fixed) or not, without
    // emitting anything: the connection's keeper decides, the bar follows.
    void showConnectionWanted(bool wanted);
    // A firmware upgrade holds the port: nothing that would use it may be started meanwhile.
    void setUpgradeRunning(bool running);
    // Marks Write Flash while the controller holds changes its flash lacks.
    void setWriteFlashHighlighted(bool highlighted);

public:
    // The plain name of the chosen port, as the link opens it.
    QString currentPortName() const;

private:
    bool m_listed = false;
    std::function<bool()> m_disconnectCheck;
};

#endif
