#include "crc16.h"

namespace {

// T[n] is the CRC register after shifting the 4-bit value n through the polynomial.
constexpr quint16 nibbleTable[16] = {0x0000, 0x1021, 0x2042, 0x3063, 0x4084, 0x50A5,
                                     0x60C6, 0x70E7, 0x8108, 0x9129, 0xA14A, 0xB16B,
                                     0xC18C, 0xD1AD, 0xE1CE, 0xF1EF};

inline quint16 step(quint16 crc, quint8 nibble)
{
    return quint16(crc << 4) ^ nibbleTable[(crc >> 12) ^ nibble];
}

} // namespace

quint16 crc16Xmodem(const void *data, qsizetype size, quint16 crc)
{
    const auto *bytes = static_cast<const quint8 *>(data);
    for (qsizetype i = 0; i < size; ++i) {
        crc = step(crc, bytes[i] >> 4);
        crc = step(crc, bytes[i] & 0x0F);
    }
    return crc;
}
