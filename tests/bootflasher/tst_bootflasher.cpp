/*
 * Runs BootFlasherLib end to end against a gimbal-sim process on a pseudo-terminal, or against a
 * bare pty, and checks the event codes each run posts, the progress values and the bytes the
 * simulated bootloader stored. EventLog collects the posted UpgradeEvents in its event() override.
 * The wait helpers spin the event loop through QTest::qWait, and that is what delivers those
 * posts. Rig bundles a temporary folder, the simulator, a log and a flasher, writes the firmware
 * file as headerWord plus the image, and reads back what the simulator received. Per-row simulator
 * options inject faults, late or lost replies, stray bytes, line timing and flash size limits.
 */
#include "bootflasherlib.h"
#include "portnaming.h"
#include "simprocess.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

namespace {

// Collects what a run posts.
class EventLog : public QObject
{
public:
    // Values of every UpgradeEvent in arrival order; the helpers below read it while a test waits.
    QList<UpgradeEvent::Values> events;

    // Codes only, in order, so a whole run can be checked with one QCOMPARE.
    QList<int> codes() const
    {
        QList<int> list;
        for (const auto &values : events)
            list << values.code;
        return list;
    }
    // Progress values of the UpgradeProgress events only, in order.
    QList<int> progress() const
    {
        QList<int> list;
        for (const auto &values : events) {
            if (values.code == UpgradeProgress)
                list << values.progress;
        }
        return list;
    }
    UpgradeEvent::Values first(int code) const
    {
        for (const auto &values : events) {
            if (values.code == code)
                return values;
        }
        // Default values when no event has the code, so a check on a field fails instead of
        // crashing.
        return {};
    }

protected:
    bool event(QEvent *event) override
    {
        // Any other event goes on to QObject so ordinary handling is kept; an UpgradeEvent is
        // recorded and accepted.
        if (event->type() != UpgradeEvent::Type)
            return QObject::event(event);
        events << static_cast<UpgradeEvent *>(event)->values();
        return true;
    }
};

// Generous limits: a loaded machine must not turn a slow reply into a resend.
void setTimeouts(BootFlasherLib &flasher, quint64 ms)
{
    flasher.setCheckTimeout(ms);
    flasher.setEraseFlashTimeout(ms);
    flasher.setLoadDataTimeout(ms);
    flasher.setAppHeadTimeout(ms);
    flasher.setGoToAppTimeout(ms);
}

// Polls every 5 ms. qWait runs the event loop, which is what brings the flasher's posts into the
// log. `times` counts occurrences, so a second run's end can be awaited after the first
// (versionMismatch passes 2).
bool waitForCode(const EventLog &log, int code, int times = 1, int timeoutMs = 30000)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (log.codes().count(code) < times) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(5);
    }
    return true;
}

// Waits for the run's last event; returns the run's result through `result`.
bool waitForEnd(BootFlasherLib &flasher, const EventLog &log, bool *result = nullptr)
{
    // A 60 s limit for the end, longer than waitForCode's 30 s default.
    if (!waitForCode(log, UpgradeRunEnded, 1, 60000))
        return false;
    // The tests expect waitForFinished to return true only for runs ended by stop(), and false for
    // runs that end on their own, device errors included.
    const bool stopped = flasher.waitForFinished();
    if (result)
        *result = stopped;
    return true;
}

QByteArray testImage(int size)
{
    QByteArray image(size, Qt::Uninitialized);
    // Byte i is (7i + i/256 + 3) mod 256, e.g. i = 0 gives 3, i = 1 gives 10, i = 256 gives 4. The
    // i/256 term keeps each 256-byte stretch from repeating the previous one.
    for (int i = 0; i < size; ++i)
        image[i] = char((i * 7 + i / 256 + 3) & 0xFF);
    return image;
}

// Prepended to every image; success() expects the flasher to report it as 0x12345678, so the four
// bytes are read little-endian.
const QByteArray headerWord = QByteArray::fromHex("78563412");

