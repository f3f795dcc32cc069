#ifndef PARAMETERTABLE_H
#define PARAMETERTABLE_H

#include "gimbalrecords.h"

#include <QString>

#include <array>

// A named value of a field shown as a list on the settings page.
struct ParameterChoice
{
    qint16 value;
    const char *text; // untranslated, context "ParameterTable"
};

// One field of the parameter block, as the link frames, the parameter file, the import check,
// the settings page, the history and the command line all see it.
struct ParameterField
{
    const char *name; // the parameter file key without its "Kavrel_" prefix
    quint8 offset;    // byte offset in GimbalParam
    qint8 frameByte;  // byte in WriteParams requests and ReadParams replies; -1: never sent
    bool isSigned;
    // The values the page's control can produce; the whole byte where no control shows the field.
    qint16 minimum;
    qint16 maximum;
    // Untranslated texts, context "ParameterTable"; unitText may be null.
    const char *labelText;
    const char *unitText;
    quint8 decimals; // places after the point the value is shown with
    const char *descriptionText;
    const ParameterChoice *choices; // the page's list, or null
    quint8 choiceCount;

    QString key() const;
    bool allows(int value) const { return value >= minimum && value <= maximum; }
    // What the byte can hold: -128..127 or 0..255.
    int lowest() const { return isSigned ? -128 : 0; }
    int highest() const { return isSigned ? 127 : 255; }
    bool canHold(int value) const { return value >= lowest() && value <= highest(); }
    // Whether the controller holds the field; the others live only in parameter files.
    bool heldByController() const { return frameByte >= 0; }
    int value(const GimbalParam &params) const;
    // Stores the low 8 bits of value.
    void store(GimbalParam &params, int value) const;

    // The control's label as the screen shows it, e.g. "Max Rotation Speed – Tilt".
    QString label() const;
    // "°", "°/s"; empty for plain numbers and lists.
    QString unit() const;
    // One line on what the field does, for tooltips.
    QString description() const;
    // The label and the key: "Max Rotation Speed – Tilt (Kavrel_pitch_max_rate)".
    QString title() const;
    // The label and its unit: "Max Rotation Speed – Tilt (°/s)".
    QString labelWithUnit() const;
    // The values the table allows: the list's choices ("0 Conventional, 1 SBUS") or "-120 to 80".
    QString rangeText() const;
    // A value as it is shown, with its decimals.
    QString valueText(int value) const;
};

// The 35 fields of the parameter block in parameter file order.
class ParameterTable
{
public:
    static constexpr int Size = 35;
    static const std::array<ParameterField, Size> &fields();
    // The field of that name; nullptr when there is none.
    static const ParameterField *find(const QString &name);
    // The field of that name, which must exist.
    static const ParameterField &field(const char *name);

    // Angle limits the user sets as a pair: the minimum must not lie above the maximum.
    struct LimitPair
    {
        const ParameterField &minimum;
        const ParameterField &maximum;
    };
    // Roll, tilt and pan.
    static const std::array<LimitPair, 3> &limitPairs();
    // The one rule for a block about to be sent: the first pair whose minimum lies above its
    // maximum in `wanted` and that differs from `held`, the block the controller holds; nullptr
    // when there is none. A pair the controller already holds inverted does not block a change
    // elsewhere.
    static const LimitPair *invertedLimits(const GimbalParam &held, const GimbalParam &wanted);
};

#endif
