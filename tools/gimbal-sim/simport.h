#ifndef SIMPORT_H
#define SIMPORT_H

#include <QByteArray>
#include <QString>

#include <csignal>
#include <deque>
#include <functional>

// The simulator's end of the serial line: a pseudo-terminal it creates or a serial device it
// opens, served by one thread with poll(). With line timing on, bytes move no faster than a
// 115,200-baud 8N1 line carries them (ten bit times a byte), in both directions, and reach the
// PC in USB-serial packets, at most one per millisecond.
class SimPort
{
public:
    // Gets the bytes from the PC as the line delivers them; returns the bytes to send back.
    using Handler = std::function<QByteArray(const QByteArray &fromPc)>;

    SimPort() = default;
    ~SimPort();
    SimPort(const SimPort &) = delete;
    SimPort &operator=(const SimPort &) = delete;

    bool openPseudoTerminal();
    bool openDevice(const QString &path);
    // Lets go of the line, as an unplugged device does; bytes under way are lost.
    void close();
    // The device the PC opens (the pseudo-terminal's slave side) or the device given.
    QString path() const { return m_path; }
    QString errorString() const { return m_error; }

    void setLineTiming(bool on);
    // Holds bytes for the PC as many USB-serial adapters do: a full packet goes at once, a
    // partial one only when the adapter's timer of `ms` milliseconds runs out (0: no holding).
    void setUsbLatency(int ms);

    // Serves the line until `stop` turns non-zero, the monotonic clock reaches `untilNs` (when
    // not negative) or the device goes away (then returns false). The signals that set `stop`
    // must be blocked by the caller; they are let through only while waiting, with `waitMask` as
    // the signal mask, so none is missed between check and wait.
    bool run(const Handler &handler, const volatile std::sig_atomic_t &stop,
             const sigset_t &waitMask, qint64 untilNs = -1);
    static qint64 now();

private:
    struct TimedByte
    {
        char byte;
        qint64 due; // monotonic nanoseconds
    };

    bool configureLine(int fd);
    bool receive(qint64 now);
    void deliverInput(qint64 now, const Handler &handler);
    void queueOutput(const QByteArray &bytes, qint64 now);
    qint64 nextOutputDue() const;
    void flushOutput(qint64 now);
    qint64 nextDue() const;

    int m_fd = -1;
    int m_slaveFd = -1;
    QString m_path;
    QString m_error;
    bool m_lineTiming = false;
    qint64 m_holdNs = 0;
    bool m_reportedDrop = false;
    std::deque<TimedByte> m_input;
    std::deque<TimedByte> m_output;
    qint64 m_inputLineFree = 0;
    qint64 m_outputLineFree = 0;
    qint64 m_lastOutputNs = 0;
};

#endif
