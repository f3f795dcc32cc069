#ifndef TELEMETRYFIELDS_H
#define TELEMETRYFIELDS_H

#include "gimbalrecords.h"

// The quantities of a telemetry record as the graphs and the recorder see them, in recording
// order. AccNorm is derived and only plotted.
namespace TelemetryFields {

enum Field {
    State,
    Tilt,
    Roll,
    Pan,
    GyroX,
    GyroY,
    GyroZ,
    AccX,
    AccY,
    AccZ,
    AccNorm,
    RcTilt,
    RcMode,
    RcPan,
    Count
};

struct Description
{
    const char *column; // CSV header; nullptr when not recorded
    int decimals;       // what the controller's resolution justifies
};

const Description &describe(Field field);
double value(const GimbalTelemetry &telemetry, Field field);
// All fields of `telemetry`, indexed by Field.
void values(const GimbalTelemetry &telemetry, double out[Count]);

} // namespace TelemetryFields

#endif
