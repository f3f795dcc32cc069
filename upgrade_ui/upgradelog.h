#ifndef UPGRADELOG_H
#define UPGRADELOG_H

#include "portnaming.h"

#include <QList>
#include <QString>

#include <optional>

// The text behind the upgrade page's log: which line each status code of an upgrade run adds,
// and the one progress line that every progress report rewrites. It knows no widgets; the page
// shows toHtml() in its log.
class UpgradeLog
{
public:
    enum class Tone { Plain, Progress, Error };

    struct Line
    {
        QString text;
        Tone tone = Tone::Plain;
        bool operator==(const Line &other) const
        {
            return text == other.text && tone == other.tone;
        }
    };

    // The line a status code adds to the log; none for the codes that add nothing, and for 11
    // (progress), which setProgress() handles. A port is shown the way the system names it:
    // "COM" and its number where ports are numbered, its own name elsewhere.
    static std::optional<Line> statusLine(int code, int portNumber, const QString &portName,
                                          PortNaming::Rules rules = PortNaming::nativeRules());
    // Progress values are percentages; anything outside 0..100 is shown at the nearest end.
    static int clampedProgress(int percent);
    // The rich-text fragment of a status line.
    static QString fragment(const Line &line);

    void clear();
    void addLine(const Line &line);
    // The first report after clear() or endProgress() adds the progress line below the lines so
    // far; later reports rewrite that line in place, whatever was added below it since.
    void setProgress(int percent);
    void endProgress();

    const QList<Line> &lines() const { return entries; }
    QString toHtml() const;

private:
    QList<Line> entries;
    qsizetype progressIndex = -1;
};

#endif
