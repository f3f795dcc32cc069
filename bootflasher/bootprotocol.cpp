/*
 * Builds command and reply frames and reads replies back out of bytes, with BootFrameParser
 * finding the frames. Each payload starts with a command or reply code byte, and numbers in it go
 * little-endian while the frame's CRC goes high byte first. Replies are only accepted from frames
 * whose checksum held and whose payload has ReplyPayloadSize bytes.
 */
#include "bootprotocol.h"

#include "bootframeparser.h"
#include "crc16.h"

QByteArray BootProtocol::frame(const QByteArray &payload)
{
    Q_ASSERT(payload.size() <= 255);
    return frame(reinterpret_cast<const quint8 *>(payload.constData()), quint8(payload.size()));
}

QByteArray BootProtocol::frame(const quint8 *payload, quint8 size)
{
    const quint16 crc = crc16Xmodem(payload, size);
    QByteArray bytes;
    // Six bytes beyond the payload: the two sync bytes, the length twice and the two CRC bytes.
    bytes.reserve(size + 6);
    bytes.append(char(0xEB)).append(char(0x90)).append(char(size)).append(char(size));
    bytes.append(reinterpret_cast<const char *>(payload), size);
    bytes.append(char(crc >> 8)).append(char(crc & 0xFF));
    return bytes;
}

QByteArray BootProtocol::enterPayload(const QByteArray &headerWord)
{
    Q_ASSERT(headerWord.size() == HeaderWordSize);
    QByteArray payload = commandPayload(Enter);
    // Command byte, then EnterKeySize key bytes, then the four header-word bytes as they were read
    // from the file.
    payload.append(EnterKey, EnterKeySize).append(headerWord);
    return payload;
}

QByteArray BootProtocol::blockPayload(Command command, quint32 offset, const QByteArray &block)
{
    Q_ASSERT(block.size() <= BlockSize);
    QByteArray payload = commandPayload(command);
    appendLittleEndian(payload, offset);
    return payload.append(block);
}

QByteArray BootProtocol::eraseFlashPayload(quint32 imageLength)
{
    QByteArray payload = commandPayload(EraseFlash);
    appendLittleEndian(payload, imageLength);
    return payload;
}

QByteArray BootProtocol::commandPayload(Command command)
{
    return QByteArray(1, char(command));
}

QByteArray BootProtocol::reply(quint8 code, quint32 value)
{
    QByteArray payload(1, char(code));
    appendLittleEndian(payload, value);
    return frame(payload);
}

bool BootProtocol::decodeReply(const QByteArray &bytes, quint8 *code, quint32 *value)
{
    BootFrameParser parser;
    bool found = false;
    for (const char byte : bytes) {
        // Each accepted reply overwrites code and value, so the last valid reply in the bytes
        // wins; a rejected frame leaves both untouched.
        if (parser.feed(quint8(byte)) && replyFromFrame(parser, code, value))
            found = true;
    }
    return found;
}

bool BootProtocol::replyFromFrame(const BootFrameParser &parser, quint8 *code, quint32 *value)
{
    if (!parser.isValid() || parser.payloadLength() != ReplyPayloadSize)
        return false;
    const quint8 *payload = parser.stored();
    *code = payload[0];
    *value = readLittleEndian(reinterpret_cast<const char *>(payload + 1));
    return true;
}

void BootProtocol::appendLittleEndian(QByteArray &bytes, quint32 value)
{
    // 0x12345678 is appended as 78 56 34 12.
    for (int shift = 0; shift < 32; shift += 8)
        bytes.append(char((value >> shift) & 0xFF));
}

quint32 BootProtocol::readLittleEndian(const char *bytes)
{
    quint32 value = 0;
    // Works from the fourth byte down, so bytes 78 56 34 12 give 0x12345678.
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | quint8(bytes[i]);
    return value;
}
