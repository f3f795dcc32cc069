#include "commrt.h"
#include "connectionkeeper.h"
#include "simprocess.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int timeoutMs = 20000;
// Ports come and go within a second; the list is read without news only every 10 s, so a
// change seen within this bound was reported by the system's news of it. The bound leaves room
// for a sanitizer build on a loaded machine, where one news-driven read took 6.8 s.
constexpr int listedWithinMs = 9000;

bool listed(const QList<PortEntry> &ports, const QString &name)
{
    return std::any_of(ports.cbegin(), ports.cend(),
                       [&name](const PortEntry &port) { return port.name == name; });
}

// The link and its keeper, wired as the window wires them, against one simulator.
struct Rig
{
    explicit Rig(const QStringList &simArguments) : sim(simArguments), keeper(&link)
    {
        QObject::connect(&keeper, &ConnectionKeeper::portsChanged, &keeper,
                         [this](const QList<PortEntry> &ports) { lastPorts = ports; });
        QObject::connect(&link, &Commrt::statusChangedText, &keeper,
                         [this](quint16 code) { statuses << code; });
        QObject::connect(&link, &Commrt::parametersChanged, &keeper, [this] { ++reads; });
        link.start();
        link.setPortName(sim.portPath());
    }
    bool isListed() const { return listed(lastPorts, sim.portPath()); }
    // The user's Connect, and the parameters read.
    bool connectAndRead()
    {
        keeper.userConnect();
        return QTest::qWaitFor([this] { return reads >= 1; }, timeoutMs);
    }
    // Requests the simulator received, and those that wrote parameters.
    int requests(bool writesOnly = false)
    {
        int count = 0;
        for (const QString &line : sim.lines()) {
            const QStringList parts = line.split(QLatin1Char(' '));
            if (parts.size() == 3 && parts[0] == QLatin1String("REQ") &&
                (!writesOnly ||
                 QByteArray::fromHex(parts[2].toLatin1()).at(12) == char(WriteParams)))
                ++count;
        }
        return count;
    }
    // Waits for the port to go and come back.
    bool replugged()
    {
        return QTest::qWaitFor([this] { return !isListed(); }, timeoutMs) &&
               QTest::qWaitFor([this] { return isListed(); }, timeoutMs);
    }

    SimProcess sim;
    Commrt link;
    ConnectionKeeper keeper;
    QList<PortEntry> lastPorts;
    QList<int> statuses;
    int reads = 0;
};

} // namespace

class TestConnectionKeeper : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void portListFollowsSimulators_data();
    void portListFollowsSimulators();
    void replugReconnectsAndReadsFirst();
    void disconnectDuringTheGapStaysDisconnected();
    void failedConnectEndsTheWish();
    void upgradeOwnsThePortUntilItGivesItBack();

private:
    QTemporaryDir m_runtime;
};

void TestConnectionKeeper::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    QFile::setPermissions(m_runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
}

void TestConnectionKeeper::portListFollowsSimulators_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("crash");
    QTest::newRow("ends") << QStringList() << false;
    QTest::newRow("killed") << QStringList() << true;
    QTest::newRow("killed, stable name")
        << QStringList{"--link", m_runtime.filePath("gimbal-stable")} << true;
}

void TestConnectionKeeper::portListFollowsSimulators()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, crash);
    Commrt link;
    ConnectionKeeper keeper(&link);
    QList<PortEntry> ports;
    connect(&keeper, &ConnectionKeeper::portsChanged, this,
            [&ports](const QList<PortEntry> &list) { ports = list; });
    QSignalSpy lists(&keeper, &ConnectionKeeper::portsChanged);
    QVERIFY(lists.wait(timeoutMs));

    SimProcess sim(arguments);
    const QString path = sim.portPath();
    QVERIFY(!path.isEmpty());
    QTRY_VERIFY_WITH_TIMEOUT(listed(ports, path), listedWithinMs);
    if (crash)
        sim.crash();
    else
        sim.stop();
    QTRY_VERIFY_WITH_TIMEOUT(!listed(ports, path), listedWithinMs);

    // Asked, the keeper reads the list at once, changed or not.
    lists.clear();
    keeper.refreshPorts();
    QVERIFY(lists.wait(timeoutMs));
}

