#include "commrt.h"
#include "parametertable.h"
#include "portnaming.h"
#include "recordcodec.h"
#include "simprocess.h"

#include <QSerialPort>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <pty.h>
#include <thread>
#include <unistd.h>

namespace {

// Waits are generous: the tests also run under ThreadSanitizer on a loaded machine.
constexpr int timeoutMs = 20000;

// Everything the link reports, received the way the windows receive it: queued.
class LinkRecorder : public QObject
{
public:
    explicit LinkRecorder(Commrt &link)
    {
        connect(
            &link, &Commrt::statusChangedText, this, [this](quint16 code) { statuses << code; },
            Qt::QueuedConnection);
        connect(
            &link, &Commrt::gimbalStateChanged, this, [this](quint8 state) { states << state; },
            Qt::QueuedConnection);
        connect(
            &link, &Commrt::parametersChanged, this, [this] { ++parameters; },
            Qt::QueuedConnection);
        connect(
            &link, &Commrt::telemetryChanged, this,
            [this](const GimbalTelemetry &record) {
                ++telemetry;
                lastTelemetry = record;
            },
            Qt::QueuedConnection);
        connect(
            &link, &Commrt::parametersUploaded, this,
            [this](const ParameterUpload &upload) { uploads << upload; }, Qt::QueuedConnection);
        connect(
            &link, &Commrt::updatePortNames, this,
            [this](const StringList &names) { portLists << names; }, Qt::QueuedConnection);
        connect(
            &link, &Commrt::portOpenFailed, this,
            [this](const QString &name, const QString &reason) { failures << name << reason; },
            Qt::QueuedConnection);
    }

    QList<int> statuses;
    QList<int> states;
    int parameters = 0;
    int telemetry = 0;
    GimbalTelemetry lastTelemetry = {};
    QList<ParameterUpload> uploads;
    QList<QStringList> portLists;
    QStringList failures;
};

struct Traced
{
    qint64 ns;
    QByteArray frame;
};

// The frames of one kind ("REQ", "RSP") in the simulator's trace.
QList<Traced> traced(SimProcess &sim, const QString &kind = QStringLiteral("REQ"))
{
    QList<Traced> frames;
    const QStringList lines = sim.lines();
    for (const QString &line : lines) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() == 3 && parts[0] == kind)
            frames.append({parts[1].toLongLong(), QByteArray::fromHex(parts[2].toLatin1())});
    }
    return frames;
}

// Request codes in order, each run of repeats shown once.
QList<int> requestRuns(const QList<Traced> &frames)
{
    QList<int> runs;
    for (const Traced &t : frames) {
        const int code = quint8(t.frame[12]);
        if (runs.isEmpty() || runs.last() != code)
            runs << code;
    }
    return runs;
}

// The simulator, and the link connected to it (once waitForConnection() says so).
template <typename Link> struct BasicSession
{
    explicit BasicSession(const QStringList &simArguments) : sim(simArguments), recorder(link)
    {
        link.start();
        link.setPortName(sim.portPath());
        link.connectCom();
    }

    SimProcess sim;
    Link link;
    LinkRecorder recorder;
};
using Session = BasicSession<Commrt>;

// A link whose send thread can be held right after a frame was written, before the events that
// frame decided reach the GUI thread: the test then plays the GUI thread's part meanwhile.
class HeldLink : public Commrt
{
public:
    ~HeldLink() override
    {
        release();
        stop();
        wait();
    }
    void hold()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_holding = true;
    }
    // Blocks, without handling events, until the send thread has written a frame and stopped.
    QByteArray waitForHeldFrame()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                [this] { return m_held; }))
            return {};
        return m_frame;
    }
    // Lets the held send thread go on; it stops again after the next frame unless `forGood`.
    void releaseOne(bool forGood = false)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_holding = !forGood;
        m_held = false;
        m_changed.notify_all();
    }
    void release() { releaseOne(true); }

protected:
    void frameWritten(const quint8 *frame) override
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_holding)
            return;
        m_frame = QByteArray(reinterpret_cast<const char *>(frame), LinkFrame::Size);
        m_held = true;
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return !m_held; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_holding = false;
    bool m_held = false;
    QByteArray m_frame;
};

