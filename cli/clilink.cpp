/*
 * Runs each link step of a command to completion before returning. A method fills an Expectation
 * with predicates for the Commrt's parameter, status and telemetry signals, then wait() spins a
 * local event loop. The constructor's handlers test the current expectation and call finish() with
 * an outcome, while the single-shot timer ends the wait with whatever outcome wait() chose for a
 * time-out. One wait runs at a time: m_loop marks it, and finish() outside a wait does nothing, so
 * signals that arrive between steps are dropped. interrupt() also sets a flag that makes every
 * later wait return at once.
 */
#include "clilink.h"

#include "actionresult.h"
#include "commrt.h"
#include "linkcodes.h"

CliLink::CliLink(int answerTimeoutMs, QObject *parent)
    : QObject(parent), m_link(new Commrt), m_answerTimeoutMs(answerTimeoutMs)
{
    m_link->start();
    m_timer.setSingleShot(true);
    // A time-out ends the wait with the outcome wait() stored: NoAnswer by default, and Done for
    // watchTelemetry().
    connect(&m_timer, &QTimer::timeout, this, [this] { finish(m_timeoutOutcome); });
    connect(m_link, &Commrt::parametersChanged, this, [this] {
        if (m_expectation.parameters && m_expectation.parameters())
            finish(Outcome::Done);
    });
    connect(m_link, &Commrt::telemetryChanged, this, [this](const GimbalTelemetry &telemetry) {
        if (m_expectation.telemetry && m_expectation.telemetry(telemetry))
            finish(Outcome::Done);
    });
    connect(m_link, &Commrt::statusChangedText, this, [this](quint16 code) {
        // Disconnection and the action failure codes end any wait, whatever it expects. Only a
        // status that is none of these reaches the expectation's status predicate.
        const ActionResult::Outcome action = ActionResult::fromStatus(code).outcome();
        if (code == StatusDisconnected)
            finish(Outcome::NoAnswer);
        else if (action == ActionResult::Outcome::Unconfirmed)
            finish(Outcome::Unconfirmed);
        else if (action == ActionResult::Outcome::Failed)
            finish(Outcome::Refused);
        else if (m_expectation.status && m_expectation.status(code))
            finish(Outcome::Done);
    });
    connect(m_link, &Commrt::bootloaderWaiting, this, [this] { finish(Outcome::InBootloader); });
    connect(m_link, &Commrt::portOpenFailed, this, [this](const QString &, const QString &reason) {
        // Kept for failureReason(), which linkFailure() puts into its message.
        m_failure = reason;
        finish(Outcome::PortFailed);
    });
}

CliLink::~CliLink()
{
    // The link is stopped and waited for before it is deleted, so it is not destroyed while still
    // running.
    m_link->stop();
    m_link->wait();
    delete m_link;
}

CliLink::Outcome CliLink::open(const QString &portName)
{
    m_link->setPortName(portName);
    Expectation expectation;
    // Whichever parameter update comes first ends the open as Done.
    expectation.parameters = [] { return true; };
    // connectCom() reports a failure to open synchronously: the wait must already be set up.
    QTimer::singleShot(0, m_link, &Commrt::connectCom);
    return wait(m_answerTimeoutMs, expectation);
}

CliLink::Outcome CliLink::readTelemetry(GimbalTelemetry *record)
{
    Expectation expectation;
    // The first telemetry record is copied out and ends the wait. record must stay valid until
    // wait() returns.
    expectation.telemetry = [record](const GimbalTelemetry &telemetry) {
        *record = telemetry;
        return true;
    };
    return wait(m_answerTimeoutMs, expectation);
}

CliLink::Outcome CliLink::writeAndReadBack(const GimbalParam &params)
{
    // A write the link does not accept ends the step as NoAnswer without any wait.
    if (m_link->setParameters(params) != Commrt::WriteResult::Accepted)
        return Outcome::NoAnswer;
    Expectation uploaded;
    // Only the status that reports the upload as finished ends this wait. Failure statuses still
    // end it through the constructor's handler.
    uploaded.status = [](quint16 code) { return code == StatusParametersUploaded; };
    const Outcome outcome = wait(m_answerTimeoutMs, uploaded);
    if (outcome != Outcome::Done)
        return outcome;
    // A new connection reads both blocks again: what the controller holds now.
    return open(m_link->portName());
}

CliLink::Outcome CliLink::action(quint8 code, int resultTimeoutMs)
{
    Expectation expectation;
    // Run and Stop succeed once telemetry shows the wanted gimbal state. Their status codes are
    // never consulted.
    if (code == Run || code == Stop) {
        // Their results show only as the gimbal's state.
        const GimbalState wanted = code == Run ? GimbalState::Run : GimbalState::Stop;
        expectation.telemetry = [wanted](const GimbalTelemetry &telemetry) {
            return telemetry.gimbalState == wanted;
        };
    } else {
        // Any other action succeeds when a status decodes to this same action with the Done
        // outcome.
        const ActionResult done(code, ActionResult::Outcome::Done);
        expectation.status = [done](quint16 status) {
            return ActionResult::fromStatus(status) == done;
        };
    }
    m_link->setAction(code);
    return wait(resultTimeoutMs, expectation);
}

CliLink::Outcome
CliLink::watchTelemetry(int timeoutMs,
                        const std::function<void(const GimbalTelemetry &)> &onTelemetry)
{
    Expectation expectation;
    expectation.telemetry = [onTelemetry](const GimbalTelemetry &telemetry) {
        onTelemetry(telemetry);
        // Returning false means no record ever ends the watch. Only the time-out, a lost link or
        // interrupt() do.
        return false;
    };
    // Here the time-out is the end that was asked for.
    return wait(timeoutMs, expectation, Outcome::Done);
}

GimbalParam CliLink::gimbalParam() const
{
    return m_link->gimbalParam();
}

void CliLink::close()
{
    m_link->closeLink();
}

void CliLink::interrupt()
{
    m_interrupted = true;
    finish(Outcome::Interrupted);
}

CliLink::Outcome CliLink::wait(int timeoutMs, const Expectation &expectation,
                               Outcome timeoutOutcome)
{
    // The flag stays set, so after Ctrl+C every later step of the command returns Interrupted
    // without waiting.
    if (m_interrupted)
        return Outcome::Interrupted;
    QEventLoop loop;
    m_loop = &loop;
    m_expectation = expectation;
    // NoAnswer stands if the loop ends with no finish(), which is a second guard besides the
    // handlers.
    m_outcome = Outcome::NoAnswer;
    m_timeoutOutcome = timeoutOutcome;
    // With a negative time-out no timer runs, and only a signal or interrupt() ends the wait.
    if (timeoutMs >= 0)
        m_timer.start(timeoutMs);
    loop.exec();
    m_timer.stop();
    // The predicates are cleared so they cannot match after the wait, for example by writing
    // through a record pointer that has since gone.
    m_expectation = {};
    m_loop = nullptr;
    return m_outcome;
}

void CliLink::finish(Outcome outcome)
{
    // The first finish() of a wait wins. It clears m_loop, so later calls, and calls between
    // waits, are ignored.
    if (!m_loop)
        return;
    m_outcome = outcome;
    m_loop->quit();
    m_loop = nullptr;
}
