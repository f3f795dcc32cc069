/*
 * Turns the flash loader's status codes into translated log lines and keeps one run's log state:
 * the lines so far, the single progress line that is rewritten in place, the last stage reached
 * and whether the new firmware was reported starting. statusLine picks the line for a code;
 * trackCode, given the same codes, moves the stage and latches success; endingLine then words the
 * outcome from that state. Texts are only marked for translation in the tables and are translated
 * when a line is built, so the language in force at that moment applies. toHtml joins the stored
 * lines as rich-text fragments in order.
 */
#include "upgradelog.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Texts of the status codes that add a line; the page's translations hold them under its name.
struct StatusText
{
    int code;
    const char *text;
    UpgradeLog::Tone tone;
};

// statusLine scans this table for the code; a code absent here (other than 3 and 4) adds no line.
// Codes 21 and 22 are also in the stage table, so one code can both add a line and move the stage.
constexpr StatusText statusTexts[] = {
    {7, QT_TRANSLATE_NOOP("updatesettingpage", "Version Error"), UpgradeLog::Tone::Error},
    {8, QT_TRANSLATE_NOOP("updatesettingpage", "Send Check Error"), UpgradeLog::Tone::Error},
    {9, QT_TRANSLATE_NOOP("updatesettingpage", "Recv Check Error"), UpgradeLog::Tone::Error},
    {10, QT_TRANSLATE_NOOP("updatesettingpage", "Timeout Error"), UpgradeLog::Tone::Error},
    {12, QT_TRANSLATE_NOOP("updatesettingpage", "File Error"), UpgradeLog::Tone::Error},
    {13, QT_TRANSLATE_NOOP("updatesettingpage", "File open OK"), UpgradeLog::Tone::Progress},
    {14, QT_TRANSLATE_NOOP("updatesettingpage", "File Open Error"), UpgradeLog::Tone::Error},
    {18, QT_TRANSLATE_NOOP("updatesettingpage", "Erase Error"), UpgradeLog::Tone::Error},
    {19, QT_TRANSLATE_NOOP("updatesettingpage", "File Size Error"), UpgradeLog::Tone::Error},
    {20, QT_TRANSLATE_NOOP("updatesettingpage", "Length Error"), UpgradeLog::Tone::Error},
    {21, QT_TRANSLATE_NOOP("updatesettingpage", "Upgrading now, please wait..."),
     UpgradeLog::Tone::Progress},
    {22, QT_TRANSLATE_NOOP("updatesettingpage", "Upgraded OK"), UpgradeLog::Tone::Progress},
    {23, QT_TRANSLATE_NOOP("updatesettingpage", "Address Error"), UpgradeLog::Tone::Error},
    {24, QT_TRANSLATE_NOOP("updatesettingpage", "Flash Error"), UpgradeLog::Tone::Error},
    {26, QT_TRANSLATE_NOOP("updatesettingpage", "Head Error"), UpgradeLog::Tone::Error},
    {28, QT_TRANSLATE_NOOP("updatesettingpage", "Go to App Error"), UpgradeLog::Tone::Error},
    {31, QT_TRANSLATE_NOOP("updatesettingpage", "Device Error, please check module connection"),
     UpgradeLog::Tone::Error},
    {32, QT_TRANSLATE_NOOP("updatesettingpage", "State Error"), UpgradeLog::Tone::Error},
};

// The stage a run is in from the code that opens it on; a failure names the last one reached.
struct StageText
{
    int code;
    const char *text;
};

// trackCode sets the stage to the entry with a matching code; clear() starts at the first entry,
// so a failure before any stage code is reported as failing while opening the port and the file.
constexpr StageText stageTexts[] = {
    {0, // until the first stage begins
     QT_TRANSLATE_NOOP("updatesettingpage", "opening the port and the firmware file")},
    {5, QT_TRANSLATE_NOOP("updatesettingpage", "waiting for the bootloader")},
    {29, QT_TRANSLATE_NOOP("updatesettingpage", "the bootloader's check of the file")},
    {16, QT_TRANSLATE_NOOP("updatesettingpage", "erasing the flash")},
    {21, QT_TRANSLATE_NOOP("updatesettingpage", "writing the firmware")},
    {22, QT_TRANSLATE_NOOP("updatesettingpage", "writing the application header")},
    {25, QT_TRANSLATE_NOOP("updatesettingpage", "starting the new firmware")},
};

// After this code endingLine reports a completed upgrade instead of a failure, until clear()
// resets it.
constexpr int appStartingCode = 27;

// Uses the same context that the QT_TRANSLATE_NOOP markers register the texts under, so the
// lookups match.
QString translated(const char *text)
{
    return QCoreApplication::translate("updatesettingpage", text);
}

