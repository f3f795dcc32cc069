/*
 * Builds and checks the link's 64-byte frames. start zeroes a frame and writes its header. seal
 * stores the XMODEM CRC-16 of bytes 0..61. buildRequest fills the action, the code and any write
 * payload, then seals.
 */
#include "linkframe.h"

#include "crc16.h"
#include "linkcodes.h"
#include "recordcodec.h"

#include <cstring>

namespace {

void start(quint8 *frame, const quint8 *header)
{
    // Every byte is zeroed, so unused payload bytes are defined and a given request always gives
    // the same CRC.
    memset(frame, 0, LinkFrame::Size);
    frame[0] = header[0];
    frame[1] = header[1];
}

} // namespace

void LinkFrame::startRequest(quint8 *frame)
{
    start(frame, RequestHeader);
}

void LinkFrame::startReply(quint8 *frame)
{
    start(frame, ReplyHeader);
}

void LinkFrame::seal(quint8 *frame)
{
    const quint16 crc = crc16Xmodem(frame, CrcOffset);
    frame[CrcOffset] = quint8(crc >> 8);
    frame[CrcOffset + 1] = quint8(crc);
}

bool LinkFrame::crcMatches(const quint8 *frame)
{
    // Reassembled high byte first, the order seal writes it in.
    const quint16 stored = quint16(frame[CrcOffset] << 8 | frame[CrcOffset + 1]);
    return crc16Xmodem(frame, CrcOffset) == stored;
}

void LinkFrame::buildRequest(quint8 *frame, quint8 action, quint8 request,
                             const GimbalParam &params, const ExtParam &ext)
{
    startRequest(frame);
    frame[ActionOffset] = action;
    frame[CodeOffset] = request;
    // Only the two write codes carry a payload; every other request leaves bytes 13..61 zero.
    if (request == WriteParams)
        RecordCodec::putParams(frame, params);
    else if (request == WriteExtParams)
        RecordCodec::putExtParams(frame, ext);
    seal(frame);
}
