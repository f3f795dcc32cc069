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
    // A shaking handle: the accelerometer sees a sine of `amplitude` m/s^2 at `frequency` Hz,
    // the gyroscope a twist of the same frequency, 5 degrees per second per m/s^2.
    struct Vibration
    {
        double frequency = 0; // Hz; 0 for none
        double amplitude = 0;
    };

    SimMotion();
    // Seeds the sensor noise and sets the vibration.
    void configure(quint32 seed, const Vibration &vibration);

    // Advances the model to `seconds` since the start.
    void advance(double seconds, GimbalState gimbalState, const GimbalParam &params);
    // Attitude, RC, accelerometer and gyroscope values as the controller reports them.
    void fill(GimbalTelemetry &telemetry, const GimbalParam &params);

private:
    struct Axis
    {
        double angle = 0; // degrees
        double rate = 0;  // degrees per second
        double setpoint = 0;
    };

    void step(double dt, GimbalState gimbalState, const GimbalParam &params);
    void drive(Axis &axis, double target, double maxRate, double dt);
    static void swing(Axis &axis, double rest, double push, double dt);
    double stick(int function, const GimbalParam &params) const;
    double gaussian(double sigma);
    double shake(int axis) const;

    double m_time = 0;
    Axis m_roll;
    Axis m_pitch;
    Axis m_heading;
    QRandomGenerator m_noise;
    Vibration m_vibration;
};

#endif