bool waitForConnection(const LinkRecorder &recorder)
{
    QElapsedTimer timer;
    timer.start();
    while (recorder.parameters == 0 && timer.elapsed() < timeoutMs)
        QTest::qWait(10);
    return recorder.parameters > 0;
}

} // namespace

class TestCommrt : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void connectSequence();
    void uploadSequence();
    void linksKeepTheirOwnRecords();
    void linkLossAndRecovery();
    void connectAfterSilenceStartsClean();
    void damagedRepliesAreDropped();
    void actionResults();
    void closeLinkReleasesThePort();
    void unplugIsALinkLoss();
    void portOpenFailures_data();
    void portOpenFailures();
    void disconnectWithoutPort();
    void refreshDevicesReportsOnlyACountChange();
    void noWriteBeforeTheRead();
    void blockSwapsAreAtomic();
    void statusesInTheOrderDecided();
    void aResultEndsOnlyItsOwnAction();

private:
    QTemporaryDir m_runtime;
};

void TestCommrt::initTestCase()
{
    // Virtual port announcements of simulators running elsewhere on this machine stay out.
    QVERIFY(m_runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
}

void TestCommrt::connectSequence()
{
    Session session({"--trace", "-"});
    auto &[sim, link, recorder] = session;
    QVERIFY(PortNaming::announcedVirtualPorts().contains(sim.portPath()));
    QVERIFY(waitForConnection(recorder));
    QTRY_VERIFY_WITH_TIMEOUT(recorder.telemetry >= 3, timeoutMs);
    QVERIFY(link.isConnected());
    QCOMPARE(recorder.statuses.first(), int(StatusConnected));
    QCOMPARE(recorder.statuses.count(StatusConnected), 1);
    // A second ReadExtParams may leave before the first reply is handled; both are answered.
    QVERIFY(recorder.parameters >= 1);
    // Connecting stops the gimbal.
    QCOMPARE(recorder.states.first(), 0);
    QCOMPARE(link.deviceType(), quint8(27));

    const QList<Traced> requests = traced(sim);
    QVERIFY(!requests.isEmpty());
    QCOMPARE(QByteArray(requests.first().frame.right(2)).toHex(), QByteArray("0831"));
    QCOMPARE(requestRuns(requests), (QList<int>{ReadParams, ReadExtParams, Telemetry}));

    // The simulator's initial blocks and live values arrived.
    QCOMPARE(link.gimbalParam().pitch_max_rate, quint8(30));
    QCOMPARE(link.gimbalParam().pitch_angle_min, qint8(-90));
    QCOMPARE(link.gimbalParam().index[0], quint8(2));
    QCOMPARE(link.extParam().data[6], quint8(0xE8));
    QCOMPARE(link.gimbalTelemetry().firmwareVersion, quint8(12));
    // Each telemetry record travels with its signal.
    const GimbalTelemetry &carried = recorder.lastTelemetry;
    QCOMPARE(carried.firmwareVersion, quint8(12));
    const float g = std::sqrt(carried.acc[0] * carried.acc[0] + carried.acc[1] * carried.acc[1] +
                              carried.acc[2] * carried.acc[2]);
    QVERIFY2(std::fabs(g - 9.81f) < 0.3f, qPrintable(QString::number(g)));
}

void TestCommrt::uploadSequence()
{
    Session session({"--trace", "-"});
    auto &[sim, link, recorder] = session;
    QVERIFY(waitForConnection(recorder));
    const ExtParam ext = link.extParam();
    const QByteArray extRead(reinterpret_cast<const char *>(ext.data), 12);

    QCOMPARE(link.setParameter(ParameterTable::field("pitch_max_rate"), 77, false),
             Commrt::WriteResult::Accepted);
    QCOMPARE(link.setParameter(ParameterTable::field("index2"), 9, true),
             Commrt::WriteResult::Accepted);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.statuses.contains(StatusParametersUploaded), timeoutMs);
    const int telemetrySoFar = recorder.telemetry;
    QTRY_VERIFY_WITH_TIMEOUT(recorder.telemetry > telemetrySoFar + 2, timeoutMs);
    // The upload is reported once, with what the controller had before.
    QCOMPARE(recorder.uploads.size(), 1);
    QVERIFY(recorder.uploads[0].confirmed);
    QCOMPARE(recorder.uploads[0].source, ParameterSource::Edit);
    QCOMPARE(recorder.uploads[0].before.pitch_max_rate, quint8(30));
    QCOMPARE(recorder.uploads[0].after.pitch_max_rate, quint8(77));
    QCOMPARE(recorder.uploads[0].after.index[2], quint8(9));

    const QList<Traced> requests = traced(sim);
    QList<Traced> uploads;
    for (const Traced &t : requests) {
        if (quint8(t.frame[12]) == WriteParams)
            uploads << t;
        else if (quint8(t.frame[12]) == WriteExtParams)
            QCOMPARE(t.frame.mid(13, 12), extRead);
    }
    QVERIFY(!uploads.isEmpty());
    for (const Traced &t : uploads) {
        QCOMPARE(quint8(t.frame[19]), quint8(77));
        QCOMPARE(quint8(t.frame[43]), quint8(9));
    }
    // One "uploading" per upload frame; "uploaded" for each acknowledged one. On a busy machine
    // a second upload frame may leave before the first acknowledgement is handled, and the
    // controller acknowledges that one too.
    QCOMPARE(recorder.statuses.count(StatusParametersUploading), uploads.size());
    const int acknowledged = recorder.statuses.count(StatusParametersUploaded);
    QVERIFY2(acknowledged >= 1 && acknowledged <= uploads.size(),
             qPrintable(QString::number(acknowledged)));
    const QList<int> runs = requestRuns(requests);
    QCOMPARE(runs.mid(runs.indexOf(WriteParams)),
             (QList<int>{WriteParams, WriteExtParams, Telemetry}));

    // The controller kept the block: a new connection reads it back.
    QCOMPARE(link.setParameter(ParameterTable::field("pitch_max_rate"), 0, false),
             Commrt::WriteResult::Accepted);
    const int readsSoFar = recorder.parameters;
    link.connectCom();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.parameters > readsSoFar, timeoutMs);
    QCOMPARE(link.gimbalParam().pitch_max_rate, quint8(77));
    QCOMPARE(link.gimbalParam().index[2], quint8(9));
}

