#include "settingsfile.h"
#include "programfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// Where packages install programs. Root may write there, but a file of its own would belong to
// no package.
bool isPackageFolder(const QString &dir)
{
    QString real = QFileInfo(dir).canonicalFilePath();
    if (real.isEmpty())
        real = QDir::cleanPath(dir);
    for (const QLatin1String prefix : {QLatin1String("/usr/"), QLatin1String("/opt/")}) {
        if (real.startsWith(prefix))
            return true;
    }
    return false;
}

// A sys.ini that an earlier version left in a package's folder becomes the user's own, unless
// the user has one already. Where this user may not remove it, the user gets a copy.
void adoptLeftover(const QString &leftover, const QString &userFile)
{
    if (!QFile::exists(leftover) || QFile::exists(userFile))
        return;
    QDir().mkpath(QFileInfo(userFile).absolutePath());
    if (QFile::copy(leftover, userFile))
        QFile::remove(leftover);
}
} // namespace

QString SettingsFile::path()
{
    return pathFor(QCoreApplication::applicationDirPath());
}

QString SettingsFile::pathFor(const QString &programDir)
{
    const QString local = programDir + QLatin1Char('/') + fileName;
    if (isPackageFolder(programDir)) {
        const QString userFile = userFolder() + QLatin1Char('/') + fileName;
        adoptLeftover(local, userFile);
        return userFile;
    }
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
           QLatin1Char('/') + ProgramFiles::sharedFolder();
}