QString writeFile(const QTemporaryDir &dir, const QByteArray &contents)
{
    // One fixed name, so each call in the same folder replaces the earlier file. qFatal ends the
    // whole test binary if the file cannot be written.
    const QString path = dir.filePath(QStringLiteral("firmware.syaf2"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(contents) != contents.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // Empty when unreadable, e.g. when the simulator never wrote the file, so the comparison with
    // the image fails.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QList<int> successCodes(int blocks)
{
    // The opening codes of a complete run; then the code 11 once per block, once more, and the
    // closing codes. successCodes(2), for example, holds 11 three times. success() passes
    // progress.size() - 1 because each progress list has one value per block plus a repeated final
    // 100.
    QList<int> codes{3, 13, 15, 5, 6, 29, 30, 16, 17, 21};
    for (int i = 0; i < blocks; ++i)
        codes << 11;
    return codes << 11 << 22 << 25 << 27 << 1;
}

// gimbal-sim on a pseudo-terminal writing what it receives to a file, and a flasher reporting to
// a log. Members go in reverse order: the flasher ends its run before the log and the simulator.
class Rig
{
public:
    // Members are built in declaration order, so dir exists before sim's initializer asks
    // receivedPath() for a path inside it. Limits and log are set before any start().
    explicit Rig(const QStringList &simOptions, quint64 timeoutMs = 2000)
        : sim(simOptions + QStringList{QStringLiteral("--boot-image"), receivedPath()})
    {
        setTimeouts(flasher, timeoutMs);
        flasher.init(&log);
    }
    // A row whose simulator failed to come up fails here instead of timing out in a wait.
    bool ready() const { return dir.isValid() && !sim.portPath().isEmpty(); }
    QString firmware(const QByteArray &image) const { return writeFile(dir, headerWord + image); }
    void start(const QByteArray &image) { flasher.start(sim.portPath(), firmware(image)); }
    QByteArray received() const { return readFile(receivedPath()); }

    QTemporaryDir dir;
    SimProcess sim;
    EventLog log;
    BootFlasherLib flasher;

private:
    // Where the simulator's --boot-image option has it write the image it stored.
    QString receivedPath() const { return dir.filePath(QStringLiteral("received.bin")); }
};

} // namespace

class TestBootFlasher : public QObject
{
    Q_OBJECT
private slots:
    void success_data();
    void success();
    void noisyLine();
    void deviceErrors_data();
    void deviceErrors();
    void versionMismatch();
    void resends_data();
    void resends();
    void stopDuringEnter();
    void stopDuringData();
    void destroyWhileRunning();
    void portDoesNotOpen_data();
    void portDoesNotOpen();
    void fileErrors_data();
    void fileErrors();
    void portLost();
};

void TestBootFlasher::success_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("imageSize");
    QTest::addColumn<QList<int>>("progress");

    QTest::newRow("one short block") << QStringList() << 64 << QList<int>{100, 100};
    // Blocks are 128 bytes and percentages are cut down to whole numbers: 320 bytes gives 128/320
    // = 40, 256/320 = 80, then 100 twice. 272 bytes gives 47 (47.06) and 94 (94.1). 1024 bytes
    // gives 12 (12.5), 25, 37 and so on.
    QTest::newRow("three blocks") << QStringList() << 320 << QList<int>{40, 80, 100, 100};
    QTest::newRow("short last block") << QStringList() << 272 << QList<int>{47, 94, 100, 100};
    // Runs at line speed, so this row takes longer than the others.
    QTest::newRow("115200-baud line")
        << QStringList{"--line-timing"} << 1024 << QList<int>{12, 25, 37, 50, 62, 75, 87, 100, 100};
}

void TestBootFlasher::success()
{
    QFETCH(QStringList, options);
    QFETCH(int, imageSize);
    QFETCH(QList<int>, progress);

    Rig rig(options);
    QVERIFY(rig.ready());
    const QByteArray image = testImage(imageSize);
    rig.start(image);
    // Starts true, so the later QVERIFY(!stopped) shows that waitForEnd wrote it.
    bool stopped = true;
    QVERIFY(waitForEnd(rig.flasher, rig.log, &stopped));

    const EventLog &log = rig.log;
    QCOMPARE(log.codes(), successCodes(progress.size() - 1));
    QVERIFY(!stopped);
    QCOMPARE(log.progress(), progress);
    // The port field holds the number PortNaming derives from the simulator's pty path.
    QCOMPARE(log.first(UpgradePortOpened).port, PortNaming::portNumber(rig.sim.portPath()));
    QCOMPARE(log.first(UpgradeVersionAccepted).expectedVersion, 11);
    QCOMPARE(log.first(UpgradeVersionAccepted).deviceVersion, 11);
    QCOMPARE(log.first(UpgradeFileInfo).imageLength, imageSize);
    QCOMPARE(log.first(UpgradeFileInfo).headerWord, 0x12345678);
    // The header word stays out of what is loaded: the received bytes equal the image alone.
    QCOMPARE(rig.received(), image);
}

// The 300 ms limit keeps the many resends quick. Seed 7 makes the faults fall the same way on
// every run.
void TestBootFlasher::noisyLine()
{
    // Replies corrupted, lost or answered "bad CRC": every frame is resent until it gets
    // through, and the image arrives whole.
    Rig rig({"--boot-corrupt", "0.15", "--boot-drop", "0.15", "--boot-bad-crc", "0.15",
             "--boot-seed", "7"},
            300);
    QVERIFY(rig.ready());
    const QByteArray image = testImage(2048);
    rig.start(image);
    QVERIFY(waitForEnd(rig.flasher, rig.log));

    QList<int> codes = rig.log.codes();
    // indexOf gives the first App head written. Any resend report must come after it.
    const qsizetype appHead = codes.indexOf(UpgradeAppHeadWritten);
    for (qsizetype i = 0; i < codes.size(); ++i) {
        if (codes[i] == UpgradeDeviceCrcError || codes[i] == UpgradeReplyInvalid)
            QVERIFY2(i > appHead, "resends are reported only in the Go to app stage");
    }
    codes.removeAll(UpgradeDeviceCrcError);
    codes.removeAll(UpgradeReplyInvalid);
    // 2048 bytes are 16 blocks of 128. Once the resend reports are removed, the run matches a
    // clean one.
    QCOMPARE(codes, successCodes(16));
    QCOMPARE(rig.received(), image);
}

void TestBootFlasher::deviceErrors_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<int>("after"); // the last code the error follows
    QTest::addColumn<int>("error");

    // Builds "--boot-fault stage:code"; the row's `after` is the code in the successful sequence
    // that the error follows.
    const auto fault = [](const char *stageAndCode) {
        return QStringList{QStringLiteral("--boot-fault"), QString::fromLatin1(stageAndCode)};
    };
    QTest::newRow("enter: unexpected") << fault("enter:3") << 5 << 2;
    QTest::newRow("check: does not fit") << fault("check:18") << 29 << 31;
    QTest::newRow("check: length") << fault("check:20") << 29 << 20;
    QTest::newRow("check: address") << fault("check:25") << 29 << 23;
    QTest::newRow("check: state") << fault("check:28") << 29 << 32;
    QTest::newRow("erase: failed") << fault("erase:17") << 16 << 18;
    QTest::newRow("erase: too large") << fault("erase:19") << 16 << 19;
    QTest::newRow("erase: length") << fault("erase:20") << 16 << 20;
    QTest::newRow("erase: state") << fault("erase:28") << 16 << 32;
    // A 64-byte image on a 32-byte flash: the simulator refuses the erase on its own and gives the
    // same error as the erase:19 fault.
    QTest::newRow("erase: image over flash size")
        << QStringList{"--boot-flash-size", "32"} << 16 << 19;
    QTest::newRow("load: length") << fault("load:20") << 21 << 20;
    QTest::newRow("load: programming") << fault("load:21") << 21 << 24;
    QTest::newRow("load: address") << fault("load:25") << 21 << 23;
    QTest::newRow("load: state") << fault("load:28") << 21 << 32;
    QTest::newRow("load: unexpected") << fault("load:6") << 21 << 2;
    QTest::newRow("app head: error") << fault("apphead:24") << 22 << 26;
    QTest::newRow("app head: state") << fault("apphead:28") << 22 << 32;
    QTest::newRow("go to app: error") << fault("gotoapp:27") << 25 << 28;
    QTest::newRow("go to app: state") << fault("gotoapp:28") << 25 << 32;
}

