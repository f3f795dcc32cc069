/*
 * Turns an upgrade run's status codes into log lines and keeps the log of one run. The static
 * helpers look a code up in statusTexts, format durations and time-left estimates, and build the
 * fixed hint lines. An instance holds the lines, the index of the single progress line that
 * setProgress() rewrites, and the stage, erased and succeeded flags that trackCode() feeds and
 * endingLine() reads. Texts are only marked with QT_TRANSLATE_NOOP in the tables and are
 * translated under the "updatesettingpage" context when they are looked up, so the page's
 * translation files apply.
 */
#include "upgradelog.h"

#include "upgradestatus.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Texts of the status codes that add a line; the page's translations hold them under its name.
struct StatusText
{
    UpgradeStatus code;
    const char *text;
    UpgradeLog::Tone tone;
};

// Searched linearly by statusLine(); a code absent here, such as UpgradeFlashErased or
// UpgradeFileInfo, adds no line. The port codes are handled separately because their text needs
// the port.
constexpr StatusText statusTexts[] = {
    {UpgradeVersionMismatch, QT_TRANSLATE_NOOP("updatesettingpage", "Version Error"),
     UpgradeLog::Tone::Error},
    {UpgradeDeviceCrcError, QT_TRANSLATE_NOOP("updatesettingpage", "Send Check Error"),
     UpgradeLog::Tone::Error},
    {UpgradeReplyInvalid, QT_TRANSLATE_NOOP("updatesettingpage", "Recv Check Error"),
     UpgradeLog::Tone::Error},
    {UpgradeReplyTimeout, QT_TRANSLATE_NOOP("updatesettingpage", "Timeout Error"),
     UpgradeLog::Tone::Error},
    {UpgradeImageLengthError, QT_TRANSLATE_NOOP("updatesettingpage", "File Error"),
     UpgradeLog::Tone::Error},
    {UpgradeFileOpened, QT_TRANSLATE_NOOP("updatesettingpage", "File open OK"),
     UpgradeLog::Tone::Progress},
    {UpgradeFileOpenFailed, QT_TRANSLATE_NOOP("updatesettingpage", "File Open Error"),
     UpgradeLog::Tone::Error},
    {UpgradeEraseFailed, QT_TRANSLATE_NOOP("updatesettingpage", "Erase Error"),
     UpgradeLog::Tone::Error},
    {UpgradeImageTooLarge, QT_TRANSLATE_NOOP("updatesettingpage", "File Size Error"),
     UpgradeLog::Tone::Error},
    {UpgradePacketLengthError, QT_TRANSLATE_NOOP("updatesettingpage", "Length Error"),
     UpgradeLog::Tone::Error},
    {UpgradeDownloadBegins, QT_TRANSLATE_NOOP("updatesettingpage", "Upgrading now, please wait..."),
     UpgradeLog::Tone::Progress},
    {UpgradeImageWritten, QT_TRANSLATE_NOOP("updatesettingpage", "Upgraded OK"),
     UpgradeLog::Tone::Progress},
    {UpgradePacketAddressError, QT_TRANSLATE_NOOP("updatesettingpage", "Address Error"),
     UpgradeLog::Tone::Error},
    {UpgradeFlashProgramError, QT_TRANSLATE_NOOP("updatesettingpage", "Flash Error"),
     UpgradeLog::Tone::Error},
    {UpgradeAppHeadError, QT_TRANSLATE_NOOP("updatesettingpage", "Head Error"),
     UpgradeLog::Tone::Error},
    {UpgradeGoToAppError, QT_TRANSLATE_NOOP("updatesettingpage", "Go to App Error"),
     UpgradeLog::Tone::Error},
    {UpgradeFileDoesNotFit,
     QT_TRANSLATE_NOOP("updatesettingpage", "Device Error, please check module connection"),
     UpgradeLog::Tone::Error},
    {UpgradeWrongDeviceState, QT_TRANSLATE_NOOP("updatesettingpage", "State Error"),
     UpgradeLog::Tone::Error},
};

// The stage a run is in from the code that opens it on; a failure names the last one reached.
struct StageText
{
    // 0 is the entry clear() starts from, before any status code has arrived.
    int code; // an UpgradeStatus, or 0 before the first
    const char *text;
};

