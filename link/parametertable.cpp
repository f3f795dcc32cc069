#include "parametertable.h"

#include <cstddef>
#include <cstring>

namespace {

constexpr qint8 unsent = -1;
constexpr qint16 signedMin = -128, signedMax = 127, unsignedMax = 255;

#define KAVREL_FIELD(name, frameByte, isSigned, minimum, maximum)                                  \
    ParameterField                                                                                 \
    {                                                                                              \
#name, quint8(offsetof(GimbalParam, name)), frameByte, isSigned, minimum, maximum          \
    }
#define KAVREL_ELEMENT(array, i, frameByte, isSigned, minimum, maximum)                            \
    ParameterField                                                                                 \
    {                                                                                              \
#array #i, quint8(offsetof(GimbalParam, array) + i), frameByte, isSigned, minimum, maximum \
    }

// Ranges are those of the settings page's controls: its lists (two receivers, two modes, the
// unmapped entry and 18 channels) and spin boxes. A reversed direction is -1, a normal one 1;
// 0 is what an unset controller holds and shows as normal.
const std::array<ParameterField, ParameterTable::Size> table = {
    KAVREL_FIELD(receiver_type, 13, false, 0, 1),
    KAVREL_FIELD(default_gbmode, 14, false, 0, 1),
    KAVREL_FIELD(roll_ar_mode, 15, false, 0, unsignedMax),
    KAVREL_FIELD(pitch_ar_mode, 16, false, 0, 1),
    KAVREL_FIELD(roll_max_rate, 18, false, 0, 200),
    KAVREL_FIELD(pitch_max_rate, 19, false, 0, 200),
    KAVREL_FIELD(heading_max_rate, 20, false, 0, 200),
    KAVREL_FIELD(roll_angle_max, 21, true, signedMin, signedMax),
    KAVREL_FIELD(roll_angle_min, 22, true, signedMin, signedMax),
    KAVREL_FIELD(pitch_angle_max, 23, true, -120, 80),
    KAVREL_FIELD(pitch_angle_min, 24, true, -120, 80),
    KAVREL_FIELD(heading_angle_max, 25, true, -125, 125),
    KAVREL_FIELD(heading_angle_min, 26, true, -125, 125),
    KAVREL_FIELD(roll_angle_zero, 27, true, -50, 50),
    KAVREL_FIELD(pitch_angle_zero, 28, true, -120, 80),
    KAVREL_FIELD(heading_angle_zero, 29, true, -125, 125),
    KAVREL_FIELD(motor_torque_roll, 30, false, 0, 200),
    KAVREL_FIELD(motor_torque_tilt, 31, false, 0, 200),
    KAVREL_FIELD(motor_torque_pan, 32, false, 0, 200),
    KAVREL_ELEMENT(dir, 0, 33, true, -1, 1),
    KAVREL_ELEMENT(dir, 1, 34, true, -1, 1),
    KAVREL_ELEMENT(dir, 2, 35, true, -1, 1),
    KAVREL_ELEMENT(dir, 3, unsent, true, signedMin, signedMax),
    KAVREL_ELEMENT(dir, 4, unsent, true, signedMin, signedMax),
    KAVREL_ELEMENT(dir, 5, unsent, true, signedMin, signedMax),
    KAVREL_ELEMENT(dir, 6, unsent, true, signedMin, signedMax),
    KAVREL_ELEMENT(dir, 7, unsent, true, signedMin, signedMax),
    KAVREL_ELEMENT(index, 0, 41, false, 0, 18),
    KAVREL_ELEMENT(index, 1, 42, false, 0, 18),
    KAVREL_ELEMENT(index, 2, 43, false, 0, 18),
    KAVREL_ELEMENT(index, 3, unsent, false, 0, unsignedMax),
    KAVREL_ELEMENT(index, 4, unsent, false, 0, unsignedMax),
    KAVREL_ELEMENT(index, 5, unsent, false, 0, unsignedMax),
    KAVREL_ELEMENT(index, 6, unsent, false, 0, unsignedMax),
    KAVREL_ELEMENT(index, 7, unsent, false, 0, unsignedMax),
};

#undef KAVREL_FIELD
#undef KAVREL_ELEMENT

const std::array<ParameterTable::LimitPair, 2> limits = {
    ParameterTable::LimitPair{table[10], table[9]},
    ParameterTable::LimitPair{table[12], table[11]},
};

} // namespace

QString ParameterField::key() const
{
    return QStringLiteral("Kavrel_") + QLatin1String(name);
}

int ParameterField::value(const GimbalParam &params) const
{
    const quint8 byte = reinterpret_cast<const quint8 *>(&params)[offset];
    return isSigned ? int(qint8(byte)) : int(byte);
}

void ParameterField::store(GimbalParam &params, int value) const
{
    reinterpret_cast<quint8 *>(&params)[offset] = quint8(value);
}

const std::array<ParameterField, ParameterTable::Size> &ParameterTable::fields()
{
    return table;
}

const ParameterField *ParameterTable::find(const QString &name)
{
    for (const ParameterField &field : table) {
        if (name == QLatin1String(field.name))
            return &field;
    }
    return nullptr;
}

const ParameterField &ParameterTable::field(const char *name)
{
    const ParameterField *found = find(QLatin1String(name));
    Q_ASSERT_X(found, "ParameterTable::field", name);
    return *found;
}

const std::array<ParameterTable::LimitPair, 2> &ParameterTable::limitPairs()
{
    return limits;
}

const ParameterTable::LimitPair *ParameterTable::invertedLimits(const GimbalParam &params)
{
    for (const LimitPair &pair : limits) {
        if (pair.minimum.value(params) > pair.maximum.value(params))
            return &pair;
    }
    return nullptr;
}
