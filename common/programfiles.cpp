#include "programfiles.h"
#include "settingsfile.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QSettings>
#include <QTranslator>

namespace {

struct LanguageFiles
{
    ProgramFiles::Language code;
    const char *translationSuffix;
    const char *helpFolder;
    const char *manual;
    // Qt's own texts are English already.
    const char *qtTranslation;
};

const LanguageFiles languageFiles[] = {
    {ProgramFiles::English, "en", "doc/en_US/", "Manual/Kavrel-IV-en.pdf", nullptr},
    {ProgramFiles::Chinese, "zh", "doc/zh_CN/", "Manual/Kavrel-IV-cn.pdf", "qtbase_zh_CN.qm"},
};

const LanguageFiles *filesFor(int language)
{
    for (const LanguageFiles &files : languageFiles) {
        if (files.code == language)
            return &files;
    }
    return nullptr;
}

QString inDir(const QString &dir, const char *relativePath)
{
    return dir + QLatin1Char('/') + QLatin1String(relativePath);
}

} // namespace

ProgramFiles::Language ProgramFiles::language(int code)
{
    return filesFor(code) ? Language(code) : Untranslated;
}

ProgramFiles::Language ProgramFiles::readLanguage(const QString &iniPath)
{
    // A missing file or key, or a value that is no number, reads as 0.
    const QSettings settings(iniPath, QSettings::IniFormat);
    return language(settings.value(QStringLiteral("System/lang")).toInt());
}

ProgramFiles::Language ProgramFiles::readLanguage()
{
    return readLanguage(SettingsFile::path());
}

QString ProgramFiles::programDir()
{
    return QCoreApplication::applicationDirPath();
}

QString ProgramFiles::translationFile(Program program, int language, const QString &dir)
{
    const LanguageFiles *files = filesFor(language);
    if (!files)
        return {};
    const QLatin1String base(program == Program::Kavrel ? "language/Kavrel_"
                                                        : "language/kavsuggestor_");
    return dir + QLatin1Char('/') + base + QLatin1String(files->translationSuffix) +
           QLatin1String(".qm");
}

QString ProgramFiles::qtTranslationFile(int language)
{
    const LanguageFiles *files = filesFor(language);
    if (!files || !files->qtTranslation)
        return {};
    return inDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath), files->qtTranslation);
}

QString ProgramFiles::helpFolder(int language, const QString &dir)
{
    const LanguageFiles *files = filesFor(language);
    return files ? inDir(dir, files->helpFolder) : QString();
}

QString ProgramFiles::manual(int language, const QString &dir)
{
    const LanguageFiles *files = filesFor(language);
    return files ? inDir(dir, files->manual) : QString();
}

bool ProgramFiles::installTranslations(Program program, int language, QObject *owner)
{
    auto *qtTranslator = new QTranslator(owner);
    if (qtTranslator->load(qtTranslationFile(language)))
        QCoreApplication::installTranslator(qtTranslator);
    const QString file = translationFile(program, language);
    if (file.isEmpty())
        return true;
    auto *translator = new QTranslator(owner);
    if (!translator->load(file))
        return false;
    // Installed last, so the program's own texts win over Qt's.
    QCoreApplication::installTranslator(translator);
    return true;
}

QString ProgramFiles::makerName()
{
    return QStringLiteral("Morvane");
}

QString ProgramFiles::suiteName()
{
    return QStringLiteral("Kavrel IV");
}

QString ProgramFiles::sharedFolder()
{
    return makerName() + QLatin1Char('/') + suiteName();
}

QString ProgramFiles::sibling(const QString &program, const QString &dir)
{
#ifdef Q_OS_WIN
    return dir + QLatin1Char('/') + program + QLatin1String(".exe");
#else
    return dir + QLatin1Char('/') + program;
#endif
}
