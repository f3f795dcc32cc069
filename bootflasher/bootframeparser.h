#ifndef BOOTFRAMEPARSER_H
#define BOOTFRAMEPARSER_H

#include <QtGlobal>

// Finds bootloader frames (EB 90, length, length copy, payload, CRC-16 high and low byte) in a
// byte stream, one byte at a time. A repeated EB before 90 keeps the parser waiting for the 90; a
// length copy that differs from the length drops the frame at once. Serves the PC's reply reader
// and the simulated bootloader's command reader.
class BootFrameParser
{
public:
    static constexpr int MaxStored = 255 + 2;

    // Returns true when the byte completed a frame; isValid() then tells whether its checksum
    // held.
    bool feed(quint8 byte);
    void reset();

    bool isValid() const { return m_valid; }
    int payloadLength() const { return m_length; }
    // Payload and CRC bytes of the frame being or last parsed; stored() of them are set.
    const quint8 *stored() const { return m_body; }
    int storedCount() const { return m_index; }

private:
    enum class State { Hunt, Sync2, Length, LengthCopy, Body };

    State m_state = State::Hunt;
    int m_length = 0;
    int m_index = 0;
    bool m_valid = false;
    quint8 m_body[MaxStored] = {};
};

#endif
