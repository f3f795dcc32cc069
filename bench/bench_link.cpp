// bench_link: the link's send schedule against gimbal-sim on a pseudo-terminal with the
// 115,200-baud line emulated. Measures the interval between request frames as the controller
// receives them, the drift of the schedule over the run, and the CPU time this program spends
// per second of linking.

#include "commrt.h"
#include "simprocess.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <sys/resource.h>
#include <thread>

namespace {

constexpr double periodMs = 50.0;

// CPU time of the whole process, or of the calling thread alone.
double cpuSeconds(int who = RUSAGE_SELF)
{
    rusage usage;
    getrusage(who, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Monotonic times (ns) of the requests in the simulator's trace.
QList<qint64> requestTimes(const QString &traceFile)
{
    QList<qint64> times;
    QFile file(traceFile);
    if (!file.open(QIODevice::ReadOnly))
        return times;
    while (!file.atEnd()) {
        const QList<QByteArray> parts = file.readLine().split(' ');
        if (parts.size() == 3 && parts[0] == "REQ")
            times << parts[1].toLongLong();
    }
    return times;
}

// Runs the event loop for `ms` milliseconds, or until `done` holds.
template <typename Done> bool runEvents(int ms, Done done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < ms) {
        QEventLoop loop;
        QTimer::singleShot(qMin<qint64>(10, ms - timer.elapsed()), &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

// The link with a timestamp at each write: where frames leave the program. A pseudo-terminal on
// a loaded machine may hand well-spaced frames to the simulator together, so the simulator's
// own timestamps cannot show the gap between writes.
class StampedLink : public Commrt
{
public:
    StampedLink() { m_stamps.reserve(100000); }
    ~StampedLink() override
    {
        stop();
        wait();
    }
    // Send thread stopped first.
    QList<qint64> stamps() const { return m_stamps; }

protected:
    void frameWritten(const quint8 *) override
    {
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        if (m_stamps.size() < m_stamps.capacity())
            m_stamps << qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
    }

private:
    QList<qint64> m_stamps; // send thread
};

double percentile(QList<double> sorted, double p)
{
    const double rank = p / 100.0 * (sorted.size() - 1);
    const int low = int(std::floor(rank));
    const int high = qMin(low + 1, int(sorted.size() - 1));
    return sorted[low] + (sorted[high] - sorted[low]) * (rank - low);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Measures the link's request schedule against gimbal-sim."));
    parser.addHelpOption();
    const QCommandLineOption framesOption(QStringLiteral("frames"),
                                          QStringLiteral("Intervals to measure (default 1000)."),
                                          QStringLiteral("n"), QStringLiteral("1000"));
    const QCommandLineOption fastOption(QStringLiteral("no-line-timing"),
                                        QStringLiteral("Do not emulate the 115200-baud line."));
    parser.addOptions({framesOption, fastOption});
    parser.process(app);
    const int frames = qMax(10, parser.value(framesOption).toInt());
    const bool lineTiming = !parser.isSet(fastOption);

    QTemporaryDir dir;
    const QString traceFile = dir.filePath(QStringLiteral("trace.txt"));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
    QStringList simArguments{QStringLiteral("--trace"), traceFile};
    if (lineTiming)
        simArguments << QStringLiteral("--line-timing");
    SimProcess sim(simArguments);
    if (sim.portPath().isEmpty()) {
        fprintf(stderr, "bench_link: gimbal-sim did not start\n");
        return 1;
    }

    StampedLink link;
    int telemetry = 0;
    int parameters = 0;
    QObject::connect(&link, &Commrt::telemetryChanged, &app, [&] { ++telemetry; });
    QObject::connect(&link, &Commrt::parametersChanged, &app, [&] { ++parameters; });
    link.start();
    link.setPortName(sim.portPath());
    link.connectCom();
    if (!runEvents(10000, [&] { return parameters > 0; })) {
        fprintf(stderr, "bench_link: no connection to gimbal-sim\n");
        return 1;
    }

    // Steady telemetry from here on; the measured window starts now.
    runEvents(200, [] { return false; });
    timespec start;
    clock_gettime(CLOCK_MONOTONIC, &start);
    const qint64 startNs = qint64(start.tv_sec) * 1000000000LL + start.tv_nsec;
    const int telemetryBefore = telemetry;
    // A bare thread on the same fixed schedule shows what the machine's scheduler allows.
    std::atomic<bool> measuring{true};
    QList<double> baselineLateness;
    double baselineCpu = 0;
    std::thread baseline([&] {
        const double threadCpuBefore = cpuSeconds(RUSAGE_THREAD);
        using Clock = std::chrono::steady_clock;
        auto due = Clock::now();
        while (measuring) {
            due += std::chrono::milliseconds(50);
            std::this_thread::sleep_until(due);
            baselineLateness
                << std::chrono::duration<double, std::milli>(Clock::now() - due).count();
        }
        // Its wake-ups are no part of the link's cost.
        baselineCpu = cpuSeconds(RUSAGE_THREAD) - threadCpuBefore;
    });
    const double cpuBefore = cpuSeconds();
    QElapsedTimer wall;
    wall.start();
    {
        // One event loop for the whole window, so that waiting costs this program nothing.
        QEventLoop loop;
        QTimer::singleShot(int((frames + 3) * periodMs), Qt::PreciseTimer, &loop,
                           &QEventLoop::quit);
        loop.exec();
    }
    const double wallSeconds = wall.nsecsElapsed() / 1e9;
    double cpuUsed = cpuSeconds() - cpuBefore;
    const int replies = telemetry - telemetryBefore;
    measuring = false;
    baseline.join();
    cpuUsed -= baselineCpu;
    std::sort(baselineLateness.begin(), baselineLateness.end());
    link.stop();
    link.wait();
    sim.stop();

    QList<qint64> times = requestTimes(traceFile);
    times.erase(std::remove_if(times.begin(), times.end(), [&](qint64 t) { return t < startNs; }),
                times.end());
    if (times.size() < frames + 1) {
        fprintf(stderr, "bench_link: only %lld requests arrived\n",
                static_cast<long long>(times.size()));
        return 1;
    }
    times = times.mid(0, frames + 1);

    QList<double> intervals;
    for (int i = 1; i < times.size(); ++i)
        intervals << (times[i] - times[i - 1]) / 1e6;
    QList<double> writeIntervals;
    const QList<qint64> stamps = link.stamps();
    for (int i = 1; i < stamps.size(); ++i) {
        if (stamps[i - 1] >= startNs)
            writeIntervals << (stamps[i] - stamps[i - 1]) / 1e6;
    }
    std::sort(writeIntervals.begin(), writeIntervals.end());
    double sum = 0;
    for (double v : intervals)
        sum += v;
    const double mean = sum / intervals.size();
    double squares = 0;
    for (double v : intervals)
        squares += (v - mean) * (v - mean);
    QList<double> sorted = intervals;
    std::sort(sorted.begin(), sorted.end());
    // The drift is read off a straight line fitted through all arrival times, so that the
    // lateness of the first or last frame alone does not count as drift.
    double indexMean = 0;
    double timeMean = 0;
    for (int i = 0; i < times.size(); ++i) {
        indexMean += i;
        timeMean += (times[i] - times.first()) / 1e6;
    }
    indexMean /= times.size();
    timeMean /= times.size();
    double covariance = 0;
    double variance = 0;
    for (int i = 0; i < times.size(); ++i) {
        covariance += (i - indexMean) * ((times[i] - times.first()) / 1e6 - timeMean);
        variance += (i - indexMean) * (i - indexMean);
    }
    const double fittedPeriod = covariance / variance;
    const double driftMs = (fittedPeriod - periodMs) * frames;

    printf("Link request schedule against gimbal-sim (%s), %d intervals\n",
           lineTiming ? "115200-baud line emulated" : "no line emulation", frames);
    printf("| Measure                         | Value      | Target            |\n");
    printf("|---------------------------------|------------|-------------------|\n");
    printf("| mean interval                   | %7.3f ms | 50.0 ms +- 0.1 ms |\n", mean);
    printf("| median interval                 | %7.3f ms |                   |\n",
           percentile(sorted, 50));
    printf("| 99th percentile interval        | %7.3f ms | 50 ms +- 2 ms     |\n",
           percentile(sorted, 99));
    printf("| 1st percentile interval         | %7.3f ms |                   |\n",
           percentile(sorted, 1));
    printf("| min / max interval              | %.3f / %.3f ms |             |\n", sorted.first(),
           sorted.last());
    printf("| min / 1st pct. interval at write | %.3f / %.3f ms | >= 20 ms       |\n",
           writeIntervals.value(0), percentile(writeIntervals, 1));
    printf("| standard deviation              | %7.3f ms |                   |\n",
           std::sqrt(squares / intervals.size()));
    printf("| drift over the run (fitted)     | %+7.3f ms | %+8.1f ppm      |\n", driftMs,
           driftMs / (frames * periodMs) * 1e6);
    printf("| telemetry replies handled       | %10d | one per request   |\n", replies);
    printf("| CPU per second of linking       | %7.3f %%  | < 1 %% of a core   |\n",
           100.0 * cpuUsed / wallSeconds);
    printf("Machine baseline: a bare thread sleeping to the same 50 ms schedule woke late by "
           "%.3f ms (median), %.3f ms (99th percentile), %.3f ms (max).\n",
           percentile(baselineLateness, 50), percentile(baselineLateness, 99),
           baselineLateness.last());
    return 0;
}