void TestBootFlasher::deviceErrors()
{
    QFETCH(QStringList, options);
    QFETCH(int, after);
    QFETCH(int, error);

    Rig rig(options);
    QVERIFY(rig.ready());
    rig.start(testImage(64));
    bool stopped = true;
    QVERIFY(waitForEnd(rig.flasher, rig.log, &stopped));

    QList<int> expected = successCodes(1);
    // The successful one-block sequence is cut after the first `after`, then the error and the
    // closing code follow. For "erase: failed" that gives {3, 13, 15, 5, 6, 29, 30, 16, 18, 1}.
    expected = expected.mid(0, expected.indexOf(after) + 1) << error << 1;
    QCOMPARE(rig.log.codes(), expected);
    // A device error ends the run without it counting as stopped.
    QVERIFY(!stopped);
}

void TestBootFlasher::versionMismatch()
{
    // The simulator reports version 12 while the flasher expects 11, so the run ends before any
    // block is sent.
    Rig rig({"--boot-version", "12"});
    QVERIFY(rig.ready());
    const EventLog &log = rig.log;
    const QString file = rig.firmware(testImage(64));
    rig.flasher.start(rig.sim.portPath(), file);
    QVERIFY(waitForCode(log, UpgradeRunEnded));

    QCOMPARE(log.codes(), (QList<int>{3, 13, 15, 5, 7, 1}));
    QCOMPARE(log.first(UpgradeVersionMismatch).expectedVersion, 11);
    QCOMPARE(log.first(UpgradeVersionMismatch).deviceVersion, 12);

    // The owner may start again as soon as the last event is in.
    QVERIFY(!rig.flasher.isRunning());
    // init again before the second start, with the same log, so the second run's codes follow the
    // first's.
    rig.flasher.init(&rig.log);
    rig.flasher.start(rig.sim.portPath(), file);
    QVERIFY(waitForCode(log, UpgradeRunEnded, 2));
    QCOMPARE(log.codes(), (QList<int>{3, 13, 15, 5, 7, 1, 3, 13, 15, 5, 7, 1}));
}

