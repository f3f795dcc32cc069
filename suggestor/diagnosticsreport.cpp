/*
 * Builds a plain-text report from sections headed "[Title]" in a fixed order: versions, system,
 * serial ports, the snapshot file Kavrel IV wrote, and the last logLines lines of the log. The
 * whole text passes through PrivateText::forReport before it is returned. When the snapshot cannot
 * be used, a "[Controller]" section with the reason stands in its place.
 */
#include "diagnosticsreport.h"

#include "kavrelversion.h"
#include "logfile.h"
#include "portnaming.h"
#include "privatetext.h"

#include <QFile>
#include <QSerialPortInfo>
#include <QSysInfo>
#include <QtGlobal>

namespace {
// For example, "Log" gives "[Log]" and a newline.
QString section(const char *title)
{
    return QLatin1Char('[') + QLatin1String(title) + QLatin1String("]\n");
}
} // namespace

QString DiagnosticsReport::compose(const QString &snapshotPath, const QString &logPath)
{
    QString text = section("Versions");
    text += QStringLiteral("Kavrel IV and Suggestor: %1\n").arg(QLatin1String(KAVREL_VERSION_TEXT));
    // The first value is the Qt library running now; the second is the one the program was
    // compiled against.
    text += QStringLiteral("Qt: %1 (built with %2)\n")
                .arg(QLatin1String(qVersion()), QLatin1String(QT_VERSION_STR));

    text += QLatin1Char('\n') + section("System");
    text += QStringLiteral("%1, %2 %3, %4\n")
                .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(),
                     QSysInfo::kernelVersion(), QSysInfo::currentCpuArchitecture());

    text += QLatin1Char('\n') + section("Serial ports") + portsText();
    // No heading is added here. On success the snapshot file's text goes in as it stands.
    text += QLatin1Char('\n') + snapshotText(snapshotPath);

    const QStringList log = LogFile::tail(logPath, logLines);
    text += QLatin1Char('\n') + section("Log");
    text +=
        log.isEmpty() ? QStringLiteral("empty\n") : log.join(QLatin1Char('\n')) + QLatin1Char('\n');
    // Older logs and the snapshot may name the user's folders or a server's account.
    return PrivateText::forReport(text);
}

QString DiagnosticsReport::mainLogPath()
{
    return LogFile::pathFor(QStringLiteral("KavrelIV"));
}

QString DiagnosticsReport::snapshotText(const QString &snapshotPath)
{
    QFile file(snapshotPath);
    QString problem;
    // The first problem found wins: an empty path, then a failed open, then size. A 300 KB file
    // exceeds 262144 bytes and yields "not known: the snapshot is larger than 262144 bytes".
    if (snapshotPath.isEmpty())
        problem = QStringLiteral("Suggestor was not started from Kavrel IV");
    else if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        problem = file.errorString();
    else if (file.size() > maxSnapshotBytes)
        problem = QStringLiteral("the snapshot is larger than %1 bytes").arg(maxSnapshotBytes);
    if (!problem.isEmpty())
        return section("Controller") + QStringLiteral("not known: %1\n").arg(problem);
    QString text = QString::fromUtf8(file.readAll());
    // Ensures the following "\n[Log]" starts on a line of its own.
    if (!text.endsWith(QLatin1Char('\n')))
        text += QLatin1Char('\n');
    return text;
}

QString DiagnosticsReport::portsText()
{
    QString text;
    const auto ports = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : ports) {
        text += info.portName() + QLatin1String(": ") + info.description();
        if (!info.manufacturer().isEmpty())
            text += QLatin1String(", ") + info.manufacturer();
        // Both IDs are written as four zero-padded hex digits; for example, vendor 0x403 becomes
        // "0403".
        if (info.hasVendorIdentifier() && info.hasProductIdentifier())
            text += QStringLiteral(", USB %1:%2")
                        .arg(info.vendorIdentifier(), 4, 16, QLatin1Char('0'))
                        .arg(info.productIdentifier(), 4, 16, QLatin1Char('0'));
        text += QLatin1Char('\n');
    }
    const QStringList virtualPorts = PortNaming::announcedVirtualPorts();
    for (const QString &name : virtualPorts)
        text += name + QLatin1String(": simulated controller\n");
    // "none" appears only when there are neither hardware ports nor announced virtual ports.
    if (text.isEmpty())
        text = QStringLiteral("none\n");
    return text;
}
