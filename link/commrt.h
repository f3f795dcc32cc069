#ifndef COMMRT_H
#define COMMRT_H

#include "frameparser.h"
#include "gimbalrecords.h"
#include "linkcodes.h"
#include "linkframe.h"
#include "linksession.h"
#include "linkstatistics.h"
#include "portwriter.h"

#include <QMutex>
#include <QSerialPort>
#include <QStringList>
#include <QThread>

// A list of serial port names; registered under this name for queued connections.
typedef QStringList StringList;

// The program's one connection to the gimbal controller. The object lives on the GUI thread,
// where the port is opened, read and closed and replies are handled; the thread runs only the
// send loop, one request frame every 50 ms on a fixed schedule. Its owner starts the thread
// right after creating the object. One lock guards the port's replacement against the send
// loop's check-and-write and the request state and records against the frame being built.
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
    // GUI thread.
    LinkStatistics statistics() const;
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

private:
    void emitEvents(const LinkSession::Events &events);
    void handleFrame(const quint8 *frame);
    void portFailed(QSerialPort::SerialPortError error);
    // With m_mutex held. Closes the port; `keepLink` keeps the send loop counting the frames
    // it can no longer write, so that a vanished device ends as a link loss.
    void releasePort(bool keepLink = false);
    static QString openFailureReason(const QSerialPort &port, const QString &devicePath);
    static QStringList listPorts();

    mutable QMutex m_mutex;
    LinkSession m_session;                      // guarded by m_mutex
    bool m_linkOpen = false;                    // guarded by m_mutex; frames go out and count
    bool m_portWritable = false;                // guarded by m_mutex
    PortWriter::NativeHandle m_portHandle = {}; // guarded by m_mutex; the send loop writes to it
    QSerialPort *m_port = nullptr;              // GUI thread; replaced under m_mutex
    FrameParser m_parser = FrameParser::forReplies(); // GUI thread
    quint8 m_tx[LinkFrame::Size] = {};                // send loop
    bool m_running = true;                            // guarded by m_mutex
    QString m_portName;
    QStringList m_ports;
};

#endif