void TestBootFlasher::resends_data()
{
    QTest::addColumn<QStringList>("options");
    // The row's code is expected twice, once for each faulted reply.
    QTest::addColumn<int>("posted"); // posted between App head written and app start; 0: none

    const auto fault = [](const char *stageAndCode) {
        return QStringList{QStringLiteral("--boot-fault"), QString::fromLatin1(stageAndCode)};
    };
    // "stage:code:count": the stage answers with the code `count` times and then normally. Only
    // the Go to app rows expect reports.
    QTest::newRow("enter: bad crc") << fault("enter:22:2") << 0;
    QTest::newRow("check: invalid reply") << fault("check:23:2") << 0;
    QTest::newRow("erase: no reply") << fault("erase:26:2") << 0;
    QTest::newRow("load: bad crc") << fault("load:22:2") << 0;
    QTest::newRow("load: not advanced") << fault("load:4:2") << 0;
    // One silent reply: the load frame is resent once its time limit runs out.
    QTest::newRow("load: silent") << fault("load:0:1") << 0;
    QTest::newRow("app head: bad crc") << fault("apphead:22:2") << 0;
    QTest::newRow("go to app: bad crc") << fault("gotoapp:22:2") << 8;
    QTest::newRow("go to app: invalid reply") << fault("gotoapp:23:2") << 9;
    QTest::newRow("go to app: no reply") << fault("gotoapp:26:2") << 0;

    // A reply later than the time limit: the frame is sent again and the device answers both
    // copies. The second answer comes while the next command waits for its own.
    const auto late = [](const char *stage) {
        // Each reply is delayed 800 ms once, longer than the 500 ms limit resends() sets.
        return QStringList{"--line-timing", "--boot-late", QString::fromLatin1(stage) + ":800:1"};
    };
    QTest::newRow("enter answered late") << late("enter") << 0;
    QTest::newRow("check answered late") << late("check") << 0;
    QTest::newRow("erase answered late") << late("erase") << 0;
    QTest::newRow("load answered late") << late("load") << 0;
    QTest::newRow("app head answered late") << late("apphead") << 0;
    // A stray byte before a reply must not shift the reads that follow it.
    QTest::newRow("stray bytes") << QStringList{"--line-timing", "--boot-stray", "0.3"} << 0;
}

