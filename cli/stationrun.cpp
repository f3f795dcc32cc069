/*
 * Carries one board through its turn and builds its report line as it goes. run() resets the
 * report, records the port's USB identity and the job's files, then opens a link that steps()
 * drives through connect, backup, an optional flash and reconnect, and an optional write, verify
 * and save. Each step is framed by beginStep() and endStep(), which append to m_steps and keep the
 * failure; the first failing step returns at once. finished() carries the report with the verdict,
 * the total time and that failure.
 */
#include "stationrun.h"

#include "cliflash.h"
#include "clilink.h"
#include "firmwareversion.h"
#include "flashbackup.h"
#include "linkcodes.h"
#include "parametercheck.h"
#include "parametertable.h"

#include <QDateTime>
#include <QDir>
#include <QJsonValue>

namespace {

// These names are the report's step values and go out with stepStarted() and progressChanged();
// m_step holds one of them between beginStep() and endStep().
const QString connectStep = QStringLiteral("connect");
const QString backupStep = QStringLiteral("backup");
const QString flashStep = QStringLiteral("flash");
const QString reconnectStep = QStringLiteral("reconnect");
const QString writeStep = QStringLiteral("write");
const QString verifyStep = QStringLiteral("verify");
const QString saveStep = QStringLiteral("save");

QJsonObject fileObject(const StationRun::File &file)
{
    return {{QStringLiteral("file"), file.path}, {QStringLiteral("sha256"), file.sha256}};
}

// Four upper-case hex digits, zero-padded: 0x2b gives "002B", 0x1a2b gives "1A2B".
QString hex4(quint16 value)
{
    return QStringLiteral("%1").arg(value, 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace

StationRun::StationRun(const Job &job, QObject *parent)
    : QObject(parent), m_job(job), m_port(job.port.name)
{
}

StationRun::~StationRun() = default;

QString StationRun::verdictName(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Passed:
        return QStringLiteral("passed");
    case Verdict::Failed:
        return QStringLiteral("failed");
    case Verdict::NotABoard:
        break;
    }
    return QStringLiteral("not a board");
}

void StationRun::interrupt()
{
    // The atomic flag is set at once, so flash() sees it even before the queued call runs; the
    // link's interrupt and the flasher's stop are posted to this object's thread, where m_link and
    // m_flash are set and cleared.
    m_interrupted = true;
    // The link and the flash belong to the worker's thread.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (m_link)
                m_link->interrupt();
            if (m_flash)
                m_flash->stop();
        },
        Qt::QueuedConnection);
}

void StationRun::run()
{
    // Cleared first, so a second run on the same object starts with no report, steps or failure
    // from an earlier one.
    m_report = {};
    m_steps = {};
    m_failure.clear();
    // Local time with its offset: unambiguous, and what the line's clock shows.
    const QDateTime now = QDateTime::currentDateTime();
    m_report.insert(QStringLiteral("time"),
                    now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODateWithMs));
    m_report.insert(QStringLiteral("port"), m_port);
    const PortEntry &port = m_job.port;
    // The usb object appears only when there is something to put in it: ids as four hex digits,
    // the serial number as given.
    if (port.hasUsbIds() || !port.serialNumber.isEmpty()) {
        QJsonObject usb;
        if (port.hasUsbIds()) {
            usb.insert(QStringLiteral("vendorId"), hex4(port.vendorId));
            usb.insert(QStringLiteral("productId"), hex4(port.productId));
        }
        if (!port.serialNumber.isEmpty())
            usb.insert(QStringLiteral("serialNumber"), port.serialNumber);
        m_report.insert(QStringLiteral("usb"), usb);
    }
    if (!m_job.firmware.path.isEmpty())
        m_report.insert(QStringLiteral("firmware"), fileObject(m_job.firmware));
    if (!m_job.config.path.isEmpty())
        m_report.insert(QStringLiteral("config"), fileObject(m_job.config));

    QElapsedTimer clock;
    clock.start();
    Verdict verdict = Verdict::Failed;
    {
        // The link lives only for this block; m_link points at it while steps() goes and is reset
        // before the link is destroyed, so interrupt()'s posted call finds either a live link or
        // none.
        CliLink link(m_job.answerTimeoutMs);
        m_link = &link;
        verdict = steps();
        m_link = nullptr;
    }
    m_report.insert(QStringLiteral("steps"), m_steps);
    m_report.insert(QStringLiteral("ms"), clock.elapsed());
    m_report.insert(QStringLiteral("verdict"), verdictName(verdict));
    if (!m_failure.isEmpty())
        m_report.insert(QStringLiteral("failure"), m_failure);
    // m_failure doubles as the detail: for NotABoard it holds why the port was left alone, for
    // Failed it is "step: detail" of the failed step.
    emit finished(m_job.port, verdict, m_report, m_failure);
}

