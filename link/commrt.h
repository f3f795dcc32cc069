#ifndef COMMRT_H
#define COMMRT_H

#include "bootloaderprobe.h"
#include "frameparser.h"
#include "gimbalrecords.h"
#include "linkcodes.h"
#include "linkframe.h"
#include "linksession.h"
#include "linkstatistics.h"
#include "parameterupload.h"
#include "portwriter.h"

#include <QMutex>
#include <QSerialPort>
#include <QStringList>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

struct ParameterField;
class LowLatencyMode;

// A list of serial port names; registered under this name for queued connections.
typedef QStringList StringList;

// One connection to a gimbal controller, with the controller's records. The object lives on the
// thread that created it, where the port is opened, read and closed, replies are handled and
// every signal is emitted; the thread runs only the send loop, one request frame every 50 ms on a
// fixed schedule. Its owner starts the thread right after creating the object. One lock guards
// the port's replacement against the send loop's check-and-write, and the request state and the
// records against the frame being built. Readers get copies of the records; every change of the
// parameter block goes through the write functions below, which apply it under that lock. Links
// share nothing: several may run side by side, each on its own thread.
class Commrt : public QThread
{
    Q_OBJECT
public:
    // Why a parameter change was refused; nothing was changed and nothing sent.
    enum class WriteResult : quint8 {
        Accepted,
        NotConnected, // no port is open
        NotRead,      // this connection's parameters have not been read yet
    };

    explicit Commrt(QObject *parent = nullptr);
    ~Commrt() override;

    bool isConnected() const;
    // Whether this connection has read the controller's parameters: only then do the records
    // hold the controller's values and may be changed, uploaded or exported.
    bool parametersRead() const;
    // The block the controller holds: read on this connection, or acknowledged since. What a
    // change is measured against.
    GimbalParam controllerParameters() const;
    // Copies of the records: the block as the program holds it (read, then edited), the opaque
    // block last read, and the latest telemetry.
    GimbalParam gimbalParam() const;
    ExtParam extParam() const;
    GimbalTelemetry gimbalTelemetry() const;
    void setAction(quint8 code);
    quint8 deviceType() const;
    LinkStatistics statistics() const; // GUI thread
    QString portName() const;
    void setPortName(const QString &name);
    QStringList enumeratePorts();
    void closeLink();
    void stop();

    // Uploads the whole parameter block as it stands.
    WriteResult requestParameterWrite(ParameterSource source = ParameterSource::Edit);
    // Stores one field; `upload` sends the whole block next.
    WriteResult setParameter(const ParameterField &field, int value, bool upload);
    // Replaces the whole parameter block and uploads it. The opaque block that follows it is
    // always the one last read on this connection: nothing the program holds may replace it.
    WriteResult setParameters(const GimbalParam &params,
                              ParameterSource source = ParameterSource::Import);
    // The status bar's text for a refusal; empty for Accepted.
    static QString describe(WriteResult result);

signals:
    void updatePortNames(StringList names);
    void parametersChanged();
    void telemetryChanged(const GimbalTelemetry &telemetry);
    void statusChangedText(quint16 code);
    void gimbalStateChanged(quint8 state);
    // An upload ended: acknowledged, or cut off before the controller acknowledged it.
    void parametersUploaded(const ParameterUpload &upload);
    // The port named by portName could not be opened; reason is the system's error text.
    void portOpenFailed(const QString &portName, const QString &reason);
    // The open port's device went away (unplugged); the link has let go of it.
    void portLost(const QString &portName);
    // The controller answered the bootloader probe sent when the port opened: it waits in its
    // bootloader (its firmware is missing) and will not answer the link until a firmware is
    // written. At most once per Connect.
    void bootloaderWaiting(const QString &portName);

public slots:
    void connectCom();
    void disconnectCom();
    void readMyCom();
    void portNameChanged(const QString &name);
    void refreshDevices();

protected:
    void run() override;
    // Called on the send thread right after each frame was handed to the port, without the
    // lock held; for measurements and tests. A subclass that overrides it ends the thread in its
    // own destructor.
    virtual void frameWritten(const quint8 *frame);

private:
    using Change = std::function<void(GimbalParam &params)>;
    WriteResult changeParameters(const Change &change, bool upload, ParameterSource source);
    struct Outgoing
    {
        LinkSession::Event event;
        ParameterUpload upload;      // with ParametersUploaded
        GimbalTelemetry telemetry{}; // with TelemetryChanged
    };
    // With m_mutex held: the events are emitted on the GUI thread in the order queued.
    void queueEvents(const LinkSession::Events &events);
    void deliverEvents();
    void emitEvent(const Outgoing &outgoing);
    void handleFrame(const quint8 *frame);
    void portFailed(QSerialPort::SerialPortError error);
    // With m_mutex held. Closes the port; the send loop goes idle.
    void releasePort();
    void wakeSendLoop();
    static QString openFailureReason(const QSerialPort &port, const QString &devicePath);
    static QStringList listPorts();

    // Wakes the idle send loop. Standard types rather than QWaitCondition, whose unlocking of
    // m_mutex inside Qt the thread sanitizer cannot see.
    std::mutex m_wakeMutex;
    std::condition_variable m_wake; // with m_wakeMutex
    bool m_wakeRequested = false;   // guarded by m_wakeMutex
    mutable QMutex m_mutex;
    LinkSession m_session;                      // guarded by m_mutex
    GimbalParam m_params = {};                  // guarded by m_mutex
    ExtParam m_ext = {};                        // guarded by m_mutex
    GimbalTelemetry m_telemetry = {};           // guarded by m_mutex
    std::deque<Outgoing> m_outbox;              // guarded by m_mutex
    bool m_linkOpen = false;                    // guarded by m_mutex; frames go out and count
    PortWriter::NativeHandle m_portHandle = {}; // guarded by m_mutex; the send loop writes to it
    bool m_running = true;                      // guarded by m_mutex
    QSerialPort *m_port = nullptr;              // GUI thread; replaced under m_mutex
    std::unique_ptr<LowLatencyMode> m_latency;  // for m_port
    FrameParser m_parser = FrameParser::forReplies(); // GUI thread
    BootloaderProbe m_bootloaderProbe;                // GUI thread
    quint8 m_tx[LinkFrame::Size] = {};                // send loop
    QString m_portName;                               // GUI thread
    QStringList m_ports;                              // GUI thread
};

#endif
