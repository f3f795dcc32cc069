/*
 * Tests SampleRing statistics and ordering, and TelemetryRecorder's CSV output and its failures.
 * record(n) builds a telemetry value whose tilt, RC tilt and first gyro axis vary with n. lines()
 * reads a file back as rows. FileSizeLimit lowers the process file size limit for its lifetime,
 * which lets a test fail writes without a full disk.
 */
#include "samplering.h"
#include "smalldisk.h"
#include "telemetryfields.h"
#include "telemetryrecorder.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <optional>
#include <sys/resource.h>

using Entries = QList<QPointF>; // x: time in ms, y: value or NaN for a gap

namespace {

GimbalTelemetry record(int n)
{
    GimbalTelemetry t = {};
    t.gimbalState = GimbalState::Run;
    t.pitch = -12.34f + n;
    t.roll = 0.25f;
    t.heading = 179.99f;
    t.rcTilt = qint8(-100 + n);
    t.rcMode = 0;
    t.rcPan = 100;
    t.acc[0] = 0.01f;
    t.acc[1] = -0.5f;
    t.acc[2] = 9.81f;
    t.gyro[0] = 0.1f * n;
    t.gyro[1] = -250.0f;
    t.gyro[2] = 3.0f;
    return t;
}

// Returns nothing when the file cannot be opened, and a single marker row when the last byte is
// not a newline so that count checks fail. The empty piece after the final newline is dropped:
// "a\nb\n" gives a and b.
QList<QByteArray> lines(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray all = file.readAll();
    if (!all.isEmpty() && !all.endsWith('\n'))
        return {"unterminated last row"};
    QList<QByteArray> result = all.split('\n');
    result.removeLast();
    return result;
}

// A file size limit fails writes for root as well; the signal it raises is ignored so that the
// write returns an error instead.
class FileSizeLimit
{
public:
    // The old limit and SIGXFSZ handler are saved first. ok() is true only when the new soft limit
    // was accepted.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        m_ok = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // Restores the limit and the signal handler for the tests that follow.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    bool ok() const { return m_ok; }

private:
    rlimit m_saved = {};
    void (*m_handler)(int) = nullptr;
    bool m_ok = false;
};

} // namespace

class TestTelemetry : public QObject
{
    Q_OBJECT

private slots:
    void statistics_data();
    void statistics();
    void ringKeepsNewestInOrder();
    void recordsHeaderAndRows();
    void unwritableFile_data();
    void unwritableFile();
    void fullDiskKeepsCompleteRows_data();
    void fullDiskKeepsCompleteRows();
    void removedFileStops();

private:
    QTemporaryDir dir;
};

void TestTelemetry::statistics_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<qint64>("fromMs");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("mean");
    QTest::addColumn<double>("deviation");

    // A NaN entry is fed to appendGap instead of append.
    const double gap = qQNaN();
    QTest::newRow("empty") << 10 << Entries{} << qint64(0) << 0 << 0.0 << 0.0;
    QTest::newRow("one sample") << 10 << Entries{{5, 3.5}} << qint64(0) << 1 << 3.5 << 0.0;
    // For 2,4,4,4,5,5,7,9 the mean is 5 and the squared deviations sum to 32; the deviation
    // divides by n - 1, giving sqrt(32 / 7).
    QTest::newRow("textbook") << 10 << Entries{{0, 2}, {1, 4}, {2, 4}, {3, 4},
                                               {4, 5}, {5, 5}, {6, 7}, {7, 9}}
                              << qint64(0) << 8 << 5.0 << std::sqrt(32.0 / 7);
    // Only samples at or after 20 count: 1 and 3, with mean 2 and deviation sqrt((1 + 1) / 1).
    QTest::newRow("window leaves older out")
        << 10 << Entries{{0, 100}, {10, -100}, {20, 1}, {30, 3}} << qint64(20) << 2 << 2.0
        << std::sqrt(2.0);
    // A start of 5 takes the first sample at or after it, at 10.
    QTest::newRow("window start between samples")
        << 10 << Entries{{0, 100}, {10, 1}, {20, 3}} << qint64(5) << 2 << 2.0 << std::sqrt(2.0);
    QTest::newRow("window past the newest")
        << 10 << Entries{{0, 1}, {10, 2}} << qint64(11) << 0 << 0.0 << 0.0;
    QTest::newRow("gaps carry no values")
        << 10 << Entries{{0, 1}, {5, gap}, {10, 3}, {12, gap}, {15, gap}} << qint64(0) << 2 << 2.0
        << std::sqrt(2.0);
    // With capacity 4, the six entries push out both 50s, leaving 1 to 4: mean 2.5, squared
    // deviations 2.25 + 0.25 + 0.25 + 2.25 = 5, giving sqrt(5 / 3).
    QTest::newRow("overwritten oldest")
        << 4 << Entries{{0, 50}, {1, 50}, {2, 1}, {3, 2}, {4, 3}, {5, 4}} << qint64(0) << 4 << 2.5
        << std::sqrt(5.0 / 3);
    // Noise of a hundredth on gravity: a one-pass sum of squares would lose it.
    QTest::newRow("small noise on a large value")
        << 10 << Entries{{0, 1e7 + 9.80}, {1, 1e7 + 9.82}, {2, 1e7 + 9.80}, {3, 1e7 + 9.82}}
        << qint64(0) << 4 << 1e7 + 9.81 << std::sqrt(4 * 0.0001 / 3);
}

