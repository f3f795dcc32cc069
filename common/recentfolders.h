#ifndef RECENTFOLDERS_H
#define RECENTFOLDERS_H

#include <QString>

// Where a file dialog starts: the user's documents folder the first time, then the folder of the
// file last chosen for the same kind of file. Kept in sys.ini, so that both programs and every
// start of them agree.
class RecentFolders
{
public:
    enum class Kind { Parameters, Firmware, Attachments, Recordings };

    // The stored folder while it still exists, the documents folder otherwise.
    static QString folder(Kind kind, const QString &iniPath);
    static QString folder(Kind kind);
    // Stores the folder of `chosenFile`; an empty name (a dialog cancelled) changes nothing.
    static void remember(Kind kind, const QString &chosenFile, const QString &iniPath);
    static void remember(Kind kind, const QString &chosenFile);
};

#endif
