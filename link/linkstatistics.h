#ifndef LINKSTATISTICS_H
#define LINKSTATISTICS_H

#include <QtGlobal>

// What the link has counted since the program started; for the log and the diagnostics.
struct LinkStatistics
{
    quint64 framesSent = 0;
    quint64 replies = 0;       // replies whose CRC matched
    quint64 crcFailures = 0;   // complete frames dropped for a wrong CRC
    quint64 missedReplies = 0; // frames sent while the one before was still unanswered
    quint64 linkLosses = 0;
};

#endif
