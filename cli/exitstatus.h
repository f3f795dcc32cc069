#ifndef EXITSTATUS_H
#define EXITSTATUS_H

#include <QCoreApplication>
#include <QList>
#include <QString>

// The exit statuses of kavrel-cli: scripts on a production line branch on them, so a value
// never changes its meaning once released.
class ExitStatus
{
    Q_DECLARE_TR_FUNCTIONS(ExitStatus)

public:
    enum Code : int {
        Success = 0,
        Failed = 1,          // the controller refused an action, an output file was not written
        BadUsage = 2,        // unknown command, option or field, missing argument
        PortUnavailable = 3, // the port does not exist or another program holds it
        NoAnswer = 4,        // the port opened but the controller did not answer in time
        InvalidFile = 5,     // a parameter or firmware file, or a KEY=VALUE, failed its check
        VerifyMismatch = 6,  // the values read back differ from those written
        FirmwareError = 7,   // the firmware upgrade failed, or its port went away during it
        BoardsFailed = 8,    // station: one board or more failed; the others passed
        Interrupted = 130,   // Ctrl+C
    };

    struct Entry
    {
        Code code;
        QString meaning;
    };
    // Every status with its meaning, for --help.
    static QList<Entry> all();
    // The --help section listing all().
    static QString helpText();
};

#endif
