#ifndef FIRMWAREVERSION_H
#define FIRMWAREVERSION_H

#include <QString>

// The controller reports its firmware version in tenths (12 is version 1.2). Every place that
// shows it asks here, so that a version reads the same on the upgrade page, in the history and
// in a feedback report.
class FirmwareVersion
{
public:
    // "1.20" for 12.
    static QString text(int tenths);
};

#endif
