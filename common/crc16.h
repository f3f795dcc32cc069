#ifndef CRC16_H
#define CRC16_H

#include <QtGlobal>

// CRC-16/XMODEM (polynomial 0x1021, initial value 0, MSB first, no final XOR), computed a
// nibble at a time from a 16-entry table. Serves the link frames and the bootloader frames alike.
// `crc` lets a caller continue a checksum over several pieces.
quint16 crc16Xmodem(const void *data, qsizetype size, quint16 crc = 0);

#endif
