/*
 * On POSIX systems, SIGINT is handled with a self-pipe. The handler writes one byte, the read
 * end's notifier calls drain() on the event loop, and drain() empties the pipe before emitting
 * interrupted() once. Several presses before the loop wakes give one signal. Elsewhere every
 * member does nothing.
 */
#include "interruptwatch.h"

#include <QSocketNotifier>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace {

// File-wide so that the handler, which receives no object, can reach the write end. Both ends are
// -1 while no watch holds the pipe.
int wakePipe[2] = {-1, -1};

void onInterrupt(int)
{
    const char byte = 1;
    // Nothing to do when the pipe is full: a wake-up is pending anyway.
    [[maybe_unused]] const ssize_t written = ::write(wakePipe[1], &byte, 1);
}

} // namespace

InterruptWatch::InterruptWatch(QObject *parent) : QObject(parent)
{
    if (::pipe(wakePipe) != 0)
        return;
    // Both ends are non-blocking. The handler's write never stalls on a full pipe, and drain()'s
    // read loop ends when the pipe is empty instead of waiting.
    for (int fd : wakePipe) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
    m_notifier = new QSocketNotifier(wakePipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &InterruptWatch::drain);
    struct sigaction action = {};
    action.sa_handler = onInterrupt;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGINT, &action, nullptr);
}

InterruptWatch::~InterruptWatch()
{
    if (!m_notifier)
        return;
    ::signal(SIGINT, SIG_DFL);
    delete m_notifier;
    ::close(wakePipe[0]);
    ::close(wakePipe[1]);
    wakePipe[0] = wakePipe[1] = -1;
}

void InterruptWatch::drain()
{
    char bytes[16];
    while (::read(wakePipe[0], bytes, sizeof bytes) > 0) {
    }
    emit interrupted();
}

#else

InterruptWatch::InterruptWatch(QObject *parent) : QObject(parent) {}

InterruptWatch::~InterruptWatch() = default;

void InterruptWatch::drain() {}

#endif
