/*
 * Simulates the controller's bootloader on the serial line: it turns command-line options into
 * fault settings, then turns bytes from the PC into reply bytes. feed() passes each byte to a
 * frame parser. handleFrame() drops frames the bootloader must not answer while inactive and
 * applies injected delays and reply codes; otherwise execute() runs the command and keeps the
 * erase, load, head and start state. Every reply then passes applyLineFaults() for random drops,
 * corruption and stray bytes, all drawn from one seeded generator. Exchange times are collected
 * for the optional timing file, which is written when Go to app ends the session.
 */
#include "simbootloader.h"

#include "bootprotocol.h"

#include <QCommandLineParser>
#include <QFile>
#include <QSaveFile>
#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace {

const QString versionOption = QStringLiteral("boot-version");
const QString flashSizeOption = QStringLiteral("boot-flash-size");
const QString imageOption = QStringLiteral("boot-image");
const QString faultOption = QStringLiteral("boot-fault");
const QString corruptOption = QStringLiteral("boot-corrupt");
const QString dropOption = QStringLiteral("boot-drop");
const QString badCrcOption = QStringLiteral("boot-bad-crc");
const QString lateOption = QStringLiteral("boot-late");
const QString strayOption = QStringLiteral("boot-stray");
const QString seedOption = QStringLiteral("boot-seed");
const QString eraseOption = QStringLiteral("boot-erase-ms");
const QString timingOption = QStringLiteral("boot-timing");
const QString startInBootloaderOption = QStringLiteral("start-in-bootloader");

constexpr quint32 defaultFlashSize = 256 * 1024;

// stageValues turns a stage's index into a command code by adding it to BootProtocol::Enter, so
// this list follows the order of the command codes.
const QStringList stageNames = {QStringLiteral("enter"),   QStringLiteral("check"),
                                QStringLiteral("erase"),   QStringLiteral("load"),
                                QStringLiteral("apphead"), QStringLiteral("gotoapp")};

// Ends the process with exit code 2, the same code main uses for unusable options.
[[noreturn]] void fail(const QString &message)
{
    fprintf(stderr, "gimbal-sim: %s\n", qPrintable(message));
    std::exit(2);
}

// Reads the values of an option given as stage:number[:count], by command code.
template <typename Fault>
QHash<quint8, Fault> stageValues(const QCommandLineParser &parser, const QString &option,
                                 int largest)
{
    QHash<quint8, Fault> faults;
    const QStringList values = parser.values(option);
    for (const QString &text : values) {
        // For example, "erase:5:2" gives stage index 2, value 5 and count 2, while "load:0" gives
        // count -1, meaning every time. An explicit count of 0 is accepted and makes that fault
        // never fire.
        const QStringList parts = text.split(QLatin1Char(':'));
        const int stage = stageNames.indexOf(parts.value(0));
        bool numberOk = false;
        bool countOk = true;
        const int number = parts.value(1).toInt(&numberOk);
        const int count = parts.size() > 2 ? parts[2].toInt(&countOk) : -1;
        if (stage < 0 || parts.size() > 3 || !numberOk || number < 0 || number > largest ||
            !countOk || count < -1)
            fail(QStringLiteral("--%1 wants stage:number[:count], not \"%2\"").arg(option, text));
        // A later value for the same stage replaces the earlier one, because insert overwrites the
        // key.
        faults.insert(quint8(BootProtocol::Enter + stage), Fault{number, count});
    }
    return faults;
}

// Returns fallback when the option is absent; a value that is given but does not parse ends the
// program.
quint32 unsignedValue(const QCommandLineParser &parser, const QString &option, quint32 fallback)
{
    if (!parser.isSet(option))
        return fallback;
    bool ok = false;
    const quint32 value = parser.value(option).toUInt(&ok);
    if (!ok)
        fail(QStringLiteral("--%1 wants a whole number, not \"%2\"")
                 .arg(option, parser.value(option)));
    return value;
}

// An absent option means 0, which chance() treats as never; 0.25 affects about one reply in four.
double shareValue(const QCommandLineParser &parser, const QString &option)
{
    if (!parser.isSet(option))
        return 0;
    bool ok = false;
    const double value = parser.value(option).toDouble(&ok);
    if (!ok || value < 0 || value > 1)
        fail(QStringLiteral("--%1 wants a share from 0 to 1, not \"%2\"")
                 .arg(option, parser.value(option)));
    return value;
}

} // namespace

