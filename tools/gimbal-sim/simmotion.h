#ifndef SIMMOTION_H
#define SIMMOTION_H

#include "gimbalrecords.h"

#include <QRandomGenerator>

// How the simulated gimbal moves. The RC sticks sweep on their own; running, the motors hold roll
// level and turn tilt and pan at the commanded rates within the angle limits; stopped, the
// camera hangs and swings; paused, it holds still. Attitude, gyroscope and accelerometer come
// from one state, so the rates are the attitude's derivatives and the accelerometer shows
// gravity as seen from the camera.
class SimMotion
{
public:
    SimMotion();

    // Advances the model to `seconds` since the start.
    void advance(double seconds, quint8 gimbalState, const GimbalParam &params);
    // Attitude, RC, accelerometer and gyroscope values as the controller reports them.
    void fill(GimbalTelemetry &telemetry, const GimbalParam &params);

private:
    struct Axis
    {
        double angle = 0; // degrees
        double rate = 0;  // degrees per second
        double setpoint = 0;
    };

    void step(double dt, quint8 gimbalState, const GimbalParam &params);
    void drive(Axis &axis, double target, double maxRate, double dt);
    static void swing(Axis &axis, double rest, double push, double dt);
    double stick(int function, const GimbalParam &params) const;

    double m_time = 0;
    Axis m_roll;
    Axis m_pitch;
    Axis m_heading;
    QRandomGenerator m_noise;
};

#endif
