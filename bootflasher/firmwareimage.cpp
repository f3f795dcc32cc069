/*
 * Checks a firmware file before any port is opened and estimates how long its transfer takes on
 * the line. inspect() works from existence, through a full read, to the length rules, and stops at
 * the first problem it finds. describe() turns that verdict into the user's sentence. lineTimeMs()
 * builds the same payloads the flash loader sends and measures their frames through BootProtocol,
 * so the estimate follows the wire format rather than a separate formula.
 */
#include "firmwareimage.h"

#include "bootprotocol.h"
#include "serialline.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>

namespace {

// Bytes on the line for one command and its reply.
qint64 exchangeBytes(const QByteArray &payload)
{
    // The frame's size is whatever BootProtocol::frame() produces for this payload; the reply adds
    // its fixed ReplySize bytes.
    return BootProtocol::frame(payload).size() + BootProtocol::ReplySize;
}

} // namespace

// The checks run in order and each returns early, so a Check carries at most one problem.
FirmwareImage::Check FirmwareImage::inspect(const QString &path)
{
    Check check;
    const QFileInfo info(path);
    // An empty path counts as Missing; describe() then asks the user to choose a file instead of
    // naming one.
    if (path.isEmpty() || !info.exists()) {
        check.problem = Problem::Missing;
        return check;
    }
    if (!info.isFile()) {
        check.problem = Problem::NotAFile;
        return check;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        check.problem = Problem::Unreadable;
        check.reason = file.errorString();
        return check;
    }
    // The size the system reports is kept so that the bytes actually read can be compared against
    // it.
    check.fileSize = file.size();
    // Read to the end: a file the system lists but cannot deliver fails here, not mid-run.
    qint64 delivered = 0;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(64 * 1024);
        // An empty chunk before atEnd() means a read error or a short file, and the comparison
        // below catches either.
        if (chunk.isEmpty())
            break;
        delivered += chunk.size();
    }
    if (delivered != check.fileSize || file.error() != QFileDevice::NoError) {
        check.problem = Problem::Unreadable;
        check.reason = file.errorString();
        return check;
    }
    // Clamped so that a file shorter than the header word gives 0 rather than a negative length.
    // For example, a 1028-byte file gives a 1024-byte image, which passes the 16-byte rule.
    check.imageLength = qMax<qint64>(0, check.fileSize - BootProtocol::HeaderWordSize);
    // NoHeader is tested on fileSize, because imageLength is already clamped and cannot tell a
    // 3-byte file from a 4-byte one.
    if (check.fileSize < BootProtocol::HeaderWordSize)
        check.problem = Problem::NoHeader;
    else if (check.imageLength == 0)
        check.problem = Problem::EmptyImage;
    else if (check.imageLength % 16 != 0)
        check.problem = Problem::NotBlockSize;
    else if (check.imageLength > std::numeric_limits<qint32>::max())
        check.problem = Problem::TooLarge;
    return check;
}

// Problem::None breaks out of the switch and yields an empty string.
QString FirmwareImage::describe(const Check &check, const QString &path)
{
    const QString file = QDir::toNativeSeparators(path);
    switch (check.problem) {
    case Problem::None:
        break;
    case Problem::Missing:
        return path.isEmpty() ? tr("Choose a firmware file first (Open Firmware).")
                              : tr("The firmware file %1 does not exist.").arg(file);
    case Problem::NotAFile:
        return tr("%1 is not a firmware file but a folder or a device.").arg(file);
    case Problem::Unreadable:
        return tr("The firmware file %1 cannot be read: %2").arg(file, check.reason);
    case Problem::NoHeader:
        return tr("The firmware file %1 is too short (%2 bytes) to hold a firmware header.")
            .arg(file)
            .arg(check.fileSize);
    case Problem::EmptyImage:
        return tr("The firmware file %1 holds a header but no firmware.").arg(file);
    case Problem::NotBlockSize:
        return tr("The firmware file %1 is damaged: its image of %2 bytes is not a multiple of "
                  "16 bytes.")
            .arg(file)
            .arg(check.imageLength);
    case Problem::TooLarge:
        return tr("The firmware file %1 is too large for the bootloader (%2 bytes).")
            .arg(file)
            .arg(check.imageLength);
    }
    return {};
}

// For a 300-byte image this counts 2 full 128-byte Load data frames and one 44-byte tail frame,
// plus Enter, one Check frame of min(length, 128) bytes, Erase, App head and Go to app, each with
// its reply.
qint64 FirmwareImage::lineTimeMs(qint64 imageLength)
{
    const qint64 fullBlocks = imageLength / BootProtocol::BlockSize;
    const int tail = int(imageLength % BootProtocol::BlockSize);
    const QByteArray headerWord(BootProtocol::HeaderWordSize, '\0');
    qint64 bytes = exchangeBytes(BootProtocol::enterPayload(headerWord)) +
                   exchangeBytes(BootProtocol::blockPayload(
                       BootProtocol::Check, 0,
                       QByteArray(int(qMin<qint64>(imageLength, BootProtocol::BlockSize)), '\0'))) +
                   exchangeBytes(BootProtocol::eraseFlashPayload(0)) +
                   exchangeBytes(BootProtocol::commandPayload(BootProtocol::AppHead)) +
                   exchangeBytes(BootProtocol::commandPayload(BootProtocol::GoToApp));
    bytes += fullBlocks *
             exchangeBytes(BootProtocol::blockPayload(BootProtocol::LoadData, 0,
                                                      QByteArray(BootProtocol::BlockSize, '\0')));
    if (tail > 0)
        bytes += exchangeBytes(
            BootProtocol::blockPayload(BootProtocol::LoadData, 0, QByteArray(tail, '\0')));
    // Bytes become milliseconds through bits per byte and the baud rate; the integer division
    // rounds down.
    return bytes * SerialLine::BitsPerByte * 1000 / SerialLine::BaudRate;
}