void SimBootloader::addOptions(QCommandLineParser &parser)
{
    parser.addOptions({
        {versionOption, QStringLiteral("Bootloader version the Enter command reports (11)."),
         QStringLiteral("n")},
        {flashSizeOption,
         QStringLiteral("Largest image in bytes that Erase flash accepts (%1).")
             .arg(defaultFlashSize),
         QStringLiteral("bytes")},
        {imageOption,
         QStringLiteral("Write the received image to <file> once it is complete (at App head)."),
         QStringLiteral("file")},
        {faultOption,
         QStringLiteral("Answer a command with a reply code instead of carrying it out, every "
                        "time or the first <count> times; code 0 leaves it unanswered. Stages: %1. "
                        "Repeatable.")
             .arg(stageNames.join(QStringLiteral(", "))),
         QStringLiteral("stage:code[:count]")},
        {lateOption,
         QStringLiteral("Answer a command only after <ms> milliseconds, every time or the first "
                        "<count> times. Repeatable."),
         QStringLiteral("stage:ms[:count]")},
        {corruptOption, QStringLiteral("Share (0 to 1) of replies with one byte changed."),
         QStringLiteral("share")},
        {strayOption, QStringLiteral("Share (0 to 1) of replies with a stray byte before them."),
         QStringLiteral("share")},
        {dropOption, QStringLiteral("Share (0 to 1) of replies never sent."),
         QStringLiteral("share")},
        {badCrcOption,
         QStringLiteral("Share (0 to 1) of frames answered with 22, as if their CRC was wrong."),
         QStringLiteral("share")},
        {seedOption, QStringLiteral("Seed for the random faults (1)."), QStringLiteral("n")},
        {eraseOption, QStringLiteral("Time the flash erase takes, in milliseconds (0)."),
         QStringLiteral("ms")},
        {startInBootloaderOption,
         QStringLiteral("Start as a controller whose firmware is missing (after a failed "
                        "upgrade): only the bootloader answers until a firmware is written.")},
        {timingOption,
         QStringLiteral("At Go to app, write to <file> one line per exchange: command, time of "
                        "the reply, time the next frame's first byte was seen (ns)."),
         QStringLiteral("file")},
    });
}

// Reply codes are limited to one byte and delays to 600000 ms, which is ten minutes. The seed
// defaults to 1, so runs without --boot-seed repeat the same faults for the same input.
SimBootloader::SimBootloader(const QCommandLineParser &parser)
    : m_version(unsignedValue(parser, versionOption, BootProtocol::BootloaderVersion)),
      m_flashSize(unsignedValue(parser, flashSizeOption, defaultFlashSize)),
      m_imagePath(parser.value(imageOption)),
      m_faults(stageValues<Fault>(parser, faultOption, 255)),
      m_delays(stageValues<Fault>(parser, lateOption, 600000)),
      m_corruptShare(shareValue(parser, corruptOption)),
      m_dropShare(shareValue(parser, dropOption)), m_badCrcShare(shareValue(parser, badCrcOption)),
      m_strayShare(shareValue(parser, strayOption)),
      m_eraseMs(int(unsignedValue(parser, eraseOption, 0))),
      m_timingPath(parser.value(timingOption)), m_random(unsignedValue(parser, seedOption, 1)),
      m_active(parser.isSet(startInBootloaderOption))
{
    // All timing-log times are measured from construction.
    m_clock.start();
}

SimBootloader::~SimBootloader() = default;

bool SimBootloader::active() const
{
    return m_active;
}

QByteArray SimBootloader::feed(const QByteArray &fromPc)
{
    // The first bytes after a logged reply close that exchange by recording when the next frame
    // began. m_awaitingFrame is set only after an append, so last() exists.
    if (m_awaitingFrame && !fromPc.isEmpty()) {
        m_exchanges.last().nextFrameAtNs = m_clock.nsecsElapsed();
        m_awaitingFrame = false;
    }
    QByteArray out;
    for (const char byte : fromPc) {
        // The parser returns true only when a frame is complete, so partial frames produce
        // nothing.
        if (!m_parser.feed(quint8(byte)))
            continue;
        // Outside the bootloader the bytes belong to the link: only a valid Enter counts there.
        if (!m_parser.isValid()) {
            // Inside the bootloader, an invalid frame is answered with the device's CRC error, and
            // that reply is still subject to line faults.
            if (m_active)
                out += applyLineFaults(BootProtocol::reply(BootProtocol::DeviceCrcError, 0));
            continue;
        }
        const QByteArray payload(reinterpret_cast<const char *>(m_parser.stored()),
                                 m_parser.payloadLength());
        out += handleFrame(payload);
    }
    return out;
}

