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

constexpr StatusText statusTexts[] = {
    {1, QT_TRANSLATE_NOOP("updatesettingpage", "Exit"), UpgradeLog::Tone::Progress},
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

QString translated(const char *text)
{
    return QCoreApplication::translate("updatesettingpage", text);
}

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

int UpgradeLog::clampedProgress(int percent)
{
    return std::clamp(percent, 0, 100);
}

QString UpgradeLog::fragment(const Line &line)
{
    const QString text = line.text.toHtmlEscaped();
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
}

void UpgradeLog::addLine(const Line &line)
{
    entries.append(line);
}

void UpgradeLog::setProgress(int percent)
{
    const Line line{translated(QT_TRANSLATE_NOOP("updatesettingpage", "Upgrade Progress: %1%"))
                        .arg(clampedProgress(percent)),
                    Tone::Progress};
    if (progressIndex < 0) {
        progressIndex = entries.size();
        entries.append(line);
    } else {
        entries[progressIndex] = line;
    }
}

void UpgradeLog::endProgress()
{
    progressIndex = -1;
}

QString UpgradeLog::toHtml() const
{
    QString html;
    for (const Line &line : entries)
        html += fragment(line);
    return html;
}