StationRun::Verdict StationRun::steps()
{
    beginStep(connectStep);
    const CliLink::Outcome outcome = m_link->open(m_port);
    const bool inBootloader = outcome == CliLink::Outcome::InBootloader;
    if (inBootloader) {
        // A board in its bootloader has no firmware version or parameters to read, so those keys
        // are null; backUp() reuses the note as its skipped step's detail.
        m_report.insert(QStringLiteral("firmwareBefore"), QJsonValue::Null);
        m_report.insert(QStringLiteral("backup"), QJsonValue::Null);
        m_report.insert(QStringLiteral("backupNote"),
                        tr("no backup was possible: the board waited in its bootloader"));
        // Only --recover with a firmware lets the turn go on; then the flash and reconnect below
        // always follow, and readIdentity() fills m_held before anything reports it.
        if (!m_job.recover || m_job.firmware.path.isEmpty()) {
            endStep(Result::Failed,
                    tr("the controller waits in its bootloader, its firmware missing; "
                       "--recover with --firmware writes it"));
            return Verdict::Failed;
        }
        endStep(Result::Passed, tr("the controller waits in its bootloader"));
    } else if (outcome != CliLink::Outcome::Done) {
        // Looking for boards, a port that does not answer, cannot be opened or was given up
        // on before it answered tells nothing of what is behind it.
        if (m_job.boardsOnly &&
            (outcome == CliLink::Outcome::NoAnswer || outcome == CliLink::Outcome::PortFailed ||
             outcome == CliLink::Outcome::Interrupted)) {
            // No step is ended here, so the steps array stays empty; the reason still goes out as
            // finished()'s detail.
            m_failure = linkFailure(outcome);
            return Verdict::NotABoard;
        }
        endStep(Result::Failed, linkFailure(outcome));
        return Verdict::Failed;
    } else if (!readIdentity(QStringLiteral("firmwareBefore"))) {
        return Verdict::Failed;
    } else {
        endStep(Result::Passed);
    }

    if (!backUp(inBootloader))
        return Verdict::Failed;
    if (!m_job.firmware.path.isEmpty()) {
        if (!flash())
            return Verdict::Failed;
        // flash() closed the link for the bootloader, so the board is opened again and its new
        // version read under firmwareAfter.
        beginStep(reconnectStep);
        const CliLink::Outcome back = m_link->open(m_port);
        if (back != CliLink::Outcome::Done) {
            endStep(Result::Failed, linkFailure(back));
            return Verdict::Failed;
        }
        if (!readIdentity(QStringLiteral("firmwareAfter")))
            return Verdict::Failed;
        endStep(Result::Passed);
    } else {
        // Without a flash the version is unchanged; the bootloader path always has a firmware, so
        // it never reaches this copy of a null firmwareBefore.
        m_report.insert(QStringLiteral("firmwareAfter"),
                        m_report.value(QStringLiteral("firmwareBefore")));
    }
    if (m_job.config.path.isEmpty()) {
        // Nothing written: what the board holds now.
        m_report.insert(QStringLiteral("readBack"), parameterObject(m_held));
        return Verdict::Passed;
    }
    return configure() ? Verdict::Passed : Verdict::Failed;
}

