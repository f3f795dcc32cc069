#include "bootflasherlib.h"

#include "bootframeparser.h"
#include "bootprotocol.h"
#include "crc16.h"
#include "firmwareimage.h"
#include "lowlatencymode.h"
#include "logcategories.h"
#include "portnaming.h"
#include "serialline.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSerialPort>
#include <QThread>

#include <algorithm>
#include <array>

namespace {

// How often a reply read looks at the stop flag; far below every reply time limit.
constexpr int stopPollMs = 10;
constexpr int writeTimeoutMs = 1000;
constexpr int lineControlPauseMs = 20;

} // namespace

// How a command stage reacts to the replies it can receive. Replies 22, 23 and 26 always resend
// the frame; any reply not listed ends the run as unexpected.
struct BootFlasherLib::Stage
{
    quint8 success;
    // The success reply of the stage before: when it comes now it is the late answer to a copy
    // of that stage's frame sent after a time-out, not this stage's answer.
    quint8 late;
    std::array<std::pair<quint8, qint32>, 4> errors;
    // Whether resends are reported to the receiver (bad CRC and invalid reply only).
    bool postResends;
};

UpgradeEvent::UpgradeEvent(const Values &values) : QEvent(Type), m_values(values) {}

UpgradeEvent::~UpgradeEvent() = default;

UpgradeEvent *UpgradeEvent::clone() const
{
    return new UpgradeEvent(*this);
}

BootFlasherLib::BootFlasherLib() = default;

BootFlasherLib::~BootFlasherLib()
{
    stop();
    waitForFinished();
}

BootFlasherLib *BootFlasherLib::createClass()
{
    return new BootFlasherLib;
}

void BootFlasherLib::destroyClass(BootFlasherLib *flasher)
{
    delete flasher;
}

void BootFlasherLib::init(QObject *receiver)
{
    if (isRunning())
        return;
    // A run that has posted its last event may still be returning.
    waitForFinished();
    m_receiver = receiver;
    m_portNumber = 0;
    m_portName.clear();
    m_filePath.clear();
    m_stop = false;
    m_serialPort = nullptr;
    m_firmwareFile = nullptr;
}

void BootFlasherLib::start(int portNumber, const QString &filePath)
{
    startRun(QStringLiteral("COM%1").arg(portNumber), portNumber, filePath);
}

void BootFlasherLib::start(const QString &portName, const QString &filePath)
{
    startRun(portName, PortNaming::portNumber(portName), filePath);
}

void BootFlasherLib::startRun(const QString &portName, qint32 portNumber, const QString &filePath)
{
    // Two runs on one instance would share the port, the file and the event data.
    if (isRunning())
        return;
    waitForFinished();
    m_portName = portName;
    m_portNumber = portNumber;
    m_filePath = filePath;
    m_stop = false;
    m_active = true;
    {
        const std::lock_guard<std::mutex> lock(m_runMutex);
        m_runFinished = false;
    }
    // A thread of its own rather than one of Qt's pool, which holds as many threads as there are
    // cores: boards flashed side by side would otherwise wait for each other's runs.
    m_thread.reset(QThread::create(&BootFlasherLib::threadFlashLoaderProc, this));
    m_thread->setObjectName(QStringLiteral("BootFlasher"));
    m_thread->start();
}

void BootFlasherLib::stop()
{
    m_stop = true;
}

bool BootFlasherLib::isRunning() const
{
    return m_active;
}

bool BootFlasherLib::waitForFinished()
{
    {
        std::unique_lock<std::mutex> lock(m_runMutex);
        m_runEnded.wait(lock, [this] { return m_runFinished; });
    }
    // The run has ended; its thread is returning.
    if (m_thread)
        m_thread->wait();
    const std::lock_guard<std::mutex> lock(m_runMutex);
    return m_runResult;
}

