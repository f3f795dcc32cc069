/*
 * Reads the installed version from a package list in XML: it opens and parses the file, checks
 * that the root is Packages, then walks each Package and its Version children. When the file does
 * not open, does not parse or has another root, there is no value.
 */
#include "packagesfile.h"

#include <QDomDocument>
#include <QFile>

std::optional<QString> PackagesFile::installedVersion(const QString &filePath)
{
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDomDocument document;
    if (!document.setContent(&file))
        return std::nullopt;
    const QDomElement root = document.documentElement();
    if (root.tagName() != QLatin1String("Packages"))
        return std::nullopt;

    // Each Version found overwrites the one before, so with two packages of versions 1.0 and then
    // 2.1 the result is 2.1. The text is trimmed of surrounding whitespace.
    std::optional<QString> version;
    for (QDomElement package = root.firstChildElement(QStringLiteral("Package")); !package.isNull();
         package = package.nextSiblingElement(QStringLiteral("Package"))) {
        for (QDomElement entry = package.firstChildElement(QStringLiteral("Version"));
             !entry.isNull(); entry = entry.nextSiblingElement(QStringLiteral("Version")))
            version = entry.text().trimmed();
    }
    return version;
}