bool StationRun::readIdentity(const QString &versionKey)
{
    GimbalTelemetry telemetry = {};
    const CliLink::Outcome outcome = m_link->readTelemetry(&telemetry);
    if (outcome != CliLink::Outcome::Done)
        return endStep(Result::Failed, linkFailure(outcome));
    // m_held takes the parameters the link holds after this read: the basis for the backup, the
    // write check and an unconfigured readBack.
    m_held = m_link->gimbalParam();
    m_report.insert(QStringLiteral("deviceType"), int(telemetry.deviceType));
    m_report.insert(versionKey, FirmwareVersion::text(telemetry.firmwareVersion));
    return true;
}

bool StationRun::backUp(bool inBootloader)
{
    beginStep(backupStep);
    // Skipped does not count as failure, so a board in its bootloader goes on to the flash.
    if (inBootloader)
        return endStep(Result::Skipped, m_report.value(QStringLiteral("backupNote")).toString());
    m_report.insert(QStringLiteral("parametersBefore"), parameterObject(m_held));
    // Beside the file that changes the board: the firmware, else the configuration.
    const QString beside = m_job.firmware.path.isEmpty() ? m_job.config.path : m_job.firmware.path;
    const FlashBackup::Result backup = FlashBackup::write(beside, m_job.port, m_held);
    // A failed backup ends the turn before anything is flashed or written.
    if (!backup.ok()) {
        m_report.insert(QStringLiteral("backup"), QJsonValue::Null);
        return endStep(Result::Failed,
                       tr("the parameters could not be backed up to %1: %2")
                           .arg(QDir::toNativeSeparators(backup.path), backup.error));
    }
    m_report.insert(QStringLiteral("backup"), backup.path);
    return endStep(Result::Passed);
}

bool StationRun::flash()
{
    beginStep(flashStep);
    // Checked before the link is closed: an interrupt that came earlier leaves the board
    // untouched.
    if (m_interrupted)
        return endStep(Result::Failed, tr("interrupted; nothing was flashed"));
    // The bootloader needs the port to itself.
    m_link->close();
    CliFlash flasher(nullptr, false, CliFlash::DefaultStallTimeoutMs);
    connect(&flasher, &CliFlash::progressChanged, this,
            [this](int percent) { emit progressChanged(m_port, flashStep, percent); });
    // m_flash is set only around flasher.run(), so interrupt()'s posted call stops this flasher
    // and no other.
    m_flash = &flasher;
    const CliFlash::Result result = flasher.run(m_port, m_job.firmware.path);
    m_flash = nullptr;
    if (result.succeeded)
        return endStep(Result::Passed);
    // The first matching cause wins: a lost port before a stall, a stall before a stop, else
    // CliFlash describes the result.
    QString detail = result.portLost  ? tr("the port was lost during the upgrade")
                     : result.stalled ? tr("the bootloader stopped answering")
                     : result.stopped ? tr("the upgrade was stopped")
                                      : CliFlash::describe(result);
    if (result.imageErased)
        detail += QStringLiteral("; ") + tr("its application was erased: the board waits in its "
                                            "bootloader until --recover writes a firmware");
    // Recorded only on a failed flash; the detail above tells the operator to recover when it is
    // true.
    m_report.insert(QStringLiteral("imageErased"), result.imageErased);
    return endStep(Result::Failed, detail);
}