void BootFlasherLib::endRun(bool result)
{
    // The last touch of the instance: the owner may destroy it once the wait above returns.
    const std::lock_guard<std::mutex> lock(m_runMutex);
    m_runResult = result;
    m_runFinished = true;
    m_runEnded.notify_all();
}

void BootFlasherLib::setCheckTimeout(quint64 ms)
{
    m_checkTimeout = ms;
}

void BootFlasherLib::setEraseFlashTimeout(quint64 ms)
{
    m_eraseFlashTimeout = ms;
}

void BootFlasherLib::setLoadDataTimeout(quint64 ms)
{
    m_loadDataTimeout = ms;
}

void BootFlasherLib::setAppHeadTimeout(quint64 ms)
{
    m_appHeadTimeout = ms;
}

void BootFlasherLib::setGoToAppTimeout(quint64 ms)
{
    m_goToAppTimeout = ms;
}

bool BootFlasherLib::threadFlashLoaderProc(BootFlasherLib *flasher)
{
    const bool result = flasher->threadFlashLoaderExit(flasher->run());
    flasher->endRun(result);
    return result;
}

bool BootFlasherLib::threadFlashLoaderExit(bool result)
{
    delete m_serialPort;
    m_serialPort = nullptr;
    delete m_firmwareFile;
    m_firmwareFile = nullptr;
    // Cleared first: the receiver may start the next run as soon as it has the last event.
    m_active = false;
    qCInfo(lcUpgrade) << "run ended after code" << m_eventData.code
                      << (result ? "(cancelled)" : "");
    post(UpgradeRunEnded);
    return result;
}

bool BootFlasherLib::stopRequested() const
{
    return m_stop.load();
}

void BootFlasherLib::post(qint32 code)
{
    m_eventData.code = code;
    if (code == UpgradeProgress)
        qCDebug(lcUpgrade) << "progress" << m_eventData.progress;
    else
        qCInfo(lcUpgrade) << "code" << code;
    if (m_receiver)
        QCoreApplication::postEvent(m_receiver, new UpgradeEvent(m_eventData));
}

