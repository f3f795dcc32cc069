/*
 * Parses kavrel-cli's command line and runs one command against the controller. run() picks the
 * command from a static table, and runCommand() builds that command's own parser, reads the shared
 * --port and --timeout into members, and calls the command's body. Bodies create their CliLink,
 * CliFlash or Station on the stack and point m_link, m_flash or m_station at it while it runs, so
 * that interrupt() (Ctrl+C) can reach it. Data goes to m_output and messages to m_messages. Every
 * error passes through fail(), which prints the message and returns the exit status, and files and
 * arguments are checked before a port is opened.
 */
#include "clisession.h"

#include "bootflasherlib.h"
#include "cliflash.h"
#include "clilink.h"
#include "firmwareimage.h"
#include "flashbackup.h"
#include "kavrelversion.h"
#include "linkcodes.h"
#include "linksession.h"
#include "parametercheck.h"
#include "parameterfile.h"
#include "parametertable.h"
#include "portlist.h"
#include "station.h"
#include "stationdisplay.h"
#include "stationreport.h"
#include "telemetryrecorder.h"

#include <QCommandLineParser>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QTextStream>

#ifdef Q_OS_UNIX
#include <sys/ioctl.h>
#include <unistd.h>
#endif

namespace {

// These option names are shared between the command table and the bodies' parser.value() calls, so
// both must use the same constant.
const QString portOption = QStringLiteral("port");
const QString timeoutOption = QStringLiteral("timeout");
const QString formatOption = QStringLiteral("format");
const QString outputOption = QStringLiteral("output");
const QString dryRunOption = QStringLiteral("dry-run");
const QString secondsOption = QStringLiteral("seconds");
const QString noBackupOption = QStringLiteral("no-backup");
const QString forceOption = QStringLiteral("force");
const QString saveOption = QStringLiteral("save");
const QString firmwareOption = QStringLiteral("firmware");
const QString configOption = QStringLiteral("config");
const QString portsOption = QStringLiteral("ports");
const QString allOption = QStringLiteral("all");
const QString watchOption = QStringLiteral("watch");
const QString recoverOption = QStringLiteral("recover");
const QString reportOption = QStringLiteral("report");

// Maps the word typed after "action" to the code sent to the controller.
struct ActionName
{
    const char *name;
    GimbalAction code;
};

// This order is the order shown in the action synopsis and in its error message.
constexpr ActionName actionNames[] = {
    {"run", Run},
    {"stop", Stop},
    {"save", SaveFlash},
    {"calibrate-angles", CalibAngles},
    {"calibrate-sensors", CalibSensors},
};

QStringList actionNameList()
{
    // Gives "run|stop|save|calibrate-angles|calibrate-sensors" once the caller joins the names
    // with '|'.
    QStringList names;
    for (const ActionName &action : actionNames)
        names << QLatin1String(action.name);
    return names;
}

// A field by its name or its file key.
const ParameterField *findField(const QString &name)
{
    // The prefix is stripped only at the start, so "Kavrel_Foo" and "Foo" find the same field.
    const QString prefix = QStringLiteral("Kavrel_");
    return ParameterTable::find(name.startsWith(prefix) ? name.mid(prefix.size()) : name);
}

} // namespace

CliSession::CliSession(QTextStream &output, QTextStream &messages, QObject *parent)
    : QObject(parent), m_output(output), m_messages(messages)
{
}

CliSession::~CliSession() = default;

void CliSession::setTerminal(bool outputIsTerminal, bool messagesAreTerminal)
{
    // The messages flag decides colour in fail(), the flasher's progress display and the station
    // display's terminal mode. The output flag is only stored here.
    m_outputIsTerminal = outputIsTerminal;
    m_messagesAreTerminal = messagesAreTerminal;
}