QByteArray SimBootloader::handleFrame(const QByteArray &payload)
{
    // This is read before any injected delay or erase wait, so those waits show up in the gap to
    // the next frame rather than before the logged time.
    const qint64 receivedAt = m_clock.nsecsElapsed();
    if (payload.isEmpty())
        return m_active ? applyLineFaults(BootProtocol::reply(BootProtocol::PacketLengthError, 0))
                        : QByteArray();
    const quint8 command = quint8(payload[0]);
    // Enter is checked for its key whether or not the bootloader is active, so a keyless Enter
    // never restarts a session.
    if (command == BootProtocol::Enter) {
        // Without its key an Enter is taken for noise on the line.
        const bool keyed =
            payload.size() == 1 + BootProtocol::EnterKeySize + BootProtocol::HeaderWordSize &&
            payload.mid(1, BootProtocol::EnterKeySize) == BootProtocol::EnterKey;
        if (!keyed)
            return {};
    } else if (!m_active && (command != BootProtocol::GoToApp || !m_headWritten)) {
        // Only the started application's acknowledgement of a repeated Go to app (its first
        // reply was lost) comes from outside the bootloader.
        return {};
    }

    // Remembered so that a Go to app that ends the session writes the timing log after this
    // exchange has been recorded.
    const bool wasActive = m_active;
    int delayMs = 0;
    // The sleep blocks the caller, so nothing else is answered meanwhile.
    if (takeFault(m_delays, command, &delayMs))
        QThread::msleep(ulong(delayMs));
    QByteArray reply;
    int faultReply = 0;
    // An injected fault replaces execution, so the command's state change does not happen; a
    // faulted Enter, for example, does not activate the bootloader.
    if (takeFault(m_faults, command, &faultReply)) {
        // A data reply that names the present position says the block was not taken.
        const quint32 value = command == BootProtocol::LoadData ? quint32(m_image.size()) : 0;
        // Reply code 0 stands for no reply at all.
        if (faultReply != 0)
            reply = BootProtocol::reply(quint8(faultReply), value);
    } else if (chance(m_badCrcShare)) {
        reply = BootProtocol::reply(BootProtocol::DeviceCrcError, 0);
    } else {
        reply = execute(command, payload);
    }
    // Line faults can empty the reply, and an empty reply is neither logged nor followed by
    // waiting for a frame.
    reply = applyLineFaults(reply);
    if (!reply.isEmpty() && !m_timingPath.isEmpty()) {
        m_exchanges.append({command, receivedAt});
        m_awaitingFrame = true;
    }
    // True only when this frame's Go to app succeeded and ended the session.
    if (wasActive && !m_active)
        writeTimingLog();
    return reply;
}

QByteArray SimBootloader::execute(quint8 command, const QByteArray &payload)
{
    const auto readValue = [&payload](int at) {
        return BootProtocol::readLittleEndian(payload.constData() + at);
    };
    // Frames carrying data are the command byte, a 4-byte value read at offset 1, then the block;
    // a 69-byte payload gives a blockSize of 64.
    const int blockSize = int(payload.size()) - 5;
    const bool blockSizeOk = blockSize >= 1 && blockSize <= BootProtocol::BlockSize;
    switch (command) {
    case BootProtocol::Enter:
        // A new Enter restarts the session, so an earlier erase and head no longer count; the
        // image bytes themselves are cleared only by the next erase.
        m_active = true;
        m_erased = false;
        m_headWritten = false;
        return BootProtocol::reply(BootProtocol::EnterAccepted, m_version);
    case BootProtocol::Check:
        if (!blockSizeOk)
            return BootProtocol::reply(BootProtocol::PacketLengthError, 0);
        // Check accepts only address 0.
        if (readValue(1) != 0)
            return BootProtocol::reply(BootProtocol::PacketAddressError, 0);
        return BootProtocol::reply(BootProtocol::CheckPassed, 0);
    case BootProtocol::EraseFlash: {
        if (payload.size() != 5)
            return BootProtocol::reply(BootProtocol::PacketLengthError, 0);
        const quint32 length = readValue(1);
        // An image that is too large is refused, and its length is echoed back in the reply.
        if (length > m_flashSize)
            return BootProtocol::reply(BootProtocol::ImageTooLarge, length);
        // The device is busy while it erases: nothing else happens on its side of the line.
        QThread::msleep(ulong(m_eraseMs));
        m_erased = true;
        m_headWritten = false;
        m_imageLength = length;
        m_image.clear();
        // -1 matches no offset, so right after an erase no block counts as a repeat.
        m_lastBlockOffset = -1;
        return BootProtocol::reply(BootProtocol::FlashErased, 0);
    }
    case BootProtocol::LoadData:
        if (!m_erased)
            return BootProtocol::reply(BootProtocol::WrongState, 0);
        if (!blockSizeOk)
            return BootProtocol::reply(BootProtocol::PacketLengthError, 0);
        return loadData(readValue(1), payload.mid(5));
    case BootProtocol::AppHead:
        return appHead();
    case BootProtocol::GoToApp:
        if (!m_headWritten)
            return BootProtocol::reply(BootProtocol::GoToAppError, 0);
        // Once inactive, feed ignores bootloader frames except a repeated Go to app, which passes
        // the filter because the head was written and is answered again here.
        m_active = false;
        return BootProtocol::reply(BootProtocol::AppStarting, 0);
    default:
        return BootProtocol::reply(BootProtocol::WrongState, 0);
    }
}

