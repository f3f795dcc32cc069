#ifndef FRAMEPARSER_H
#define FRAMEPARSER_H

#include "linkframe.h"

// Finds 64-byte frames in a byte stream. It hunts for the two header bytes (a run of the first
// one may come before the second), then takes the next 62 bytes as the rest of the frame, with
// no time-out: a partial frame waits for as long as it takes, even across connections. A frame
// whose CRC fails is dropped and hunting starts again with the byte after it.
class FrameParser
{
public:
    FrameParser(quint8 firstHeader, quint8 secondHeader);
    static FrameParser forReplies();
    static FrameParser forRequests();

    // Takes one byte. True when it completed a frame with a matching CRC; that frame is then
    // available from frame() until the next push.
    bool push(quint8 byte);
    const quint8 *frame() const { return m_frame; }
    // Complete frames dropped so far because their CRC did not match.
    quint64 crcFailures() const { return m_crcFailures; }

private:
    enum State : quint8 { Hunting, FirstHeaderSeen, Filling };

    quint8 m_first;
    quint8 m_second;
    State m_state = Hunting;
    int m_index = 2;
    quint8 m_frame[LinkFrame::Size] = {};
    quint64 m_crcFailures = 0;
};

#endif