// Each code names the step that begins once that code is seen; UpgradeImageWritten, for instance,
// leads to the header write. Codes are unique here, so trackCode() matches at most one entry. The
// first entry must stay first, because clear() and endingLine() take it as the default.
constexpr StageText stageTexts[] = {
    {0, // until the first stage begins
     QT_TRANSLATE_NOOP("updatesettingpage", "opening the port and the firmware file")},
    {UpgradeWaitingForBootloader,
     QT_TRANSLATE_NOOP("updatesettingpage", "waiting for the bootloader")},
    {UpgradeCheckingFile,
     QT_TRANSLATE_NOOP("updatesettingpage", "the bootloader's check of the file")},
    {UpgradeWaitingForErase, QT_TRANSLATE_NOOP("updatesettingpage", "erasing the flash")},
    {UpgradeDownloadBegins, QT_TRANSLATE_NOOP("updatesettingpage", "writing the firmware")},
    {UpgradeImageWritten, QT_TRANSLATE_NOOP("updatesettingpage", "writing the application header")},
    {UpgradeAppHeadWritten, QT_TRANSLATE_NOOP("updatesettingpage", "starting the new firmware")},
};

// The context must match the one in the QT_TRANSLATE_NOOP marks, or the lookup returns the
// untranslated source text.
QString translated(const char *text)
{
    return QCoreApplication::translate("updatesettingpage", text);
}

// Under Windows rules the port is shown as "COM" followed by its number; everywhere else its name
// is shown as given.
QString portLine(int code, int portNumber, const QString &portName, PortNaming::Rules rules)
{
    const bool opened = code == UpgradePortOpened;
    if (rules == PortNaming::Rules::Windows)
        return (opened ? translated(QT_TRANSLATE_NOOP("updatesettingpage", "COM%1 open OK"))
                       : translated(QT_TRANSLATE_NOOP("updatesettingpage", "COM%1 open error")))
            .arg(portNumber);
    return (opened ? translated(QT_TRANSLATE_NOOP("updatesettingpage", "%1 open OK"))
                   : translated(QT_TRANSLATE_NOOP("updatesettingpage", "%1 open error")))
        .arg(portName);
}

} // namespace

std::optional<UpgradeLog::Line>
UpgradeLog::statusLine(int code, int portNumber, const QString &portName, PortNaming::Rules rules)
{
    // The port codes are checked before the table because their text depends on the port
    // arguments.
    if (code == UpgradePortOpened)
        return Line{portLine(code, portNumber, portName, rules), Tone::Progress};
    if (code == UpgradePortOpenFailed)
        return Line{portLine(code, portNumber, portName, rules), Tone::Error};
    for (const StatusText &entry : statusTexts) {
        if (entry.code == code)
            return Line{translated(entry.text), entry.tone};
    }
    return std::nullopt;
}