void TestBootFlasher::resends()
{
    QFETCH(QStringList, options);
    QFETCH(int, posted);

    // Time limits short enough for the silent and late rows, long enough for a loaded machine.
    Rig rig(options, 500);
    QVERIFY(rig.ready());
    const QByteArray image = testImage(1024);
    rig.start(image);
    QVERIFY(waitForEnd(rig.flasher, rig.log));

    // 1024 bytes are 8 blocks. insert() puts two copies of `posted` just before App starting.
    QList<int> expected = successCodes(8);
    if (posted)
        expected.insert(expected.indexOf(UpgradeAppStarting), 2, posted);
    QCOMPARE(rig.log.codes(), expected);
    QCOMPARE(rig.received(), image);
}

void TestBootFlasher::stopDuringEnter()
{
    // A rate of 1 drops every reply, so the run never gets past waiting for the bootloader.
    Rig rig({"--boot-drop", "1"});
    QVERIFY(rig.ready());
    const QString file = rig.firmware(testImage(64));
    rig.flasher.start(rig.sim.portPath(), file);
    // A silent device keeps the run knocking; a second start meanwhile changes nothing.
    QVERIFY(waitForCode(rig.log, UpgradeWaitingForBootloader));
    // Issued while the first run is still going; the recorded codes show that no second run began.
    rig.flasher.start(rig.sim.portPath(), file);
    QVERIFY(rig.flasher.isRunning());
    rig.flasher.stop();
    bool stopped = false;
    QVERIFY(waitForEnd(rig.flasher, rig.log, &stopped));

    // No version or block codes follow; the run closes right after waiting.
    QCOMPARE(rig.log.codes(), (QList<int>{3, 13, 15, 5, 1}));
    QVERIFY(stopped);
}

void TestBootFlasher::stopDuringData()
{
    // Without a count, every Load data frame goes unanswered.
    Rig rig({"--boot-fault", "load:0"});
    QVERIFY(rig.ready());
    // The stop must not wait for the reply time limit to run out.
    rig.flasher.setLoadDataTimeout(600000);
    rig.start(testImage(512));
    QVERIFY(waitForCode(rig.log, UpgradeDownloadBegins));
    // Give the worker time to be inside its reply read; the outcome is the same either way.
    QTest::qWait(100);
    rig.flasher.stop();
    bool stopped = false;
    QVERIFY(waitForEnd(rig.flasher, rig.log, &stopped));

    // The first ten codes of a successful run, then the closing code.
    QCOMPARE(rig.log.codes(), (QList<int>{3, 13, 15, 5, 6, 29, 30, 16, 17, 21, 1}));
    QVERIFY(stopped);
}

void TestBootFlasher::destroyWhileRunning()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    SimProcess sim({"--boot-drop", "1"});
    QVERIFY(!sim.portPath().isEmpty());

    EventLog log;
    // Heap instance through createClass; the simulator that drops every reply keeps the run
    // waiting.
    BootFlasherLib *flasher = BootFlasherLib::createClass();
    flasher->init(&log);
    flasher->start(sim.portPath(), writeFile(dir, headerWord + testImage(64)));
    QVERIFY(waitForCode(log, UpgradeWaitingForBootloader));
    // Ends the run first: the worker must not outlive the instance it works on.
    BootFlasherLib::destroyClass(flasher);
    // log is still alive on the stack, so events posted while the instance is destroyed still
    // arrive.
    QVERIFY(waitForCode(log, UpgradeRunEnded));
    // Nothing is posted after the end code.
    QCOMPARE(log.codes().last(), int(UpgradeRunEnded));
    // The test expects a null argument to return without effect.
    BootFlasherLib::destroyClass(nullptr);
}

void TestBootFlasher::portDoesNotOpen_data()
{
    // A null string selects the overload that takes a COM number.
    QTest::addColumn<QString>("portName"); // empty: by COM number
    QTest::addColumn<int>("portNumber");

    QTest::newRow("missing device path") << "/dev/kavrel-no-such-port" << 0;
    QTest::newRow("missing system name") << "ttyKavrelMissing7" << 7;
    QTest::newRow("not a port name") << "no port" << 0;
#ifndef Q_OS_WIN
    QTest::newRow("COM number off Windows") << QString() << 5;
#endif
}

