#include "settingsfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QStandardPaths>

namespace {
const QLatin1String fileName("sys.ini");

// Permission bits do not tell: a protected folder on Windows is not read-only, and root may
// write where the bits say no. Only a file really made and removed does.
bool canHoldFiles(const QString &dir)
{
    QFile probe(dir + QStringLiteral("/.sys.ini-probe-") +
                QString::number(QCoreApplication::applicationPid()));
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    probe.close();
    return probe.remove();
}

bool opensForWriting(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Append);
}
} // namespace

QString SettingsFile::path()
{
    return pathFor(QCoreApplication::applicationDirPath());
}

QString SettingsFile::pathFor(const QString &programDir)
{
    const QString local = programDir + QLatin1Char('/') + fileName;
    const bool usable = QFile::exists(local) ? opensForWriting(local) && canHoldFiles(programDir)
                                             : canHoldFiles(programDir);
    if (usable)
        return local;
    return userFolder() + QLatin1Char('/') + fileName;
}

QString SettingsFile::userFolder()
{
    // Fixed names rather than the application's own: the feedback client must find the file
    // the main program writes.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1String("/Morvane/Kavrel IV");
}