const QList<CliSession::Command> &CliSession::commands()
{
    // Built on first use, after main() has installed the translation.
    static const QList<Command> list = [] {
        // These three options are shared: write and set take all three, and station reuses --save.
        const QCommandLineOption dryRun(dryRunOption,
                                        tr("Check and show the differences; write nothing."));
        const QCommandLineOption force(
            forceOption, tr("Write changed values outside the settings page's ranges as well."));
        const QCommandLineOption save(
            saveOption, tr("After verifying, save the values to the controller's flash."));
        // Each entry gives the name, the positional synopsis, the summary, whether --port and
        // --timeout apply, the extra options and the body. Station has no --port and declares its
        // own --timeout.
        return QList<Command>{
            {"ports",
             QString(),
             tr("List the serial ports and what is behind them."),
             false,
             {},
             &CliSession::ports},
            {"read",
             QString(),
             tr("Read the controller's parameters and print or save them."),
             true,
             {{formatOption, tr("conf (the parameter file) or json."), tr("format"),
               QStringLiteral("conf")},
              {outputOption, tr("Write to this file instead of standard output."), tr("file")}},
             &CliSession::read},
            {"write",
             QStringLiteral("FILE"),
             tr("Write a parameter file to the controller, then read back and verify."),
             true,
             {dryRun, force, save},
             &CliSession::write},
            {"set",
             QStringLiteral("KEY=VALUE..."),
             tr("Write single fields (name or file key), then read back and verify."),
             true,
             {dryRun, force, save},
             &CliSession::set},
            {"action",
             actionNameList().join(QLatin1Char('|')),
             tr("Send an action and wait for its result."),
             true,
             {},
             &CliSession::action},
            {"flash",
             QStringLiteral("FIRMWARE.syaf2"),
             tr("Back the parameters up beside the firmware, then write the firmware."),
             true,
             {{noBackupOption, tr("Do not read and back up the parameters first.")}},
             &CliSession::flash},
            {"monitor",
             QString(),
             tr("Print telemetry as CSV, the columns of the recording."),
             true,
             {{secondsOption, tr("Stop after this many seconds (default: Ctrl+C)."),
               tr("seconds")}},
             &CliSession::monitor},
            {"station",
             QString(),
             tr("Back up, flash, configure and verify many boards at once, one report line "
                "per board."),
             false,
             {{firmwareOption, tr("Write this firmware to every board."), tr("file")},
              {configOption,
               tr("Write this parameter file to every board, then read back and "
                  "verify."),
               tr("file")},
              save,
              {portsOption, tr("The boards' ports, separated by commas."), tr("ports")},
              {allOption, tr("Every port whose device answers as the controller or its "
                             "bootloader; other devices are left alone.")},
              {watchOption, tr("Keep running: take on each board plugged in, once, until "
                               "Ctrl+C.")},
              {recoverOption, tr("Flash boards that wait in their bootloader as well (no "
                                 "backup is possible).")},
              {reportOption,
               tr("Append the report lines (JSON) to this file instead of "
                  "standard output."),
               tr("file")},
              {timeoutOption, tr("Milliseconds to wait for the controller's answer (3000)."),
               tr("ms"), QStringLiteral("3000")}},
             &CliSession::station},
        };
    }();
    return list;
}

QString CliSession::overviewHelp() const
{
    QString text = tr("Usage: kavrel-cli <command> [options]\n"
                      "Reads, writes, flashes and watches a Kavrel IV controller from the command "
                      "line. Data goes to standard output, messages to standard error.\n\n"
                      "Commands:\n");
    // fieldWidth -10 left-aligns each name in ten columns, so the summaries line up.
    for (const Command &command : commands())
        text +=
            QStringLiteral("  %1%2\n").arg(QLatin1String(command.name), -10).arg(command.summary);
    text += tr("\nkavrel-cli <command> --help describes a command's options.\n\n");
    return text + ExitStatus::helpText();
}

int CliSession::run(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Everything after the command word stays positional, so the command's own options (such as
    // --port) are not rejected here but reach runCommand().
    parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsPositionalArguments);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  tr("Show this help."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     tr("Show the version."));
    parser.addOptions({help, version});
    parser.addPositionalArgument(QStringLiteral("command"), tr("The command to run."));
    if (!parser.parse(arguments))
        return fail(ExitStatus::BadUsage, parser.errorText());
    if (parser.isSet(version)) {
        m_output << "kavrel-cli " << KAVREL_VERSION_TEXT << Qt::endl;
        return ExitStatus::Success;
    }
    const QStringList rest = parser.positionalArguments();
    if (parser.isSet(help) || rest.isEmpty()) {
        m_output << overviewHelp() << Qt::flush;
        // A bare "kavrel-cli" prints the help but exits with BadUsage. An explicit --help exits
        // with Success.
        return rest.isEmpty() && !parser.isSet(help) ? ExitStatus::BadUsage : ExitStatus::Success;
    }
    for (const Command &command : commands()) {
        // The program path and the command become one first argument, which the sub-parser skips
        // as the program name. For example ["kavrel-cli", "read", "--port", "x"] becomes
        // ["kavrel-cli read", "--port", "x"].
        if (rest.first() == QLatin1String(command.name))
            return runCommand(command,
                              QStringList{arguments.first() + QLatin1Char(' ') + rest.first()} +
                                  rest.mid(1));
    }
    return fail(ExitStatus::BadUsage,
                tr("Unknown command \"%1\"; kavrel-cli --help lists them.").arg(rest.first()));
}