// Code 3 gives the success text and any other code the error text. Under Windows rules the port is
// shown by number, e.g. 5 gives "COM5 open OK"; elsewhere portName is inserted as is.
QString portLine(int code, int portNumber, const QString &portName, PortNaming::Rules rules)
{
    const bool opened = code == 3;
    if (rules == PortNaming::Rules::Windows)
        return (opened ? translated(QT_TRANSLATE_NOOP("updatesettingpage", "COM%1 open OK"))
                       : translated(QT_TRANSLATE_NOOP("updatesettingpage", "COM%1 open error")))
            .arg(portNumber);
    return (opened ? translated(QT_TRANSLATE_NOOP("updatesettingpage", "%1 open OK"))
                   : translated(QT_TRANSLATE_NOOP("updatesettingpage", "%1 open error")))
        .arg(portName);
}

} // namespace

// Codes 3 and 4 come first because their text carries the port. Any code in neither case nor the
// table returns nullopt, so the caller adds nothing.
std::optional<UpgradeLog::Line>
UpgradeLog::statusLine(int code, int portNumber, const QString &portName, PortNaming::Rules rules)
{
    if (code == 3)
        return Line{portLine(code, portNumber, portName, rules), Tone::Progress};
    if (code == 4)
        return Line{portLine(code, portNumber, portName, rules), Tone::Error};
    for (const StatusText &entry : statusTexts) {
        if (entry.code == code)
            return Line{translated(entry.text), entry.tone};
    }
    return std::nullopt;
}

// Rounds up to whole seconds and clamps negatives to zero: 1 ms shows as "1 s". From 60 s on,
// minutes and two-digit seconds: 125000 ms gives 125 s, "2 min 05 s".
QString UpgradeLog::duration(qint64 ms)
{
    const qint64 seconds = qMax<qint64>(0, (ms + 999) / 1000);
    if (seconds < 60)
        return translated(QT_TRANSLATE_NOOP("updatesettingpage", "%1 s")).arg(seconds);
    return translated(QT_TRANSLATE_NOOP("updatesettingpage", "%1 min %2 s"))
        .arg(seconds / 60)
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Before any progress, the estimate minus the time spent, never below zero. After that, the rate
// so far is extrapolated: 30000 ms at 25% gives 30000 * 75 / 25 = 90000 ms left; 100% or more
// gives 0.
qint64 UpgradeLog::timeLeftMs(qint64 elapsedMs, int percent, qint64 estimateMs)
{
    const int done = clampedProgress(percent);
    if (done == 0)
        return qMax<qint64>(0, estimateMs - elapsedMs);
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

// Escaping first keeps characters such as < in a port or file name as text. A set time is prefixed
// as hh:mm:ss; Progress lines are black and Error lines red, both as h6, while Plain falls through
// to a paragraph.
QString UpgradeLog::fragment(const Line &line)
{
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

// A new run starts with no progress line, the first stage, and no success.
void UpgradeLog::clear()
{
    entries.clear();
    progressIndex = -1;
    m_stage = stageTexts[0].text;
    m_succeeded = false;
}

// A line given without a time is stamped with the current time, so every stored line shows when it
// was added.
void UpgradeLog::addLine(const Line &line)
{
    entries.append(line);
    if (!entries.last().time.isValid())
        entries.last().time = QTime::currentTime();
}

// A negative msLeft leaves out the time-left part. The first call appends the line and remembers
// its index; later calls overwrite that entry, keeping its place above any lines added since.
void UpgradeLog::setProgress(int percent, qint64 msLeft)
{
    QString text = translated(QT_TRANSLATE_NOOP("updatesettingpage", "Upgrade Progress: %1%"))
                       .arg(clampedProgress(percent));
    if (msLeft >= 0)
        text +=
            QLatin1Char(' ') + translated(QT_TRANSLATE_NOOP("updatesettingpage", "(about %1 left)"))
                                   .arg(duration(msLeft));
    const Line line{text, Tone::Progress, QTime::currentTime()};
    if (progressIndex < 0) {
        progressIndex = entries.size();
        entries.append(line);
    } else {
        entries[progressIndex] = line;
    }
}

// The old progress line stays as last written; the next setProgress appends a new one below.
void UpgradeLog::endProgress()
{
    progressIndex = -1;
}

// Every stage entry is checked; a code with no stage leaves the stage as it was.
void UpgradeLog::trackCode(int code)
{
    for (const StageText &stage : stageTexts) {
        if (stage.code == code)
            m_stage = stage.text;
    }
    if (code == appStartingCode)
        m_succeeded = true;
}

// Cancellation is reported ahead of success; a failure names the last stage, falling back to the
// first stage's text if none is set.
UpgradeLog::Line UpgradeLog::endingLine(bool cancelled) const
{
    if (cancelled)
        return {translated(QT_TRANSLATE_NOOP("updatesettingpage",
                                             "Upgrade cancelled — the controller has no "
                                             "working firmware until an upgrade completes")),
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

QString UpgradeLog::toHtml() const
{
    QString html;
    for (const Line &line : entries)
        html += fragment(line);
    return html;
}