void TestCommrt::linksKeepTheirOwnRecords()
{
    Session first(QStringList{});
    Session second({"--trace", "-", "--device-type", "28", "--firmware-version", "13"});
    QVERIFY(waitForConnection(first.recorder));
    QVERIFY(waitForConnection(second.recorder));
    QTRY_VERIFY_WITH_TIMEOUT(first.recorder.telemetry > 0 && second.recorder.telemetry > 0,
                             timeoutMs);

    const ParameterField &rate = ParameterTable::field("pitch_max_rate");
    QCOMPARE(first.link.setParameter(rate, 77, true), Commrt::WriteResult::Accepted);
    QTRY_VERIFY_WITH_TIMEOUT(first.recorder.statuses.contains(StatusParametersUploaded), timeoutMs);
    const int telemetrySoFar = second.recorder.telemetry;
    QTRY_VERIFY_WITH_TIMEOUT(second.recorder.telemetry > telemetrySoFar, timeoutMs);

    QCOMPARE(first.link.gimbalParam().pitch_max_rate, quint8(77));
    QCOMPARE(second.link.gimbalParam().pitch_max_rate, quint8(30));
    QVERIFY(second.recorder.uploads.isEmpty());
    for (const Traced &t : traced(second.sim))
        QVERIFY(quint8(t.frame[12]) != WriteParams);
    QCOMPARE(first.link.deviceType(), quint8(27));
    QCOMPARE(second.link.deviceType(), quint8(28));
    QCOMPARE(first.link.gimbalTelemetry().firmwareVersion, quint8(12));
    QCOMPARE(second.link.gimbalTelemetry().firmwareVersion, quint8(13));
    QCOMPARE(first.recorder.lastTelemetry.firmwareVersion, quint8(12));
    QCOMPARE(second.recorder.lastTelemetry.firmwareVersion, quint8(13));
}

