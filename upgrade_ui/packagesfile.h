#ifndef PACKAGESFILE_H
#define PACKAGESFILE_H

#include <QString>

#include <optional>

// "Packages.xml" describes the installed software: a root "Packages" with one "Package" element
// per installed package, each with a "Version". The installer writes it beside the program.
class PackagesFile
{
public:
    // The last "Version" of any "Package"; none when the file is missing, not well-formed, not
    // a package list or names no version.
    static std::optional<QString> installedVersion(const QString &filePath);
};

#endif
