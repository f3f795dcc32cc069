/*
 * Builds the one static table that describes every byte of the parameter block. For each byte it
 * records where the byte sits in GimbalParam, which frame byte carries it, its range, its
 * translatable texts and its list choices. Each ParameterField reads and writes its byte directly
 * by offset. It formats its texts through translated(), which looks them up in the
 * "ParameterTable" context at call time, so the table itself holds only untranslated literals.
 * ParameterTable gives access to the table, to lookup by name and to the roll, tilt and pan limit
 * pairs, which point into the table by index and so depend on its order.
 */
#include "parametertable.h"

#include <QCoreApplication>
#include <QStringList>

#include <cmath>
#include <cstddef>
#include <iterator>

namespace {

// The frameByte of a field no frame carries; heldByController() is false for such a field.
constexpr qint8 unsent = -1;
// The bounds of a whole signed or unsigned byte, used where no page control narrows a field.
constexpr qint16 signedMin = -128, signedMax = 127, unsignedMax = 255;

// Marks a literal for translation under the context translated() later uses, without translating
// it here.
#define KAVREL_TEXT(text) QT_TRANSLATE_NOOP("ParameterTable", text)
// Builds the entry of a one-byte field. #name gives the key's tail, e.g. "roll_max_rate", and
// offsetof gives its byte in GimbalParam. Decimals is always 0, and the trailing arguments fill
// the choices pointer and count.
#define KAVREL_FIELD(name, frameByte, isSigned, minimum, maximum, label, unit, description, ...)   \
    ParameterField                                                                                 \
    {                                                                                              \
#name, quint8(offsetof(GimbalParam, name)), frameByte, isSigned, minimum, maximum, label,  \
            unit, 0, description, __VA_ARGS__                                                      \
    }
// Builds the entry of byte i of an array field. #array #i joins to a name such as "dir3", and the
// offset counts i bytes from the array's start, so each element is taken to be one byte wide.
// Elements get no unit.
#define KAVREL_ELEMENT(array, i, frameByte, isSigned, minimum, maximum, label, description, ...)   \
    ParameterField                                                                                 \
    {                                                                                              \
#array #i, quint8(offsetof(GimbalParam, array) + i), frameByte, isSigned, minimum,         \
            maximum, label, nullptr, 0, description, __VA_ARGS__                                   \
    }
// Expands to both the choices pointer and its element count, so one argument fills the last two
// fields.
#define KAVREL_CHOICES(list) list, quint8(std::size(list))

const char degrees[] = KAVREL_TEXT("°");
const char degreesPerSecond[] = KAVREL_TEXT("°/s");

// Each value is the byte the page's list entry stands for; rangeText() prints the choices in this
// order.
const ParameterChoice receiverTypes[] = {{0, KAVREL_TEXT("Conventional")},
                                         {1, KAVREL_TEXT("SBUS")}};
const ParameterChoice defaultModes[] = {{0, KAVREL_TEXT("FPV")}, {1, KAVREL_TEXT("Pan Follow")}};
const ParameterChoice controlModes[] = {{0, KAVREL_TEXT("Rate Control")},
                                        {1, KAVREL_TEXT("Angle Control")}};
// Three entries for two meanings: 0 and 1 both read as normal, so an unset byte still has a name
// in the list.
const ParameterChoice directions[] = {
    {-1, KAVREL_TEXT("Reversed")}, {0, KAVREL_TEXT("Normal (unset)")}, {1, KAVREL_TEXT("Normal")}};

// Descriptions shared by the three axes' fields of one kind.
const char maxRate[] = KAVREL_TEXT("The fastest the axis turns under stick control.");
const char angleMax[] = KAVREL_TEXT("The axis never turns above this angle.");
const char angleMin[] = KAVREL_TEXT("The axis never turns below this angle.");
const char zeroAngle[] = KAVREL_TEXT("The angle the axis takes at power-on.");
const char torque[] = KAVREL_TEXT("How hard the axis's motor holds the camera.");
const char reversed[] = KAVREL_TEXT("Whether the receiver channel of this function is reversed.");
const char channel[] = KAVREL_TEXT("The receiver channel that drives this function (0: none).");
const char fileOnly[] =
    KAVREL_TEXT("Kept in parameter files only: the controller does not hold this field.");

// Ranges are those of the settings page's controls: its lists (two receivers, two modes, the
// unmapped entry and 18 channels) and spin boxes. A reversed direction is -1, a normal one 1;
// 0 is what an unset controller holds and shows as normal.
const std::array<ParameterField, ParameterTable::Size> table = {
    KAVREL_FIELD(receiver_type, 13, false, 0, 1, KAVREL_TEXT("Receiver Type"), nullptr,
                 KAVREL_TEXT("The kind of RC receiver connected to the controller."),
                 KAVREL_CHOICES(receiverTypes)),
    KAVREL_FIELD(default_gbmode, 14, false, 0, 1, KAVREL_TEXT("Default Mode"), nullptr,
                 KAVREL_TEXT("The gimbal mode at power-on."), KAVREL_CHOICES(defaultModes)),
    KAVREL_FIELD(roll_ar_mode, 15, false, 0, unsignedMax, KAVREL_TEXT("Control Mode – Roll"),
                 nullptr, KAVREL_TEXT("How the roll stick moves the roll axis; no page shows it."),
                 nullptr, 0),
    KAVREL_FIELD(pitch_ar_mode, 16, false, 0, 1, KAVREL_TEXT("Control Mode – Tilt"), nullptr,
                 KAVREL_TEXT("Whether the tilt stick sets a turning rate or an angle."),
                 KAVREL_CHOICES(controlModes)),
    KAVREL_FIELD(roll_max_rate, 18, false, 0, 200, KAVREL_TEXT("Max Rotation Speed – Roll"),
                 degreesPerSecond, maxRate, nullptr, 0),
    KAVREL_FIELD(pitch_max_rate, 19, false, 0, 200, KAVREL_TEXT("Max Rotation Speed – Tilt"),
                 degreesPerSecond, maxRate, nullptr, 0),
    KAVREL_FIELD(heading_max_rate, 20, false, 0, 200, KAVREL_TEXT("Max Rotation Speed – Pan"),
                 degreesPerSecond, maxRate, nullptr, 0),
    KAVREL_FIELD(roll_angle_max, 21, true, signedMin, signedMax,
                 KAVREL_TEXT("Angle Limit – Roll Max"), degrees, angleMax, nullptr, 0),
    KAVREL_FIELD(roll_angle_min, 22, true, signedMin, signedMax,
                 KAVREL_TEXT("Angle Limit – Roll Min"), degrees, angleMin, nullptr, 0),
    KAVREL_FIELD(pitch_angle_max, 23, true, -120, 80, KAVREL_TEXT("Angle Limit – Tilt Max"),
                 degrees, angleMax, nullptr, 0),
    KAVREL_FIELD(pitch_angle_min, 24, true, -120, 80, KAVREL_TEXT("Angle Limit – Tilt Min"),
                 degrees, angleMin, nullptr, 0),
    KAVREL_FIELD(heading_angle_max, 25, true, -125, 125, KAVREL_TEXT("Angle Limit – Pan Max"),
                 degrees, angleMax, nullptr, 0),
    KAVREL_FIELD(heading_angle_min, 26, true, -125, 125, KAVREL_TEXT("Angle Limit – Pan Min"),
                 degrees, angleMin, nullptr, 0),
    KAVREL_FIELD(roll_angle_zero, 27, true, -50, 50, KAVREL_TEXT("Init Angle – Roll"), degrees,
                 zeroAngle, nullptr, 0),
    KAVREL_FIELD(pitch_angle_zero, 28, true, -120, 80, KAVREL_TEXT("Init Angle – Tilt"), degrees,
                 zeroAngle, nullptr, 0),
    KAVREL_FIELD(heading_angle_zero, 29, true, -125, 125, KAVREL_TEXT("Init Angle – Pan"), degrees,
                 zeroAngle, nullptr, 0),
    KAVREL_FIELD(motor_torque_roll, 30, false, 0, 200, KAVREL_TEXT("Motor Torque – Roll"), nullptr,
                 torque, nullptr, 0),
    KAVREL_FIELD(motor_torque_tilt, 31, false, 0, 200, KAVREL_TEXT("Motor Torque – Tilt"), nullptr,
                 torque, nullptr, 0),
    KAVREL_FIELD(motor_torque_pan, 32, false, 0, 200, KAVREL_TEXT("Motor Torque – Pan"), nullptr,
                 torque, nullptr, 0),
    KAVREL_ELEMENT(dir, 0, 33, true, -1, 1, KAVREL_TEXT("RC Mapping – TILT Rev."), reversed,
                   KAVREL_CHOICES(directions)),
    KAVREL_ELEMENT(dir, 1, 34, true, -1, 1, KAVREL_TEXT("RC Mapping – MODE Rev."), reversed,
                   KAVREL_CHOICES(directions)),
    KAVREL_ELEMENT(dir, 2, 35, true, -1, 1, KAVREL_TEXT("RC Mapping – PAN Rev."), reversed,
                   KAVREL_CHOICES(directions)),
    KAVREL_ELEMENT(dir, 3, unsent, true, signedMin, signedMax, KAVREL_TEXT("Spare Direction 3"),
                   fileOnly, nullptr, 0),
    KAVREL_ELEMENT(dir, 4, unsent, true, signedMin, signedMax, KAVREL_TEXT("Spare Direction 4"),
                   fileOnly, nullptr, 0),
    KAVREL_ELEMENT(dir, 5, unsent, true, signedMin, signedMax, KAVREL_TEXT("Spare Direction 5"),
                   fileOnly, nullptr, 0),
    KAVREL_ELEMENT(dir, 6, unsent, true, signedMin, signedMax, KAVREL_TEXT("Spare Direction 6"),
                   fileOnly, nullptr, 0),
    KAVREL_ELEMENT(dir, 7, unsent, true, signedMin, signedMax, KAVREL_TEXT("Spare Direction 7"),
                   fileOnly, nullptr, 0),
    KAVREL_ELEMENT(index, 0, 41, false, 0, 18, KAVREL_TEXT("RC Mapping – TILT Channel"), channel,
                   nullptr, 0),
    KAVREL_ELEMENT(index, 1, 42, false, 0, 18, KAVREL_TEXT("RC Mapping – MODE Channel"), channel,
                   nullptr, 0),
    KAVREL_ELEMENT(index, 2, 43, false, 0, 18, KAVREL_TEXT("RC Mapping – PAN Channel"), channel,
                   nullptr, 0),
    KAVREL_ELEMENT(index, 3, unsent, false, 0, unsignedMax, KAVREL_TEXT("Spare Channel 3"),
                   fileOnly, nullptr, 0),
    KAVREL_ELEMENT(index, 4, unsent, false, 0, unsignedMax, KAVREL_TEXT("Spare Channel 4"),
                   fileOnly, nullptr, 0),
    KAVREL_ELEMENT(index, 5, unsent, false, 0, unsignedMax, KAVREL_TEXT("Spare Channel 5"),
                   fileOnly, nullptr, 0),
    KAVREL_ELEMENT(index, 6, unsent, false, 0, unsignedMax, KAVREL_TEXT("Spare Channel 6"),
                   fileOnly, nullptr, 0),
    KAVREL_ELEMENT(index, 7, unsent, false, 0, unsignedMax, KAVREL_TEXT("Spare Channel 7"),
                   fileOnly, nullptr, 0),
};

#undef KAVREL_TEXT
#undef KAVREL_FIELD
#undef KAVREL_ELEMENT
#undef KAVREL_CHOICES

// Each pair is built {minimum, maximum} from table positions. Positions 8 and 7 are roll_angle_min
// and roll_angle_max, 10 and 9 are tilt's, and 12 and 11 are pan's. Inserting or moving an entry
// before index 13 changes what these pairs refer to.
const std::array<ParameterTable::LimitPair, 3> limits = {
    ParameterTable::LimitPair{table[8], table[7]},
    ParameterTable::LimitPair{table[10], table[9]},
    ParameterTable::LimitPair{table[12], table[11]},
};

QString translated(const char *text)
{
    // Null pointers, such as an absent unit, give an empty string instead of a lookup.
    return text ? QCoreApplication::translate("ParameterTable", text) : QString();
}

} // namespace