void TestBootFlasher::portDoesNotOpen()
{
    QFETCH(QString, portName);
    QFETCH(int, portNumber);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString file = writeFile(dir, headerWord + testImage(64));
    EventLog log;
    BootFlasherLib flasher;
    flasher.init(&log);
    if (portName.isNull())
        flasher.start(portNumber, file);
    else
        flasher.start(portName, file);
    QVERIFY(waitForEnd(flasher, log));

    // Two codes: the port failure, then the closing code.
    QCOMPARE(log.codes(), (QList<int>{4, 1}));
    // The reported number is 0 for names without one, 7 for the name ending in 7, and the given
    // number for a COM start.
    QCOMPARE(log.events.first().port, portNumber);
}

void TestBootFlasher::fileErrors_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<int>("code");

    // A null array means no file is written, so the path never exists.
    QTest::newRow("missing file") << QByteArray() << 14;
    QTest::newRow("3 bytes") << QByteArray("\x01\x02\x03") << 12;
    // An empty image would have the device erase its application and start nothing.
    QTest::newRow("empty image") << headerWord << 12;
    QTest::newRow("image not a multiple of 16") << headerWord + testImage(20) << 12;
    // The contents "folder" is only a marker: the test then points the flasher at a directory with
    // a .syaf2 name.
    QTest::newRow("a folder") << QByteArray("folder") << 14;
}

void TestBootFlasher::fileErrors()
{
    QFETCH(QByteArray, contents);
    QFETCH(int, code);

    // The test plays the device itself, to see that nothing reaches it.
    int master = -1;
    int slave = -1;
    // The test holds the master side itself, so any byte the flasher sends would be left there to
    // read.
    QCOMPARE(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    const QString portPath = QString::fromLocal8Bit(ttyname(slave));
    // Non-blocking, so the read below returns at once instead of waiting for bytes that should
    // never come.
    fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString file = contents.isNull() ? dir.filePath(QStringLiteral("missing.syaf2"))
                                     : writeFile(dir, contents);
    if (contents == "folder") {
        file = dir.filePath(QStringLiteral("folder.syaf2"));
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.syaf2")));
    }
    EventLog log;
    BootFlasherLib flasher;
    flasher.init(&log);
    flasher.start(portPath, file);
    QVERIFY(waitForEnd(flasher, log));

    // Refused before the port is opened: nothing reaches the device.
    QCOMPARE(log.codes(), (QList<int>{code, 1}));
    char byte;
    // -1 from an empty non-blocking master: the flasher wrote nothing to the port.
    QCOMPARE(::read(master, &byte, 1), ssize_t(-1));
    ::close(slave);
    ::close(master);
}

// The device goes away in the middle of the image: the run ends at once with the port lost,
// rather than resending into a port that has no device behind it any more.
void TestBootFlasher::portLost()
{
    // About 6 s on the line: the simulator ends well before the image is through.
    Rig rig({QStringLiteral("--line-timing")});
    QVERIFY(rig.ready());
    // 64 KiB are 512 blocks of 128, far more than fit in the time before the simulator is stopped.
    rig.start(testImage(64 * 1024));
    QVERIFY(waitForCode(rig.log, UpgradeProgress));
    // Stopped once the first block is reported, with most of the image still unsent.
    rig.sim.stop();
    QElapsedTimer sinceGone;
    sinceGone.start();
    QVERIFY(waitForCode(rig.log, UpgradeRunEnded));
    // The end must come within 1 s of the loss. The message shows the actual time if it does not.
    QVERIFY2(sinceGone.elapsed() < 1000, qPrintable(QString::number(sinceGone.elapsed())));
    bool stopped = true;
    QVERIFY(waitForEnd(rig.flasher, rig.log, &stopped));
    QVERIFY(!stopped);
    const QList<int> codes = rig.log.codes();
    // The last two codes show that the loss ended the run.
    QCOMPARE(codes.mid(codes.size() - 2), (QList<int>{UpgradePortLost, UpgradeRunEnded}));
}

QTEST_GUILESS_MAIN(TestBootFlasher)
#include "tst_bootflasher.moc"
