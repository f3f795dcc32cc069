/*
 * Checks that the reconnector restores a link after the simulated port vanishes and returns under
 * the same name. It also checks that the link stays down when the user disconnected during the
 * gap, and that the port watcher lists and then unlists a simulator's port. Rig wires a Commrt, a
 * Reconnector and a PortWatcher on its own thread, and records the status codes, parameter reads
 * and latest port list that the tests poll. Every wait goes through signal spies or QTRY macros.
 * These run the event loop, so the watcher's queued port lists reach the test thread.
 */
#include "commrt.h"
#include "portwatcher.h"
#include "reconnector.h"
#include "simprocess.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// Limit for each single wait, not for a whole test.
constexpr int timeoutMs = 20000;

// The link, the port watcher on its own thread and the reconnector, wired as the window wires
// them, against one simulator.
struct Rig
{
    // Members are built in declaration order, so the simulator and the link exist before the
    // reconnector is handed the link's address.
    explicit Rig(const QStringList &simArguments) : sim(simArguments), reconnector(&link)
    {
        // The watcher gets no parent because only parentless objects can be moved to another
        // thread; deleteLater on the thread's finished signal is what frees it.
        watcher = new PortWatcher(100);
        watcher->moveToThread(&watcherThread);
        QObject::connect(&watcherThread, &QThread::started, watcher, &PortWatcher::start);
        QObject::connect(&watcherThread, &QThread::finished, watcher, &QObject::deleteLater);
        QObject::connect(watcher, &PortWatcher::portsChanged, &reconnector,
                         &Reconnector::portsChanged);
        QObject::connect(watcher, &PortWatcher::portsChanged, &reconnector,
                         [this](const QList<PortEntry> &ports) { lastPorts = ports; });
        QObject::connect(&link, &Commrt::statusChangedText, &reconnector,
                         [this](quint16 code) { statuses << code; });
        QObject::connect(&link, &Commrt::parametersChanged, &reconnector, [this] { ++reads; });
        // The watcher thread and the link start before the port is named and opened, and the
        // reconnector hears of the user's connect only after the link has been asked to connect.
        watcherThread.start();
        link.start();
        link.setPortName(sim.portPath());
        link.connectCom();
        reconnector.userConnected();
    }
    ~Rig()
    {
        watcherThread.quit();
        watcherThread.wait();
    }
    bool listed() const
    {
        for (const PortEntry &port : lastPorts) {
            if (port.name == sim.portPath())
                return true;
        }
        return false;
    }
    // Counts parameter uploads in the simulator's trace: each three-field REQ line carries its
    // frame as hex, and byte 12 is compared with WriteParams.
    int writes()
    {
        int count = 0;
        for (const QString &line : sim.lines()) {
            const QStringList parts = line.split(QLatin1Char(' '));
            if (parts.size() == 3 && parts[0] == QLatin1String("REQ") &&
                QByteArray::fromHex(parts[2].toLatin1()).at(12) == char(WriteParams))
                ++count;
        }
        return count;
    }

    SimProcess sim;
    Commrt link;
    Reconnector reconnector;
    QThread watcherThread;
    PortWatcher *watcher;
    QList<PortEntry> lastPorts;
    QList<int> statuses;
    int reads = 0;
};

} // namespace

class TestReconnector : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void replugReconnectsAndReadsFirst();
    void disconnectDuringTheGapStaysDisconnected();
    void newSimulatorIsListed();

private:
    QTemporaryDir m_runtime;
};

void TestReconnector::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
}

void TestReconnector::replugReconnectsAndReadsFirst()
{
    // The trace goes to standard output so writes() can count uploads; the replug options make the
    // simulator drop its port and bring it back.
    Rig rig({"--trace", "-", "--replug-after", "2", "--replug-gap", "1"});
    QSignalSpy reconnecting(&rig.reconnector, &Reconnector::reconnecting);
    QSignalSpy reconnected(&rig.reconnector, &Reconnector::reconnected);
    QTRY_VERIFY_WITH_TIMEOUT(rig.reads >= 1, timeoutMs);

    // Unplugged: the link is lost at once and nothing may be written until it is read again.
    QVERIFY(reconnecting.wait(timeoutMs));
    QCOMPARE(reconnecting.at(0).at(0).toString(), rig.sim.portPath());
    QCOMPARE(rig.statuses.last(), int(StatusDisconnected));
    const int readsBefore = rig.reads;
    QVERIFY(rig.link.requestParameterWrite() != Commrt::WriteResult::Accepted);

    // Back under the same name: connected again, and the parameters read afresh.
    QTRY_VERIFY_WITH_TIMEOUT(!reconnected.isEmpty(), timeoutMs);
    QCOMPARE(reconnected.at(0).at(0).toString(), rig.sim.portPath());
    QTRY_VERIFY_WITH_TIMEOUT(rig.reads > readsBefore, timeoutMs);
    QVERIFY(rig.link.isConnected());
    QCOMPARE(rig.statuses.last(), int(StatusConnected));
    // Counted over the whole run: coming back reads the parameters but never writes them.
    QCOMPARE(rig.writes(), 0);
}

void TestReconnector::disconnectDuringTheGapStaysDisconnected()
{
    Rig rig({"--replug-after", "1", "--replug-gap", "1"});
    QSignalSpy reconnecting(&rig.reconnector, &Reconnector::reconnecting);
    QSignalSpy reconnected(&rig.reconnector, &Reconnector::reconnected);
    QTRY_VERIFY_WITH_TIMEOUT(rig.reads >= 1, timeoutMs);
    QVERIFY(reconnecting.wait(timeoutMs));

    rig.reconnector.userDisconnected();
    rig.link.disconnectCom();
    const int readsBefore = rig.reads;
    // The port comes back (and goes and comes again): the link stays as the user left it.
    QTRY_VERIFY_WITH_TIMEOUT(!rig.listed(), timeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(rig.listed(), timeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(!rig.listed(), timeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(rig.listed(), timeoutMs);
    QVERIFY(reconnected.isEmpty());
    QVERIFY(!rig.link.isConnected());
    QCOMPARE(rig.reads, readsBefore);
}

void TestReconnector::newSimulatorIsListed()
{
    QThread thread;
    auto *watcher = new PortWatcher(100);
    watcher->moveToThread(&thread);
    connect(&thread, &QThread::started, watcher, &PortWatcher::start);
    connect(&thread, &QThread::finished, watcher, &QObject::deleteLater);
    QList<PortEntry> ports;
    connect(watcher, &PortWatcher::portsChanged, this,
            [&ports](const QList<PortEntry> &list) { ports = list; });
    thread.start();
    const auto listed = [&ports](const QString &name) {
        return std::any_of(ports.cbegin(), ports.cend(),
                           [&](const PortEntry &port) { return port.name == name; });
    };
    QString path;
    {
        // The simulator lives only in this block; leaving it ends the process, and its port must
        // then drop out of the list, while path outlives it for that check.
        SimProcess sim;
        path = sim.portPath();
        QTRY_VERIFY_WITH_TIMEOUT(listed(path), timeoutMs);
    }
    QTRY_VERIFY_WITH_TIMEOUT(!listed(path), timeoutMs);
    // The thread is stopped before it and ports go out of scope, and finished then deletes the
    // watcher.
    thread.quit();
    thread.wait();
}

QTEST_GUILESS_MAIN(TestReconnector)
#include "tst_reconnector.moc"