int CliSession::runCommand(const Command &command, const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(command.summary + QLatin1String("\n\n") +
                                     ExitStatus::helpText());
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  tr("Show this command's help."));
    parser.addOption(help);
    if (command.usesPort) {
        parser.addOption(
            {portOption, tr("The serial port: ttyUSB0, COM3, /dev/pts/4."), tr("port")});
        // The default shown and used is the member's current value, so a parse that finds no
        // --timeout leaves it unchanged.
        parser.addOption({timeoutOption,
                          tr("Milliseconds to wait for the controller's answer (3000)."), tr("ms"),
                          QString::number(m_answerTimeoutMs)});
    }
    parser.addOptions(command.options);
    const QString name = QLatin1String(command.name);
    if (!command.synopsis.isEmpty())
        parser.addPositionalArgument(command.synopsis, QString());

    if (!parser.parse(arguments))
        return fail(ExitStatus::BadUsage, parser.errorText());
    if (parser.isSet(help)) {
        // Qt names the program by its path alone; the command belongs to it.
        QString text = parser.helpText();
        // The first help line reads "Usage: <path command> [options]". Everything before "
        // [options]" is replaced, but only when that text lies on the first line.
        const qsizetype options = text.indexOf(QLatin1String(" [options]"));
        if (options >= 0 && options < text.indexOf(QLatin1Char('\n')))
            text.replace(0, options, tr("Usage: kavrel-cli %1").arg(name));
        m_output << text << Qt::flush;
        return ExitStatus::Success;
    }
    // Commands without a synopsis take no positional arguments at all.
    if (command.synopsis.isEmpty() && !parser.positionalArguments().isEmpty())
        return fail(ExitStatus::BadUsage,
                    tr("Unexpected argument \"%1\".").arg(parser.positionalArguments().first()));
    if (command.usesPort) {
        m_portName = parser.value(portOption);
        if (m_portName.isEmpty())
            return fail(ExitStatus::BadUsage, tr("%1 needs --port.").arg(name));
        bool ok = false;
        m_answerTimeoutMs = parser.value(timeoutOption).toInt(&ok);
        // toInt fails on anything that is not a whole number, and zero or negative values are
        // refused as well.
        if (!ok || m_answerTimeoutMs <= 0)
            return fail(ExitStatus::BadUsage,
                        tr("--timeout takes a positive number of milliseconds."));
    }
    const int status = command.body(*this, parser);
    // The link m_link pointed to was a local of the body and is gone by now, so the pointer must
    // not survive for interrupt().
    m_link = nullptr;
    return status;
}

void CliSession::interrupt()
{
    // The flag is read by flash() between the backup and the upgrade. Each object that is running
    // at the moment is also told directly.
    m_interrupted = true;
    if (m_flash) {
        note(tr("Stopping the firmware upgrade..."));
        m_flash->stop();
    }
    if (m_link)
        m_link->interrupt();
    if (m_station)
        m_station->interrupt();
}

int CliSession::ports(QCommandLineParser &)
{
    for (const PortEntry &entry : PortList::available())
        m_output << entry.label() << Qt::endl;
    return ExitStatus::Success;
}

int CliSession::openLink(CliLink &link, const QString &portName)
{
    // The link is registered before open() so that Ctrl+C during the open reaches it. The result
    // is 0 on success, which lets callers write "if (const int status = openLink(...)) return
    // status;".
    m_link = &link;
    const CliLink::Outcome outcome = link.open(portName);
    return outcome == CliLink::Outcome::Done ? ExitStatus::Success : linkFailure(link, outcome);
}

