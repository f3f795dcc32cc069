#ifndef LOWLATENCYMODE_H
#define LOWLATENCYMODE_H

class QSerialPort;

// Many USB-serial adapters hold received bytes up to 16 ms before passing them on, which with
// one short reply per request doubles a firmware write. The serial driver's low-latency mode
// hands them over at once. This turns it on for an open port and puts the previous mode back
// when it goes, before the port is closed. Where the driver has no such mode (a pseudo-terminal,
// another system) it does nothing.
class LowLatencyMode
{
public:
    explicit LowLatencyMode(QSerialPort &port);
    ~LowLatencyMode();
    LowLatencyMode(const LowLatencyMode &) = delete;
    LowLatencyMode &operator=(const LowLatencyMode &) = delete;

    // Whether the driver took the mode.
    bool isActive() const { return m_active; }

private:
    int m_fd = -1;
    bool m_active = false;
    bool m_wasOn = false;
};

#endif