void TestCommrt::linkLossAndRecovery()
{
    // Silent after the two parameter replies and four telemetry replies, for 70 requests.
    Session session({"--trace", "-", "--silent-after", "6", "--silent-for", "70"});
    auto &[sim, link, recorder] = session;
    QVERIFY(waitForConnection(recorder));

    QTRY_VERIFY_WITH_TIMEOUT(recorder.statuses.contains(StatusDisconnected), timeoutMs);
    QVERIFY(!link.isConnected());
    const int readsSoFar = recorder.parameters;
    QTRY_VERIFY_WITH_TIMEOUT(recorder.statuses.count(StatusConnected) == 2, timeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.parameters > readsSoFar, timeoutMs);
    const int telemetrySoFar = recorder.telemetry;
    QTRY_VERIFY_WITH_TIMEOUT(recorder.telemetry > telemetrySoFar, timeoutMs);
    QCOMPARE(recorder.statuses.count(StatusDisconnected), 1);
    QCOMPARE(recorder.statuses, (QList<int>{StatusConnected, StatusDisconnected, StatusConnected}));
    // The gimbal state is reported again after the recovery although it did not change.
    QCOMPARE(recorder.states, (QList<int>{0, 0}));

    // At least 52 requests went unanswered before the link asked for the parameters again.
    const QList<Traced> requests = traced(sim);
    const QList<Traced> replies = traced(sim, QStringLiteral("RSP"));
    QCOMPARE(requestRuns(requests), (QList<int>{ReadParams, ReadExtParams, Telemetry, ReadParams,
                                                ReadExtParams, Telemetry}));
    int unanswered = 0;
    for (const Traced &t : requests) {
        if (t.ns > replies[5].ns && quint8(t.frame[12]) == Telemetry)
            ++unanswered;
    }
    QVERIFY2(unanswered >= 52, qPrintable(QString::number(unanswered)));
}

void TestCommrt::connectAfterSilenceStartsClean()
{
    // A controller that never answers: the silence is reported, then the user disconnects.
    Session session({"--silent-after", "0"});
    Commrt &link = session.link;
    LinkRecorder &recorder = session.recorder;
    QTRY_VERIFY_WITH_TIMEOUT(recorder.statuses.contains(StatusDisconnected), timeoutMs);
    link.disconnectCom();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.statuses.count(StatusDisconnected), 2, timeoutMs);

    // The next connect, to a controller that answers, reports no loss of the last one.
    SimProcess answering;
    recorder.statuses.clear();
    link.setPortName(answering.portPath());
    link.connectCom();
    QVERIFY(waitForConnection(recorder));
    QCOMPARE(recorder.statuses, QList<int>{StatusConnected});
}

void TestCommrt::damagedRepliesAreDropped()
{
    // Silent after 60 requests, so that the exchange ends by itself (in a link loss).
    Session session({"--trace", "-", "--drop-percent", "20", "--corrupt-percent", "30", "--seed",
                     "7", "--silent-after", "60"});
    auto &[sim, link, recorder] = session;
    QVERIFY(waitForConnection(recorder));
    QTRY_VERIFY_WITH_TIMEOUT(recorder.statuses.contains(StatusDisconnected), timeoutMs);

    // Every intact telemetry reply was handled and no damaged one was; losing some replies
    // was no link loss.
    int intact = 0;
    for (const Traced &t : traced(sim, QStringLiteral("RSP")))
        intact += quint8(t.frame[12]) == Telemetry;
    QVERIFY(!traced(sim, QStringLiteral("BAD")).isEmpty());
    QCOMPARE(recorder.telemetry, intact);
    QCOMPARE(recorder.statuses, (QList<int>{StatusConnected, StatusDisconnected}));
}

void TestCommrt::actionResults()
{
    Session session({"--trace", "-", "--reject-actions", "4"});
    auto &[sim, link, recorder] = session;
    QVERIFY(waitForConnection(recorder));
    QCOMPARE(recorder.statuses, QList<int>{StatusConnected});

    // Run: the state changes and no status is shown.
    link.setAction(Run);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.states.last(), 2, timeoutMs);
    // A refused calibration: exactly one status.
    link.setAction(CalibAngles);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.statuses.contains(0x84), timeoutMs);
    // Saving takes a while; its result is shown when the controller reports it.
    link.setAction(SaveFlash);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.statuses.contains(SaveFlash), timeoutMs);
    const int telemetrySoFar = recorder.telemetry;
    QTRY_VERIFY_WITH_TIMEOUT(recorder.telemetry > telemetrySoFar + 3, timeoutMs);
    QCOMPARE(recorder.statuses, (QList<int>{StatusConnected, 0x84, SaveFlash}));

    // Each action went out until its result arrived, and never again.
    const QList<Traced> requests = traced(sim);
    QList<int> actionRuns;
    for (const Traced &t : requests) {
        const int action = quint8(t.frame[2]);
        if (actionRuns.isEmpty() || actionRuns.last() != action)
            actionRuns << action;
    }
    QCOMPARE(actionRuns.last(), 0);
    actionRuns.removeAll(0);
    QCOMPARE(actionRuns, (QList<int>{Stop, Run, CalibAngles, SaveFlash}));
}

