#ifndef HELPFOLDER_H
#define HELPFOLDER_H

#include <QUrl>

// The help pages lie beside the program, one folder per language.
class HelpFolder
{
public:
    // Folder URL (ending in "/") for language 0 English or 1 Chinese. Any other code has no help
    // pages: the program's own folder is returned, where no help file is found.
    static QUrl url(quint8 language);
};

#endif
