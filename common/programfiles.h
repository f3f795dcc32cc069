#ifndef PROGRAMFILES_H
#define PROGRAMFILES_H

#include <QString>

class QObject;

// What the programs find beside themselves and in which language they show it. Both programs
// and every page ask here, so that a language code means the same translation, help folder and
// manual everywhere.
class ProgramFiles
{
public:
    // Codes as stored under System/lang. A value other than 0 or 1 stands for no translation:
    // the source texts, no help pages, no manual.
    enum Language : quint8 { English = 0, Chinese = 1, Untranslated = 255 };
    enum class Program { Kavrel, Suggestor };

    static Language language(int code);
    // System/lang of the settings file: a missing file or key, or a value that is no number, is
    // English; any other number than 0 or 1 is Untranslated.
    static Language readLanguage(const QString &iniPath);
    // System/lang of the running programs' sys.ini.
    static Language readLanguage();

    // The folder every program and its files live in.
    static QString programDir();

    // Each returns an empty string when the language has none.
    static QString translationFile(Program program, int language,
                                   const QString &dir = programDir());
    // Qt's own texts (file dialogs, message box buttons) in the language, from the system's Qt.
    static QString qtTranslationFile(int language);
    // Ends in '/'.
    static QString helpFolder(int language, const QString &dir = programDir());
    static QString manual(int language, const QString &dir = programDir());

    // Installs the program's translation and Qt's own for the language, each owned by `owner`.
    // A file that does not load leaves the source texts in place; false when the program's own
    // translation did not load although the language has one.
    static bool installTranslations(Program program, int language, QObject *owner);

    // The maker's and the suite's names, which together name the folder the programs share
    // under the user's configuration, data and state folders: "Morvane/Kavrel IV".
    static QString makerName();
    static QString suiteName();
    static QString sharedFolder();

    // Another program of the suite: its base name, ".exe" added on Windows.
    static QString sibling(const QString &program, const QString &dir = programDir());
};

#endif
