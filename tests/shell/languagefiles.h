#ifndef LANGUAGEFILES_H
#define LANGUAGEFILES_H

#include <QCoreApplication>
#include <QDir>
#include <QFile>

// Copies the program's translations into the language folder beside the test program, where
// the main window looks for them. KAVREL_LANGUAGE_DIR names the folder the build writes them to.
inline bool copyLanguageFiles()
{
    const QString languageDir =
        QCoreApplication::applicationDirPath() + QStringLiteral("/language");
    QDir().mkpath(languageDir);
    for (const char *name : {"Kavrel_en.qm", "Kavrel_zh.qm"}) {
        const QString target = languageDir + QLatin1Char('/') + QLatin1String(name);
        QFile::remove(target);
        if (!QFile::copy(QStringLiteral(KAVREL_LANGUAGE_DIR "/") + QLatin1String(name), target))
            return false;
    }
    return true;
}

#endif