QByteArray SimBootloader::loadData(quint32 offset, const QByteArray &block)
{
    // Computed in 64 bits so that offset plus block size cannot wrap.
    const quint64 end = quint64(offset) + quint64(block.size());
    // The PC sends a block again when it missed the reply: take it once more in the same place.
    const bool repeat = qint64(offset) == m_lastBlockOffset && end == quint64(m_image.size());
    // Only the next position or a repeat of the last block is accepted. With blocks taken at 0 and
    // 64 for 128 bytes, a block at 128 is appended, a 64-byte block at 64 is taken again, and one
    // at 0 is refused with the present position 128.
    if ((offset != quint32(m_image.size()) && !repeat) || end > m_imageLength)
        return BootProtocol::reply(BootProtocol::PacketAddressError, quint32(m_image.size()));
    // replace() with the block's own length either appends at the end or overwrites the repeated
    // block in place.
    m_image.replace(qsizetype(offset), block.size(), block);
    m_lastBlockOffset = offset;
    return BootProtocol::reply(BootProtocol::DataTaken, quint32(m_image.size()));
}

QByteArray SimBootloader::appHead()
{
    if (!m_erased)
        return BootProtocol::reply(BootProtocol::WrongState, 0);
    // The head is written only once exactly the erased length has arrived; otherwise the reply
    // carries the count received so far.
    if (quint32(m_image.size()) != m_imageLength)
        return BootProtocol::reply(BootProtocol::AppHeadError, quint32(m_image.size()));
    if (!m_imagePath.isEmpty()) {
        // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
        // write leaves any earlier image in place.
        QSaveFile file(m_imagePath);
        if (!file.open(QIODevice::WriteOnly) || file.write(m_image) != m_image.size() ||
            !file.commit()) {
            fprintf(stderr, "gimbal-sim: cannot write the image to %s\n", qPrintable(m_imagePath));
            return BootProtocol::reply(BootProtocol::AppHeadError, 0);
        }
    }
    m_headWritten = true;
    return BootProtocol::reply(BootProtocol::AppHeadWritten, 0);
}

QByteArray SimBootloader::applyLineFaults(QByteArray reply)
{
    // The drop is drawn first, so a dropped reply is neither corrupted nor logged.
    if (reply.isEmpty() || chance(m_dropShare))
        return {};
    if (chance(m_corruptShare)) {
        const int at = int(m_random.bounded(reply.size()));
        // XOR with a value from 1 to 255 is never zero, so the chosen byte always changes.
        reply[at] = char(reply[at] ^ char(1 + m_random.bounded(255)));
    }
    if (chance(m_strayShare))
        reply.prepend(char(m_random.bounded(256)));
    return reply;
}

// Counts limited faults down, and a count of -1 never runs out. With count 2 the fault fires
// twice; then remaining is 0 and the command runs normally.
bool SimBootloader::takeFault(QHash<quint8, Fault> &faults, quint8 command, int *value)
{
    const auto fault = faults.find(command);
    if (fault == faults.end() || fault->remaining == 0)
        return false;
    if (fault->remaining > 0)
        --fault->remaining;
    *value = fault->value;
    return true;
}

bool SimBootloader::chance(double share)
{
    // A share of 0 never draws, so shares that are unused do not shift the random sequence. A
    // share of 1 always holds, because generateDouble stays below 1.
    return share > 0 && m_random.generateDouble() < share;
}

void SimBootloader::writeTimingLog()
{
    if (m_timingPath.isEmpty())
        return;
    QFile file(m_timingPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        fprintf(stderr, "gimbal-sim: cannot write %s\n", qPrintable(m_timingPath));
        return;
    }
    // Each line holds the command, the reply time and the next frame's time in ns; -1 in the last
    // field means no frame followed.
    for (const Exchange &exchange : std::as_const(m_exchanges))
        file.write(QStringLiteral("%1 %2 %3\n")
                       .arg(exchange.command)
                       .arg(exchange.replyAtNs)
                       .arg(exchange.nextFrameAtNs)
                       .toLatin1());
    // Cleared so that a later session starts a fresh log, which then overwrites the file.
    m_exchanges.clear();
    m_awaitingFrame = false;
}
