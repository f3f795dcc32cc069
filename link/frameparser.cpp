/*
 * Finds reply or request frames in a byte stream by hunting for the two header bytes, then filling
 * to LinkFrame::Size. A frame counts only if its CRC matches; otherwise it is dropped and counted.
 */
#include "frameparser.h"

FrameParser::FrameParser(quint8 firstHeader, quint8 secondHeader)
    : m_first(firstHeader), m_second(secondHeader)
{
}

FrameParser FrameParser::forReplies()
{
    return FrameParser(LinkFrame::ReplyHeader[0], LinkFrame::ReplyHeader[1]);
}

FrameParser FrameParser::forRequests()
{
    return FrameParser(LinkFrame::RequestHeader[0], LinkFrame::RequestHeader[1]);
}

bool FrameParser::push(quint8 byte)
{
    switch (m_state) {
    case Hunting:
        if (byte == m_first)
            m_state = FirstHeaderSeen;
        return false;
    case FirstHeaderSeen:
        // A repeated first header byte keeps the parser waiting, so first, first, second still
        // starts a frame.
        if (byte == m_second)
            m_state = Filling;
        else if (byte != m_first)
            m_state = Hunting;
        return false;
    case Filling:
        m_frame[m_index++] = byte;
        if (m_index < LinkFrame::Size)
            return false;
        m_state = Hunting;
        // Filling writes only from index 2, so the header is put back for the next frame.
        m_index = 2;
        m_frame[0] = m_first;
        m_frame[1] = m_second;
        if (LinkFrame::crcMatches(m_frame))
            return true;
        ++m_crcFailures;
        return false;
    }
    return false;
}
