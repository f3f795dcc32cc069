// Flashes a 42,756-byte firmware file (header word and a 42,752-byte image) into gimbal-sim over
// a pseudo-terminal that moves bytes no faster than a 115,200-baud 8N1 line, with the library's
// default reply time limits, and prints a table:
//   - the data stage's time against the line's floor: each block needs its Load data frame out
//     and its 11-byte reply back, at 11,520 bytes a second, and nothing else;
//   - the whole run's time, from start() to the last event;
//   - the PC's turnaround: from the last byte of a Load data reply on the line to the first byte
//     of the next frame on the line, taken from the simulator's timing log. It includes the
//     emulated USB-serial adapter's hand-over of the reply (packets at most once a millisecond:
//     about 0.13 ms after the last byte for an 11-byte reply that follows a quiet line).
// Beside them, as the machine's baseline, a bare pseudo-terminal round trip of 11 bytes.
// Usage: bench_bootflasher [runs] (default 3).

#include "benchfirmware.h"
#include "bootflasherlib.h"
#include "bootprotocol.h"
#include "simprocess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <pty.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

namespace {

using BenchFirmware::imageLength;
constexpr double byteSeconds = 10.0 / 115200;
constexpr qint64 byteNs = 10LL * 1000000000LL / 115200;

class Stopwatch : public QObject
{
public:
    QElapsedTimer clock;
    QHash<int, qint64> firstAtNs;
    QList<int> codes;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != UpgradeEvent::Type)
            return QObject::event(event);
        const int code = static_cast<UpgradeEvent *>(event)->code();
        codes << code;
        if (!firstAtNs.contains(code))
            firstAtNs.insert(code, clock.nsecsElapsed());
        return true;
    }
};

struct Result
{
    double dataSeconds = 0;
    double wholeSeconds = 0;
    QList<qint64> turnaroundsNs;
    int loadExchanges = 0;
};

double percentile(QList<qint64> values, double share)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype at = qMin(values.size() - 1, qsizetype(share * double(values.size())));
    return double(values[at]);
}

// What the machine adds to any exchange over a pseudo-terminal: 11 bytes there and back, a
// thread echoing them, once a millisecond.
QList<qint64> ptyRoundTripsNs(int count)
{
    int master = -1;
    int slave = -1;
    if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0)
        return {};
    termios tio;
    tcgetattr(slave, &tio);
    cfmakeraw(&tio);
    tcsetattr(slave, TCSANOW, &tio);
    std::thread echo([master] {
        char bytes[64];
        for (;;) {
            const ssize_t n = ::read(master, bytes, sizeof bytes);
            if (n <= 0 || ::write(master, bytes, size_t(n)) != n)
                return;
        }
    });
    QList<qint64> times;
    QElapsedTimer clock;
    char bytes[BootProtocol::ReplySize] = {};
    for (int i = 0; i < count; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        clock.start();
        if (::write(slave, bytes, sizeof bytes) != qsizetype(sizeof bytes))
            break;
        qsizetype got = 0;
        while (got < qsizetype(sizeof bytes)) {
            const ssize_t n = ::read(slave, bytes, sizeof bytes - size_t(got));
            if (n <= 0)
                break;
            got += n;
        }
        times << clock.nsecsElapsed();
    }
    ::close(slave);
    echo.join();
    ::close(master);
    return times;
}

double floorSeconds()
{
    qint64 bytes = 0;
    for (int offset = 0; offset < imageLength; offset += BootProtocol::BlockSize) {
        const int block = qMin(BootProtocol::BlockSize, imageLength - offset);
        bytes += 6 + 5 + block + BootProtocol::ReplySize;
    }
    return double(bytes) * byteSeconds;
}