QString ParameterField::key() const
{
    // For example, the name "dir3" gives "Kavrel_dir3"; find() and field() take the name without
    // this prefix.
    return QStringLiteral("Kavrel_") + QLatin1String(name);
}

int ParameterField::value(const GimbalParam &params) const
{
    // Reads the field's one byte at its offset. Signed fields reinterpret it, so byte 0xFF gives
    // -1 there and 255 for an unsigned field.
    const quint8 byte = reinterpret_cast<const quint8 *>(&params)[offset];
    return isSigned ? int(qint8(byte)) : int(byte);
}

void ParameterField::store(GimbalParam &params, int value) const
{
    // Keeps only the low 8 bits with no range check: -1 is stored as 0xFF and 300 as 44. A value
    // must pass allows() or canHold() beforehand if it is to read back unchanged.
    reinterpret_cast<quint8 *>(&params)[offset] = quint8(value);
}

QString ParameterField::label() const
{
    return translated(labelText);
}

QString ParameterField::unit() const
{
    return translated(unitText);
}

QString ParameterField::description() const
{
    return translated(descriptionText);
}

QString ParameterField::title() const
{
    return QStringLiteral("%1 (%2)").arg(label(), key());
}

QString ParameterField::labelWithUnit() const
{
    return unitText ? QStringLiteral("%1 (%2)").arg(label(), unit()) : label();
}