int CliSession::linkFailure(const CliLink &link, CliLink::Outcome outcome)
{
    // Turns a link outcome into an exit status and a message. Done passes through as Success
    // without a message.
    switch (outcome) {
    case CliLink::Outcome::Done:
        return ExitStatus::Success;
    case CliLink::Outcome::PortFailed:
        return fail(ExitStatus::PortUnavailable,
                    tr("The port %1 cannot be opened: %2. Is it the right port, and is no other "
                       "program (Kavrel IV, a terminal) using it?")
                        .arg(m_portName, link.failureReason()));
    case CliLink::Outcome::NoAnswer:
        return fail(ExitStatus::NoAnswer,
                    tr("No answer from the controller on %1. Is it powered and connected?")
                        .arg(m_portName));
    case CliLink::Outcome::Refused:
        return fail(ExitStatus::Failed, tr("The controller refused the action."));
    case CliLink::Outcome::Unconfirmed:
        return fail(ExitStatus::NoAnswer,
                    tr("The controller answers but did not confirm the action within %1 s.")
                        .arg(LinkSession::ActionTimeoutFrames / 20)); // 20 frames a second
    case CliLink::Outcome::Interrupted:
        return fail(ExitStatus::Interrupted, tr("Interrupted."));
    case CliLink::Outcome::InBootloader:
        return fail(ExitStatus::NoAnswer,
                    tr("The controller on %1 waits in its bootloader: its firmware is missing, "
                       "as after a failed upgrade. Writing the firmware again recovers it: "
                       "kavrel-cli flash --port %1 FIRMWARE.syaf2")
                        .arg(m_portName));
    }
    // Reached only for a value outside the enum's listed cases.
    return ExitStatus::Failed;
}

int CliSession::read(QCommandLineParser &parser)
{
    const QString format = parser.value(formatOption);
    // The format is checked before the port is opened, so a bad option never touches the
    // controller.
    if (format != QLatin1String("conf") && format != QLatin1String("json"))
        return fail(ExitStatus::BadUsage, tr("--format takes conf or json."));
    CliLink link(m_answerTimeoutMs);
    if (const int status = openLink(link, m_portName))
        return status;
    const QString target = parser.value(outputOption);

    const GimbalParam params = link.gimbalParam();
    QByteArray text;
    if (format == QLatin1String("json")) {
        QJsonObject object;
        // The JSON holds one key per table field with its integer value from the block that open()
        // read.
        for (const ParameterField &field : ParameterTable::fields())
            object.insert(field.key(), field.value(params));
        text = QJsonDocument(object).toJson(QJsonDocument::Indented);
    } else {
        // Exactly what Export writes.
        text = ParameterFile::text(params);
    }
    if (target.isEmpty()) {
        m_output << QString::fromUtf8(text) << Qt::flush;
        return ExitStatus::Success;
    }
    QSaveFile file(target);
    // QSaveFile replaces the target only on commit, so an open, short write or commit failure
    // leaves an existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return fail(ExitStatus::Failed,
                    tr("%1 could not be written: %2")
                        .arg(QDir::toNativeSeparators(target), file.errorString()));
    return ExitStatus::Success;
}

int CliSession::applyParameters(CliLink &link, const GimbalParam &target,
                                const QCommandLineParser &parser)
{
    // What this connection read is what the controller holds.
    const GimbalParam held = link.gimbalParam();
    const ParameterCheck::Result check = ParameterCheck::check(held, target);
    // Inverted fields are refused even with --force, and nothing is written.
    if (check.inverted)
        return fail(ExitStatus::InvalidFile,
                    ParameterCheck::describeInverted(*check.inverted, target) + QLatin1Char('\n') +
                        tr("No parameter was changed."));
    // Out-of-range fields are listed together, and they block the write only when --force is
    // absent.
    if (!check.outOfRange.isEmpty() && !parser.isSet(forceOption)) {
        QStringList problems;
        for (const ParameterField *field : check.outOfRange)
            problems << ParameterCheck::describeOutOfRange(*field, target);
        return fail(ExitStatus::InvalidFile,
                    problems.join(QLatin1Char('\n')) + QLatin1Char('\n') +
                        tr("No parameter was changed; --force writes such values all the same."));
    }
    // Only what the controller holds goes out and is verified.
    const GimbalParam sent = ParameterCheck::blockToSend(held, target, check);
    QStringList kept;
    // Fields that exist only in parameter files are reported as key=value and are never sent.
    for (const ParameterField *field : check.fileOnly)
        kept << QStringLiteral("%1=%2").arg(field->key()).arg(field->value(target));
    // The differences are printed to standard output, one "key: now -> wanted" line per changed
    // field, so a dry run shows them too.
    for (const ParameterField &field : ParameterTable::fields()) {
        const int now = field.value(held);
        const int wanted = field.value(sent);
        if (now != wanted)
            m_output << QStringLiteral("%1: %2 -> %3").arg(field.key()).arg(now).arg(wanted)
                     << Qt::endl;
    }
    if (!kept.isEmpty())
        note(tr("Kept in no controller, as these fields exist only in parameter files: %1.")
                 .arg(kept.join(QStringLiteral(", "))));
    // A dry run ends after the check and the diff, with the controller untouched.
    if (parser.isSet(dryRunOption))
        return ExitStatus::Success;
    // writeAndReadBack() reconnects, so gimbalParam() afterwards is the controller's block as read
    // again.
    const CliLink::Outcome outcome = link.writeAndReadBack(sent);
    if (outcome != CliLink::Outcome::Done)
        return linkFailure(link, outcome);
    const GimbalParam readBack = link.gimbalParam();
    QStringList differing;
    // Each field the controller did not take is reported with the value read back beside the value
    // sent.
    for (const ParameterField *field : ParameterCheck::notTaken(sent, readBack))
        differing << tr("%1 reads back %2, not %3")
                         .arg(field->title())
                         .arg(field->value(readBack))
                         .arg(field->value(sent));
    if (!differing.isEmpty())
        return fail(ExitStatus::VerifyMismatch,
                    tr("Verification failed: %1.").arg(differing.join(QStringLiteral("; "))));
    // Without --save the values live only until power-off, so the success comes with a warning
    // note.
    if (!parser.isSet(saveOption)) {
        note(tr("Written and verified, but not saved to flash: the controller loses these values "
                "when it is powered off. Use --save, or kavrel-cli action save."));
        return ExitStatus::Success;
    }
    // Saving is the SaveFlash action, waited for up to the 60 s backstop. A refusal is told apart
    // from a lost link.
    const CliLink::Outcome saved = link.action(SaveFlash, CliLink::ActionResultTimeoutMs);
    if (saved == CliLink::Outcome::Refused)
        return fail(ExitStatus::Failed, tr("Written and verified, but the controller refused to "
                                           "save to flash: the values are lost at power-off."));
    if (saved != CliLink::Outcome::Done)
        return linkFailure(link, saved);
    note(tr("Written, verified and saved to flash."));
    return ExitStatus::Success;
}

