#ifndef GIMBALRECORDS_H
#define GIMBALRECORDS_H

#include <QMetaType>
#include <QtGlobal>

// The three records of one controller. Each link (Commrt) keeps its own and hands out copies.

// The controller's settings, in storage order. Field names are the parameter file keys without
// their "Kavrel_" prefix.
struct GimbalParam
{
    quint8 receiver_type;
    quint8 default_gbmode;
    quint8 roll_ar_mode;
    quint8 pitch_ar_mode;
    quint8 roll_max_rate;
    quint8 pitch_max_rate;
    quint8 heading_max_rate;
    qint8 roll_angle_max;
    qint8 roll_angle_min;
    qint8 pitch_angle_max;
    qint8 pitch_angle_min;
    qint8 heading_angle_max;
    qint8 heading_angle_min;
    qint8 roll_angle_zero;
    qint8 pitch_angle_zero;
    qint8 heading_angle_zero;
    qint8 dir[8];    // RC direction per function: 1 normal, -1 reversed; 0 tilt, 1 mode, 2 pan
    quint8 index[8]; // RC input channel per function: 0 unmapped, n = channel n
    quint8 motor_torque_roll;
    quint8 motor_torque_tilt;
    quint8 motor_torque_pan;
};
static_assert(sizeof(GimbalParam) == 35, "the parameter block is 35 bytes");

// Twelve bytes the PC reads and writes back without interpreting them.
struct ExtParam
{
    quint8 data[12];
};

struct GimbalTelemetry
{
    quint8 gimbalState; // 0 stop, 1 pause, 2 run, 3 unusual stop
    quint8 deviceType;
    quint8 firmwareVersion; // version times 10
    float roll;             // degrees
    float pitch;
    float heading;
    qint8 rcTilt; // RC stick values, nominally -100..100
    qint8 rcMode;
    qint8 rcPan;
    float acc[3];  // X, Y, Z in m/s^2
    float gyro[3]; // X, Y, Z in degrees per second
};

Q_DECLARE_METATYPE(GimbalTelemetry)

#endif
