#ifndef BOOTPROTOCOL_H
#define BOOTPROTOCOL_H

#include <QByteArray>
#include <QtGlobal>

class BootFrameParser;

// The controller bootloader's wire format: command frames from the PC (EB 90, payload length
// twice, payload, CRC-16 of the payload high byte first) and fixed 11-byte replies (a 5-byte
// payload: reply code, 32-bit little-endian value). Pure functions, shared by the flash loader
// and the simulated bootloader.
class BootProtocol
{
public:
    enum Command : quint8 {
        Enter = 1,
        Check = 2,
        EraseFlash = 3,
        LoadData = 4,
        AppHead = 5,
        GoToApp = 6,
    };

    enum Reply : quint8 {
        EnterAccepted = 1,
        CheckPassed = 2,
        FlashErased = 3,
        DataTaken = 4,
        AppHeadWritten = 5,
        AppStarting = 6,
        EraseFailed = 17,
        CheckFailed = 18,
        ImageTooLarge = 19,
        PacketLengthError = 20,
        FlashProgramError = 21,
        DeviceCrcError = 22,
        ReplyInvalid = 23, // the PC's own verdict on the bytes it read
        AppHeadError = 24,
        PacketAddressError = 25,
        ReplyTimeout = 26, // the PC's own verdict: no complete reply in time
        GoToAppError = 27,
        WrongState = 28,
    };

    static constexpr int BlockSize = 128;
    static constexpr int ReplySize = 11;
    static constexpr int ReplyPayloadSize = 5;
    static constexpr quint32 BootloaderVersion = 11;
    static constexpr quint64 EnterTimeoutMs = 20;
    static constexpr char EnterKey[] = "@KAV$";
    static constexpr int EnterKeySize = 5;
    static constexpr int HeaderWordSize = 4;

    // The whole frame for `payload` (at most 255 bytes).
    static QByteArray frame(const QByteArray &payload);
    static QByteArray frame(const quint8 *payload, quint8 size);

    static QByteArray enterPayload(const QByteArray &headerWord);
    // Check and Load data carry the block's offset within the image, then the block.
    static QByteArray blockPayload(Command command, quint32 offset, const QByteArray &block);
    static QByteArray eraseFlashPayload(quint32 imageLength);
    static QByteArray commandPayload(Command command);

    static QByteArray reply(quint8 code, quint32 value);
    // True when `bytes` hold a reply frame with a valid checksum and a 5-byte payload; code and
    // value then come from the last such frame.
    static bool decodeReply(const QByteArray &bytes, quint8 *code, quint32 *value);
    // The same for the frame the parser has just completed.
    static bool replyFromFrame(const BootFrameParser &parser, quint8 *code, quint32 *value);

    static void appendLittleEndian(QByteArray &bytes, quint32 value);
    static quint32 readLittleEndian(const char *bytes);
};

#endif
