#ifndef STATIONRUN_H
#define STATIONRUN_H

#include "clilink.h"
#include "gimbalrecords.h"
#include "portlist.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonObject>
#include <QObject>
#include <QString>

#include <atomic>

class CliFlash;

// One board's turn at the production station: connect, back the parameters up, flash the
// firmware, write the configuration, save it, read it back and compare; a failed step ends the
// board's turn. It is a worker object: the station moves it to a thread of its own, where its
// link and its flash live, so that every board runs at once. The result is one report line.
class StationRun : public QObject
{
    Q_OBJECT
public:
    // A file the station hands to every board, checked and hashed once.
    struct File
    {
        QString path; // empty: none
        QString sha256;
    };

    struct Job
    {
        PortEntry port;
        File firmware;
        File config;
        GimbalParam configuration = {}; // the parameters of `config`
        bool save = false;
        bool recover = false; // flash a board that waits in its bootloader, without a backup
        // --all: a port whose device answers neither as the controller nor as its bootloader
        // is no board; it is left alone and not reported.
        bool boardsOnly = false;
        int answerTimeoutMs = 3000;
    };

    enum class Verdict { Passed, Failed, NotABoard };
    Q_ENUM(Verdict)

    explicit StationRun(const Job &job, QObject *parent = nullptr);
    ~StationRun() override;

    static QString verdictName(Verdict verdict);

public slots:
    // On the worker's thread: the whole turn; emits finished() at its end.
    void run();
    // From any thread: ends the turn at the step it has reached, stopping a flash as Cancel does.
    void interrupt();

signals:
    void stepStarted(const QString &port, const QString &step);
    void progressChanged(const QString &port, const QString &step, int percent);
    // `report` is the board's report line; `detail` says why it failed or was left alone.
    void finished(const PortEntry &port, StationRun::Verdict verdict, const QJsonObject &report,
                  const QString &detail);

private:
    enum class Result { Passed, Failed, Skipped };
    Verdict steps();
    // After a connect: the device type, the firmware version (under versionKey in the report)
    // and the parameters held.
    bool readIdentity(const QString &versionKey);
    bool backUp(bool inBootloader);
    bool flash();
    bool configure();
    void beginStep(const QString &step);
    // Ends the step begun last; returns whether it did not fail.
    bool endStep(Result result, const QString &detail = QString());
    QString linkFailure(CliLink::Outcome outcome) const;
    static QJsonObject parameterObject(const GimbalParam &params);

    Job m_job;
    QString m_port; // m_job.port.name
    QJsonObject m_report;
    QJsonArray m_steps;
    QString m_step;
    QElapsedTimer m_stepClock;
    QString m_failure;
    GimbalParam m_held = {};     // as read on the last connection
    CliLink *m_link = nullptr;   // while run() goes; worker thread
    CliFlash *m_flash = nullptr; // while the flash step goes; worker thread
    std::atomic<bool> m_interrupted{false};
};

#endif