// Channel 1 holds negated values, so its mean must flip sign and its deviation stay the same. The
// tolerance is relative once the deviation exceeds 1.
void TestTelemetry::statistics()
{
    QFETCH(int, capacity);
    QFETCH(Entries, entries);
    QFETCH(qint64, fromMs);
    QFETCH(int, count);
    QFETCH(double, mean);
    QFETCH(double, deviation);

    // Channel 1 carries the negated values: the channels must not mix.
    SampleRing ring(2, capacity);
    for (const QPointF &e : std::as_const(entries)) {
        if (qIsNaN(e.y())) {
            ring.appendGap(qint64(e.x()));
        } else {
            const double values[2] = {e.y(), -e.y()};
            ring.append(qint64(e.x()), values);
        }
    }
    const SampleRing::Statistics first = ring.statistics(0, fromMs);
    const SampleRing::Statistics second = ring.statistics(1, fromMs);
    QCOMPARE(first.count, count);
    QCOMPARE(second.count, count);
    QVERIFY2(std::abs(first.mean - mean) < 1e-9, qPrintable(QString::number(first.mean, 'g', 17)));
    QVERIFY(std::abs(second.mean + mean) < 1e-9);
    QVERIFY2(std::abs(first.deviation - deviation) < 1e-9 * qMax(1.0, deviation),
             qPrintable(QString::number(first.deviation, 'g', 17)));
    QVERIFY(std::abs(second.deviation - deviation) < 1e-9 * qMax(1.0, deviation));
}

// Four values in a ring of 3 drop the value at time 1. The gap at 5 then drops the one at 2 and
// takes a slot of its own, while the gap at 6 adds nothing.
void TestTelemetry::ringKeepsNewestInOrder()
{
    SampleRing ring(1, 3);
    ring.appendGap(0); // nothing to break yet
    QVERIFY(ring.isEmpty());
    for (int t = 1; t <= 4; ++t) {
        const double v = t * 10;
        ring.append(t, &v);
    }
    ring.appendGap(5);
    ring.appendGap(6); // a second gap in a row adds nothing
    QCOMPARE(ring.size(), 3);
    QCOMPARE(ring.time(0), qint64(3));
    QCOMPARE(ring.value(0, 0), 30.0);
    QCOMPARE(ring.value(1, 0), 40.0);
    QVERIFY(ring.isGap(2));
    // The latest time includes the gap, at 5.
    QCOMPARE(ring.latestTime(), qint64(5));
    QCOMPARE(ring.firstAtOrAfter(4), 1);
    // A time after the newest entry gives size(), here 3.
    QCOMPARE(ring.firstAtOrAfter(100), 3);
    ring.clear();
    QVERIFY(ring.isEmpty());
    QCOMPARE(ring.statistics(0, 0).count, 0);
}

// Each row has 14 cells: a nondecreasing time in ms, the state (Run written as 2), angles with two
// decimals, gyro rates with one, accelerations with two, and the RC values as integers. For n = 0,
// the part after the time is 2,-12.34,0.25,179.99,0.0,-250.0,3.0,0.01,-0.50,9.81,-100,0,100.
void TestTelemetry::recordsHeaderAndRows()
{
    const QString fileName = dir.filePath(QStringLiteral("rows.csv"));
    TelemetryRecorder recorder;
    QVERIFY2(recorder.start(fileName), qPrintable(recorder.errorString()));
    for (int n = 0; n < 3; ++n)
        recorder.append(record(n));
    QCOMPARE(recorder.rows(), qint64(3));
    recorder.stop();
    QVERIFY(!recorder.isRecording());
    recorder.append(record(9)); // after the stop: not written

    const QList<QByteArray> rows = lines(fileName);
    // Four rows: the header and the three appended before stop; the append after stop leaves no
    // trace.
    QCOMPARE(rows.size(), 4);
    QCOMPARE(rows[0], QByteArray("time_ms,gimbal_state,tilt_deg,roll_deg,pan_deg,gyro_x_dps,"
                                 "gyro_y_dps,gyro_z_dps,acc_x_mps2,acc_y_mps2,acc_z_mps2,rc_tilt,"
                                 "rc_mode,rc_pan"));
    qint64 previous = 0;
    for (int n = 0; n < 3; ++n) {
        const QList<QByteArray> cells = rows[n + 1].split(',');
        QCOMPARE(cells.size(), 14);
        bool ok = false;
        const qint64 time = cells[0].toLongLong(&ok);
        QVERIFY(ok && time >= previous);
        previous = time;
        const QByteArray expected = QByteArray::number(-12.34 + n, 'f', 2);
        QCOMPARE(rows[n + 1].mid(rows[n + 1].indexOf(',') + 1),
                 "2," + expected + ",0.25,179.99," + QByteArray::number(0.1 * n, 'f', 1) +
                     ",-250.0,3.0,0.01,-0.50,9.81," + QByteArray::number(-100 + n) + ",0,100");
    }
}

