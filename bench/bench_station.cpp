// kavrel-cli station against 1, 3 and 8 simulated boards, each moving bytes no faster than a
// 115,200-baud 8N1 line: every board gets a 42,756-byte firmware file and a parameter file,
// saved to flash. Prints the wall time from starting the program to its exit, the time for N
// boards divided by one board's (goal at most 1.15 for 8 boards: the boards run side by side,
// not in turns), and the CPU time the station used (getrusage of the finished program, and of
// this process) beside that of the simulators.
// Usage: bench_station [runs] (default 3; the median run is shown).

#include "benchfirmware.h"
#include "simprocess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <vector>

namespace {

const QString lineTiming = QStringLiteral("--line-timing");

double cpuSeconds(int who)
{
    rusage usage = {};
    getrusage(who, &usage);
    const auto seconds = [](const timeval &time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Measurement
{
    double wall = -1; // seconds; negative when the station failed
    double stationCpu = 0;
    double simulatorCpu = 0;
};

Measurement measure(int boards, const QString &firmware, const QString &config,
                    const QString &report)
{
    Measurement result;
    std::vector<std::unique_ptr<SimProcess>> sims;
    QStringList ports;
    for (int i = 0; i < boards; ++i) {
        sims.push_back(std::make_unique<SimProcess>(QStringList{lineTiming}));
        if (sims.back()->portPath().isEmpty())
            return result;
        ports << sims.back()->portPath();
    }
    QFile::remove(report);
    const double childrenBefore = cpuSeconds(RUSAGE_CHILDREN);
    const double selfBefore = cpuSeconds(RUSAGE_SELF);
    QProcess station;
    QElapsedTimer clock;
    clock.start();
    station.start(QStringLiteral(KAVREL_CLI_PATH),
                  {QStringLiteral("station"), QStringLiteral("--ports"),
                   ports.join(QLatin1Char(',')), QStringLiteral("--firmware"), firmware,
                   QStringLiteral("--config"), config, QStringLiteral("--save"),
                   QStringLiteral("--report"), report});
    const bool finished = station.waitForFinished(300000);
    const double wall = clock.nsecsElapsed() / 1e9;
    // The program has been waited for; the simulators still run.
    result.stationCpu =
        cpuSeconds(RUSAGE_CHILDREN) - childrenBefore + cpuSeconds(RUSAGE_SELF) - selfBefore;
    const double beforeSims = cpuSeconds(RUSAGE_CHILDREN);
    for (const auto &sim : sims)
        sim->stop();
    result.simulatorCpu = cpuSeconds(RUSAGE_CHILDREN) - beforeSims;
    QFile lines(report);
    const int reported = lines.open(QIODevice::ReadOnly) ? int(lines.readAll().count('\n')) : 0;
    if (finished && station.exitCode() == 0 && reported == boards)
        result.wall = wall;
    else
        fprintf(stderr, "%s", station.readAllStandardError().constData());
    return result;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? qMax(1, atoi(argv[1])) : 3;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;

    const QString firmware = dir.filePath(QStringLiteral("firmware.syaf2"));
    const QByteArray contents = BenchFirmware::file(BenchFirmware::image());
    QFile file(firmware);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(contents) != contents.size())
        return 1;
    file.close();
    // The configuration: what a simulated board holds, as read reads it.
    const QString config = dir.filePath(QStringLiteral("golden.conf"));
    {
        SimProcess sim;
        QProcess read;
        read.setStandardOutputFile(config);
        read.start(QStringLiteral(KAVREL_CLI_PATH),
                   {QStringLiteral("read"), QStringLiteral("--port"), sim.portPath()});
        if (!read.waitForFinished(60000) || read.exitCode() != 0)
            return 1;
    }
    const QString report = dir.filePath(QStringLiteral("report.jsonl"));

    double loads[3] = {};
    getloadavg(loads, 3);
    printf("Load average at the start: %.2f %.2f %.2f; %d run(s) each, the median shown\n\n",
           loads[0], loads[1], loads[2], runs);
    printf("| Boards | Wall (s) | N boards / 1 board | Station CPU (s) | Station CPU per board (s) "
           "| Simulators' CPU (s) |\n|---|---|---|---|---|---|\n");
    double single = 0;
    for (const int boards : {1, 3, 8}) {
        std::vector<Measurement> measured;
        for (int run = 0; run < runs; ++run) {
            const Measurement m = measure(boards, firmware, config, report);
            if (m.wall < 0)
                return 1;
            measured.push_back(m);
        }
        std::sort(measured.begin(), measured.end(),
                  [](const Measurement &a, const Measurement &b) { return a.wall < b.wall; });
        const Measurement &m = measured[measured.size() / 2];
        if (boards == 1)
            single = m.wall;
        printf("| %d | %.3f | %.3f | %.3f | %.3f | %.3f |\n", boards, m.wall, m.wall / single,
               m.stationCpu, m.stationCpu / boards, m.simulatorCpu);
        fflush(stdout);
    }
    printf("\nGoal: N boards / 1 board at most 1.15 for 8 boards.\n");
    return 0;
}
