#ifndef FLASHBACKUP_H
#define FLASHBACKUP_H

#include "gimbalrecords.h"
#include "portlist.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// The parameter backup kavrel-cli flash makes before it starts the bootloader. Each backup gets
// a file of its own beside the firmware file, so that boards flashed side by side, or one board
// flashed twice within a second, never overwrite each other's backup:
// <firmware>-parameters-<board>-<yyyyMMdd-HHmmss>.conf, where <board> is the port's USB serial
// number where it has one and the port's name otherwise. The name is taken exclusively; a name
// already taken gets a counter (-2, -3, ...).
class FlashBackup
{
    Q_DECLARE_TR_FUNCTIONS(FlashBackup)

public:
    struct Result
    {
        QString path;  // the file really written
        QString error; // empty on success
        bool ok() const { return error.isEmpty(); }
    };

    static Result write(const QString &firmwarePath, const QString &portName,
                        const GimbalParam &params);
    // The same, with the board's port entry known: the system's port list is not read again.
    static Result write(const QString &firmwarePath, const PortEntry &port,
                        const GimbalParam &params);
    // The part of the name that tells the boards apart, safe in a file name.
    static QString boardTag(const QString &portName, const QList<PortEntry> &ports);

private:
    static Result writeTagged(const QString &firmwarePath, const QString &tag,
                              const GimbalParam &params);
};

#endif