void TestCommrt::closeLinkReleasesThePort()
{
    Session session({"--trace", "-"});
    auto &[sim, link, recorder] = session;
    QVERIFY(waitForConnection(recorder));
    const int statusesSoFar = recorder.statuses.size();

    link.closeLink();
    QVERIFY(!link.isConnected());
    // The bootloader can open the port now.
    QSerialPort port(sim.portPath());
    QVERIFY2(port.open(QIODevice::ReadWrite), qPrintable(port.errorString()));
    port.close();

    // Nothing more is sent and nothing is reported.
    const int requestsSoFar = traced(sim).size();
    QTest::qWait(300);
    QVERIFY(traced(sim).size() <= requestsSoFar + 1);
    QCOMPARE(recorder.statuses.size(), statusesSoFar);

    // Reconnecting works as at the start.
    const int readsSoFar = recorder.parameters;
    link.connectCom();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.parameters > readsSoFar, timeoutMs);
    QCOMPARE(recorder.statuses.mid(statusesSoFar), QList<int>{StatusConnected});
}

void TestCommrt::unplugIsALinkLoss()
{
    auto sim = std::make_unique<SimProcess>();
    Commrt link;
    LinkRecorder recorder(link);
    link.start();
    link.setPortName(sim->portPath());
    link.connectCom();
    QVERIFY(waitForConnection(recorder));

    sim.reset();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.statuses.contains(StatusDisconnected), timeoutMs);
    // The link let go of the vanished device (whose port would otherwise keep the GUI thread
    // busy reporting it readable).
    QTRY_VERIFY_WITH_TIMEOUT(link.findChildren<QSerialPort *>().isEmpty(), timeoutMs);
    QTest::qWait(200);
    QCOMPARE(recorder.statuses, (QList<int>{StatusConnected, StatusDisconnected}));

    // Plugged in again (a new device) and connected by the user.
    SimProcess again;
    const int readsSoFar = recorder.parameters;
    link.setPortName(again.portPath());
    link.connectCom();
    QTRY_VERIFY_WITH_TIMEOUT(recorder.parameters > readsSoFar, timeoutMs);
    QVERIFY(link.isConnected());
}

void TestCommrt::portOpenFailures_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("reported");

    QTest::newRow("missing device") << "/dev/kavrel-no-such-port" << true;
    QTest::newRow("port in use") << "in use" << true;
    QTest::newRow("not a port name") << "LPT1" << false;
}

void TestCommrt::portOpenFailures()
{
    QFETCH(QString, name);
    QFETCH(bool, reported);

    SimProcess sim;
    QSerialPort holder(sim.portPath());
    if (name == QLatin1String("in use")) {
        name = sim.portPath();
        QVERIFY(holder.open(QIODevice::ReadWrite));
    }

    Commrt link;
    LinkRecorder recorder(link);
    link.start();
    link.setPortName(name);
    link.connectCom();
    if (reported) {
        QTRY_COMPARE_WITH_TIMEOUT(recorder.failures.size(), 2, timeoutMs);
        QCOMPARE(recorder.failures[0], name);
        QVERIFY(!recorder.failures[1].isEmpty());
        // Only a device the account may not open hints at the group.
        QVERIFY(!recorder.failures[1].contains(QLatin1String("dialout")));
        // A port in use names the program that holds it: here this one.
        if (holder.isOpen())
            QCOMPARE(recorder.failures[1], QStringLiteral("%1 is in use by tst_commrt (process %2)")
                                               .arg(name)
                                               .arg(QCoreApplication::applicationPid()));
    }
    QTest::qWait(200);
    QCOMPARE(recorder.failures.size(), reported ? 2 : 0);
    QVERIFY(recorder.statuses.isEmpty());
    QVERIFY(!link.isConnected());
}

