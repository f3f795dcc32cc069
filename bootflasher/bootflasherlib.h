#ifndef BOOTFLASHERLIB_H
#define BOOTFLASHERLIB_H

#include "upgradestatus.h"

#include <QEvent>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

#if defined(BOOTFLASHER_LIBRARY)
#define BOOTFLASHER_EXPORT Q_DECL_EXPORT
#else
#define BOOTFLASHER_EXPORT Q_DECL_IMPORT
#endif

class QFile;
class QObject;
class QSerialPort;
class QThread;

// What a run posts to its receiver for every step. Each event is a snapshot of the run's event
// data: a value keeps what it was last given until it is set again.
class BOOTFLASHER_EXPORT UpgradeEvent : public QEvent
{
public:
    static constexpr QEvent::Type Type = QEvent::Type(1000);

    struct Values
    {
        qint32 code = 0;
        qint32 port = 0;
        qint32 expectedVersion = 0;
        qint32 deviceVersion = 0;
        qint32 imageLength = 0;
        qint32 headerWord = 0;
        qint32 progress = 0;
    };

    explicit UpgradeEvent(const Values &values);
    ~UpgradeEvent() override;

    qint32 code() const { return m_values.code; }
    qint32 port() const { return m_values.port; }
    qint32 expectedVersion() const { return m_values.expectedVersion; }
    qint32 deviceVersion() const { return m_values.deviceVersion; }
    qint32 imageLength() const { return m_values.imageLength; }
    qint32 headerWord() const { return m_values.headerWord; }
    qint32 progress() const { return m_values.progress; }
    const Values &values() const { return m_values; }

    UpgradeEvent *clone() const override;

private:
    Values m_values;
};

// Writes a firmware file ("*.syaf2": a 4-byte header word, then the image) into the controller
// through its serial bootloader. A run executes on a thread of its own and reports each step
// by posting an UpgradeEvent to the receiver; the last event of every run has code 1. The file is
// checked (FirmwareImage) before the port is opened; a port whose device goes away ends the run
// with code 33 within one reply time limit.
//
// Owner's sequence: createClass(), then for each upgrade init(receiver) and start(...); stop()
// cancels a run; destroyClass() at the end. The port and the file belong to the worker thread
// for the whole run: stop() only raises a flag, and the worker ends the run within one reply
// time limit.
class BOOTFLASHER_EXPORT BootFlasherLib
{
public:
    BootFlasherLib();
    // Stops a run that is still going and waits for it to end.
    ~BootFlasherLib();

    static BootFlasherLib *createClass();
    static void destroyClass(BootFlasherLib *flasher);

    // Ignored while a run is active.
    void init(QObject *receiver);
    // Opens "COM<portNumber>" through the bootloader's device path (Windows port numbering).
    void start(int portNumber, const QString &filePath);
    // Opens any port name the port-naming rules of this system accept (COM3, ttyUSB0,
    // /dev/pts/3); events carry the number the name ends in, 0 where it has none.
    void start(const QString &portName, const QString &filePath);
    void stop();
    // True from start() until the run posts its last event.
    bool isRunning() const;
    // Waits until the run has ended; returns the result of the last run (true when stop()
    // ended it), false when there was none.
    bool waitForFinished();

    // Reply time limits in milliseconds.
    void setCheckTimeout(quint64 ms);
    void setEraseFlashTimeout(quint64 ms);
    void setLoadDataTimeout(quint64 ms);
    void setAppHeadTimeout(quint64 ms);
    void setGoToAppTimeout(quint64 ms);

    // The body of a run; true when it ended because of stop().
    static bool threadFlashLoaderProc(BootFlasherLib *flasher);
    bool threadFlashLoaderExit(bool result);

    static quint16 calculateCrc16(const quint8 *data, quint32 size);
    // Scans `size` source bytes for bootloader frames; true when at least one complete frame had
    // a valid checksum. `destination` (room for 257 bytes) receives the payload and checksum
    // bytes of the last frame parsed.
    static bool recvDataProc(qint32 size, const quint8 *source, quint8 *destination);
    // Sends one command frame carrying `payload`.
    bool threadFlashLoaderSendData(const quint8 *payload, quint8 size);
    // Reads the next reply frame within `timeoutMs`, passing over bytes that start no frame.
    // Returns the reply code, or 26 when no complete frame came in time (at once after the port
    // was lost), or 23 when the frame is not a valid 11-byte reply; `value` receives the reply
    // value of a valid reply.
    quint8 threadFlashLoaderGetStatus(quint64 timeoutMs, quint32 *value);

private:
    Q_DISABLE_COPY(BootFlasherLib)

    enum class Outcome { Accepted, Stopped, Failed };
    struct Stage;

    void startRun(const QString &portName, qint32 portNumber, const QString &filePath);
    void endRun(bool result);
    bool run();
    Outcome exchange(const Stage &stage, const QByteArray &payload, quint64 timeoutMs,
                     quint32 *value, qint64 minimumValue = -1);
    void post(qint32 code);
    bool stopRequested() const;
    // After a failed read or write: marks the port lost when its device has gone.
    void noteLinkError();

    QObject *m_receiver = nullptr;
    qint32 m_portNumber = 0;
    QString m_portName;
    QString m_filePath;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_active{false};
    // Created, used and destroyed by the worker thread only.
    QSerialPort *m_serialPort = nullptr;
    QString m_devicePath;
    bool m_portLost = false;
    QFile *m_firmwareFile = nullptr;
    UpgradeEvent::Values m_eventData;
    std::atomic<quint64> m_checkTimeout{100};
    std::atomic<quint64> m_eraseFlashTimeout{100};
    std::atomic<quint64> m_loadDataTimeout{100};
    std::atomic<quint64> m_appHeadTimeout{50};
    std::atomic<quint64> m_goToAppTimeout{50};
    // The last run's thread; started by start(), joined by waitForFinished().
    std::unique_ptr<QThread> m_thread;
    std::mutex m_runMutex;
    std::condition_variable m_runEnded;
    bool m_runFinished = true; // guarded by m_runMutex
    bool m_runResult = false;  // guarded by m_runMutex
};

#endif
