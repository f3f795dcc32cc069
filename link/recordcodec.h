#ifndef RECORDCODEC_H
#define RECORDCODEC_H

#include "gimbalrecords.h"

// Where the records sit in a 64-byte frame. The take functions fill a record from a frame, the
// put functions place a record into one; the controller's side (the simulator) uses the
// reverse direction of each. Every 16-bit value is signed little-endian.
class RecordCodec
{
public:
    // The parameter block: request WriteParams and reply ReadParams. Only dir[0..2] and
    // index[0..2] travel; dir[3..7] and index[3..7] are neither sent nor overwritten.
    static void putParams(quint8 *frame, const GimbalParam &params);
    static void takeParams(const quint8 *frame, GimbalParam &params);

    // The opaque block in bytes 13..24: request WriteExtParams and reply ReadExtParams.
    static void putExtParams(quint8 *frame, const ExtParam &ext);
    static void takeExtParams(const quint8 *frame, ExtParam &ext);

    // Bytes 3..11 of every reply: gimbal state, device type, firmware version and attitude.
    static void putStatus(quint8 *frame, const GimbalTelemetry &telemetry);
    static void takeStatus(const quint8 *frame, GimbalTelemetry &telemetry);

    // The payload of reply Telemetry: RC values, accelerometer and gyroscope.
    static void putTelemetry(quint8 *frame, const GimbalTelemetry &telemetry);
    static void takeTelemetry(const quint8 *frame, GimbalTelemetry &telemetry);
};

#endif