void TestCommrt::disconnectWithoutPort()
{
    Commrt link;
    LinkRecorder recorder(link);
    link.start();
    link.disconnectCom();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.statuses, QList<int>{StatusDisconnected}, timeoutMs);
}

void TestCommrt::refreshDevicesReportsOnlyACountChange()
{
    // Virtual ports of our own, announced the way the simulator does it.
    int masters[3];
    int slaves[3];
    QStringList paths;
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(openpty(&masters[i], &slaves[i], nullptr, nullptr, nullptr), 0);
        paths << QString::fromLocal8Bit(ttyname(slaves[i]));
    }
    const auto cleanup = qScopeGuard([&] {
        for (int i = 0; i < 3; ++i) {
            ::close(masters[i]);
            ::close(slaves[i]);
        }
    });

    Commrt link;
    LinkRecorder recorder(link);
    const QStringList system = link.enumeratePorts();
    const QString first = PortNaming::announceVirtualPort(paths[0]);
    link.refreshDevices();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.portLists.size(), 1, timeoutMs);
    QVERIFY(recorder.portLists[0].contains(paths[0]));
    QCOMPARE(recorder.portLists[0].size(), system.size() + 1);
    QStringList sorted = recorder.portLists[0];
    sorted.sort();
    QCOMPARE(recorder.portLists[0], sorted);

    // One port gone and another in its place: same count, nothing reported.
    PortNaming::withdrawVirtualPort(first);
    const QString second = PortNaming::announceVirtualPort(paths[1]);
    link.refreshDevices();
    QTest::qWait(200);
    QCOMPARE(recorder.portLists.size(), 1);

    PortNaming::announceVirtualPort(paths[2]);
    link.refreshDevices();
    QTRY_COMPARE_WITH_TIMEOUT(recorder.portLists.size(), 2, timeoutMs);
    QVERIFY(recorder.portLists[1].contains(paths[1]));
    QVERIFY(recorder.portLists[1].contains(paths[2]));
    QVERIFY(!recorder.portLists[1].contains(paths[0]));
}

void TestCommrt::noWriteBeforeTheRead()
{
    Commrt idle;
    QCOMPARE(idle.requestParameterWrite(), Commrt::WriteResult::NotConnected);

    // The controller stays silent for the first ten requests after the port opens.
    Session session({"--trace", "-", "--silent-after", "0", "--silent-for", "10"});
    // Named references, not a structured binding: the lambdas below capture them.
    SimProcess &sim = session.sim;
    Commrt &link = session.link;
    LinkRecorder &recorder = session.recorder;
    const ParameterField &torque = ParameterTable::field("motor_torque_tilt");
    GimbalParam chosen = {};
    chosen.motor_torque_tilt = 5;
    const auto tryWrites = [&] {
        QCOMPARE(link.setParameter(torque, 5, true), Commrt::WriteResult::NotRead);
        QCOMPARE(link.setParameter(torque, 6, false), Commrt::WriteResult::NotRead);
        QCOMPARE(link.setParameters(chosen), Commrt::WriteResult::NotRead);
        QCOMPARE(link.requestParameterWrite(), Commrt::WriteResult::NotRead);
    };
    tryWrites();
    QTRY_VERIFY_WITH_TIMEOUT(traced(sim).size() >= 5, timeoutMs);
    if (recorder.parameters == 0)
        tryWrites();
    QVERIFY(waitForConnection(recorder));
    QCOMPARE(link.gimbalParam().motor_torque_tilt, quint8(60)); // the controller's, not ours

    // Once read, the same write goes out, after both replies.
    QCOMPARE(link.setParameter(torque, 7, true), Commrt::WriteResult::Accepted);
    QTRY_VERIFY_WITH_TIMEOUT(recorder.statuses.contains(StatusParametersUploaded), timeoutMs);
    qint64 extRead = -1;
    for (const Traced &t : traced(sim, QStringLiteral("RSP"))) {
        if (quint8(t.frame[12]) == ReadExtParams && extRead < 0)
            extRead = t.ns;
    }
    QVERIFY(extRead > 0);
    for (const Traced &t : traced(sim)) {
        if (quint8(t.frame[12]) == WriteParams) {
            QVERIFY(t.ns > extRead);
            QCOMPARE(quint8(t.frame[31]), quint8(7));
        }
    }
}

