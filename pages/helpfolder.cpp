/*
 * Builds the local-file URL of the help folder beside the executable for a language code.
 */
#include "helpfolder.h"

#include <QCoreApplication>

QUrl HelpFolder::url(quint8 language)
{
    QString folder = QCoreApplication::applicationDirPath() + QLatin1Char('/');
    if (language == 0)
        folder += QStringLiteral("doc/en_US/");
    else if (language == 1)
        folder += QStringLiteral("doc/zh_CN/");
    return QUrl::fromLocalFile(folder);
}
