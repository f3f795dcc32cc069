#ifndef BOOTLOADERPROBE_H
#define BOOTLOADERPROBE_H

#include "bootframeparser.h"

#include <QByteArray>

// Tells a controller that waits in its bootloader (its firmware is missing, as after a failed
// upgrade) from a running one, without changing either. The request is a bootloader frame with a
// wrong checksum: the bootloader answers it with reply 22 (bad CRC) and carries nothing out, and a
// running controller does not take it for one of its link frames. The probe sends nothing itself;
// whoever owns the port writes request() once and feeds every byte read to feed().
class BootloaderProbe
{
public:
    static QByteArray request();

    // Looks through bytes from the port; true from the bootloader's answer on until reset().
    bool feed(const QByteArray &bytes);
    bool answered() const { return m_answered; }
    void reset();

private:
    BootFrameParser m_parser;
    bool m_answered = false;
};

#endif
