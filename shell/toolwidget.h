#ifndef TOOLWIDGET_H
#define TOOLWIDGET_H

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
    void writeFlash();
    void runGimbal();
    void stopGimbal();

public slots:
    void connectPort();
    void updatePortCombo(const QStringList &names);
    void refreshDevices();
    void onDisplayCloseCOMPort();
    // Marks Write Flash while the controller holds changes its flash lacks.
    void setWriteFlashHighlighted(bool highlighted);

private:
    void showDisconnected();

    std::function<bool()> m_disconnectCheck;
};

#endif
