#include "helppages.h"
#include "programfiles.h"

#include <QTextBrowser>

QUrl HelpPages::folder(quint8 language)
{
    const QString path = ProgramFiles::helpFolder(language);
    return QUrl::fromLocalFile(path.isEmpty() ? ProgramFiles::programDir() + QLatin1Char('/')
                                              : path);
}

void HelpPages::prepareView(QTextBrowser *view)
{
    view->setStyleSheet(QStringLiteral("background-color:transparent"));
    QFont font = view->font();
    font.setFamily(QStringLiteral("Arial"));
    view->document()->setDefaultFont(font);
}
