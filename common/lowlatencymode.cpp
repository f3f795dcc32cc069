#include "lowlatencymode.h"

#include <QSerialPort>

#ifdef Q_OS_LINUX
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

LowLatencyMode::LowLatencyMode(QSerialPort &port)
{
#ifdef Q_OS_LINUX
    const int fd = int(port.handle());
    serial_struct serial = {};
    if (fd < 0 || ioctl(fd, TIOCGSERIAL, &serial) != 0)
        return;
    m_wasOn = serial.flags & ASYNC_LOW_LATENCY;
    serial.flags |= ASYNC_LOW_LATENCY;
    if (ioctl(fd, TIOCSSERIAL, &serial) != 0)
        return;
    m_fd = fd;
    m_active = true;
#else
    Q_UNUSED(port);
#endif
}

LowLatencyMode::~LowLatencyMode()
{
#ifdef Q_OS_LINUX
    serial_struct serial = {};
    if (!m_active || m_wasOn || ioctl(m_fd, TIOCGSERIAL, &serial) != 0)
        return;
    serial.flags &= ~ASYNC_LOW_LATENCY;
    ioctl(m_fd, TIOCSSERIAL, &serial);
#endif
}
