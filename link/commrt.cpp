#include "commrt.h"

#include "lowlatencymode.h"
#include "parametertable.h"
#include "portlist.h"
#include "portlock.h"
#include "portnaming.h"
#include "portwriter.h"
#include "serialline.h"

#include <QMutexLocker>

#include <algorithm>
#include <chrono>
#include <thread>
#ifdef Q_OS_LINUX
#include <cerrno>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::chrono::milliseconds sendPeriod(50);
// One request and its reply take 11 ms on the line; a request sent before the reply to the
// previous one could be handled makes the controller answer twice.
constexpr std::chrono::milliseconds minimumGap(20);
constexpr int writeTimeoutMs = 500;
constexpr unsigned long destructorWaitMs = 2000;

} // namespace

Commrt::Commrt(QObject *parent) : QThread(parent)
{
    qRegisterMetaType<StringList>("StringList");
    qRegisterMetaType<ParameterUpload>();
    qRegisterMetaType<GimbalTelemetry>();
}

Commrt::~Commrt()
{
    stop();
    // The loop ends within one period; destroying a running thread would abort the program, so
    // a late finish is waited for rather than cut short.
    if (!wait(destructorWaitMs))
        wait();
    QMutexLocker lock(&m_mutex);
    releasePort();
}

bool Commrt::isConnected() const
{
    QMutexLocker lock(&m_mutex);
    return m_session.isConnected();
}

bool Commrt::parametersRead() const
{
    QMutexLocker lock(&m_mutex);
    return m_session.parametersRead();
}

GimbalParam Commrt::controllerParameters() const
{
    QMutexLocker lock(&m_mutex);
    return m_session.controllerParams();
}

GimbalParam Commrt::gimbalParam() const
{
    QMutexLocker lock(&m_mutex);
    return m_params;
}

ExtParam Commrt::extParam() const
{
    QMutexLocker lock(&m_mutex);
    return m_ext;
}

GimbalTelemetry Commrt::gimbalTelemetry() const
{
    QMutexLocker lock(&m_mutex);
    return m_telemetry;
}

void Commrt::setAction(quint8 code)
{
    QMutexLocker lock(&m_mutex);
    m_session.setAction(code);
}

quint8 Commrt::deviceType() const
{
    QMutexLocker lock(&m_mutex);
    return m_session.deviceType();
}

LinkStatistics Commrt::statistics() const
{
    LinkStatistics statistics;
    {
        QMutexLocker lock(&m_mutex);
        statistics = m_session.statistics();
    }
    statistics.crcFailures = m_parser.crcFailures();
    return statistics;
}

QString Commrt::portName() const
{
    return m_portName;
}

void Commrt::setPortName(const QString &name)
{
    m_portName = name;
}

QStringList Commrt::enumeratePorts()
{
    m_ports = listPorts();
    return m_ports;
}

void Commrt::closeLink()
{
    {
        QMutexLocker lock(&m_mutex);
        releasePort();
        queueEvents(m_session.linkClosed());
    }
    deliverEvents();
}

void Commrt::stop()
{
    QMutexLocker lock(&m_mutex);
    m_running = false;
    wakeSendLoop();
}

void Commrt::wakeSendLoop()
{
    std::lock_guard<std::mutex> lock(m_wakeMutex);
    m_wakeRequested = true;
    m_wake.notify_all();
}

Commrt::WriteResult Commrt::requestParameterWrite(ParameterSource source)
{
    return changeParameters({}, true, source);
}

Commrt::WriteResult Commrt::setParameter(const ParameterField &field, int value, bool upload)
{
    return changeParameters([&](GimbalParam &params) { field.store(params, value); }, upload,
                            ParameterSource::Edit);
}

Commrt::WriteResult Commrt::setParameters(const GimbalParam &params, ParameterSource source)
{
    return changeParameters([&](GimbalParam &target) { target = params; }, true, source);
}

Commrt::WriteResult Commrt::changeParameters(const Change &change, bool upload,
                                             ParameterSource source)
{
    QMutexLocker lock(&m_mutex);
    if (!m_session.parametersRead())
        return m_linkOpen ? WriteResult::NotRead : WriteResult::NotConnected;
    if (change)
        change(m_params);
    if (upload)
        m_session.requestParameterWrite(source);
    return WriteResult::Accepted;
}

