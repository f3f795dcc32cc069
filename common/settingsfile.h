#ifndef SETTINGSFILE_H
#define SETTINGSFILE_H

#include <QString>

// Where both programs find sys.ini. The file lives beside the programs while that folder really
// takes files (a portable installation), found by making and removing one there; when it does
// not (for example an installation under a protected system folder), and always for programs
// under /usr or /opt (where packages install, whoever runs them), it moves to the user's
// configuration folder under the maker's name. A sys.ini left under /usr or /opt is read once:
// it becomes the user's file there. An existing sys.ini beside the programs stays
// in use while it opens for writing and the folder takes files (a settings file is replaced
// through a new one beside it). The main
// program writes the settings and the feedback client only its file dialogs' folders, so both
// must ask here to end up with the same file.
class SettingsFile
{
public:
    // sys.ini for the running program.
    static QString path();
    // sys.ini for a program installed in programDir.
    static QString pathFor(const QString &programDir);
    // The folder used when the program's own folder cannot be written.
    static QString userFolder();
};

#endif