// usbLatencyMs: the adapter holds bytes for the PC that long (a pseudo-terminal has no
// low-latency mode to turn it off, so this is the adapter without it).
bool flashOnce(const QTemporaryDir &dir, const QByteArray &image, Result *result,
               int usbLatencyMs = 0)
{
    const QString firmware = dir.filePath(QStringLiteral("firmware.syaf2"));
    const QString received = dir.filePath(QStringLiteral("received.bin"));
    const QString timing = dir.filePath(QStringLiteral("timing.txt"));
    QFile::remove(received);
    QFile::remove(timing);
    QFile file(firmware);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(BenchFirmware::file(image));
    file.close();

    SimProcess sim({QStringLiteral("--line-timing"), QStringLiteral("--boot-image"), received,
                    QStringLiteral("--boot-timing"), timing, QStringLiteral("--usb-latency"),
                    QString::number(usbLatencyMs)});
    if (sim.portPath().isEmpty()) {
        fprintf(stderr, "gimbal-sim did not start\n");
        return false;
    }

    Stopwatch watch;
    BootFlasherLib flasher;
    flasher.init(&watch);
    watch.clock.start();
    flasher.start(sim.portPath(), firmware);
    const QDeadlineTimer deadline(120000);
    while (!watch.codes.contains(UpgradeRunEnded) && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    flasher.waitForFinished();

    if (!watch.codes.contains(UpgradeAppStarting)) {
        QStringList codes;
        for (const int code : std::as_const(watch.codes))
            codes << QString::number(code);
        fprintf(stderr, "the run failed: %s\n", qPrintable(codes.join(QLatin1Char(' '))));
        return false;
    }
    QFile receivedFile(received);
    if (!receivedFile.open(QIODevice::ReadOnly) || receivedFile.readAll() != image) {
        fprintf(stderr, "the simulator did not receive the image\n");
        return false;
    }
    result->dataSeconds =
        double(watch.firstAtNs[UpgradeImageWritten] - watch.firstAtNs[UpgradeDownloadBegins]) / 1e9;
    result->wholeSeconds = double(watch.firstAtNs[UpgradeRunEnded]) / 1e9;

    QFile timingFile(timing);
    if (!timingFile.open(QIODevice::ReadOnly)) {
        fprintf(stderr, "no timing log from the simulator\n");
        return false;
    }
    // Reply handed to the line at replyAt: its last byte is out 11 byte times later. The next
    // frame's first byte is seen one byte time after it went onto the line.
    while (!timingFile.atEnd()) {
        const QList<QByteArray> fields = timingFile.readLine().trimmed().split(' ');
        if (fields.size() != 3 || fields[0].toInt() != BootProtocol::LoadData)
            continue;
        ++result->loadExchanges;
        const qint64 replyAt = fields[1].toLongLong();
        const qint64 nextAt = fields[2].toLongLong();
        if (nextAt < 0)
            continue;
        result->turnaroundsNs << (nextAt - byteNs) - (replyAt + BootProtocol::ReplySize * byteNs);
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 3;

    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const QByteArray image = BenchFirmware::image();

    const double floor = floorSeconds();
    const int blocks = (imageLength + BootProtocol::BlockSize - 1) / BootProtocol::BlockSize;
    printf("Firmware file 42,756 bytes: image %d bytes, %d blocks, line floor of the data stage "
           "%.3f s\n\n",
           imageLength, blocks, floor);
    printf("| Run | Data stage (s) | Ratio to floor | Whole run (s) | Turnaround median (us) | "
           "Turnaround p99 (us) | Turnaround max (us) | Resent blocks |\n");
    printf("|---|---|---|---|---|---|---|---|\n");
    QList<double> ratios;
    for (int run = 1; run <= runs; ++run) {
        Result result;
        if (!flashOnce(dir, image, &result))
            return 1;
        const double ratio = result.dataSeconds / floor;
        ratios << ratio;
        printf("| %d | %.3f | %.3f | %.3f | %.0f | %.0f | %.0f | %d |\n", run, result.dataSeconds,
               ratio, result.wholeSeconds, percentile(result.turnaroundsNs, 0.5) / 1000,
               percentile(result.turnaroundsNs, 0.99) / 1000,
               percentile(result.turnaroundsNs, 1.0) / 1000, result.loadExchanges - blocks);
        fflush(stdout);
    }
    std::sort(ratios.begin(), ratios.end());
    printf("\nMedian ratio of the data stage to the floor: %.3f (target at most 1.05)\n",
           ratios[ratios.size() / 2]);

    // The same with an adapter that holds received bytes 16 ms, as without low-latency mode.
    Result held;
    if (!flashOnce(dir, image, &held, 16))
        return 1;
    printf("\n| Adapter | Data stage (s) | Ratio to floor | Whole run (s) |\n|---|---|---|---|\n");
    printf("| low latency (as above, median) | %.3f | %.3f | |\n",
           ratios[ratios.size() / 2] * floor, ratios[ratios.size() / 2]);
    printf("| holds bytes 16 ms | %.3f | %.3f | %.3f |\n", held.dataSeconds,
           held.dataSeconds / floor, held.wholeSeconds);
    const QList<qint64> baseline = ptyRoundTripsNs(3000);
    printf("Machine baseline: a bare pseudo-terminal round trip of 11 bytes took %.0f us "
           "(median), %.0f us (99th percentile), %.0f us (99.9th percentile), %.0f us (max) over "
           "%lld trips.\n",
           percentile(baseline, 0.5) / 1000, percentile(baseline, 0.99) / 1000,
           percentile(baseline, 0.999) / 1000, percentile(baseline, 1.0) / 1000,
           static_cast<long long>(baseline.size()));
    return 0;
}
