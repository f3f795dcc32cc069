/*
 * Starts the simulator with a fixed seed and connects Commrt to the device path it prints.
 * Collects 60 telemetry samples into a SampleRing, using the sample count as the time. Checks that
 * the acceleration magnitude averages about 9.81 and that its standard deviation lies within each
 * row's bounds.
 */
#include "commrt.h"
#include "samplering.h"
#include "simprocess.h"
#include "telemetryfields.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

using namespace TelemetryFields;

// The simulator's sensors: gravity with a little noise at rest, and a vibration that the noise
// figures of the acceleration magnitude show.
class TestSimNoise : public QObject
{
    Q_OBJECT

private slots:
    void accelerationNoise_data();
    void accelerationNoise();
};

void TestSimNoise::accelerationNoise_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<double>("lowest");
    QTest::addColumn<double>("highest");

    // The quiet row expects only the small rest noise. The vibration arguments raise the deviation
    // to between 0.4 and 3.0.
    QTest::newRow("quiet") << QStringList{"--seed", "7"} << 0.005 << 0.1;
    QTest::newRow("vibration")
        << QStringList{"--seed", "7", "--vibration", "7.3", "--vibration-amplitude", "2"} << 0.4
        << 3.0;
}

void TestSimNoise::accelerationNoise()
{
    QFETCH(QStringList, arguments);
    QFETCH(double, lowest);
    QFETCH(double, highest);

    SimProcess sim(arguments);
    QVERIFY(!sim.portPath().isEmpty());
    Commrt link;
    link.start();
    const int wanted = 60;
    // The capacity equals the number wanted, so the ring holds every sample taken.
    SampleRing ring(Count, wanted);
    int received = 0;
    connect(&link, &Commrt::telemetryChanged, this, [&](const GimbalTelemetry &telemetry) {
        double row[Count];
        values(telemetry, row);
        // Each sample's time is its index, so statistics from time 0 cover all samples in the
        // ring.
        ring.append(received++, row);
    });
    link.setPortName(sim.portPath());
    link.connectCom();
    QTRY_VERIFY_WITH_TIMEOUT(received >= wanted, 60000);
    // Stopping the link before the statistics keeps further samples from changing the ring.
    link.stop();

    const SampleRing::Statistics magnitude = ring.statistics(AccNorm, 0);
    QVERIFY2(std::abs(magnitude.mean - 9.81) < 0.3, qPrintable(QString::number(magnitude.mean)));
    QVERIFY2(magnitude.deviation > lowest && magnitude.deviation < highest,
             qPrintable(QString::number(magnitude.deviation)));
}

QTEST_GUILESS_MAIN(TestSimNoise)
#include "tst_simnoise.moc"