// Each path must make start() fail. The row names: a regular file used as a parent folder, a new
// file under /proc, and /dev/full, which opens but refuses every write.
void TestTelemetry::unwritableFile_data()
{
    QTest::addColumn<QString>("fileName");
    QFile plain(dir.filePath(QStringLiteral("plain")));
    // Opening for writing creates the empty regular file that the first row puts a path beneath.
    QVERIFY(plain.open(QIODevice::WriteOnly));
    QTest::newRow("below a regular file") << dir.filePath(QStringLiteral("plain/rec.csv"));
    QTest::newRow("proc") << QStringLiteral("/proc/kavrel-telemetry.csv");
    QTest::newRow("full disk") << QStringLiteral("/dev/full");
}

// After a failed start, append neither writes nor counts a row.
void TestTelemetry::unwritableFile()
{
    QFETCH(QString, fileName);
    TelemetryRecorder recorder;
    QVERIFY(!recorder.start(fileName));
    QVERIFY(!recorder.isRecording());
    QVERIFY(!recorder.errorString().isEmpty());
    recorder.append(record(0));
    QCOMPARE(recorder.rows(), qint64(0));
}

void TestTelemetry::fullDiskKeepsCompleteRows_data()
{
    QTest::addColumn<bool>("tmpfs"); // a small disk that fills, else a file size limit
    // The errno whose strerror text the failed signal must carry.
    QTest::addColumn<int>("error");
    QTest::newRow("file size limit") << false << EFBIG;
    QTest::newRow("disk full") << true << ENOSPC;
}

// The disk takes part of a row and then refuses: the reason is the system's, and the file ends
// with the last complete row.
void TestTelemetry::fullDiskKeepsCompleteRows()
{
    QFETCH(bool, tmpfs);
    QFETCH(int, error);
    SmallDisk disk;
    if (tmpfs && !disk.isMounted())
        QSKIP("no small disk: mounting a tmpfs needs root");
    const QString fileName = tmpfs ? disk.filePath(QStringLiteral("full.csv"))
                                   : dir.filePath(QStringLiteral("limited.csv"));
    TelemetryRecorder recorder;
    QSignalSpy failed(&recorder, &TelemetryRecorder::failed);
    // One page of the disk, or room for the header and two and a half rows.
    std::optional<FileSizeLimit> limit;
    if (tmpfs) {
        // At most one page stays free on the small disk.
        QVERIFY(disk.fill(4096));
    } else {
        const int rowSize = 62;
        // The limit is the header's size plus 5 * 62 / 2 = 155 bytes, which lets the header and
        // two and a half rows of that size through.
        limit.emplace(rlim_t(TelemetryRecorder::header().size() + 5 * rowSize / 2));
        QVERIFY(limit->ok());
    }
    QVERIFY2(recorder.start(fileName), qPrintable(recorder.errorString()));
    // The cap of 1000 ends the loop should writes never fail.
    for (int n = 0; n < 1000 && recorder.isRecording(); ++n)
        recorder.append(record(n));
    // The limit is restored before the file is read back and before later tests.
    limit.reset();
    QCOMPARE(failed.size(), 1);
    QCOMPARE(failed[0][0].toString(), fileName);
    QCOMPARE(failed[0][1].toString(), QString::fromLocal8Bit(std::strerror(error)));
    QVERIFY(!recorder.isRecording());

    const QList<QByteArray> rows = lines(fileName);
    // The file must hold the header and exactly rows() complete rows, with no partial row left at
    // its end.
    QCOMPARE(rows.size(), 1 + int(recorder.rows()));
    QVERIFY(recorder.rows() >= 1);
    // 13 commas means 14 cells, in the header as in every row.
    for (const QByteArray &row : rows)
        QCOMPARE(row.count(','), 13);
}

// Removing the file while recording makes the next append emit failed once and stop. The row
// written before still counts, and the failed one does not.
void TestTelemetry::removedFileStops()
{
    const QString fileName = dir.filePath(QStringLiteral("removed.csv"));
    TelemetryRecorder recorder;
    QSignalSpy failed(&recorder, &TelemetryRecorder::failed);
    QVERIFY(recorder.start(fileName));
    recorder.append(record(0));
    QVERIFY(QFile::remove(fileName));
    recorder.append(record(1));
    QCOMPARE(failed.size(), 1);
    QVERIFY(!recorder.isRecording());
    QCOMPARE(recorder.rows(), qint64(1));
}

QTEST_GUILESS_MAIN(TestTelemetry)
#include "tst_telemetry.moc"
