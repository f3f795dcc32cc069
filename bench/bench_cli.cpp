// kavrel-cli as a script sees it, against gimbal-sim moving bytes no faster than a 115,200-baud
// 8N1 line, and prints two tables:
//   - `kavrel-cli read`: wall time from starting the program to its exit (target under 0.3 s);
//   - `kavrel-cli flash --no-backup` of a 42,756-byte firmware file against the same upgrade run
//     through BootFlasher in this process (start() to the run's end), alternating, each on a
//     fresh simulator (target ratio at most 1.02). The full `flash`, which reads and backs the
//     parameters up first, is shown beside them.
// Usage: bench_cli [runs] (default 5).

#include "bootflasherlib.h"
#include "simprocess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int imageLength = 42752;
const QString lineTiming = QStringLiteral("--line-timing");

class RunEnd : public QObject
{
public:
    bool ended = false;
    bool succeeded = false;

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != UpgradeEvent::Type)
            return QObject::event(event);
        const int code = static_cast<UpgradeEvent *>(event)->code();
        succeeded = succeeded || code == UpgradeAppStarting;
        ended = ended || code == UpgradeRunEnded;
        return true;
    }
};

// Seconds from starting kavrel-cli to its exit; negative when it failed.
double timeProgram(const QStringList &arguments)
{
    QProcess process;
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral(KAVREL_CLI_PATH), arguments);
    const bool finished = process.waitForFinished(120000);
    const double seconds = clock.nsecsElapsed() / 1e9;
    if (finished && process.exitCode() == 0)
        return seconds;
    fprintf(stderr, "%s", process.readAllStandardError().constData());
    return -1;
}

double timeLibrary(const QString &port, const QString &firmware)
{
    RunEnd end;
    BootFlasherLib flasher;
    flasher.init(&end);
    QElapsedTimer clock;
    clock.start();
    flasher.start(port, firmware);
    const QDeadlineTimer deadline(120000);
    while (!end.ended && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    flasher.waitForFinished();
    const double seconds = clock.nsecsElapsed() / 1e9;
    return end.succeeded ? seconds : -1;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("kavrel.*.info=false"));
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    printf("| Run | read (s) |\n|---|---|\n");
    QList<double> reads;
    {
        SimProcess sim({lineTiming});
        if (sim.portPath().isEmpty())
            return 1;
        for (int run = 1; run <= runs; ++run) {
            const double seconds =
                timeProgram({QStringLiteral("read"), QStringLiteral("--port"), sim.portPath()});
            if (seconds < 0)
                return 1;
            reads << seconds;
            printf("| %d | %.3f |\n", run, seconds);
            fflush(stdout);
        }
    }
    printf("\nread: median %.3f s, max %.3f s (target under 0.3 s)\n\n", median(reads),
           *std::max_element(reads.begin(), reads.end()));

    QByteArray image(imageLength, Qt::Uninitialized);
    for (int i = 0; i < imageLength; ++i)
        image[i] = char((i * 31 + (i >> 8)) & 0xFF);
    const QString firmware = dir.filePath(QStringLiteral("firmware.syaf2"));
    QFile file(firmware);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    file.write(QByteArray::fromHex("78563412") + image);
    file.close();

    printf("| Run | BootFlasher (s) | kavrel-cli flash --no-backup (s) | Ratio | kavrel-cli flash "
           "(s) |\n|---|---|---|---|---|\n");
    QList<double> ratios;
    for (int run = 1; run <= runs; ++run) {
        double library = 0;
        double program = 0;
        double full = 0;
        {
            SimProcess sim({lineTiming});
            library = timeLibrary(sim.portPath(), firmware);
        }
        {
            SimProcess sim({lineTiming});
            program = timeProgram({QStringLiteral("flash"), QStringLiteral("--no-backup"),
                                   QStringLiteral("--port"), sim.portPath(), firmware});
        }
        {
            SimProcess sim({lineTiming});
            full = timeProgram(
                {QStringLiteral("flash"), QStringLiteral("--port"), sim.portPath(), firmware});
        }
        if (library < 0 || program < 0 || full < 0) {
            fprintf(stderr, "a flash run failed\n");
            return 1;
        }
        ratios << program / library;
        printf("| %d | %.3f | %.3f | %.3f | %.3f |\n", run, library, program, program / library,
               full);
        fflush(stdout);
    }
    printf("\nflash: median ratio of kavrel-cli to BootFlasher %.3f (target at most 1.02)\n",
           median(ratios));
    return 0;
}