int CliSession::write(QCommandLineParser &parser)
{
    // The file is read and checked whole before the port is opened.
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1)
        return fail(ExitStatus::BadUsage, tr("write takes one parameter file."));
    // Checked whole before the port is opened: a bad file never reaches the controller.
    GimbalParam target = {};
    const ParameterFile::Result result = ParameterFile::read(files.first(), &target);
    if (result.status != ParameterFile::Ok)
        return fail(ExitStatus::InvalidFile,
                    ParameterFile::describeReadFailure(result, files.first()) + QLatin1Char('\n') +
                        tr("No parameter was changed."));
    // Unknown keys only produce a warning. The known keys are still written.
    const QString unknown = ParameterFile::describeUnknownKeys(result, files.first());
    if (!unknown.isEmpty())
        note(tr("Warning: %1").arg(unknown));
    CliLink link(m_answerTimeoutMs);
    if (const int status = openLink(link, m_portName))
        return status;
    return applyParameters(link, target, parser);
}

int CliSession::set(QCommandLineParser &parser)
{
    const QStringList assignments = parser.positionalArguments();
    if (assignments.isEmpty())
        return fail(ExitStatus::BadUsage, tr("set takes one or more KEY=VALUE."));
    QList<QPair<const ParameterField *, int>> changes;
    for (const QString &assignment : assignments) {
        // equals > 0 rejects both a missing '=' and an empty key such as "=5", which then name no
        // field.
        const qsizetype equals = assignment.indexOf(QLatin1Char('='));
        const ParameterField *field = equals > 0 ? findField(assignment.left(equals)) : nullptr;
        if (!field)
            return fail(
                ExitStatus::BadUsage,
                tr("\"%1\" names no parameter; kavrel-cli read lists the keys.").arg(assignment));
        // Every assignment is checked before the port opens, so one bad assignment changes
        // nothing.
        if (!field->heldByController())
            return fail(ExitStatus::InvalidFile,
                        tr("%1 exists only in parameter files: the controller does not hold it.\n"
                           "No parameter was changed.")
                            .arg(field->title()));
        int value = 0;
        const QString text = assignment.mid(equals + 1);
        // The value must parse as a whole number and fit the field's range. Here --force does not
        // widen it.
        if (!ParameterFile::parseValue(text.toUtf8(), &value) || !field->canHold(value))
            return fail(ExitStatus::InvalidFile,
                        tr("%1 takes a whole number from %2 to %3, not \"%4\".\n"
                           "No parameter was changed.")
                            .arg(field->title())
                            .arg(field->lowest())
                            .arg(field->highest())
                            .arg(text));
        changes.append({field, value});
    }
    CliLink link(m_answerTimeoutMs);
    if (const int status = openLink(link, m_portName))
        return status;
    // The target starts from the controller's current block, so only the named fields change. A
    // key given twice keeps its last value, since the changes are stored in order.
    GimbalParam target = link.gimbalParam();
    for (const auto &change : changes)
        change.first->store(target, change.second);
    return applyParameters(link, target, parser);
}