bool StationRun::configure()
{
    beginStep(writeStep);
    const GimbalParam &wanted = m_job.configuration;
    const ParameterCheck::Result check = ParameterCheck::check(m_held, wanted);
    // An inverted pair fails at once with its own description; otherwise every out-of-range field
    // is described and the texts joined with spaces, so one report names them all.
    if (check.inverted)
        return endStep(Result::Failed, ParameterCheck::describeInverted(*check.inverted, wanted));
    if (!check.outOfRange.isEmpty()) {
        QStringList problems;
        for (const ParameterField *field : check.outOfRange)
            problems << ParameterCheck::describeOutOfRange(*field, wanted);
        return endStep(Result::Failed, problems.join(QLatin1Char(' ')));
    }
    const GimbalParam sent = ParameterCheck::blockToSend(m_held, wanted, check);
    // Recorded before sending, so a failed write still shows what was attempted.
    m_report.insert(QStringLiteral("written"), parameterObject(sent));
    const CliLink::Outcome written = m_link->writeAndReadBack(sent);
    if (written != CliLink::Outcome::Done)
        return endStep(Result::Failed, linkFailure(written));
    endStep(Result::Passed);

    beginStep(verifyStep);
    const GimbalParam readBack = m_link->gimbalParam();
    m_report.insert(QStringLiteral("readBack"), parameterObject(readBack));
    QStringList differing;
    // Each field the board did not take gives, for example, "key reads back 5, not 6"; the verify
    // step fails with all of them joined by semicolons.
    for (const ParameterField *field : ParameterCheck::notTaken(sent, readBack))
        differing << tr("%1 reads back %2, not %3")
                         .arg(field->key())
                         .arg(field->value(readBack))
                         .arg(field->value(sent));
    if (!differing.isEmpty())
        return endStep(Result::Failed, differing.join(QStringLiteral("; ")));
    endStep(Result::Passed);

    if (!m_job.save)
        return true;
    beginStep(saveStep);
    const CliLink::Outcome saved = m_link->action(SaveFlash, CliLink::ActionResultTimeoutMs);
    if (saved != CliLink::Outcome::Done)
        return endStep(Result::Failed, linkFailure(saved));
    return endStep(Result::Passed);
}

void StationRun::beginStep(const QString &step)
{
    // Sets the step endStep() records and restarts its clock, so each step's ms covers only
    // itself.
    m_step = step;
    m_stepClock.start();
    emit stepStarted(m_port, step);
}

bool StationRun::endStep(Result result, const QString &detail)
{
    QJsonObject step{{QStringLiteral("step"), m_step},
                     {QStringLiteral("result"), result == Result::Passed ? QStringLiteral("passed")
                                                : result == Result::Failed
                                                    ? QStringLiteral("failed")
                                                    : QStringLiteral("skipped")},
                     {QStringLiteral("ms"), m_stepClock.elapsed()}};
    if (!detail.isEmpty())
        step.insert(QStringLiteral("detail"), detail);
    m_steps.append(step);
    // A failure leaves m_failure as "step: detail", e.g. "write: the controller refused the
    // action"; steps() returns after the first one, so it is the only one.
    if (result == Result::Failed)
        m_failure = QStringLiteral("%1: %2").arg(m_step, detail);
    return result != Result::Failed;
}

QString StationRun::linkFailure(CliLink::Outcome outcome) const
{
    // Done has no failure text and gives an empty string; PortFailed adds the link's own reason.
    switch (outcome) {
    case CliLink::Outcome::Done:
        break;
    case CliLink::Outcome::PortFailed:
        return tr("the port cannot be opened: %1").arg(m_link->failureReason());
    case CliLink::Outcome::NoAnswer:
        return tr("no answer from the controller");
    case CliLink::Outcome::Refused:
        return tr("the controller refused the action");
    case CliLink::Outcome::Unconfirmed:
        return tr("the controller did not confirm the action");
    case CliLink::Outcome::Interrupted:
        return tr("interrupted");
    case CliLink::Outcome::InBootloader:
        return tr("the controller waits in its bootloader");
    }
    return QString();
}

QJsonObject StationRun::parameterObject(const GimbalParam &params)
{
    QJsonObject object;
    // Only the fields the controller holds go in, each under its key with its value in params.
    for (const ParameterField &field : ParameterTable::fields()) {
        if (field.heldByController())
            object.insert(field.key(), field.value(params));
    }
    return object;
}
