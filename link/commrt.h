#ifndef COMMRT_H
#define COMMRT_H

#include "gimbalrecords.h"
#include "linkcodes.h"

#include <QStringList>
#include <QThread>

// A list of serial port names; registered under this name for queued connections.
typedef QStringList StringList;

// The program's one connection to the gimbal controller. The object lives on the GUI thread,
// where the port is opened, read and closed and replies are handled; the thread runs only the
// send loop, one request frame every 50 ms.
class Commrt : public QThread
{
    Q_OBJECT
public:
    explicit Commrt(QObject *parent = nullptr);
    ~Commrt() override;

    bool isConnected() const;
    void setAction(quint8 code);
    void requestParameterWrite();
    quint8 deviceType() const;
    QString portName() const;
    void setPortName(const QString &name);
    QStringList enumeratePorts();
    void closeLink();
    void stop();

signals:
    void updatePortNames(StringList names);
    void parametersChanged();
    void telemetryChanged();
    void statusChangedText(quint16 code);
    void gimbalStateChanged(quint8 state);
    // The port named by portName could not be opened; reason is the system's error text.
    void portOpenFailed(const QString &portName, const QString &reason);

public slots:
    void connectCom();
    void disconnectCom();
    void readMyCom();
    void portNameChanged(const QString &name);
    void refreshDevices();

protected:
    void run() override;
};

#endif
