#include "simport.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sched.h>
#include <termios.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/prctl.h>
#endif

namespace {

// One start bit, eight data bits and one stop bit at 115,200 baud.
constexpr qint64 byteTimeNs = 10 * 1000000000LL / 115200;
// The last stretch before a due time is busy-waited: waking from a sleep is not that precise.
constexpr qint64 spinNs = 20000;
// Bytes toward the PC travel the way a USB-serial adapter passes them on: what has come off the
// line is handed over at most once per USB frame.
constexpr qint64 usbFrameNs = 1000000;
// Payload of one USB packet of a common adapter.
constexpr int usbPacketBytes = 62;

qint64 monotonicNs()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

QString systemError(const char *what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what),
                                        QString::fromLocal8Bit(strerror(errno)));
}

} // namespace

SimPort::~SimPort()
{
    close();
}

void SimPort::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    if (m_slaveFd >= 0)
        ::close(m_slaveFd);
    m_fd = -1;
    m_slaveFd = -1;
    m_input.clear();
    m_output.clear();
}

qint64 SimPort::now()
{
    return monotonicNs();
}

bool SimPort::configureLine(int fd)
{
    termios tio;
    if (tcgetattr(fd, &tio) != 0) {
        m_error = systemError("not a serial device");
        return false;
    }
    cfmakeraw(&tio);
    cfsetispeed(&tio, B115200);
    cfsetospeed(&tio, B115200);
    tio.c_cflag &= ~(CSTOPB | PARENB | CRTSCTS);
    tio.c_cflag |= CS8 | CLOCAL | CREAD;
    if (tcsetattr(fd, TCSANOW, &tio) != 0) {
        m_error = systemError("cannot set the line to 115200 8N1");
        return false;
    }
    return true;
}

bool SimPort::openPseudoTerminal()
{
    int master = -1;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
        m_error = systemError("openpty");
        return false;
    }
    m_fd = master;
    // Holding the slave open keeps the master from hanging up whenever the PC closes the port.
    m_slaveFd = slave;
    const char *name = ttyname(slave);
    if (!name) {
        m_error = systemError("ttyname");
        return false;
    }
    m_path = QString::fromLocal8Bit(name);
    // Raw from the start: the line discipline must not echo or translate a byte the PC sends
    // before it has configured the port itself.
    if (!configureLine(slave))
        return false;
    fcntl(m_fd, F_SETFL, fcntl(m_fd, F_GETFL) | O_NONBLOCK);
    return true;
}

bool SimPort::openDevice(const QString &path)
{
    m_fd = ::open(path.toLocal8Bit().constData(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (m_fd < 0) {
        m_error = systemError("open");
        return false;
    }
    m_path = path;
    return configureLine(m_fd);
}

void SimPort::setLineTiming(bool on)
{
    m_lineTiming = on;
#ifdef __linux__
    if (on) {
        // Sleeps end within microseconds instead of the default 50 us of slack.
        prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
        // A controller does not wait for a scheduler: where the system allows it, the line's
        // timing is not disturbed by the load of the machine (the PC program's own timing is).
        const sched_param realtime{10};
        sched_setscheduler(0, SCHED_FIFO, &realtime);
    }
#endif
}

bool SimPort::receive(qint64 now)
{
    char buffer[4096];
    const ssize_t n = ::read(m_fd, buffer, sizeof buffer);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
        m_error = QStringLiteral("the device was closed");
        return false;
    }
    for (ssize_t i = 0; i < n; ++i) {
        qint64 due = 0;
        if (m_lineTiming) {
            m_inputLineFree = qMax(m_inputLineFree, now) + byteTimeNs;
            due = m_inputLineFree;
        }
        m_input.push_back({buffer[i], due});
    }
    return true;
}

void SimPort::deliverInput(qint64 now, const Handler &handler)
{
    QByteArray chunk;
    while (!m_input.empty() && m_input.front().due <= now) {
        chunk.append(m_input.front().byte);
        m_input.pop_front();
    }
    if (!chunk.isEmpty())
        queueOutput(handler(chunk), now);
}

void SimPort::queueOutput(const QByteArray &bytes, qint64 now)
{
    for (char byte : bytes) {
        qint64 due = now;
        if (m_lineTiming) {
            m_outputLineFree = qMax(m_outputLineFree, now) + byteTimeNs;
            due = m_outputLineFree;
        }
        m_output.push_back({byte, due});
    }
}

qint64 SimPort::nextOutputDue() const
{
    if (m_output.empty())
        return -1;
    qint64 due = m_output.front().due;
    if (m_holdNs > 0) {
        due = m_output.size() >= size_t(usbPacketBytes) ? m_output[usbPacketBytes - 1].due
                                                        : due + m_holdNs;
    }
    if (!m_lineTiming)
        return due;
    return qMax(due, m_lastOutputNs + usbFrameNs);
}

void SimPort::setUsbLatency(int ms)
{
    m_holdNs = qint64(ms) * 1000000;
}

void SimPort::flushOutput(qint64 now)
{
    const qint64 due = nextOutputDue();
    if (due < 0 || due > now)
        return;
    m_lastOutputNs = now;
    QByteArray chunk;
    // Bytes still on the line stay behind; with holding, so does what came after the packet.
    while (!m_output.empty() && m_output.front().due <= now &&
           (m_holdNs == 0 || chunk.size() < usbPacketBytes)) {
        chunk.append(m_output.front().byte);
        m_output.pop_front();
    }
    if (chunk.isEmpty())
        return;
    const ssize_t written = ::write(m_fd, chunk.constData(), size_t(chunk.size()));
    // A line without flow control does not wait for its reader: what does not fit is lost.
    if (written < chunk.size() && !m_reportedDrop) {
        fprintf(stderr, "gimbal-sim: nobody reads the line, replies are lost\n");
        m_reportedDrop = true;
    }
}

qint64 SimPort::nextDue() const
{
    qint64 next = -1;
    if (!m_input.empty())
        next = m_input.front().due;
    const qint64 output = nextOutputDue();
    if (output >= 0 && (next < 0 || output < next))
        next = output;
    return next;
}

bool SimPort::run(const Handler &handler, const volatile std::sig_atomic_t &stop,
                  const sigset_t &waitMask, qint64 untilNs)
{
    while (!stop) {
        qint64 now = monotonicNs();
        if (untilNs >= 0 && now >= untilNs)
            return true;
        deliverInput(now, handler);
        flushOutput(now);

        qint64 next = nextDue();
        if (untilNs >= 0 && (next < 0 || next > untilNs))
            next = untilNs;
        timespec timeout{};
        if (next >= 0) {
            const qint64 wait = qMax<qint64>(0, next - now - spinNs);
            timeout.tv_sec = time_t(wait / 1000000000LL);
            timeout.tv_nsec = long(wait % 1000000000LL);
        }
        pollfd pfd{m_fd, POLLIN, 0};
        const int ready = ppoll(&pfd, 1, next >= 0 ? &timeout : nullptr, &waitMask);
        if (ready < 0) {
            if (errno == EINTR)
                continue;
            m_error = systemError("poll");
            return false;
        }
        if (ready == 0) {
            while (monotonicNs() < next && !stop) {
            }
            continue;
        }
        if (pfd.revents & POLLIN) {
            if (!receive(monotonicNs()))
                return false;
        } else if (pfd.revents & (POLLHUP | POLLERR | POLLNVAL)) {
            m_error = QStringLiteral("the device was closed");
            return false;
        }
    }
    return true;
}
