/*
 * Runs the simulator as a child whose standard output comes through a nonblocking pipe. drain()
 * reads all that is there and splits it into lines; the first becomes portPath and the rest go to
 * lines(). The constructor polls the pipe until that first line arrives or the start time runs
 * out, after which a QSocketNotifier keeps draining. isRunning() reaps the child with waitpid,
 * stop() sends SIGTERM and falls back to crash(), and crash() sends SIGKILL.
 */
#include "simprocess.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

// The simulator is started with a plain fork() and exec rather than QProcess: QProcess starts
// children in a vfork-like way that ThreadSanitizer cannot follow, and the link tests run under
// it.
SimProcess::SimProcess(const QStringList &arguments, int startTimeoutMs)
{
    QList<QByteArray> args{QFile::encodeName(programPath()), "--exit-with-parent"};
    for (const QString &a : arguments)
        args << a.toLocal8Bit();
    // argv points into the byte arrays of args, which must stay alive until execv.
    std::vector<char *> argv;
    for (QByteArray &a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    int pipeFds[2];
    // O_CLOEXEC keeps both pipe ends out of the executed program. dup2 onto standard output gives
    // the child a copy without that flag.
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        return;
    m_pid = fork();
    if (m_pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        execv(argv[0], argv.data());
        // _exit with 127 when exec fails, so the forked copy runs none of the parent's exit
        // handlers.
        _exit(127);
    }
    ::close(pipeFds[1]);
    // When fork fails, m_output stays -1, so portPath() stays empty and the destructor closes
    // nothing.
    if (m_pid < 0) {
        ::close(pipeFds[0]);
        return;
    }
    m_output = pipeFds[0];
    // Nonblocking reads let drain() stop at an empty pipe instead of waiting for the child.
    fcntl(m_output, F_SETFL, fcntl(m_output, F_GETFL) | O_NONBLOCK);

    const QDeadlineTimer deadline(startTimeoutMs);
    while (m_portPath.isEmpty() && m_output >= 0 && !deadline.hasExpired()) {
        pollfd pfd{m_output, POLLIN, 0};
        // Waits at least 1 ms, so a remaining time of 0 cannot spin without waiting.
        poll(&pfd, 1, int(qMax<qint64>(1, deadline.remainingTime())));
        drain();
    }
    // A simulator printing a long trace must never block on a full pipe.
    if (m_output >= 0) {
        m_notifier = std::make_unique<QSocketNotifier>(m_output, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, m_notifier.get(),
                         [this] { drain(); });
    }
}

SimProcess::~SimProcess()
{
    stop();
    m_notifier.reset();
    if (m_output >= 0)
        ::close(m_output);
}

QString SimProcess::programPath()
{
    return QStringLiteral(GIMBAL_SIM_PATH);
}

QStringList SimProcess::lines()
{
    drain();
    return m_lines;
}

// With WNOHANG, waitpid returns 0 while the child runs. Once the child is reaped, m_pid is -1 and
// later calls return at once; an exit by signal is recorded as -1.
bool SimProcess::isRunning()
{
    if (m_pid <= 0)
        return false;
    int status = 0;
    if (waitpid(m_pid, &status, WNOHANG) != m_pid)
        return true;
    m_exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    m_pid = -1;
    return false;
}

int SimProcess::stop(int timeoutMs)
{
    if (!isRunning())
        return m_exitCode;
    kill(m_pid, SIGTERM);
    const QDeadlineTimer deadline(timeoutMs);
    while (isRunning() && !deadline.hasExpired())
        QThread::msleep(5);
    // crash() only acts when SIGTERM did not end the child before the deadline, which leaves the
    // exit code at -1.
    crash();
    drain();
    return m_exitCode;
}

void SimProcess::crash()
{
    if (!isRunning())
        return;
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
    m_exitCode = -1;
}

void SimProcess::drain()
{
    if (m_output < 0)
        return;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(m_output, buffer, sizeof buffer);
        if (n > 0) {
            m_pending.append(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // At end of file the pipe stays readable, so the notifier is disabled to stop it firing
        // again and again.
        if (n == 0 && m_notifier)
            m_notifier->setEnabled(false);
        break;
    }
    qsizetype end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QString line = QString::fromLocal8Bit(m_pending.left(end));
        m_pending.remove(0, end + 1);
        // The first complete line is the device path; only later lines are collected.
        if (m_portPath.isEmpty())
            m_portPath = line;
        else
            m_lines << line;
    }
}
