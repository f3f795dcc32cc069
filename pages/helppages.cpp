#include "helppages.h"

#include <QCoreApplication>
#include <QTextBrowser>

QUrl HelpPages::folder(quint8 language)
{
    QString path = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    if (language == 0)
        path += QStringLiteral("doc/en_US/");
    else if (language == 1)
        path += QStringLiteral("doc/zh_CN/");
    return QUrl::fromLocalFile(path);
}

void HelpPages::prepareView(QTextBrowser *view)
{
    view->setStyleSheet(QStringLiteral("background-color:transparent"));
    QFont font = view->font();
    font.setFamily(QStringLiteral("Arial"));
    view->document()->setDefaultFont(font);
}