QString UpgradeLog::duration(qint64 ms)
{
    // Rounds up to whole seconds, so 1001 ms shows as "2 s" and 125000 ms as "2 min 05 s"; a
    // negative input shows as "0 s".
    const qint64 seconds = qMax<qint64>(0, (ms + 999) / 1000);
    if (seconds < 60)
        return translated(QT_TRANSLATE_NOOP("updatesettingpage", "%1 s")).arg(seconds);
    return translated(QT_TRANSLATE_NOOP("updatesettingpage", "%1 min %2 s"))
        .arg(seconds / 60)
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

qint64 UpgradeLog::timeLeftMs(qint64 elapsedMs, int percent, qint64 estimateMs)
{
    const int done = clampedProgress(percent);
    // With no progress yet, the time left is the estimate minus the time elapsed, never below 0.
    if (done == 0)
        return qMax<qint64>(0, estimateMs - elapsedMs);
    // Extrapolates linearly: 30000 ms at 25% gives 30000 * 75 / 25 = 90000 ms left.
    return elapsedMs * (100 - done) / done;
}

UpgradeLog::Line UpgradeLog::silenceLine(qint64 silentMs, const QString &portName)
{
    return {translated(QT_TRANSLATE_NOOP("updatesettingpage",
                                         "No answer from the bootloader for %1. Check that %2 is "
                                         "the gimbal's port and that the cable is plugged in, "
                                         "then switch the gimbal off and on again: the upgrade "
                                         "keeps trying."))
                .arg(duration(silentMs), portName),
            Tone::Error};
}

int UpgradeLog::clampedProgress(int percent)
{
    return std::clamp(percent, 0, 100);
}

QString UpgradeLog::fragment(const Line &line)
{
    // The text is escaped before it is wrapped in markup, so a "<" in a port name or system
    // message shows literally.
    QString text = line.text.toHtmlEscaped();
    if (line.time.isValid())
        text.prepend(line.time.toString(QStringLiteral("hh:mm:ss ")));
    switch (line.tone) {
    case Tone::Progress:
        return QStringLiteral("<h6><font color=#000000>%1</font></h6>").arg(text);
    case Tone::Error:
        return QStringLiteral("<h6><font color=#ff0000>%1</font></h6>").arg(text);
    case Tone::Plain:
        break;
    }
    return QStringLiteral("<p>%1</p>").arg(text);
}

void UpgradeLog::clear()
{
    entries.clear();
    progressIndex = -1;
    // The stage goes back to the first text rather than null, so a failure before any stage code
    // still names the opening step.
    m_stage = stageTexts[0].text;
    m_succeeded = false;
    m_erased = false;
}

void UpgradeLog::addLine(const Line &line)
{
    entries.append(line);
    // Only a line without a valid time is stamped here, so a line that already carries a time
    // keeps it.
    if (!entries.last().time.isValid())
        entries.last().time = QTime::currentTime();
}

void UpgradeLog::setProgress(int percent, qint64 msLeft)
{
    QString text = translated(QT_TRANSLATE_NOOP("updatesettingpage", "Upgrade Progress: %1%"))
                       .arg(clampedProgress(percent));
    if (msLeft >= 0)
        text +=
            QLatin1Char(' ') + translated(QT_TRANSLATE_NOOP("updatesettingpage", "(about %1 left)"))
                                   .arg(duration(msLeft));
    const Line line{text, Tone::Progress, QTime::currentTime()};
    // The first report after clear() or endProgress() appends a line and remembers where it sits;
    // later reports overwrite that same index.
    if (progressIndex < 0) {
        progressIndex = entries.size();
        entries.append(line);
    } else {
        entries[progressIndex] = line;
    }
}

void UpgradeLog::endProgress()
{
    // Forgetting the index makes the next report start a new progress line below everything added
    // so far.
    progressIndex = -1;
}

void UpgradeLog::trackCode(int code)
{
    // The whole table is scanned; a code not listed leaves the stage unchanged.
    for (const StageText &stage : stageTexts) {
        if (stage.code == code)
            m_stage = stage.text;
    }
    // Once set, erased stays true until clear(), even if the run fails later.
    if (code == UpgradeWaitingForErase)
        m_erased = true;
    if (code == UpgradeAppStarting)
        m_succeeded = true;
}

UpgradeLog::Line UpgradeLog::endingLine(bool cancelled) const
{
    // Cancellation is checked before success, so a cancelled run never reports completion, and
    // erased is what chooses between the two cancel texts.
    if (cancelled && m_erased)
        return {translated(QT_TRANSLATE_NOOP("updatesettingpage",
                                             "Upgrade cancelled: the controller's firmware was "
                                             "erased and it waits in its bootloader. To recover "
                                             "it, start the upgrade again and let it complete.")),
                Tone::Error};
    if (cancelled)
        return {translated(QT_TRANSLATE_NOOP("updatesettingpage",
                                             "Upgrade cancelled before the flash was erased: the "
                                             "controller keeps its firmware. Switch the gimbal off "
                                             "and on, then connect again.")),
                Tone::Error};
    if (m_succeeded)
        return {translated(QT_TRANSLATE_NOOP("updatesettingpage",
                                             "Upgrade complete: the controller is starting its "
                                             "new firmware.")),
                Tone::Progress};
    return {translated(QT_TRANSLATE_NOOP("updatesettingpage",
                                         "The upgrade failed while %1. Start it again; if it "
                                         "fails again, switch the gimbal off and on and start "
                                         "the upgrade once more."))
                .arg(translated(m_stage ? m_stage : stageTexts[0].text)),
            Tone::Error};
}

UpgradeLog::Line UpgradeLog::portLostLine(const QString &portName)
{
    return {translated(QT_TRANSLATE_NOOP("updatesettingpage",
                                         "%1 has gone away. Plug the gimbal in again or switch it "
                                         "off and on: once %1 is back, the upgrade starts again "
                                         "from the beginning. Cancel stops waiting."))
                .arg(portName),
            Tone::Error};
}

UpgradeLog::Line UpgradeLog::portBackLine(const QString &portName)
{
    return {translated(QT_TRANSLATE_NOOP("updatesettingpage",
                                         "%1 is back: the upgrade starts again from the "
                                         "beginning."))
                .arg(portName),
            Tone::Progress};
}

// Concatenates the fragments of all lines in order, the rewritten progress line included.
QString UpgradeLog::toHtml() const
{
    QString html;
    for (const Line &line : entries)
        html += fragment(line);
    return html;
}
