#include "privatetext.h"

#include <QDir>
#include <QRegularExpression>

QString PrivateText::withoutUserInfo(const QString &text)
{
    // The authority runs to the first '/', '?', '#' or blank; its last '@' ends the user
    // information, so a password holding a bare '@' (as typed into sys.ini) goes whole.
    static const QRegularExpression userInfo(
        QStringLiteral("\\b([A-Za-z][A-Za-z0-9+.-]*://)[^/?#\\s]*@"));
    if (!text.contains(QLatin1String("://")))
        return text;
    QString result = text;
    return result.replace(userInfo, QStringLiteral("\\1"));
}

QString PrivateText::forReport(const QString &text)
{
    QString result = withoutUserInfo(text);
    const QString home = QDir::cleanPath(QDir::homePath());
    if (home.isEmpty() || home == QDir::rootPath())
        return result;
    // Only the whole folder: /home/ann, not /home/anna nor /mnt/home/ann.
    const QRegularExpression folder(
        QStringLiteral("(?<![\\w.~/-])%1(?![\\w.~-])").arg(QRegularExpression::escape(home)));
    return result.replace(folder, QStringLiteral("~"));
}
