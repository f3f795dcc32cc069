#include "recentfolders.h"

#include "settingsfile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

QString key(RecentFolders::Kind kind)
{
    switch (kind) {
    case RecentFolders::Kind::Parameters:
        return QStringLiteral("Folders/Parameters");
    case RecentFolders::Kind::Firmware:
        return QStringLiteral("Folders/Firmware");
    case RecentFolders::Kind::Recordings:
        return QStringLiteral("Folders/Recordings");
    case RecentFolders::Kind::Attachments:
        break;
    }
    return QStringLiteral("Folders/Attachments");
}

} // namespace

QString RecentFolders::folder(Kind kind, const QString &iniPath)
{
    const QString stored = QSettings(iniPath, QSettings::IniFormat).value(key(kind)).toString();
    if (!stored.isEmpty() && QFileInfo(stored).isDir())
        return stored;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString RecentFolders::folder(Kind kind)
{
    return folder(kind, SettingsFile::path());
}

void RecentFolders::remember(Kind kind, const QString &chosenFile, const QString &iniPath)
{
    if (chosenFile.isEmpty())
        return;
    QSettings(iniPath, QSettings::IniFormat)
        .setValue(key(kind), QFileInfo(chosenFile).absolutePath());
}

void RecentFolders::remember(Kind kind, const QString &chosenFile)
{
    remember(kind, chosenFile, SettingsFile::path());
}