// Returns true when the run ended because of stop(), false for every other ending.
bool BootFlasherLib::run()
{
    m_eventData.port = m_portNumber;
    m_portLost = false;
    // The file's name only: its folder may name the user.
    qCInfo(lcUpgrade).noquote() << "run on" << m_portName << "with"
                                << QFileInfo(m_filePath).fileName();
    // A file the bootloader would refuse is refused before the port is touched: the controller
    // keeps running its firmware.
    const FirmwareImage::Check check = FirmwareImage::inspect(m_filePath);
    if (!check.ok()) {
        qCWarning(lcUpgrade) << "firmware file refused, problem" << int(check.problem);
        post(check.fileUnusable() ? UpgradeFileOpenFailed : UpgradeImageLengthError);
        return false;
    }
    m_devicePath = PortNaming::bootloaderDevicePath(m_portName);
    m_serialPort = new QSerialPort;
    m_serialPort->setPortName(m_devicePath);
    SerialLine::configure(*m_serialPort);
    if (m_devicePath.isEmpty() || !m_serialPort->open(QIODevice::ReadWrite)) {
        qCWarning(lcUpgrade).noquote()
            << "port" << m_portName << "not opened:" << m_serialPort->errorString();
        post(UpgradePortOpenFailed);
        return false;
    }
    post(UpgradePortOpened);
    // Put back before the port is closed, when the run returns.
    const LowLatencyMode latency(*m_serialPort);

    // The pulse on the control lines wakes the bootloader. Virtual ports have no control lines;
    // that is not an error.
    m_serialPort->setRequestToSend(false);
    m_serialPort->setDataTerminalReady(false);
    QThread::msleep(lineControlPauseMs);
    m_serialPort->setDataTerminalReady(true);
    QThread::msleep(lineControlPauseMs);
    m_serialPort->clearError();

    m_firmwareFile = new QFile(m_filePath);
    if (!m_firmwareFile->open(QIODevice::ReadOnly)) {
        qCWarning(lcUpgrade).noquote() << "file not opened:" << m_firmwareFile->errorString();
        post(UpgradeFileOpenFailed);
        return false;
    }
    const qint64 imageLength = check.imageLength;
    const QByteArray headerWord = m_firmwareFile->read(BootProtocol::HeaderWordSize);
    // The file changed since it was checked.
    if (m_firmwareFile->size() != check.fileSize ||
        headerWord.size() != BootProtocol::HeaderWordSize) {
        post(UpgradeImageLengthError);
        return false;
    }
    post(UpgradeFileOpened);
    m_eventData.imageLength = qint32(imageLength);
    m_eventData.headerWord = qint32(BootProtocol::readLittleEndian(headerWord.constData()));
    qCInfo(lcUpgrade) << "image of" << imageLength << "bytes, header word" << Qt::hex
                      << Qt::showbase << m_eventData.headerWord;
    post(UpgradeFileInfo);
    post(UpgradeWaitingForBootloader);

    static const Stage enterStage{BootProtocol::EnterAccepted, 0, {}, false};
    static const Stage checkStage{BootProtocol::CheckPassed,
                                  BootProtocol::EnterAccepted,
                                  {{{BootProtocol::CheckFailed, UpgradeFileDoesNotFit},
                                    {BootProtocol::PacketLengthError, UpgradePacketLengthError},
                                    {BootProtocol::PacketAddressError, UpgradePacketAddressError},
                                    {BootProtocol::WrongState, UpgradeWrongDeviceState}}},
                                  false};
    static const Stage eraseStage{BootProtocol::FlashErased,
                                  BootProtocol::CheckPassed,
                                  {{{BootProtocol::EraseFailed, UpgradeEraseFailed},
                                    {BootProtocol::ImageTooLarge, UpgradeImageTooLarge},
                                    {BootProtocol::PacketLengthError, UpgradePacketLengthError},
                                    {BootProtocol::WrongState, UpgradeWrongDeviceState}}},
                                  false};
    static const Stage loadStage{BootProtocol::DataTaken,
                                 BootProtocol::FlashErased,
                                 {{{BootProtocol::PacketLengthError, UpgradePacketLengthError},
                                   {BootProtocol::FlashProgramError, UpgradeFlashProgramError},
                                   {BootProtocol::PacketAddressError, UpgradePacketAddressError},
                                   {BootProtocol::WrongState, UpgradeWrongDeviceState}}},
                                 false};
    static const Stage appHeadStage{BootProtocol::AppHeadWritten,
                                    BootProtocol::DataTaken,
                                    {{{BootProtocol::AppHeadError, UpgradeAppHeadError},
                                      {BootProtocol::WrongState, UpgradeWrongDeviceState}}},
                                    false};
    static const Stage goToAppStage{BootProtocol::AppStarting,
                                    BootProtocol::AppHeadWritten,
                                    {{{BootProtocol::GoToAppError, UpgradeGoToAppError},
                                      {BootProtocol::WrongState, UpgradeWrongDeviceState}}},
                                    true};

    quint32 value = 0;
    Outcome outcome = exchange(enterStage, BootProtocol::enterPayload(headerWord),
                               BootProtocol::EnterTimeoutMs, &value);
    if (outcome != Outcome::Accepted)
        return outcome == Outcome::Stopped;
    m_eventData.expectedVersion = qint32(BootProtocol::BootloaderVersion);
    m_eventData.deviceVersion = qint32(value);
    qCInfo(lcUpgrade) << "bootloader version" << value << "expected"
                      << BootProtocol::BootloaderVersion;
    if (value != BootProtocol::BootloaderVersion) {
        post(UpgradeVersionMismatch);
        return false;
    }
    post(UpgradeVersionAccepted);
    post(UpgradeCheckingFile);

    const quint32 length = quint32(imageLength);
    auto readBlock = [&](quint32 offset) {
        m_firmwareFile->seek(BootProtocol::HeaderWordSize + offset);
        return m_firmwareFile->read(qMin<qint64>(BootProtocol::BlockSize, length - offset));
    };

    outcome = exchange(checkStage, BootProtocol::blockPayload(BootProtocol::Check, 0, readBlock(0)),
                       m_checkTimeout, &value);
    if (outcome != Outcome::Accepted)
        return outcome == Outcome::Stopped;
    post(UpgradeFileFits);
    post(UpgradeWaitingForErase);

    outcome =
        exchange(eraseStage, BootProtocol::eraseFlashPayload(length), m_eraseFlashTimeout, &value);
    if (outcome != Outcome::Accepted)
        return outcome == Outcome::Stopped;
    post(UpgradeFlashErased);
    post(UpgradeDownloadBegins);

    for (quint32 offset = 0; offset < length;) {
        if (stopRequested())
            return true;
        const QByteArray block = readBlock(offset);
        // The file shrank under the run: what is left would not match what was erased.
        if (block.size() != qMin<qint64>(BootProtocol::BlockSize, length - offset)) {
            post(UpgradeImageLengthError);
            return false;
        }
        // A reply 4 that does not move past the offset means the block was not taken.
        outcome =
            exchange(loadStage, BootProtocol::blockPayload(BootProtocol::LoadData, offset, block),
                     m_loadDataTimeout, &value, qint64(offset) + 1);
        if (outcome != Outcome::Accepted)
            return outcome == Outcome::Stopped;
        offset += quint32(block.size());
        m_eventData.progress = qint32(quint64(offset) * 100 / length);
        post(UpgradeProgress);
    }
    m_eventData.progress = 100;
    post(UpgradeProgress);
    post(UpgradeImageWritten);

    outcome = exchange(appHeadStage, BootProtocol::commandPayload(BootProtocol::AppHead),
                       m_appHeadTimeout, &value);
    if (outcome != Outcome::Accepted)
        return outcome == Outcome::Stopped;
    post(UpgradeAppHeadWritten);

    outcome = exchange(goToAppStage, BootProtocol::commandPayload(BootProtocol::GoToApp),
                       m_goToAppTimeout, &value);
    if (outcome != Outcome::Accepted)
        return outcome == Outcome::Stopped;
    post(UpgradeAppStarting);
    return false;
}

