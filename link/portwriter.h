#ifndef PORTWRITER_H
#define PORTWRITER_H

#include <QSerialPort>

#include <utility>

// Writes to an open serial port from a thread other than the one that owns the QSerialPort:
// the port object itself may only be used on its own thread, so the bytes go straight to the
// system handle. The caller keeps the port from being closed meanwhile.
class PortWriter
{
public:
    // A file descriptor on POSIX systems, a HANDLE on Windows.
    using NativeHandle = decltype(std::declval<const QSerialPort &>().handle());

    // Writes all `size` bytes, or nothing when the line takes none right now (nothing is
    // queued). A write the line only partly took is completed within `timeoutMs`, so that no
    // torn frame is left behind. Returns whether everything was written.
    static bool write(NativeHandle handle, const quint8 *data, int size, int timeoutMs);
};

#endif
