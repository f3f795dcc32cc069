// bench_history: the time the GUI thread spends in the parameter history, against gimbal-sim on
// a pseudo-terminal: per connect (the backup of the block read) and per upload (the journal rows
// of an acknowledged change), and the time to open a history of 10,000 changes and 1,000 backups
// and show its window.

#include "commrt.h"
#include "historyrecorder.h"
#include "historywindow.h"
#include "parametertable.h"
#include "simprocess.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

// Sample durations, kept in milliseconds: add turns 2,500,000 ns into 2.5 ms. Both figures read 0
// on an empty list.
struct Figures
{
    QList<double> ms;
    void add(qint64 ns) { ms << ns / 1e6; }
    double median()
    {
        std::sort(ms.begin(), ms.end());
        // Sorting in place is why median is not const. An odd count gives the middle sample, and
        // an even one the upper of the two middles, so [1, 2, 3, 4] gives 3.
        return ms.isEmpty() ? 0 : ms.at(ms.size() / 2);
    }
    double worst() const { return ms.isEmpty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

// Takes Figures by non-const reference because median sorts it. The target is only printed beside
// the figures, never compared with them.
void printRow(const char *what, Figures &figures, double targetMs)
{
    std::printf("%-44s %6lld %9.3f %9.3f %8.0f\n", what, qlonglong(figures.ms.size()),
                figures.median(), figures.worst(), targetMs);
}

// Times the slots connected to `signal` between two of its own: the recorder's, which is the
// only one connected in between.
template <typename Signal> struct Bracket
{
    QElapsedTimer timer;
    Figures figures;
    QMetaObject::Connection before;
    QMetaObject::Connection after;
    // The constructor must run before HistoryRecorder connects its slots, and close must run
    // after, as linkFigures does. Qt calls one signal's slots in connection order, so the timer
    // starts before the recorder's slots and is read after them.
    Bracket(Commrt *link, Signal signal)
    {
        before = QObject::connect(link, signal, link, [this] { timer.start(); });
    }
    void close(Commrt *link, Signal signal)
    {
        after = QObject::connect(link, signal, link, [this] { figures.add(timer.nsecsElapsed()); });
    }
};

bool waitRead(Commrt *link)
{
    // Waits up to 20 s. A parametersChanged without a finished read still counts as failure.
    QSignalSpy read(link, &Commrt::parametersChanged);
    return read.wait(20000) && link->parametersRead();
}

// With `window`, the history window is open on the store as the uploads go out.
void linkFigures(const QString &path, int rounds, const char *label, bool window)
{
    SimProcess sim;
    // An empty port path means the simulator did not start. This and each later failure end the
    // function without printing a row.
    if (sim.portPath().isEmpty()) {
        std::fprintf(stderr, "bench_history: gimbal-sim did not start\n");
        return;
    }
    Commrt link;
    link.start();
    link.setPortName(sim.portPath());
    HistoryStore store(path);
    if (!store.open())
        return;
    Bracket connectBracket(&link, &Commrt::parametersChanged);
    Bracket uploadBracket(&link, &Commrt::parametersUploaded);
    HistoryRecorder recorder(&link, &store);
    connectBracket.close(&link, &Commrt::parametersChanged);
    uploadBracket.close(&link, &Commrt::parametersUploaded);

    std::unique_ptr<HistoryWindow> shown;
    if (window) {
        shown = std::make_unique<HistoryWindow>(&recorder);
        shown->show();
    }
    const ParameterField &field = ParameterTable::field("pitch_max_rate");
    for (int i = 0; i < rounds; ++i) {
        recorder.connectionStarting();
        link.connectCom();
        if (!waitRead(&link))
            return;
        // A changed block each round, so that each connect stores a backup.
        QSignalSpy uploaded(&link, &Commrt::parametersUploaded);
        // Round i writes 10 + i % 150, so round 0 writes 10 and round 1 writes 11, and no value
        // repeats within 150 rounds.
        link.setParameter(field, 10 + i % 150, true);
        if (!uploaded.wait(20000))
            return;
        link.disconnectCom();
    }
    std::printf("%s\n", label);
    printRow("  per connect (backup of the block read)", connectBracket.figures, 5);
    printRow("  per upload (journal rows)", uploadBracket.figures, 5);
}

// Backups go in one by one and changes in batches of 1,000. With 10,000 changes the last full
// batch goes out at i = 9,999, so the call after the loop gets an empty list.
void fill(const QString &path, int backups, int changes)
{
    HistoryStore store(path);
    store.open();
    for (int i = 0; i < backups; ++i) {
        BackupRecord b;
        b.time = QDateTime::currentDateTime();
        b.reason = BackupReason::Manual;
        b.name = QStringLiteral("backup %1").arg(i);
        b.port = QStringLiteral("/dev/ttyUSB0");
        b.params.pitch_max_rate = quint8(i);
        store.addBackup(b);
    }
    QList<ChangeRecord> batch;
    for (int i = 0; i < changes; ++i) {
        ChangeRecord c;
        c.time = QDateTime::currentDateTime();
        // Changes cycle through every table field, and each new value is the old plus one, so old
        // 99 becomes 100.
        c.field = QLatin1String(ParameterTable::fields().at(i % ParameterTable::Size).name);
        c.oldValue = i % 100;
        c.newValue = i % 100 + 1;
        c.confirmed = true;
        batch << c;
        if (batch.size() == 1000) {
            store.addChanges(batch);
            batch.clear();
        }
    }
    store.addChanges(batch);
}

void windowFigures(const QString &path, int runs)
{
    Commrt link;
    Figures figures;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        // Each run times opening the store, building the recorder and window, showing the window
        // and one pass of pending events. The link is never started, so no port is involved.
        timer.start();
        HistoryStore store(path);
        store.open();
        HistoryRecorder recorder(&link, &store);
        HistoryWindow window(&recorder);
        window.show();
        QCoreApplication::processEvents();
        figures.add(timer.nsecsElapsed());
        // Checked on the first run only, and a mismatch is reported without stopping the bench.
        if (i == 0 && (store.backups().size() != 1000 || store.changes().size() != 10000))
            std::fprintf(stderr, "bench_history: the history holds other counts than asked\n");
    }
    printRow("open 10,000 changes + 1,000 backups, show", figures, 150);
}

} // namespace

// The order matters: the window timing reads big.sqlite as fill left it, before the last
// linkFigures adds its own rounds to the same file.
int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
    std::printf("%-44s %6s %9s %9s %8s\n", "GUI thread in history work", "runs", "median ms",
                "worst ms", "target");
    linkFigures(folder.filePath(QStringLiteral("link.sqlite")), 20, "new history, window closed",
                false);
    const QString big = folder.filePath(QStringLiteral("big.sqlite"));
    fill(big, 1000, 10000);
    windowFigures(big, 5);
    linkFigures(big, 10, "10,000 changes + 1,000 backups, window open", true);
    return 0;
}