QString Commrt::describe(WriteResult result)
{
    switch (result) {
    case WriteResult::Accepted:
        break;
    case WriteResult::NotConnected:
        return tr("Not connected to the controller: nothing was changed or sent.");
    case WriteResult::NotRead:
        return tr("The controller's parameters have not been read yet: nothing was changed or "
                  "sent.");
    }
    return {};
}

void Commrt::connectCom()
{
    {
        QMutexLocker lock(&m_mutex);
        queueEvents(m_session.connectStarted());
    }
    deliverEvents();
    const QString devicePath = PortNaming::linkDevicePath(m_portName);
    if (devicePath.isEmpty())
        return;

    auto *port = new QSerialPort(this);
    port->setPortName(devicePath);
    SerialLine::configure(*port);

    QMutexLocker lock(&m_mutex);
    releasePort();
    if (!port->open(QIODevice::ReadWrite)) {
        const QString reason = openFailureReason(*port, devicePath);
        delete port;
        lock.unlock();
        emit portOpenFailed(m_portName, reason);
        return;
    }
    connect(port, &QSerialPort::readyRead, this, &Commrt::readMyCom);
    connect(port, &QSerialPort::errorOccurred, this, &Commrt::portFailed);
    m_port = port;
    m_latency = std::make_unique<LowLatencyMode>(*port);
    m_portHandle = port->handle();
    // Before the first request, while the send loop is idle: a running controller ignores it.
    m_bootloaderProbe.reset();
    const QByteArray probe = BootloaderProbe::request();
    PortWriter::write(m_portHandle, reinterpret_cast<const quint8 *>(probe.constData()),
                      int(probe.size()), writeTimeoutMs);
    m_linkOpen = true;
    wakeSendLoop();
}

void Commrt::disconnectCom()
{
    {
        QMutexLocker lock(&m_mutex);
        releasePort();
        queueEvents(m_session.disconnected());
    }
    deliverEvents();
}

void Commrt::readMyCom()
{
    if (!m_port)
        return;
    const QByteArray bytes = m_port->readAll();
    if (!m_bootloaderProbe.answered() && m_bootloaderProbe.feed(bytes))
        emit bootloaderWaiting(m_portName);
    for (char byte : bytes) {
        if (m_parser.push(quint8(byte)))
            handleFrame(m_parser.frame());
    }
}

void Commrt::portNameChanged(const QString &name)
{
    m_portName = name;
}

void Commrt::refreshDevices()
{
    const QStringList ports = listPorts();
    // Only a change in the number of ports is reported, as the port list has always done.
    if (ports.size() == m_ports.size())
        return;
    m_ports = ports;
    emit updatePortNames(m_ports);
}

void Commrt::run()
{
    Clock::time_point due;
    bool onSchedule = false;
    QMutexLocker lock(&m_mutex);
    while (m_running) {
        if (!m_linkOpen) {
            onSchedule = false;
            lock.unlock();
            {
                std::unique_lock<std::mutex> wakeLock(m_wakeMutex);
                m_wake.wait(wakeLock, [this] { return m_wakeRequested; });
                m_wakeRequested = false;
            }
            lock.relock();
            continue;
        }
        const size_t queued = m_outbox.size();
        queueEvents(m_session.buildFrame(m_tx, m_params, m_ext));
        PortWriter::write(m_portHandle, m_tx, LinkFrame::Size, writeTimeoutMs);
        const Clock::time_point written = Clock::now();
        queueEvents(m_session.frameSent());
        const bool decided = m_outbox.size() != queued;
        lock.unlock();

        frameWritten(m_tx);
        if (decided)
            QMetaObject::invokeMethod(this, &Commrt::deliverEvents, Qt::QueuedConnection);

        // Each frame is due one period after the previous one was due, so the time spent
        // writing does not stretch the period; after a stall of more than a period the
        // schedule starts afresh instead of sending the missed frames in a burst, and a late
        // frame never hurries the next one closer than the minimum gap.
        const Clock::time_point now = Clock::now();
        due = onSchedule ? due + sendPeriod : now + sendPeriod;
        if (now - due > sendPeriod)
            due = now;
        due = std::max(due, written + minimumGap);
        onSchedule = true;
        std::this_thread::sleep_until(due);
        lock.relock();
    }
}

