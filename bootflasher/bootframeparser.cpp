/*
 * Reads a frame one byte per call: two sync bytes, a length byte that must be repeated, then
 * length plus two body bytes, whose CRC is checked when the last one arrives. reset() puts back a
 * fresh parser with its state and stored bytes cleared.
 */
#include "bootframeparser.h"

#include "crc16.h"

bool BootFrameParser::feed(quint8 byte)
{
    switch (m_state) {
    case State::Hunt:
        if (byte == 0xEB)
            m_state = State::Sync2;
        return false;
    case State::Sync2:
        if (byte == 0x90)
            m_state = State::Length;
        else if (byte != 0xEB)
            m_state = State::Hunt;
        return false;
    case State::Length:
        m_length = byte;
        m_state = State::LengthCopy;
        return false;
    case State::LengthCopy:
        if (byte == m_length) {
            m_index = 0;
            m_state = State::Body;
        } else {
            m_state = State::Hunt;
        }
        return false;
    case State::Body:
        m_body[m_index++] = byte;
        // A length of 5 waits for 7 body bytes, five of payload and two of CRC; the largest
        // length, 255, fills all 257 bytes of m_body.
        if (m_index < m_length + 2)
            return false;
        // The CRC over the payload followed by its own CRC, high byte first, is zero.
        m_valid = crc16Xmodem(m_body, m_index) == 0;
        m_state = State::Hunt;
        return true;
    }
    return false;
}

void BootFrameParser::reset()
{
    *this = BootFrameParser();
}