QString ParameterField::rangeText() const
{
    // Fields without a list show their bounds through valueText(), so decimals apply to both ends.
    if (!choices)
        return QCoreApplication::translate("ParameterTable", "%1 to %2")
            .arg(valueText(minimum), valueText(maximum));
    QStringList list;
    // Each choice is shown as its number and translated name, in table order, e.g. "-1 Reversed, 0
    // Normal (unset), 1 Normal".
    for (int i = 0; i < choiceCount; ++i)
        list << QStringLiteral("%1 %2").arg(choices[i].value).arg(translated(choices[i].text));
    return list.join(QStringLiteral(", "));
}

QString ParameterField::valueText(int value) const
{
    // Divides by ten to the power of decimals and prints exactly that many places. With 0 places,
    // -120 stays "-120"; with 1 place, 125 would show as "12.5".
    return QString::number(value / std::pow(10.0, decimals), 'f', decimals);
}

const std::array<ParameterField, ParameterTable::Size> &ParameterTable::fields()
{
    return table;
}

const ParameterField *ParameterTable::find(const QString &name)
{
    // A linear search over the 35 entries, comparing the bare name without its "Kavrel_" prefix;
    // each name occurs once in the table.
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

const std::array<ParameterTable::LimitPair, 3> &ParameterTable::limitPairs()
{
    return limits;
}

const ParameterTable::LimitPair *ParameterTable::invertedLimits(const GimbalParam &held,
                                                                const GimbalParam &wanted)
{
    // Pairs are checked in roll, tilt, pan order, and the first one that fails is returned.
    for (const LimitPair &pair : limits) {
        // A pair counts as changed when either of its ends differs from the held block.
        const bool changed = pair.minimum.value(held) != pair.minimum.value(wanted) ||
                             pair.maximum.value(held) != pair.maximum.value(wanted);
        // Example: held roll min is -30 and max is 30, and wanted min is 40 and max is 30. The
        // pair changed and 40 > 30, so the roll pair is returned. Had the controller already held
        // 40 and 30, the unchanged pair would be passed over. Equal ends never count as inverted.
        if (changed && pair.minimum.value(wanted) > pair.maximum.value(wanted))
            return &pair;
    }
    return nullptr;
}
