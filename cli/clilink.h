#ifndef CLILINK_H
#define CLILINK_H

#include "gimbalrecords.h"

#include <QEventLoop>
#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>

class Commrt;

// The link as a command sees it: one step at a time, each waited for on a local event loop
// until the controller's answer, a time-out or Ctrl+C ends it. It drives the program's Commrt as
// the windows do, so the wire protocol has one implementation.
class CliLink : public QObject
{
    Q_OBJECT
public:
    enum class Outcome {
        Done,
        PortFailed,   // failureReason() says why
        NoAnswer,     // no answer within the time-out, or the link was lost
        Refused,      // the controller answered an action with its failure code
        Unconfirmed,  // nothing answered the action before the link gave up on it
        Interrupted,  // interrupt() ended the wait
        InBootloader, // only the controller's bootloader answered: its firmware is missing
    };

    // A backstop for action(): the link itself gives up on an unanswered action well before.
    static constexpr int ActionResultTimeoutMs = 60000;

    explicit CliLink(int answerTimeoutMs, QObject *parent = nullptr);
    ~CliLink() override;

    // Opens the port and reads both parameter blocks.
    Outcome open(const QString &portName);
    // Waits for the next telemetry record, which carries the device type and firmware version.
    Outcome readTelemetry(GimbalTelemetry *record);
    // Uploads params and reads both blocks back.
    Outcome writeAndReadBack(const GimbalParam &params);
    // Sends an action and waits for its result; `resultTimeoutMs` allows for long calibrations.
    Outcome action(quint8 code, int resultTimeoutMs);
    // Waits until timeoutMs (forever when negative) has passed, calling onTelemetry for each
    // telemetry record; ends early on a lost link or interrupt().
    Outcome watchTelemetry(int timeoutMs,
                           const std::function<void(const GimbalTelemetry &)> &onTelemetry);
    // Closes the port so that another user (the bootloader) may open it.
    void close();

    QString failureReason() const { return m_failure; }
    // The parameter block as last read.
    GimbalParam gimbalParam() const;

public slots:
    void interrupt();

private:
    // What ends the current wait, given each event of the link.
    struct Expectation
    {
        std::function<bool()> parameters;
        std::function<bool(quint16 status)> status;
        std::function<bool(const GimbalTelemetry &)> telemetry;
    };
    Outcome wait(int timeoutMs, const Expectation &expectation,
                 Outcome timeoutOutcome = Outcome::NoAnswer);
    void finish(Outcome outcome);

    Commrt *m_link = nullptr;
    int m_answerTimeoutMs;
    QEventLoop *m_loop = nullptr;
    QTimer m_timer;
    Expectation m_expectation;
    Outcome m_outcome = Outcome::NoAnswer;
    Outcome m_timeoutOutcome = Outcome::NoAnswer;
    bool m_interrupted = false;
    QString m_failure;
};

#endif
