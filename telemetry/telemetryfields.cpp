/*
 * Maps each Field to its value in a GimbalTelemetry record, and to a CSV column name and decimal
 * count from one table indexed by the enum. The table rows must therefore follow the Field order.
 */
#include "telemetryfields.h"

#include <cmath>

namespace TelemetryFields {

namespace {

// Attitude and acceleration travel in hundredths, the gyroscope in tenths.
const Description descriptions[Count] = {
    {"gimbal_state", 0}, {"tilt_deg", 2},   {"roll_deg", 2},   {"pan_deg", 2},    {"gyro_x_dps", 1},
    {"gyro_y_dps", 1},   {"gyro_z_dps", 1}, {"acc_x_mps2", 2}, {"acc_y_mps2", 2}, {"acc_z_mps2", 2},
    {nullptr, 2},        {"rc_tilt", 0},    {"rc_mode", 0},    {"rc_pan", 0},
};

} // namespace

const Description &describe(Field field)
{
    // There is no range check, so the field must be below Count.
    return descriptions[field];
}

double value(const GimbalTelemetry &t, Field field)
{
    switch (field) {
    case State:
        // The state is read through quint8, so it comes out as a number from 0 to 255.
        return quint8(t.gimbalState);
    case Tilt:
        return t.pitch;
    case Roll:
        return t.roll;
    case Pan:
        return t.heading;
    case GyroX:
    case GyroY:
    case GyroZ:
        // Relies on the gyro fields being consecutive. For example, GyroY - GyroX is 1, the second
        // gyro entry.
        return t.gyro[field - GyroX];
    case AccX:
    case AccY:
    case AccZ:
        return t.acc[field - AccX];
    case AccNorm:
        // Each component is converted to double before squaring. Example: components 3, 4 and 0
        // give 5.
        return std::sqrt(double(t.acc[0]) * t.acc[0] + double(t.acc[1]) * t.acc[1] +
                         double(t.acc[2]) * t.acc[2]);
    case RcTilt:
        return t.rcTilt;
    case RcMode:
        return t.rcMode;
    case RcPan:
        return t.rcPan;
    // Count is not a field; it and any value outside the enum give 0.
    case Count:
        break;
    }
    return 0;
}

void values(const GimbalTelemetry &telemetry, double out[Count])
{
    for (int field = 0; field < Count; ++field)
        out[field] = value(telemetry, Field(field));
}

} // namespace TelemetryFields