void TestConnectionKeeper::replugReconnectsAndReadsFirst()
{
    Rig rig({"--trace", "-", "--replug-after", "2", "--replug-gap", "1"});
    QSignalSpy reconnecting(&rig.keeper, &ConnectionKeeper::reconnecting);
    QSignalSpy connecting(&rig.keeper, &ConnectionKeeper::connecting);
    QVERIFY(rig.connectAndRead());
    QCOMPARE(connecting.count(), 1);

    // Unplugged: the link is lost at once and nothing may be written until it is read again.
    QVERIFY(reconnecting.wait(timeoutMs));
    QCOMPARE(reconnecting.at(0).at(0).toString(), rig.sim.portPath());
    QCOMPARE(rig.keeper.state(), ConnectionKeeper::State::Waiting);
    QVERIFY(rig.keeper.wantsConnection());
    QCOMPARE(rig.statuses.last(), int(StatusDisconnected));
    const int readsBefore = rig.reads;
    QVERIFY(rig.link.requestParameterWrite() != Commrt::WriteResult::Accepted);

    // Back under the same name: connected again, and the parameters read afresh.
    QTRY_COMPARE_WITH_TIMEOUT(connecting.count(), 2, timeoutMs);
    QCOMPARE(connecting.at(1).at(0).toString(), rig.sim.portPath());
    QTRY_VERIFY_WITH_TIMEOUT(rig.reads > readsBefore, timeoutMs);
    QCOMPARE(rig.keeper.state(), ConnectionKeeper::State::Connected);
    QVERIFY(rig.link.isConnected());
    QCOMPARE(rig.statuses.last(), int(StatusConnected));
    QCOMPARE(rig.requests(true), 0);
}

void TestConnectionKeeper::disconnectDuringTheGapStaysDisconnected()
{
    Rig rig({"--trace", "-", "--replug-after", "1", "--replug-gap", "1"});
    QSignalSpy reconnecting(&rig.keeper, &ConnectionKeeper::reconnecting);
    QSignalSpy connecting(&rig.keeper, &ConnectionKeeper::connecting);
    QVERIFY(rig.connectAndRead());
    QVERIFY(reconnecting.wait(timeoutMs));

    rig.keeper.userDisconnect();
    QCOMPARE(rig.keeper.state(), ConnectionKeeper::State::Disconnected);
    const int requestsBefore = rig.requests();
    // The port comes back (and goes and comes again): the link stays as the user left it.
    QVERIFY(rig.replugged());
    QVERIFY(rig.replugged());
    QCOMPARE(connecting.count(), 1);
    QVERIFY(!rig.link.isConnected());
    QCOMPARE(rig.requests(), requestsBefore);
}

void TestConnectionKeeper::failedConnectEndsTheWish()
{
    QTemporaryDir dir;
    Commrt link;
    ConnectionKeeper keeper(&link);
    QSignalSpy failed(&keeper, &ConnectionKeeper::connectFailed);
    QSignalSpy states(&keeper, &ConnectionKeeper::stateChanged);
    const QString missing = dir.filePath("ttyGone0");
    link.setPortName(missing);

    keeper.userConnect();
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), missing);
    QVERIFY(!failed.at(0).at(1).toString().isEmpty());
    QCOMPARE(keeper.state(), ConnectionKeeper::State::Disconnected);
    QVERIFY(!keeper.wantsConnection());
    QCOMPARE(states.last().at(0).value<ConnectionKeeper::State>(),
             ConnectionKeeper::State::Disconnected);
}

void TestConnectionKeeper::upgradeOwnsThePortUntilItGivesItBack()
{
    Rig rig({"--trace", "-", "--replug-after", "3", "--replug-gap", "1"});
    QSignalSpy connecting(&rig.keeper, &ConnectionKeeper::connecting);
    QVERIFY(rig.connectAndRead());
    QTRY_VERIFY_WITH_TIMEOUT(rig.isListed(), timeoutMs);

    rig.keeper.takePort();
    QCOMPARE(rig.keeper.state(), ConnectionKeeper::State::HandedOver);
    QVERIFY(!rig.keeper.wantsConnection());
    // Neither the user's Connect nor the port's return opens it while the upgrade owns it.
    rig.keeper.userConnect();
    rig.keeper.userDisconnect();
    QCOMPARE(rig.keeper.state(), ConnectionKeeper::State::HandedOver);
    QVERIFY(rig.replugged());
    const int requestsBefore = rig.requests();
    QVERIFY(rig.replugged());
    QCOMPARE(rig.requests(), requestsBefore);
    QCOMPARE(connecting.count(), 1);

    // Given back after a good run: connected again, read before anything else.
    const int readsBefore = rig.reads;
    rig.keeper.givePortBack(true);
    QVERIFY(rig.keeper.wantsConnection());
    QTRY_VERIFY_WITH_TIMEOUT(rig.reads > readsBefore, timeoutMs);
    QCOMPARE(rig.keeper.state(), ConnectionKeeper::State::Connected);
    QCOMPARE(rig.requests(true), 0);

    // Given back after a failed run: the link stays disconnected.
    rig.keeper.takePort();
    rig.keeper.givePortBack(false);
    QCOMPARE(rig.keeper.state(), ConnectionKeeper::State::Disconnected);
    // Only a port that was taken is given back.
    rig.keeper.givePortBack(true);
    QCOMPARE(rig.keeper.state(), ConnectionKeeper::State::Disconnected);
}

QTEST_GUILESS_MAIN(TestConnectionKeeper)
#include "tst_connectionkeeper.moc"
