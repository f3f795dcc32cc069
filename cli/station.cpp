/*
 * Drives the station's event loop. run() either starts a PortWatcher on its own thread, so that
 * portsChanged() starts boards as they arrive, or starts once on the ports found now. Each board
 * gets a StationRun on a new QThread, kept in m_boards under its port name. boardFinished() tears
 * that board down, tallies its verdict and writes its report line. quitWhenIdle() ends the loop
 * once no board is at work and watching is off or stopping.
 */
#include "station.h"

#include "portwatcher.h"
#include "stationdisplay.h"
#include "stationreport.h"

#include <QEventLoop>
#include <QTextStream>

Station::Station(const Options &options, StationDisplay &display, StationReport *report,
                 QTextStream &output, QObject *parent)
    : QObject(parent), m_options(options), m_display(display), m_report(report), m_output(output),
      m_roster(options.ports)
{
}

Station::~Station()
{
    stopWatching();
    // Each run still going is told to stop, and its thread is quit and joined before the run and
    // the thread are deleted.
    for (const Board &board : std::as_const(m_boards)) {
        board.run->interrupt();
        board.thread->quit();
        board.thread->wait();
        delete board.run;
        delete board.thread;
    }
}

Station::Outcome Station::run()
{
    m_outcome = Outcome();
    if (m_options.watch) {
        m_watching = true;
        m_watcher = new PortWatcher;
        m_watcher->moveToThread(&m_watchThread);
        connect(&m_watchThread, &QThread::started, m_watcher, &PortWatcher::start);
        connect(&m_watchThread, &QThread::finished, m_watcher, &QObject::deleteLater);
        connect(m_watcher, &PortWatcher::portsChanged, this, &Station::portsChanged);
        m_watchThread.start();
    } else {
        QList<PortEntry> ports = PortList::available();
        if (!m_options.ports.isEmpty()) {
            // The ports named, whether the system lists them or not; its entry gives the USB ids.
            QList<PortEntry> named;
            for (const QString &name : m_options.ports) {
                const auto listed =
                    std::find_if(ports.cbegin(), ports.cend(),
                                 [&name](const PortEntry &port) { return port.name == name; });
                // A named port the system does not list gets an entry holding only its name, so it
                // is still tried.
                named << (listed != ports.cend() ? *listed : PortEntry{name, {}, {}, 0, 0, {}});
            }
            ports = named;
        }
        for (const PortEntry &port : m_roster.arrivals(ports))
            startBoard(port);
        // With nothing started, run() returns at once, because no event would ever quit the loop.
        if (m_boards.isEmpty())
            return m_outcome;
    }
    QEventLoop loop;
    // m_loop is set only while exec() runs, so quitWhenIdle() does nothing before or after it.
    m_loop = &loop;
    loop.exec();
    m_loop = nullptr;
    return m_outcome;
}

void Station::interrupt()
{
    // The first Ctrl+C while watching stops taking boards and lets the running turns end. Because
    // m_stopping is then set, a second Ctrl+C falls through to stop those turns.
    if (m_watching && !m_stopping) {
        m_stopping = true;
        stopWatching();
        if (!m_boards.isEmpty())
            m_display.note(tr("Taking no more boards; %1 still at work. Ctrl+C again stops "
                              "them.")
                               .arg(m_boards.size()));
        quitWhenIdle();
        return;
    }
    m_stopping = true;
    if (!m_boards.isEmpty())
        m_outcome.interrupted = true;
    for (const Board &board : std::as_const(m_boards))
        board.run->interrupt();
    quitWhenIdle();
}

void Station::portsChanged(const QList<PortEntry> &ports)
{
    // Once stopping, no board is started and no unplug is shown.
    if (m_stopping)
        return;
    for (const QString &gone : m_roster.departures(ports))
        m_display.showGone(gone);
    for (const PortEntry &port : m_roster.arrivals(ports))
        startBoard(port);
}

void Station::startBoard(const PortEntry &port)
{
    StationRun::Job job = m_options.job;
    job.port = port;
    // There is one thread per board, named after its port. The run starts when the thread does,
    // and its signals reach this thread queued.
    auto *thread = new QThread;
    thread->setObjectName(QStringLiteral("Station ") + port.name);
    auto *run = new StationRun(job);
    run->moveToThread(thread);
    connect(thread, &QThread::started, run, &StationRun::run);
    connect(run, &StationRun::stepStarted, this,
            [this](const QString &name, const QString &step) { m_display.showStep(name, step); });
    connect(run, &StationRun::progressChanged, this,
            [this](const QString &name, const QString &step, int percent) {
                m_display.showStep(name, step, percent);
            });
    connect(run, &StationRun::finished, this, &Station::boardFinished);
    m_boards.insert(port.name, {run, thread});
    thread->start();
}

void Station::boardFinished(const PortEntry &port, StationRun::Verdict verdict,
                            const QJsonObject &report, const QString &detail)
{
    // take() removes the board before quitWhenIdle() looks at m_boards. The thread is joined
    // before its run is deleted.
    const Board board = m_boards.take(port.name);
    board.thread->quit();
    board.thread->wait();
    delete board.run;
    delete board.thread;
    m_roster.finished(port);

    switch (verdict) {
    // A port whose device is not a board is only counted and shown as left alone, and it writes no
    // report line.
    case StationRun::Verdict::NotABoard:
        ++m_outcome.probed;
        m_display.showEnd(port.name, StationDisplay::State::Left, detail);
        quitWhenIdle();
        return;
    case StationRun::Verdict::Passed:
        m_outcome.passed << port.name;
        m_display.showEnd(port.name, StationDisplay::State::Passed);
        break;
    case StationRun::Verdict::Failed:
        m_outcome.failed << QStringLiteral("%1 (%2)").arg(port.name, detail);
        m_display.showEnd(port.name, StationDisplay::State::Failed, detail);
        break;
    }
    // A line the report cannot take is kept in notSaved together with the report's error.
    if (m_report) {
        if (!m_report->append(report)) {
            m_outcome.notSaved << m_report->errorString();
            m_display.note(m_report->errorString());
        }
    } else {
        m_output << QString::fromUtf8(StationReport::line(report)) << Qt::endl;
    }
    quitWhenIdle();
}

void Station::stopWatching()
{
    if (!m_watching)
        return;
    m_watching = false;
    m_watchThread.quit();
    m_watchThread.wait();
    m_watcher = nullptr;
}

void Station::quitWhenIdle()
{
    // For example, when watching with two boards at work, the first Ctrl+C stops watching, and the
    // loop quits only when boardFinished() removes the second board.
    if (m_loop && m_boards.isEmpty() && (!m_watching || m_stopping))
        m_loop->quit();
}
