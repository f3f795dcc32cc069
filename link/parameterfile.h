#ifndef PARAMETERFILE_H
#define PARAMETERFILE_H

#include "gimbalrecords.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// A parameter file: INI text holding each of the 35 fields of the parameter block as a decimal
// number under the key "Kavrel_" + field name. A file is read whole and checked before anything
// is taken from it, so a damaged file never reaches the controller.
class ParameterFile
{
    Q_DECLARE_TR_FUNCTIONS(ParameterFile)

public:
    enum Status {
        Ok,
        CannotRead,     // missing or unreadable; reason holds the system's text
        NotIniText,     // not INI text at all
        MissingKey,     // key names the first key the file lacks
        BadValue,       // key and value name the first value that is no whole number in range
        CannotWrite,    // reason holds the system's text
        LimitsInverted, // key holds a minimum above the maximum in otherKey
    };

    struct Result
    {
        Status status = Ok;
        QString key;
        QString otherKey;
        QString value;
        QString reason;
        int minimum = 0; // the range the bad value should have been in
        int maximum = 0;
    };

    // The keys in file order.
    static QStringList keys();

    // The name a save dialog's answer is written to: ".conf" is appended unless the name already
    // ends in it, in any letter case.
    static QString withSuffix(const QString &fileName);

    // Writes all keys; the old file stays untouched unless the whole new one could be written.
    static Result write(const QString &fileName, const GimbalParam &param);

    // Fills param only when every key is present and valid; otherwise param is left as it was.
    static Result read(const QString &fileName, GimbalParam *param);

    // What went wrong reading fileName, in the words every importer shows; empty for Ok and
    // CannotWrite.
    static QString describeReadFailure(const Result &result, const QString &fileName);
};

#endif