void TestCommrt::blockSwapsAreAtomic()
{
    Session session({"--trace", "-"});
    // Named references, not a structured binding: the lambdas below capture them.
    SimProcess &sim = session.sim;
    Commrt &link = session.link;
    LinkRecorder &recorder = session.recorder;
    QVERIFY(waitForConnection(recorder));

    // Two blocks that differ in every field the frame carries.
    GimbalParam a = {};
    GimbalParam b = {};
    for (const ParameterField &field : ParameterTable::fields()) {
        field.store(a, field.minimum);
        field.store(b, field.maximum);
    }
    quint8 frameA[LinkFrame::Size] = {};
    quint8 frameB[LinkFrame::Size] = {};
    RecordCodec::putParams(frameA, a);
    RecordCodec::putParams(frameB, b);
    const QByteArray wireA = QByteArray(reinterpret_cast<const char *>(frameA), 44).mid(13);
    const QByteArray wireB = QByteArray(reinterpret_cast<const char *>(frameB), 44).mid(13);

    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int i = 0; !done; ++i) {
            link.setParameters(i % 2 ? a : b);
            std::this_thread::sleep_for(std::chrono::microseconds(300));
        }
    });
    const auto uploads = [&] {
        QList<QByteArray> frames;
        for (const Traced &t : traced(sim)) {
            if (quint8(t.frame[12]) == WriteParams)
                frames << t.frame.left(44).mid(13);
        }
        return frames;
    };
    QTRY_VERIFY_WITH_TIMEOUT(uploads().size() >= 20, timeoutMs);
    done = true;
    writer.join();

    for (const QByteArray &wire : uploads())
        QVERIFY2(wire == wireA || wire == wireB, wire.toHex().constData());
}

void TestCommrt::statusesInTheOrderDecided()
{
    BasicSession<HeldLink> session({});
    auto &[sim, link, recorder] = session;
    QVERIFY(waitForConnection(recorder));

    // The upload frame leaves and the send thread stops before it has handed over "uploading";
    // meanwhile the controller's acknowledgement arrives and is handled.
    link.hold();
    QVERIFY(!link.waitForHeldFrame().isEmpty());
    QCOMPARE(link.requestParameterWrite(), Commrt::WriteResult::Accepted);
    link.releaseOne();
    const QByteArray upload = link.waitForHeldFrame();
    QCOMPARE(upload.size(), int(LinkFrame::Size));
    QCOMPARE(quint8(upload[12]), quint8(WriteParams));
    QTRY_VERIFY_WITH_TIMEOUT(recorder.statuses.contains(StatusParametersUploaded), timeoutMs);
    link.release();

    const int uploading = recorder.statuses.indexOf(StatusParametersUploading);
    QVERIFY(uploading >= 0);
    QVERIFY(uploading < recorder.statuses.indexOf(StatusParametersUploaded));
    QCOMPARE(recorder.statuses.last(), int(StatusParametersUploaded));
}

void TestCommrt::aResultEndsOnlyItsOwnAction()
{
    BasicSession<HeldLink> session({});
    auto &[sim, link, recorder] = session;
    QVERIFY(waitForConnection(recorder));
    QTRY_VERIFY_WITH_TIMEOUT(!recorder.states.isEmpty() && recorder.states.last() == 0, timeoutMs);

    // Run leaves; before its result is handled the user asks to save to flash.
    link.hold();
    QVERIFY(!link.waitForHeldFrame().isEmpty());
    link.setAction(Run);
    link.releaseOne();
    const QByteArray run = link.waitForHeldFrame();
    QCOMPARE(run.size(), int(LinkFrame::Size));
    QCOMPARE(quint8(run[2]), quint8(Run));
    link.setAction(SaveFlash);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.states.last(), 2, timeoutMs); // Run's result is in
    link.release();

    QTRY_VERIFY_WITH_TIMEOUT(recorder.statuses.contains(SaveFlash), timeoutMs);
}

QTEST_GUILESS_MAIN(TestCommrt)
#include "tst_commrt.moc"