int CliSession::action(QCommandLineParser &parser)
{
    const QStringList names = parser.positionalArguments();
    const ActionName *chosen = nullptr;
    // A match needs exactly one positional argument, so "action run stop" is refused as bad usage.
    for (const ActionName &action : actionNames) {
        if (names.size() == 1 && names.first() == QLatin1String(action.name))
            chosen = &action;
    }
    if (!chosen)
        return fail(ExitStatus::BadUsage,
                    tr("action takes one of %1.").arg(actionNameList().join(QStringLiteral(", "))));
    CliLink link(m_answerTimeoutMs);
    if (const int status = openLink(link, m_portName))
        return status;
    // The 60 s backstop allows for long calibrations, and the link reports an unanswered action
    // before then.
    const CliLink::Outcome outcome = link.action(chosen->code, CliLink::ActionResultTimeoutMs);
    if (outcome != CliLink::Outcome::Done)
        return linkFailure(link, outcome);
    note(tr("Done."));
    return ExitStatus::Success;
}

int CliSession::flash(QCommandLineParser &parser)
{
    const QStringList files = parser.positionalArguments();
    if (files.size() != 1)
        return fail(ExitStatus::BadUsage, tr("flash takes one firmware file."));
    const QString firmwarePath = files.first();
    // A file the bootloader would refuse is refused before the port is touched.
    const FirmwareImage::Check check = FirmwareImage::inspect(firmwarePath);
    if (!check.ok())
        return fail(ExitStatus::InvalidFile, FirmwareImage::describe(check, firmwarePath) +
                                                 QLatin1Char(' ') + tr("Nothing was sent."));
    // The backup uses its own link, registered only around open() so that Ctrl+C can end that
    // wait.
    if (!parser.isSet(noBackupOption)) {
        CliLink link(m_answerTimeoutMs);
        m_link = &link;
        const CliLink::Outcome outcome = link.open(m_portName);
        m_link = nullptr;
        // A board already in its bootloader cannot give its parameters, so flashing goes on
        // without a backup.
        if (outcome == CliLink::Outcome::InBootloader) {
            note(tr("The controller on %1 waits in its bootloader: its firmware is missing, so "
                    "its parameters cannot be backed up. Writing the firmware without a backup.")
                     .arg(m_portName));
        } else if (outcome != CliLink::Outcome::Done) {
            // The backup flash promises could not be made: the bootloader stays untouched.
            const int status = linkFailure(link, outcome);
            note(tr("No parameter backup could be made; nothing was flashed. --no-backup "
                    "flashes without one."));
            return status;
        } else {
            const FlashBackup::Result backup =
                FlashBackup::write(firmwarePath, m_portName, link.gimbalParam());
            if (!backup.ok())
                return fail(
                    ExitStatus::Failed,
                    tr("The parameters could not be backed up to %1: %2. Nothing was flashed.")
                        .arg(QDir::toNativeSeparators(backup.path), backup.error));
            note(tr("Parameters backed up to %1").arg(QDir::toNativeSeparators(backup.path)));
        }
        // The port is released here so that the flasher can open it.
        link.close();
    }
    // This catches a Ctrl+C that came during the backup, before anything was written.
    if (m_interrupted)
        return fail(ExitStatus::Interrupted, tr("Interrupted; nothing was flashed."));

    CliFlash flasher(&m_messages, m_messagesAreTerminal, CliFlash::DefaultStallTimeoutMs);
    // Registered so that interrupt() can stop the upgrade. It is cleared as soon as run() returns.
    m_flash = &flasher;
    const CliFlash::Result result = flasher.run(m_portName, firmwarePath);
    m_flash = nullptr;
    if (result.succeeded) {
        note(tr("Firmware written; the controller is starting it."));
        return ExitStatus::Success;
    }
    // The advice depends on whether the application image was already erased when the upgrade
    // ended.
    const QString state = result.imageErased
                              ? tr("The controller's application was erased: it stays in its "
                                   "bootloader until a firmware is written. Run flash again.")
                              : tr("The controller's firmware was not changed; it may wait in its "
                                   "bootloader until it is powered off and on.");
    // Causes are checked in order: lost port, stalled bootloader, user stop, port that would not
    // open, and otherwise the flasher's own description.
    if (result.portLost)
        return fail(ExitStatus::FirmwareError,
                    tr("The connection to %1 was lost during the upgrade. Plug the gimbal in "
                       "again (or switch it off and on), then run kavrel-cli flash again: it "
                       "starts over from the beginning.")
                            .arg(m_portName) +
                        QLatin1Char('\n') + state);
    if (result.stalled)
        return fail(ExitStatus::NoAnswer, tr("The bootloader stopped answering. %1").arg(state));
    if (result.stopped)
        return fail(ExitStatus::Interrupted, tr("Firmware upgrade stopped. %1").arg(state));
    if (result.failureCode == UpgradePortOpenFailed)
        return fail(ExitStatus::PortUnavailable,
                    tr("The port %1 cannot be opened for the upgrade.").arg(m_portName));
    return fail(ExitStatus::FirmwareError, CliFlash::describe(result) + QLatin1Char('\n') + state);
}