void Commrt::frameWritten(const quint8 *) {}

void Commrt::queueEvents(const LinkSession::Events &events)
{
    for (const LinkSession::Event &event : events) {
        Outgoing outgoing{event, {}, {}};
        if (event.kind == LinkSession::EventKind::ParametersUploaded)
            outgoing.upload = m_session.lastUpload();
        else if (event.kind == LinkSession::EventKind::TelemetryChanged)
            outgoing.telemetry = m_telemetry;
        m_outbox.push_back(outgoing);
    }
}

void Commrt::deliverEvents()
{
    // One at a time: a receiver may act on the link and queue events of its own, which then
    // follow the ones already waiting.
    for (;;) {
        Outgoing outgoing;
        {
            QMutexLocker lock(&m_mutex);
            if (m_outbox.empty())
                return;
            outgoing = m_outbox.front();
            m_outbox.pop_front();
        }
        emitEvent(outgoing);
    }
}

void Commrt::emitEvent(const Outgoing &outgoing)
{
    const LinkSession::Event &event = outgoing.event;
    switch (event.kind) {
    case LinkSession::EventKind::Status:
        emit statusChangedText(event.value);
        break;
    case LinkSession::EventKind::GimbalState:
        emit gimbalStateChanged(quint8(event.value));
        break;
    case LinkSession::EventKind::ParametersChanged:
        emit parametersChanged();
        break;
    case LinkSession::EventKind::TelemetryChanged:
        emit telemetryChanged(outgoing.telemetry);
        break;
    case LinkSession::EventKind::ParametersUploaded:
        emit parametersUploaded(outgoing.upload);
        break;
    }
}

void Commrt::handleFrame(const quint8 *frame)
{
    {
        QMutexLocker lock(&m_mutex);
        queueEvents(m_session.handleReply(frame, m_params, m_ext, m_telemetry));
    }
    deliverEvents();
}

void Commrt::portFailed(QSerialPort::SerialPortError error)
{
    // The device is gone (unplugged). Its port would report readable for ever; let go of it:
    // the link is lost at once rather than after the frames it can no longer send.
    if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError)
        return;
    {
        QMutexLocker lock(&m_mutex);
        releasePort();
        queueEvents(m_session.portLost());
    }
    deliverEvents();
    emit portLost(m_portName);
}

void Commrt::releasePort()
{
    m_linkOpen = false;
    m_latency.reset();
    if (!m_port)
        return;
    m_port->disconnect(this);
    m_port->close();
    // The port may be the sender of the signal being handled right now.
    m_port->deleteLater();
    m_port = nullptr;
}

QString Commrt::openFailureReason(const QSerialPort &port, const QString &devicePath)
{
    const QString reason = port.errorString();
    // Another program's lock reads as a permission error too; its lock file names the program.
    if (port.error() == QSerialPort::PermissionError) {
        const PortLock::Holder holder = PortLock::holder(devicePath);
        if (holder.pid > 0 && holder.program.isEmpty())
            return tr("%1 is in use by another program (process %2)")
                .arg(devicePath)
                .arg(holder.pid);
        if (holder.pid > 0)
            return tr("%1 is in use by %2 (process %3)")
                .arg(devicePath, holder.program)
                .arg(holder.pid);
    }
#ifdef Q_OS_LINUX
    // A device the user may not open (as opposed to one another program holds) means the
    // account lacks the group that owns the device.
    const QByteArray path = devicePath.toLocal8Bit();
    if (port.error() == QSerialPort::PermissionError &&
        access(path.constData(), R_OK | W_OK) != 0 && errno == EACCES) {
        struct stat device;
        const group *owner =
            stat(path.constData(), &device) == 0 ? getgrgid(device.st_gid) : nullptr;
        const QString group =
            owner ? QString::fromLocal8Bit(owner->gr_name) : QStringLiteral("dialout");
        return tr("%1: this user may not use the port. Add the user to the group \"%2\" that owns "
                  "it (sudo usermod -aG %2 $USER), then log out and in again.")
            .arg(reason, group);
    }
#else
    Q_UNUSED(devicePath);
#endif
    return reason;
}

QStringList Commrt::listPorts()
{
    return PortList::names(PortList::available());
}