// Sends the command until a reply ends the stage. `minimumValue`, where given, is the least
// reply value that counts as success.
BootFlasherLib::Outcome BootFlasherLib::exchange(const Stage &stage, const QByteArray &payload,
                                                 quint64 timeoutMs, quint32 *value,
                                                 qint64 minimumValue)
{
    for (;;) {
        if (stopRequested())
            return Outcome::Stopped;
        threadFlashLoaderSendData(reinterpret_cast<const quint8 *>(payload.constData()),
                                  quint8(payload.size()));
        // After a time-out the device may answer both copies of a frame, the first one late.
        // Such an answer (the stage before's success, or a data reply that does not move past
        // this block) is passed over: this frame's own reply follows it, or the read times out
        // and the frame is sent again.
        quint8 reply;
        do {
            reply = threadFlashLoaderGetStatus(timeoutMs, value);
        } while ((stage.late != 0 && reply == stage.late) ||
                 (reply == stage.success && qint64(*value) < minimumValue));
        // Resending into a port without a device would only wait for the stall to be noticed.
        if (m_portLost && !stopRequested()) {
            qCWarning(lcUpgrade).noquote() << "port" << m_portName << "lost";
            post(UpgradePortLost);
            return Outcome::Failed;
        }
        if (reply == stage.success)
            return Outcome::Accepted;
        switch (reply) {
        case BootProtocol::DeviceCrcError:
        case BootProtocol::ReplyInvalid:
            qCDebug(lcUpgrade) << "frame resent after reply" << reply;
            m_eventData.code =
                reply == BootProtocol::DeviceCrcError ? UpgradeDeviceCrcError : UpgradeReplyInvalid;
            if (stage.postResends)
                post(m_eventData.code);
            continue;
        case BootProtocol::ReplyTimeout:
            qCDebug(lcUpgrade) << "frame resent after" << timeoutMs << "ms without a reply";
            m_eventData.code = UpgradeReplyTimeout;
            continue;
        default:
            break;
        }
        const auto error =
            std::find_if(stage.errors.begin(), stage.errors.end(),
                         [reply](const auto &entry) { return entry.first == reply; });
        post(reply != 0 && error != stage.errors.end() ? error->second : UpgradeUnexpectedReply);
        return Outcome::Failed;
    }
}