int CliSession::monitor(QCommandLineParser &parser)
{
    // -1 reaches watchTelemetry() as a negative time-out, meaning run until Ctrl+C or a lost link.
    int timeoutMs = -1;
    if (parser.isSet(secondsOption)) {
        bool ok = false;
        const double seconds = parser.value(secondsOption).toDouble(&ok);
        if (!ok || seconds <= 0)
            return fail(ExitStatus::BadUsage, tr("--seconds takes a positive number."));
        // Seconds become milliseconds with truncation, so 2.5 gives 2500.
        timeoutMs = int(seconds * 1000);
    }
    CliLink link(m_answerTimeoutMs);
    if (const int status = openLink(link, m_portName))
        return status;
    // The CSV header is printed once before any row. Each row is flushed so a reader on a pipe
    // sees it at once.
    m_output << QString::fromLatin1(TelemetryRecorder::header()) << Qt::flush;
    QElapsedTimer clock;
    clock.start();
    const CliLink::Outcome outcome =
        link.watchTelemetry(timeoutMs, [this, &clock](const GimbalTelemetry &telemetry) {
            // The first column is the milliseconds since the header was printed.
            m_output << QString::fromLatin1(TelemetryRecorder::row(clock.elapsed(), telemetry))
                     << Qt::flush;
        });
    m_link = nullptr;
    // Ctrl+C is how an open-ended monitor ends.
    if (outcome == CliLink::Outcome::Done || outcome == CliLink::Outcome::Interrupted)
        return ExitStatus::Success;
    return linkFailure(link, outcome);
}

