#ifndef PORTLOCK_H
#define PORTLOCK_H

#include <QString>

// Who holds a serial port. A program that opens a port leaves a lock file in the system's lock
// folder (/run/lock/LCK..ttyUSB0, /run/lock/LCK..pts_3 for /dev/pts/3): QSerialPort writes the
// process id, the program's name and the host name, one a line; older programs write the process
// id alone. Only POSIX systems have such files.
class PortLock
{
public:
    struct Holder
    {
        qint64 pid = 0;  // 0: no living holder is known
        QString program; // empty when the lock does not say
    };

    // The program holding devicePath, as its lock file says. A lock whose process is gone holds
    // nothing.
    static Holder holder(const QString &devicePath);
};

#endif
