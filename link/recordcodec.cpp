/*
 * Converts records to and from fixed byte positions in a link frame. Parameter fields go one byte
 * each to the frameByte the table gives them, and fields with a negative frameByte are skipped.
 * The extended block is copied byte for byte into the payload. Status and telemetry values are
 * 16-bit little-endian; floats are multiplied by 100, or by 10 for the gyroscope, rounded and
 * clamped on the way out, and divided again on the way in.
 */
#include "recordcodec.h"

#include "linkframe.h"
#include "parametertable.h"

#include <cmath>
#include <cstring>

namespace {

// The extended block copies exactly as many bytes as ExtParam::data holds.
constexpr int extBytes = sizeof(ExtParam::data);
constexpr int rcOffset = 18;
constexpr int accOffset = 32;
constexpr int gyroOffset = 38;

qint16 getInt16(const quint8 *frame, int offset)
{
    // The low byte comes first. For example, bytes 0x34, 0x12 give 0x1234, and bytes 0xFF, 0xFF
    // give -1.
    return qint16(quint16(frame[offset] | frame[offset + 1] << 8));
}

void setInt16(quint8 *frame, int offset, qint16 value)
{
    frame[offset] = quint8(quint16(value));
    frame[offset + 1] = quint8(quint16(value) >> 8);
}

float getScaled(const quint8 *frame, int offset, double divisor)
{
    // For example, a raw 1234 with divisor 100 reads as 12.34.
    return float(getInt16(frame, offset) / divisor);
}

void setScaled(quint8 *frame, int offset, float value, double divisor)
{
    // Out-of-range values saturate rather than wrap. For example, a roll of 400.0 times 100 gives
    // 40000, which is stored as 32767 and reads back as 327.67.
    const double raw = std::round(value * divisor);
    setInt16(frame, offset, qint16(qBound(-32768.0, raw, 32767.0)));
}

} // namespace

void RecordCodec::putParams(quint8 *frame, const GimbalParam &params)
{
    for (const ParameterField &field : ParameterTable::fields()) {
        if (field.frameByte >= 0)
            frame[field.frameByte] = quint8(field.value(params));
    }
}

void RecordCodec::takeParams(const quint8 *frame, GimbalParam &params)
{
    for (const ParameterField &field : ParameterTable::fields()) {
        // store receives the raw unsigned byte; turning it back into the field's value is left to
        // the field.
        if (field.frameByte >= 0)
            field.store(params, frame[field.frameByte]);
    }
}

void RecordCodec::putExtParams(quint8 *frame, const ExtParam &ext)
{
    // The block is written without any interpretation; its layout stays opaque here.
    memcpy(frame + LinkFrame::PayloadOffset, ext.data, extBytes);
}

void RecordCodec::takeExtParams(const quint8 *frame, ExtParam &ext)
{
    memcpy(ext.data, frame + LinkFrame::PayloadOffset, extBytes);
}

void RecordCodec::putStatus(quint8 *frame, const GimbalTelemetry &telemetry)
{
    frame[LinkFrame::StateOffset] = quint8(telemetry.gimbalState);
    frame[LinkFrame::DeviceTypeOffset] = telemetry.deviceType;
    frame[LinkFrame::FirmwareOffset] = telemetry.firmwareVersion;
    setScaled(frame, LinkFrame::RollOffset, telemetry.roll, 100.0);
    setScaled(frame, LinkFrame::PitchOffset, telemetry.pitch, 100.0);
    setScaled(frame, LinkFrame::HeadingOffset, telemetry.heading, 100.0);
}

void RecordCodec::takeStatus(const quint8 *frame, GimbalTelemetry &telemetry)
{
    telemetry.gimbalState = GimbalState(frame[LinkFrame::StateOffset]);
    telemetry.deviceType = frame[LinkFrame::DeviceTypeOffset];
    telemetry.firmwareVersion = frame[LinkFrame::FirmwareOffset];
    telemetry.roll = getScaled(frame, LinkFrame::RollOffset, 100.0);
    telemetry.pitch = getScaled(frame, LinkFrame::PitchOffset, 100.0);
    telemetry.heading = getScaled(frame, LinkFrame::HeadingOffset, 100.0);
}

void RecordCodec::putTelemetry(quint8 *frame, const GimbalTelemetry &telemetry)
{
    setInt16(frame, rcOffset, telemetry.rcTilt);
    setInt16(frame, rcOffset + 2, telemetry.rcMode);
    setInt16(frame, rcOffset + 4, telemetry.rcPan);
    for (int axis = 0; axis < 3; ++axis) {
        setScaled(frame, accOffset + 2 * axis, telemetry.acc[axis], 100.0);
        // The gyroscope keeps one decimal (divisor 10), while the accelerometer keeps two (divisor
        // 100).
        setScaled(frame, gyroOffset + 2 * axis, telemetry.gyro[axis], 10.0);
    }
}

void RecordCodec::takeTelemetry(const quint8 *frame, GimbalTelemetry &telemetry)
{
    // The controller sends 16-bit RC values; only their low byte is kept.
    telemetry.rcTilt = qint8(frame[rcOffset]);
    // The byte is read as signed, so a frame byte of 0xC8 gives -56.
    telemetry.rcMode = qint8(frame[rcOffset + 2]);
    telemetry.rcPan = qint8(frame[rcOffset + 4]);
    for (int axis = 0; axis < 3; ++axis) {
        telemetry.acc[axis] = getScaled(frame, accOffset + 2 * axis, 100.0);
        telemetry.gyro[axis] = getScaled(frame, gyroOffset + 2 * axis, 10.0);
    }
}