int CliSession::station(QCommandLineParser &parser)
{
    Station::Options options;
    StationRun::Job &job = options.job;
    for (const QString &port :
         parser.value(portsOption).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (!options.ports.contains(port.trimmed()))
            options.ports << port.trimmed();
    }
    const bool all = parser.isSet(allOption);
    // Both sides are equal when both options are given or neither is, and either case is refused.
    if (options.ports.isEmpty() == !all)
        return fail(ExitStatus::BadUsage, tr("station takes either --ports or --all."));
    job.firmware.path = parser.value(firmwareOption);
    job.config.path = parser.value(configOption);
    if (job.firmware.path.isEmpty() && job.config.path.isEmpty())
        return fail(ExitStatus::BadUsage, tr("station needs --firmware, --config or both."));
    job.recover = parser.isSet(recoverOption);
    // --recover only makes sense with a firmware to write, and --save only with a parameter file
    // to save.
    if (job.recover && job.firmware.path.isEmpty())
        return fail(ExitStatus::BadUsage, tr("--recover needs --firmware."));
    job.save = parser.isSet(saveOption);
    if (job.save && job.config.path.isEmpty())
        return fail(ExitStatus::BadUsage, tr("--save needs --config."));
    bool ok = false;
    job.answerTimeoutMs = parser.value(timeoutOption).toInt(&ok);
    if (!ok || job.answerTimeoutMs <= 0)
        return fail(ExitStatus::BadUsage, tr("--timeout takes a positive number of milliseconds."));
    // With --all, only ports whose device answers as the controller or its bootloader are taken
    // on.
    job.boardsOnly = all;
    options.watch = parser.isSet(watchOption);

    // Every file is checked whole before the first port is opened.
    if (!job.firmware.path.isEmpty()) {
        const FirmwareImage::Check check = FirmwareImage::inspect(job.firmware.path);
        if (!check.ok())
            return fail(ExitStatus::InvalidFile, FirmwareImage::describe(check, job.firmware.path) +
                                                     QLatin1Char(' ') +
                                                     tr("No board was touched."));
    }
    if (!job.config.path.isEmpty()) {
        const ParameterFile::Result result =
            ParameterFile::read(job.config.path, &job.configuration);
        if (result.status != ParameterFile::Ok)
            return fail(ExitStatus::InvalidFile,
                        ParameterFile::describeReadFailure(result, job.config.path) +
                            QLatin1Char('\n') + tr("No board was touched."));
        const QString unknown = ParameterFile::describeUnknownKeys(result, job.config.path);
        if (!unknown.isEmpty())
            note(tr("Warning: %1").arg(unknown));
    }
    // Each given path is made absolute and hashed with SHA-256 into lowercase hex. A file that
    // cannot be read stops the run before any board.
    for (StationRun::File *file : {&job.firmware, &job.config}) {
        if (file->path.isEmpty())
            continue;
        file->path = QFileInfo(file->path).absoluteFilePath();
        QFile contents(file->path);
        QCryptographicHash hash(QCryptographicHash::Sha256);
        if (!contents.open(QIODevice::ReadOnly) || !hash.addData(&contents))
            return fail(ExitStatus::InvalidFile,
                        tr("%1 cannot be read: %2")
                            .arg(QDir::toNativeSeparators(file->path), contents.errorString()));
        file->sha256 = QString::fromLatin1(hash.result().toHex());
    }
    // Without --report the pointer stays null and Station receives nullptr, with m_output passed
    // alongside.
    std::unique_ptr<StationReport> report;
    if (parser.isSet(reportOption)) {
        report = std::make_unique<StationReport>();
        if (!report->open(parser.value(reportOption)))
            return fail(ExitStatus::Failed,
                        report->errorString() + QLatin1Char(' ') + tr("No board was touched."));
    }

    // 80 columns unless messages go to a terminal whose width can be read.
    int columns = 80;
#ifdef TIOCGWINSZ
    winsize window = {};
    if (m_messagesAreTerminal && ::ioctl(STDERR_FILENO, TIOCGWINSZ, &window) == 0 &&
        window.ws_col > 0)
        columns = window.ws_col;
#endif
    StationDisplay display(m_messages, m_messagesAreTerminal, columns);
    Station station(options, display, report.get(), m_output);
    // Registered so that Ctrl+C reaches the station. It is cleared once run() returns.
    m_station = &station;
    const Station::Outcome outcome = station.run();
    m_station = nullptr;

    const int boards = int(outcome.passed.size() + outcome.failed.size());
    // Zero boards is an error only for a single pass that was not interrupted. A watch may well
    // see none.
    if (boards == 0 && !options.watch && !outcome.interrupted)
        return fail(ExitStatus::NoAnswer,
                    tr("No port answered as the controller or its bootloader; nothing was done."));
    const QString summary =
        tr("Boards: %1 passed, %2 failed.").arg(outcome.passed.size()).arg(outcome.failed.size());
    const QString failed =
        outcome.failed.isEmpty()
            ? QString()
            : QLatin1Char('\n') + tr("Failed: %1").arg(outcome.failed.join(QStringLiteral("; ")));
    // Exit causes are ranked: interrupt, lost report lines, failed boards, then success with the
    // summary as a note.
    if (outcome.interrupted)
        return fail(ExitStatus::Interrupted, tr("Interrupted. %1").arg(summary) + failed);
    if (!outcome.notSaved.isEmpty())
        return fail(
            ExitStatus::Failed,
            summary + failed + QLatin1Char('\n') +
                tr("Report lines were lost: %1").arg(outcome.notSaved.join(QStringLiteral("; "))));
    if (!outcome.failed.isEmpty())
        return fail(ExitStatus::BoardsFailed, summary + failed);
    note(summary);
    return ExitStatus::Success;
}

int CliSession::fail(int status, const QString &message)
{
    const QString prefix = QStringLiteral("kavrel-cli: ");
    // On a terminal the line is wrapped in ANSI red, and the colour is reset before the newline.
    if (m_messagesAreTerminal)
        m_messages << "\x1b[31m" << prefix << message << "\x1b[0m" << Qt::endl;
    else
        m_messages << prefix << message << Qt::endl;
    return status;
}

void CliSession::note(const QString &message)
{
    // Notes share the message stream with errors but carry no prefix or colour.
    m_messages << message << Qt::endl;
}
