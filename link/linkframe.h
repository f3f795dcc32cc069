#ifndef LINKFRAME_H
#define LINKFRAME_H

#include "gimbalrecords.h"

#include <QtGlobal>

// The 64-byte frames of the link, both ways: two header bytes, the action (request) or action
// result (reply) in byte 2, the controller's status in bytes 3..11 of a reply, the request or
// reply code in byte 12, its payload in bytes 13..61, and the CRC-16 of bytes 0..61 stored high
// byte first in bytes 62 and 63.
class LinkFrame
{
public:
    static constexpr int Size = 64;
    static constexpr quint8 RequestHeader[2] = {0x5D, 0x6F};
    static constexpr quint8 ReplyHeader[2] = {0x6F, 0x80};

    enum Offset {
        ActionOffset = 2,
        StateOffset = 3,
        DeviceTypeOffset = 4,
        FirmwareOffset = 5,
        RollOffset = 6,
        PitchOffset = 8,
        HeadingOffset = 10,
        CodeOffset = 12,
        PayloadOffset = 13,
        CrcOffset = 62,
    };

    // All zeros but the header.
    static void startRequest(quint8 *frame);
    static void startReply(quint8 *frame);
    // Stores the CRC over bytes 0..61.
    static void seal(quint8 *frame);
    static bool crcMatches(const quint8 *frame);

    // The request frame for the given action and request code, with the payload the code
    // carries (the parameter block for WriteParams, the opaque block for WriteExtParams).
    static void buildRequest(quint8 *frame, quint8 action, quint8 request,
                             const GimbalParam &params, const ExtParam &ext);
};

#endif