quint16 BootFlasherLib::calculateCrc16(const quint8 *data, quint32 size)
{
    return crc16Xmodem(data, size);
}

bool BootFlasherLib::recvDataProc(qint32 size, const quint8 *source, quint8 *destination)
{
    if (size <= 0)
        return false;
    BootFrameParser parser;
    bool valid = false;
    for (qint32 i = 0; i < size; ++i) {
        if (parser.feed(source[i]) && parser.isValid())
            valid = true;
    }
    std::copy_n(parser.stored(), parser.storedCount(), destination);
    return valid;
}

bool BootFlasherLib::threadFlashLoaderSendData(const quint8 *payload, quint8 size)
{
    if (m_serialPort && m_serialPort->isOpen()) {
        // Whatever has come in by now answers an earlier frame that was given up on; left there,
        // it would be read as the reply to this one.
        m_serialPort->clear(QSerialPort::Input);
        m_serialPort->write(BootProtocol::frame(payload, size));
        // Without an event loop the bytes leave only when asked to: hand them to the device at
        // once, and wait for room only if it did not take them all.
        m_serialPort->flush();
        if (m_serialPort->bytesToWrite() > 0 && !m_serialPort->waitForBytesWritten(writeTimeoutMs))
            noteLinkError();
    }
    return true;
}

void BootFlasherLib::noteLinkError()
{
    // A port whose device has gone (unplugged, switched off with its USB adapter, a simulator
    // that ended) fails every read and write: telling that from a device that is only silent
    // takes no more than one reply time limit.
    const QSerialPort::SerialPortError error = m_serialPort->error();
    if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
        error == QSerialPort::WriteError)
        m_portLost = true;
    m_serialPort->clearError();
}

quint8 BootFlasherLib::threadFlashLoaderGetStatus(quint64 timeoutMs, quint32 *value)
{
    if (!m_serialPort || !m_serialPort->isOpen() || m_portLost)
        return BootProtocol::ReplyTimeout;
    const QDeadlineTimer deadline(qint64(qMin<quint64>(timeoutMs, quint64(INT32_MAX))));
    // The reply is looked for in the byte stream rather than taken as the next 11 bytes: a byte
    // lost or left over from an earlier reply would otherwise shift every later read.
    BootFrameParser parser;
    for (;;) {
        char byte;
        while (m_serialPort->getChar(&byte)) {
            if (!parser.feed(quint8(byte)))
                continue;
            quint8 code = 0;
            return BootProtocol::replyFromFrame(parser, &code, value)
                       ? code
                       : quint8(BootProtocol::ReplyInvalid);
        }
        const qint64 left = deadline.remainingTime();
        if (left <= 0 || stopRequested()) {
            // A device file that went away without a hang-up on the open port.
            if (!QFileInfo::exists(m_devicePath))
                m_portLost = true;
            return BootProtocol::ReplyTimeout;
        }
        const int slice = int(qMin<qint64>(left, stopPollMs));
        if (!m_serialPort->waitForReadyRead(slice) &&
            m_serialPort->error() != QSerialPort::TimeoutError) {
            noteLinkError();
            if (m_portLost)
                return BootProtocol::ReplyTimeout;
            // Any other failure: wait the slice out rather than spin on it.
            QThread::msleep(slice);
        }
        m_serialPort->clearError();
    }
}
