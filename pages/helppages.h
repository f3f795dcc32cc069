#ifndef HELPPAGES_H
#define HELPPAGES_H

#include <QUrl>

class QTextBrowser;

// The help pages lie beside the program, one folder per language.
class HelpPages
{
public:
    // Folder URL (ending in "/") for language 0 English or 1 Chinese. Any other code has no help
    // pages: the program's own folder is returned, where no help file is found.
    static QUrl folder(quint8 language);

    // Gives a page's help view its look: transparent over the group box, in Arial at the size
    // of the page's other texts.
    static void prepareView(QTextBrowser *view);

    // Shows the help page in the view: at once when the view is on screen, else right after its
    // first paint, so that a page nobody opens reads no file and the window's first paint waits
    // for no help page. A later call before then replaces the page.
    static void load(QTextBrowser *view, const QUrl &page);
};

#endif
