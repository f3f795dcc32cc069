#ifndef STATION_H
#define STATION_H

#include "portlist.h"
#include "stationroster.h"
#include "stationrun.h"

#include <QHash>
#include <QObject>
#include <QStringList>
#include <QThread>

class PortWatcher;
class QEventLoop;
class QTextStream;
class StationDisplay;
class StationReport;

// The production station: takes the boards on (the ports named, every port whose device answers
// as the controller, or with watching each board plugged in until interrupted), runs each board's
// turn (StationRun) on a thread of its own so that every board's link and flash run at once, and
// writes each board's report line as its turn ends. Lives on the thread that calls run(); every
// member is used there only.
class Station : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QStringList ports; // empty: every port
        bool watch = false;
        StationRun::Job job; // for every board; the port is filled in
    };

    struct Outcome
    {
        QStringList passed;   // ports
        QStringList failed;   // "port (why)"
        QStringList notSaved; // report lines that could not be written, with the reason
        int probed = 0;       // ports whose device answered as neither controller nor bootloader
        bool interrupted = false; // a board's turn was cut short by interrupt()
    };

    // Report lines go to `report`, or to `output` when it is null.
    Station(const Options &options, StationDisplay &display, StationReport *report,
            QTextStream &output, QObject *parent = nullptr);
    ~Station() override;

    // Runs until every board's turn has ended; when watching, until interrupt() as well.
    Outcome run();

public slots:
    // Ctrl+C. Without watching, every board's turn ends at the step it has reached. When
    // watching, the first takes no more boards and lets the turns going end; the second ends
    // them too.
    void interrupt();

private:
    void portsChanged(const QList<PortEntry> &ports);
    void startBoard(const PortEntry &port);
    void boardFinished(const PortEntry &port, StationRun::Verdict verdict,
                       const QJsonObject &report, const QString &detail);
    void stopWatching();
    void quitWhenIdle();

    struct Board
    {
        StationRun *run;
        QThread *thread;
    };

    Options m_options;
    StationDisplay &m_display;
    StationReport *m_report;
    QTextStream &m_output;
    StationRoster m_roster;
    QHash<QString, Board> m_boards; // the turns going, by port name
    QThread m_watchThread;
    PortWatcher *m_watcher = nullptr; // on m_watchThread while watching
    QEventLoop *m_loop = nullptr;
    bool m_watching = false;
    bool m_stopping = false; // interrupted once: no further boards
    Outcome m_outcome;
};

#endif
