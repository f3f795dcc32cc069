#include "portnaming.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

const QString windowsDevicePrefix = QStringLiteral("\\\\.\\");

// COM followed by a positive decimal number; returns 0 otherwise.
int windowsPortNumber(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^COM([0-9]{1,5})$"));
    const auto match = pattern.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

bool isPosixSystemName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^(tty|cu\\.)[A-Za-z0-9_.\\-]+$"));
    return pattern.match(name).hasMatch();
}

bool isPosixPath(const QString &name)
{
    return name.size() > 1 && name.startsWith(QLatin1Char('/')) && !name.endsWith(QLatin1Char('/'));
}

int trailingNumber(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("([0-9]{1,5})$"));
    const auto match = pattern.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

} // namespace

PortNaming::Rules PortNaming::nativeRules()
{
#ifdef Q_OS_WIN
    return Rules::Windows;
#else
    return Rules::Posix;
#endif
}

bool PortNaming::isPortName(const QString &name, Rules rules)
{
    if (rules == Rules::Windows)
        return windowsPortNumber(name) > 0;
    return isPosixSystemName(name) || isPosixPath(name);
}

QString PortNaming::linkDevicePath(const QString &name, Rules rules)
{
    if (!isPortName(name, rules))
        return {};
    if (rules == Rules::Windows)
        return windowsPortNumber(name) >= 10 ? windowsDevicePrefix + name : name;
    return isPosixPath(name) ? name : QStringLiteral("/dev/") + name;
}

QString PortNaming::bootloaderDevicePath(const QString &name, Rules rules)
{
    if (!isPortName(name, rules))
        return {};
    if (rules == Rules::Windows)
        return windowsDevicePrefix + name;
    return linkDevicePath(name, rules);
}

int PortNaming::portNumber(const QString &name, Rules rules)
{
    if (!isPortName(name, rules))
        return 0;
    return rules == Rules::Windows ? windowsPortNumber(name) : trailingNumber(name);
}

bool PortNaming::isRestorable(const QString &savedName, Rules rules)
{
    if (rules == Rules::Windows)
        return savedName.contains(QLatin1String("COM"));
    return isPortName(savedName, rules);
}

QString PortNaming::announcementFolder()
{
    QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (base.isEmpty())
        base = QDir::tempPath();
    return base + QStringLiteral("/kavrel-virtual-ports");
}

QString PortNaming::announceVirtualPort(const QString &devicePath)
{
    const QString folder = announcementFolder();
    if (!QDir().mkpath(folder))
        return {};
    QString fileName = devicePath;
    fileName.replace(QLatin1Char('/'), QLatin1Char('_'));
    QFile file(folder + QLatin1Char('/') + fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};
    file.write(devicePath.toUtf8());
    return file.fileName();
}

void PortNaming::withdrawVirtualPort(const QString &announcementFile)
{
    if (!announcementFile.isEmpty())
        QFile::remove(announcementFile);
}

QStringList PortNaming::announcedVirtualPorts()
{
    QStringList ports;
    const QDir folder(announcementFolder());
    const auto entries = folder.entryInfoList(QDir::Files, QDir::Name);
    for (const QFileInfo &entry : entries) {
        QFile file(entry.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString path = QString::fromUtf8(file.readAll()).trimmed();
        // A simulator that died without withdrawing leaves a file whose device is gone.
        if (isPosixPath(path) && QFileInfo::exists(path))
            ports << path;
        else
            QFile::remove(entry.filePath());
    }
    return ports;
}
