#include "settingsfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
const QLatin1String fileName("sys.ini");
}

QString SettingsFile::path()
{
    return pathFor(QCoreApplication::applicationDirPath());
}

QString SettingsFile::pathFor(const QString &programDir)
{
    const QFileInfo local(programDir + QLatin1Char('/') + fileName);
    // An existing file must itself be writable; a missing one must be creatable.
    const bool writable = local.exists() ? local.isWritable() : QFileInfo(programDir).isWritable();
    if (writable)
        return local.filePath();
    return userFolder() + QLatin1Char('/') + fileName;
}

QString SettingsFile::userFolder()
{
    // Fixed names rather than the application's own: the feedback client must find the file
    // the main program writes.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1String("/Morvane/Kavrel IV");
}
