/*
 * Writes a whole buffer to an open native port handle within a time limit and returns true only
 * when every byte went out. Windows uses one overlapped WriteFile; other systems loop over write()
 * and poll().
 */
#include "portwriter.h"

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <QDeadlineTimer>
#include <cerrno>
#include <poll.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN

bool PortWriter::write(NativeHandle handle, const quint8 *data, int size, int timeoutMs)
{
    // The port was opened for overlapped I/O.
    OVERLAPPED overlapped = {};
    overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!overlapped.hEvent)
        return false;
    DWORD written = 0;
    bool ok = false;
    if (WriteFile(handle, data, DWORD(size), nullptr, &overlapped) ||
        GetLastError() == ERROR_IO_PENDING) {
        // On timeout the write is cancelled. GetOverlappedResult with wait TRUE then waits for it
        // to end, so the OVERLAPPED on the stack outlives the operation, and a write cut short
        // fails the size check.
        if (WaitForSingleObject(overlapped.hEvent, DWORD(timeoutMs)) != WAIT_OBJECT_0)
            CancelIoEx(handle, &overlapped);
        ok = GetOverlappedResult(handle, &overlapped, &written, TRUE) && written == DWORD(size);
    }
    CloseHandle(overlapped.hEvent);
    return ok;
}

#else

bool PortWriter::write(NativeHandle handle, const quint8 *data, int size, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    int done = 0;
    while (done < size) {
        const ssize_t n = ::write(handle, data + done, size_t(size - done));
        if (n > 0) {
            done += int(n);
            continue;
        }
        // A signal that interrupts write() makes it try again at once.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN)
            return false;
        // Waiting only begins after some bytes have gone out. A port that takes nothing on the
        // first try, or one still full at the deadline, fails the write.
        if (done == 0 || deadline.hasExpired())
            return false;
        pollfd pfd{handle, POLLOUT, 0};
        // Waits at least 1 ms, then tries write() again whatever poll() returned.
        poll(&pfd, 1, int(qMax<qint64>(1, deadline.remainingTime())));
    }
    return true;
}

#endif
