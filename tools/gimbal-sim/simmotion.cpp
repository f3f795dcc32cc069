#include "simmotion.h"

#include <cmath>

namespace {

constexpr double pi = 3.14159265358979323846;
constexpr double gravity = 9.81;
constexpr double maxStep = 0.005;      // seconds
constexpr double followTime = 0.15;    // seconds for the motors to close most of a gap
constexpr double swingFrequency = 2.2; // radians per second of the hanging camera
constexpr double swingDamping = 0.08;
// Sensor noise as a small MEMS part shows it at rest.
constexpr double gyroNoise = 0.1;  // degrees per second
constexpr double accNoise = 0.02;  // m/s^2
constexpr double gyroPerAcc = 5.0; // twist of the vibration, degrees per second per m/s^2

double radians(double degrees)
{
    return degrees * pi / 180.0;
}

double wave(double time, double period, double phase = 0)
{
    return std::sin(2 * pi * time / period + phase);
}

} // namespace

SimMotion::SimMotion()
{
    // Power-on: the camera hangs a little nose down.
    m_pitch.angle = -12;
    m_roll.angle = 4;
}

void SimMotion::configure(quint32 seed, const Vibration &vibration)
{
    m_noise.seed(seed);
    m_vibration = vibration;
}

double SimMotion::gaussian(double sigma)
{
    // Box-Muller; 1 - u keeps the logarithm finite.
    const double u = 1.0 - m_noise.generateDouble();
    const double v = m_noise.generateDouble();
    return sigma * std::sqrt(-2.0 * std::log(u)) * std::cos(2 * pi * v);
}

double SimMotion::shake(int axis) const
{
    // Each axis a little weaker and out of phase, as a real mount shakes.
    if (m_vibration.frequency <= 0)
        return 0;
    return m_vibration.amplitude * (1.0 - 0.25 * axis) *
           std::sin(2 * pi * m_vibration.frequency * m_time + 2.1 * axis);
}

double SimMotion::stick(int function, const GimbalParam &params) const
{
    // Unmapped functions read 0; a reversed one reads the other way.
    if (params.index[function] == 0)
        return 0;
    double value = 0;
    switch (function) {
    case 0: // tilt: a slow sweep over the whole travel
        value = 100 * wave(m_time, 8.0);
        break;
    case 1: // mode switch: three positions
        value = 100.0 * (int(m_time / 6.0) % 3 - 1);
        break;
    default: // pan
        value = 100 * wave(m_time, 13.0, 1.0);
        break;
    }
    return params.dir[function] == -1 ? -value : value;
}

void SimMotion::drive(Axis &axis, double target, double maxRate, double dt)
{
    const double limit = qMax(1.0, maxRate);
    axis.rate = qBound(-limit, (target - axis.angle) / followTime, limit);
    axis.angle += axis.rate * dt;
}

void SimMotion::swing(Axis &axis, double rest, double push, double dt)
{
    const double accel = -swingFrequency * swingFrequency * (axis.angle - rest) -
                         2 * swingDamping * swingFrequency * axis.rate + push;
    axis.rate += accel * dt;
    axis.angle += axis.rate * dt;
    axis.setpoint = axis.angle;
}

void SimMotion::step(double dt, GimbalState gimbalState, const GimbalParam &params)
{
    m_time += dt;
    if (gimbalState == GimbalState::Run) {
        // Tilt in rate control integrates the stick, in angle control the stick is the angle.
        const double tilt = stick(0, params) / 100.0;
        if (params.pitch_ar_mode == 0)
            m_pitch.setpoint += tilt * params.pitch_max_rate * dt;
        else
            m_pitch.setpoint =
                params.pitch_angle_zero +
                tilt * (tilt >= 0 ? params.pitch_angle_max : -params.pitch_angle_min);
        m_pitch.setpoint = qBound(double(params.pitch_angle_min), m_pitch.setpoint,
                                  double(params.pitch_angle_max));
        // Pan follow turns with the handle as well as with the stick.
        m_heading.setpoint += stick(2, params) / 100.0 * params.heading_max_rate * dt;
        if (params.default_gbmode == 1)
            m_heading.setpoint += 6.0 * wave(m_time, 20.0) * dt;
        m_heading.setpoint = qBound(double(params.heading_angle_min), m_heading.setpoint,
                                    double(params.heading_angle_max));
        m_roll.setpoint = params.roll_angle_zero + 0.3 * wave(m_time, 1.7);

        drive(m_roll, m_roll.setpoint, params.roll_max_rate, dt);
        drive(m_pitch, m_pitch.setpoint, params.pitch_max_rate, dt);
        drive(m_heading, m_heading.setpoint, params.heading_max_rate, dt);
    } else if (gimbalState == GimbalState::Pause) {
        m_roll.rate = m_pitch.rate = m_heading.rate = 0;
    } else {
        // Motors off: the camera hangs, nudged by the hand holding the gimbal.
        swing(m_roll, 0, 3.0 * wave(m_time, 2.9), dt);
        swing(m_pitch, -12, 4.0 * wave(m_time, 3.7, 0.5), dt);
        m_heading.rate = 3.0 * wave(m_time, 20.0);
        m_heading.angle += m_heading.rate * dt;
        m_heading.setpoint = m_heading.angle;
    }
}

void SimMotion::advance(double seconds, GimbalState gimbalState, const GimbalParam &params)
{
    // Long gaps (nobody asking) are skipped over rather than replayed step by step.
    if (seconds - m_time > 10)
        m_time = seconds - 10;
    while (m_time < seconds)
        step(qMin(maxStep, seconds - m_time), gimbalState, params);
}

void SimMotion::fill(GimbalTelemetry &telemetry, const GimbalParam &params)
{
    telemetry.rcTilt = qint8(std::lround(stick(0, params)));
    telemetry.rcMode = qint8(std::lround(stick(1, params)));
    telemetry.rcPan = qint8(std::lround(stick(2, params)));

    const auto wrap = [](double degrees) { return std::remainder(degrees, 360.0); };
    telemetry.roll = float(m_roll.angle);
    telemetry.pitch = float(m_pitch.angle);
    telemetry.heading = float(wrap(m_heading.angle));

    // Body rates from the Euler angle rates (roll, then tilt, then pan).
    const double phi = radians(m_roll.angle);
    const double theta = radians(m_pitch.angle);
    const double rollRate = m_roll.rate;
    const double pitchRate = m_pitch.rate;
    const double headingRate = m_heading.rate;
    const double rates[3] = {
        rollRate - headingRate * std::sin(theta),
        pitchRate * std::cos(phi) + headingRate * std::sin(phi) * std::cos(theta),
        -pitchRate * std::sin(phi) + headingRate * std::cos(phi) * std::cos(theta),
    };
    // Gravity seen from the camera, Z up when level.
    const double gravityAxes[3] = {
        gravity * std::sin(theta),
        -gravity * std::sin(phi) * std::cos(theta),
        gravity * std::cos(phi) * std::cos(theta),
    };
    for (int axis = 0; axis < 3; ++axis) {
        telemetry.gyro[axis] = float(rates[axis] + gyroPerAcc * shake(axis) + gaussian(gyroNoise));
        telemetry.acc[axis] = float(gravityAxes[axis] + shake(axis) + gaussian(accNoise));
    }
}
