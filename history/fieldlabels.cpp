/*
 * Maps parameter field names to the translated captions and units the history shows. A fixed table
 * pairs each known field name with its caption and an optional unit. find looks a name up in that
 * table, and both label overloads and unit build on the lookup. All strings are translated in the
 * "FieldLabels" context, so the ones marked here with QT_TRANSLATE_NOOP are the ones looked up at
 * run time.
 */
#include "fieldlabels.h"

#include "parametertable.h"

#include <QCoreApplication>

#include <cstring>

namespace {

// One row of the table; a null unit means the value is shown without one.
struct Label
{
    const char *field;
    const char *text;
    const char *unit;
};

// Every angle row points at this one array, so the unit has a single source text to translate.
const char degrees[] = QT_TRANSLATE_NOOP("FieldLabels", "°");
const char degreesPerSecond[] = QT_TRANSLATE_NOOP("FieldLabels", "°/s");

// The lookup does not depend on the order of the rows; a name listed twice would only ever yield
// its first row.
const Label labels[] = {
    {"receiver_type", QT_TRANSLATE_NOOP("FieldLabels", "Receiver Type"), nullptr},
    {"default_gbmode", QT_TRANSLATE_NOOP("FieldLabels", "Default Mode"), nullptr},
    {"roll_ar_mode", QT_TRANSLATE_NOOP("FieldLabels", "Control Mode Roll"), nullptr},
    {"pitch_ar_mode", QT_TRANSLATE_NOOP("FieldLabels", "Control Mode Tilt"), nullptr},
    {"roll_max_rate", QT_TRANSLATE_NOOP("FieldLabels", "Max Rotation Speed Roll"),
     degreesPerSecond},
    {"pitch_max_rate", QT_TRANSLATE_NOOP("FieldLabels", "Max Rotation Speed Tilt"),
     degreesPerSecond},
    {"heading_max_rate", QT_TRANSLATE_NOOP("FieldLabels", "Max Rotation Speed Pan"),
     degreesPerSecond},
    {"roll_angle_max", QT_TRANSLATE_NOOP("FieldLabels", "Angle Limit Roll Max"), degrees},
    {"roll_angle_min", QT_TRANSLATE_NOOP("FieldLabels", "Angle Limit Roll Min"), degrees},
    {"pitch_angle_max", QT_TRANSLATE_NOOP("FieldLabels", "Angle Limit Tilt Max"), degrees},
    {"pitch_angle_min", QT_TRANSLATE_NOOP("FieldLabels", "Angle Limit Tilt Min"), degrees},
    {"heading_angle_max", QT_TRANSLATE_NOOP("FieldLabels", "Angle Limit Pan Max"), degrees},
    {"heading_angle_min", QT_TRANSLATE_NOOP("FieldLabels", "Angle Limit Pan Min"), degrees},
    {"roll_angle_zero", QT_TRANSLATE_NOOP("FieldLabels", "Init Angle Roll"), degrees},
    {"pitch_angle_zero", QT_TRANSLATE_NOOP("FieldLabels", "Init Angle Tilt"), degrees},
    {"heading_angle_zero", QT_TRANSLATE_NOOP("FieldLabels", "Init Angle Pan"), degrees},
    {"motor_torque_roll", QT_TRANSLATE_NOOP("FieldLabels", "Motor Torque Roll"), nullptr},
    {"motor_torque_tilt", QT_TRANSLATE_NOOP("FieldLabels", "Motor Torque Tilt"), nullptr},
    {"motor_torque_pan", QT_TRANSLATE_NOOP("FieldLabels", "Motor Torque Pan"), nullptr},
    {"dir0", QT_TRANSLATE_NOOP("FieldLabels", "RC Mapping TILT Rev."), nullptr},
    {"dir1", QT_TRANSLATE_NOOP("FieldLabels", "RC Mapping MODE Rev."), nullptr},
    {"dir2", QT_TRANSLATE_NOOP("FieldLabels", "RC Mapping PAN Rev."), nullptr},
    {"index0", QT_TRANSLATE_NOOP("FieldLabels", "RC Mapping TILT Channel"), nullptr},
    {"index1", QT_TRANSLATE_NOOP("FieldLabels", "RC Mapping MODE Channel"), nullptr},
    {"index2", QT_TRANSLATE_NOOP("FieldLabels", "RC Mapping PAN Channel"), nullptr},
};

// Linear search by exact, case-sensitive name; null when the field has no row.
const Label *find(const char *field)
{
    for (const Label &label : labels) {
        if (std::strcmp(label.field, field) == 0)
            return &label;
    }
    return nullptr;
}

} // namespace

// An unknown field gets the fallback caption built from its raw name. A unit, if any, follows in
// parentheses, so "roll_max_rate" gives "Max Rotation Speed Roll (°/s)" while "motor_torque_pan"
// gives just "Motor Torque Pan".
QString FieldLabels::label(const ParameterField &field)
{
    const Label *known = find(field.name);
    const QString text = known ? QCoreApplication::translate("FieldLabels", known->text)
                               : QCoreApplication::translate("FieldLabels", "Unused field %1")
                                     .arg(QLatin1String(field.name));
    const QString unitText = unit(field);
    return unitText.isEmpty() ? text : QStringLiteral("%1 (%2)").arg(text, unitText);
}

// Goes through the parameter table, so a name the table lacks comes back unchanged rather than as
// an unused-field caption.
QString FieldLabels::label(const QString &fieldName)
{
    const ParameterField *field = ParameterTable::find(fieldName);
    return field ? label(*field) : fieldName;
}

// Empty both for fields without a row and for rows whose unit is null; label tests exactly this to
// leave out the parentheses.
QString FieldLabels::unit(const ParameterField &field)
{
    const Label *known = find(field.name);
    return known && known->unit ? QCoreApplication::translate("FieldLabels", known->unit)
                                : QString();
}
