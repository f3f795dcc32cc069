#include "bootloaderprobe.h"

#include "bootprotocol.h"

QByteArray BootloaderProbe::request()
{
    // A Check command, so that even a bootloader that missed the damage would only compare.
    QByteArray frame = BootProtocol::frame(BootProtocol::commandPayload(BootProtocol::Check));
    frame[frame.size() - 1] = char(frame.back() ^ 0xFF);
    return frame;
}

bool BootloaderProbe::feed(const QByteArray &bytes)
{
    for (const char byte : bytes) {
        if (m_answered || !m_parser.feed(quint8(byte)))
            continue;
        quint8 code = 0;
        quint32 value = 0;
        m_answered = BootProtocol::replyFromFrame(m_parser, &code, &value) &&
                     code == BootProtocol::DeviceCrcError;
    }
    return m_answered;
}

void BootloaderProbe::reset()
{
    m_parser.reset();
    m_answered = false;
}
