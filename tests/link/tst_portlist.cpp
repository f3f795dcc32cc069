/*
 * Tests the serial port list and its helpers: how a port entry is labelled from its description,
 * maker and USB ids, and when two entries count as the same device. It also checks that a
 * pseudo-terminal announced through PortNaming appears in PortList::available as a simulated
 * controller, and that LowLatencyMode leaves a port without that mode working. The last two tests
 * use real pseudo-terminals from openpty and close both ends when done.
 */
#include "lowlatencymode.h"
#include "portlist.h"
#include "portnaming.h"

#include <QSerialPort>
#include <QTemporaryDir>
#include <QTest>

#include <pty.h>
#include <unistd.h>

class TestPortList : public QObject
{
    Q_OBJECT
private slots:
    void label_data();
    void label();
    void sameDevice_data();
    void sameDevice();
    void announcedPortIsASimulatedController();
    void lowLatencyWhereTheDriverHasIt();
};

void TestPortList::label_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("manufacturer");
    QTest::addColumn<int>("vendor");
    QTest::addColumn<int>("product");
    QTest::addColumn<QString>("label");
    // A label is the name, then the description or, failing that, the manufacturer, then vendor
    // and product as four uppercase hex digits in parentheses. With neither text nor ids, it is
    // just the name.
    QTest::newRow("usb adapter") << "CP2102 USB to UART Bridge Controller"
                                 << "Silicon Labs" << 0x10C4 << 0xEA60
                                 << "ttyUSB0 — CP2102 USB to UART Bridge Controller (10C4:EA60)";
    QTest::newRow("maker only") << ""
                                << "FTDI" << 0x0403 << 0x6001 << "ttyUSB0 — FTDI (0403:6001)";
    QTest::newRow("nothing known") << ""
                                   << "" << 0 << 0 << "ttyUSB0";
}

void TestPortList::label()
{
    QFETCH(QString, description);
    QFETCH(QString, manufacturer);
    QFETCH(int, vendor);
    QFETCH(int, product);
    QFETCH(QString, label);
    PortEntry entry;
    entry.name = QStringLiteral("ttyUSB0");
    entry.description = description;
    entry.manufacturer = manufacturer;
    entry.vendorId = quint16(vendor);
    entry.productId = quint16(product);
    QCOMPARE(entry.label(), label);
}

void TestPortList::sameDevice_data()
{
    QTest::addColumn<QString>("otherName");
    QTest::addColumn<QString>("otherSerial");
    QTest::addColumn<bool>("same");
    // Entries with the same name match even when the serial differs. A renamed port, with vendor
    // and product copied from first, matches only if its serial agrees.
    QTest::newRow("same name") << "ttyUSB0"
                               << "" << true;
    QTest::newRow("renamed, same serial") << "ttyUSB1"
                                          << "A1B2" << true;
    QTest::newRow("renamed, other serial") << "ttyUSB1"
                                           << "FFFF" << false;
}

void TestPortList::sameDevice()
{
    QFETCH(QString, otherName);
    QFETCH(QString, otherSerial);
    QFETCH(bool, same);
    PortEntry first;
    first.name = QStringLiteral("ttyUSB0");
    first.vendorId = 0x10C4;
    first.productId = 0xEA60;
    first.serialNumber = QStringLiteral("A1B2");
    PortEntry other = first;
    other.name = otherName;
    other.serialNumber = otherSerial;
    QCOMPARE(first.sameDevice(other), same);
}

void TestPortList::announcedPortIsASimulatedController()
{
    QTemporaryDir runtime;
    QVERIFY(runtime.isValid());
    // XDG_RUNTIME_DIR points at a folder only the owner can enter, so the announcement goes there
    // instead of into the user's real runtime folder.
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    int master = -1, slave = -1;
    QCOMPARE(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    const QString path = QString::fromLocal8Bit(ttyname(slave));
    // The returned announcement is what withdrawVirtualPort takes back later. An empty one means
    // announcing failed.
    const QString announcement = PortNaming::announceVirtualPort(path);
    QVERIFY(!announcement.isEmpty());

    const QList<PortEntry> ports = PortList::available();
    const auto it = std::find_if(ports.begin(), ports.end(),
                                 [&](const PortEntry &p) { return p.name == path; });
    QVERIFY(it != ports.end());
    // This port is named by its full path, and an announced port gets the fixed
    // simulated-controller label instead of USB details.
    QCOMPARE(it->label(), path + QStringLiteral(" — Simulated controller"));
    PortNaming::withdrawVirtualPort(announcement);
    ::close(master);
    ::close(slave);
}

void TestPortList::lowLatencyWhereTheDriverHasIt()
{
    // A pseudo-terminal has no such mode: the port works on as it was.
    int master = -1, slave = -1;
    QCOMPARE(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
    QSerialPort port(QString::fromLocal8Bit(ttyname(slave)));
    QVERIFY(port.open(QIODevice::ReadWrite));
    {
        // The mode lives only in this scope, so its destructor runs before the write below. The
        // four bytes then read from the master end show the port still works.
        const LowLatencyMode mode(port);
        QVERIFY(!mode.isActive());
    }
    QCOMPARE(port.write("ping", 4), qint64(4));
    QVERIFY(port.waitForBytesWritten(5000));
    char buffer[4];
    QCOMPARE(::read(master, buffer, 4), ssize_t(4));
    port.close();
    ::close(master);
    ::close(slave);
}

QTEST_GUILESS_MAIN(TestPortList)
#include "tst_portlist.moc"
