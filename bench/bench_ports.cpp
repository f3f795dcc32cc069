// bench_ports: how fast the link is back after the controller's port is unplugged and plugged
// in again (gimbal-sim --replug-after), and what watching the ports costs.
//   bench_ports [cycles]   (default 5)
#include "commrt.h"
#include "connectionkeeper.h"
#include "portwatcher.h"
#include "simprocess.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <sys/resource.h>
#include <thread>

namespace {

// User plus system time of the whole process, so the 30 s share counts the watcher's thread and
// the main thread's event loop alike.
double cpuSeconds()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Returns false only when the deadline passes with done still false. Done is looked at before the
// deadline, so a condition already true passes at once.
bool runUntil(int timeoutMs, const std::function<bool()> &done)
{
    // Sleeps in the event loop between looks, so that waiting costs next to nothing.
    const QDeadlineTimer deadline(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QEventLoop loop;
        // Each 2 ms loop also delivers queued signals, which is how statusChangedText reaches the
        // counting lambda while waiting.
        QTimer::singleShot(2, Qt::PreciseTimer, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    // A non-numeric argument makes atoi return 0, which is raised to one cycle.
    const int cycles = argc > 1 ? std::max(1, atoi(argv[1])) : 5;

    // The port watcher alone, as the window runs it, for 30 s.
    {
        QThread thread;
        // The watcher has no parent, so it can move to the thread. Start runs in that thread
        // through started, and deleteLater frees the watcher when the thread finishes.
        auto *watcher = new PortWatcher;
        watcher->moveToThread(&thread);
        QObject::connect(&thread, &QThread::started, watcher, &PortWatcher::start);
        QObject::connect(&thread, &QThread::finished, watcher, &QObject::deleteLater);
        const double before = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        thread.start();
        QEventLoop loop;
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        loop.exec();
        thread.quit();
        thread.wait();
        // For example, 0.03 s of CPU over 30 s of wall time prints 0.100 %.
        const double share = (cpuSeconds() - before) / (wall.nsecsElapsed() / 1e9) * 100;
        printf("| Port watching (file events, read every 10 s without them), CPU of one core | "
               "%.3f %% | < 0.2 %% |\n",
               share);
    }

    SimProcess sim({QStringLiteral("--replug-after"), QStringLiteral("3"),
                    QStringLiteral("--replug-gap"), QStringLiteral("1")});
    if (sim.portPath().isEmpty()) {
        fprintf(stderr, "bench_ports: gimbal-sim did not start\n");
        return 1;
    }
    Commrt link;
    ConnectionKeeper keeper(&link);
    int connects = 0;
    QElapsedTimer sincePlug;
    QList<double> backAfterMs;
    // The first connect happens while sincePlug is invalid and adds no sample. Each later one adds
    // the time since the port path came back.
    QObject::connect(&link, &Commrt::statusChangedText, &app, [&](quint16 code) {
        if (code != StatusConnected)
            return;
        ++connects;
        if (sincePlug.isValid())
            backAfterMs << sincePlug.nsecsElapsed() / 1e6;
    });
    link.start();
    link.setPortName(sim.portPath());
    keeper.userConnect();
    if (!runUntil(10000, [&] { return connects == 1; })) {
        fprintf(stderr, "bench_ports: no connection\n");
        return 1;
    }

    // The moment the name comes back is seen by a thread looking every 0.2 ms.
    const QString path = sim.portPath();
    for (int cycle = 0; cycle < cycles; ++cycle) {
        // Waits for the simulator to remove the port path. A timeout here ends the bench with exit
        // 1 and no message.
        if (!runUntil(10000, [&] { return !QFileInfo::exists(path); }))
            return 1;
        // Atomic because the look thread sets it while the main thread reads it.
        std::atomic<bool> back{false};
        std::thread look([&] {
            while (!QFileInfo::exists(path))
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            back = true;
        });
        runUntil(10000, [&] { return back.load(); });
        look.join();
        sincePlug.start();
        const int before = connects;
        if (!runUntil(10000, [&] { return connects > before; })) {
            fprintf(stderr, "bench_ports: not reconnected\n");
            return 1;
        }
        // Invalidated so that a connect outside a measured cycle adds no sample.
        sincePlug.invalidate();
    }
    std::sort(backAfterMs.begin(), backAfterMs.end());
    // There is one sample per cycle, so with 5 cycles the median is the sample at index 2 of the
    // sorted list.
    printf("| Replug to \"Connected\", median of %d | %.0f ms | < 1500 ms |\n", cycles,
           backAfterMs[backAfterMs.size() / 2]);
    printf("| Replug to \"Connected\", worst | %.0f ms | |\n", backAfterMs.last());
    return 0;
}
