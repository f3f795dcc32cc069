#ifndef SIMPROCESS_H
#define SIMPROCESS_H

#include <QByteArray>
#include <QSocketNotifier>
#include <QStringList>

#include <memory>
#include <sys/types.h>

// Runs gimbal-sim for as long as the object lives. The constructor starts it with the given
// arguments and waits for the device path it prints; portPath() is empty when that failed.
// Every further line the simulator prints on standard output is collected in lines(); its
// standard error goes to ours.
class SimProcess
{
public:
    explicit SimProcess(const QStringList &arguments = {}, int startTimeoutMs = 20000);
    ~SimProcess();
    SimProcess(const SimProcess &) = delete;
    SimProcess &operator=(const SimProcess &) = delete;

    QString portPath() const { return m_portPath; }
    // Lines after the device path, in order, including all the simulator has written so far.
    QStringList lines();
    // Forgets the lines collected so far.
    void clearLines() { m_lines.clear(); }
    bool isRunning();
    // Ends the simulator (SIGTERM, then SIGKILL); returns its exit code, -1 if it did not exit
    // by itself.
    int stop(int timeoutMs = 10000);
    // Ends the simulator at once (SIGKILL), as a crash would: it withdraws nothing it announced.
    void crash();

    static QString programPath();

private:
    void drain();

    pid_t m_pid = -1;
    int m_exitCode = -1;
    int m_output = -1;
    std::unique_ptr<QSocketNotifier> m_notifier;
    QByteArray m_pending;
    QString m_portPath;
    QStringList m_lines;
};

#endif
