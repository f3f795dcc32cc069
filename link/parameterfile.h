#ifndef PARAMETERFILE_H
#define PARAMETERFILE_H

#include "gimbalrecords.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// A parameter file: INI text holding each of the 35 fields of the parameter block as a decimal
// number under the key "Kavrel_" + field name. A file is read whole and checked strictly before
// anything is taken from it, so a damaged file never reaches the controller. Whether a value
// fits the settings page's range is not the file's business: that depends on what the
// controller holds (ParameterCheck).
class ParameterFile
{
    Q_DECLARE_TR_FUNCTIONS(ParameterFile)

public:
    // Larger files are refused unread: a parameter file is about 1 KiB.
    static constexpr qint64 MaxSize = 64 * 1024;

    enum Status {
        Ok,
        CannotRead,   // missing or unreadable; reason holds the system's text
        NotAFile,     // a folder, pipe, device or a file above MaxSize; reason says which
        BadLine,      // line holds neither a section, a comment nor KEY=VALUE
        MissingKey,   // key names the first key the file lacks
        BadValue,     // key, line and value name the first value that is no whole number
        OutOfRange,   // the same for a number the field cannot hold; minimum and maximum say what
        DuplicateKey, // key is given on otherLine and again on line
        CannotWrite,  // reason holds the system's text
    };

    struct Result
    {
        Status status = Ok;
        QString key;
        int line = 0; // counted from 1
        int otherLine = 0;
        QString value; // as written, control characters shown as \xNN
        QString reason;
        int minimum = 0; // what the field can hold
        int maximum = 0;
        // With Ok: keys no field has, each as "KEY (line N)"; they were ignored.
        QStringList unknownKeys;
    };

    // The keys in file order.
    static QStringList keys();

    // The name a save dialog's answer is written to: ".conf" is appended unless the name already
    // ends in it, in any letter case.
    static QString withSuffix(const QString &fileName);

    // All keys as a parameter file holds them.
    static QByteArray text(const GimbalParam &param);
    // Writes text(param); the old file stays untouched unless the whole new one could be written.
    static Result write(const QString &fileName, const GimbalParam &param);

    // Fills param only when every key is present once with a value the field can hold;
    // otherwise param is left as it was. Only a regular file up to MaxSize is opened.
    static Result read(const QString &fileName, GimbalParam *param);
    // The same for a file's contents.
    static Result parse(const QByteArray &text, GimbalParam *param);
    // A value as a file holds it: an optional minus sign and decimal digits, with blanks or a
    // carriage return around them. Numbers beyond any field's reach come back as 100000.
    static bool parseValue(const QByteArray &text, int *value);

    // What went wrong reading fileName, in the words every importer shows; empty for Ok and
    // CannotWrite.
    static QString describeReadFailure(const Result &result, const QString &fileName);
    // The warning about unknown keys; empty when there were none.
    static QString describeUnknownKeys(const Result &result, const QString &fileName);
};

#endif
