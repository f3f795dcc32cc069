#ifndef UPGRADELOG_H
#define UPGRADELOG_H

#include "portnaming.h"

#include <QList>
#include <QString>
#include <QTime>

#include <optional>

// The text behind an upgrade's log (the page's, and kavrel-cli's messages): which line each
// UpgradeStatus of a run adds, the one progress line that every progress report rewrites, and the
// line that closes a run, which names the stage a failed run stopped in and what to do next. It
// knows no widgets; the page shows toHtml() in its log.
class UpgradeLog
{
public:
    enum class Tone { Plain, Progress, Error };

    struct Line
    {
        QString text;
        Tone tone = Tone::Plain;
        // When the line was added; shown in front of the text when valid.
        QTime time = {};
        bool operator==(const Line &other) const
        {
            return text == other.text && tone == other.tone;
        }
    };

    // The line a status code adds to the log; none for the codes that add nothing, for 11
    // (progress), which setProgress() handles, and for 1 (run ended), which endingLine() closes. A
    // port is shown the way the system names it: "COM" and its number where ports are numbered, its
    // own name elsewhere.
    static std::optional<Line> statusLine(int code, int portNumber, const QString &portName,
                                          PortNaming::Rules rules = PortNaming::nativeRules());
    // Progress values are percentages; anything outside 0..100 is shown at the nearest end.
    static int clampedProgress(int percent);
    // The rich-text fragment of a status line.
    static QString fragment(const Line &line);
    // A duration as the log shows it: "45 s", "2 min 05 s".
    static QString duration(qint64 ms);
    // Time left once `percent` of the data took `elapsedMs`; `estimateMs` (the whole data stage)
    // until there is progress to go by.
    static qint64 timeLeftMs(qint64 elapsedMs, int percent, qint64 estimateMs);
    // The hint after the bootloader has stayed silent for `silentMs`.
    static Line silenceLine(qint64 silentMs, const QString &portName);
    // The port went away during a run, which waits for it to come back.
    static Line portLostLine(const QString &portName);
    // The port is back, and the run starts over.
    static Line portBackLine(const QString &portName);

    // Forgets the lines and the stage of the last run.
    void clear();
    // Adds the line, stamped with the current time unless it carries one.
    void addLine(const Line &line);
    // The first report after clear() or endProgress() adds the progress line below the lines so
    // far; later reports rewrite that line in place, whatever was added below it since. A time
    // left, when not negative, is shown after the percentage.
    void setProgress(int percent, qint64 msLeft = -1);
    void endProgress();

    // Follows a run's status codes: the stage it has reached, whether the controller's flash
    // may have been erased, and whether it ended well.
    void trackCode(int code);
    bool succeeded() const { return m_succeeded; }
    bool erased() const { return m_erased; }
    // The line that closes a run: cancelled, completed, or failed in the stage it had reached,
    // with what to do next.
    Line endingLine(bool cancelled) const;

    const QList<Line> &lines() const { return entries; }
    QString toHtml() const;

private:
    QList<Line> entries;
    qsizetype progressIndex = -1;
    const char *m_stage = nullptr;
    bool m_succeeded = false;
    bool m_erased = false;
};

#endif
