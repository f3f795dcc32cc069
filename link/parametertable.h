#ifndef PARAMETERTABLE_H
#define PARAMETERTABLE_H

#include "gimbalrecords.h"

#include <QString>

#include <array>

// One field of the parameter block, as the link frames, the parameter file, the import check and
// the settings page all see it.
struct ParameterField
{
    const char *name; // the parameter file key without its "Kavrel_" prefix
    quint8 offset;    // byte offset in GimbalParam
    qint8 frameByte;  // byte in WriteParams requests and ReadParams replies; -1: never sent
    bool isSigned;
    // The values the page's control can produce; the whole byte where no control shows the field.
    qint16 minimum;
    qint16 maximum;

    QString key() const;
    bool allows(int value) const { return value >= minimum && value <= maximum; }
    int value(const GimbalParam &params) const;
    // Stores the low 8 bits of value.
    void store(GimbalParam &params, int value) const;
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
    static const std::array<LimitPair, 2> &limitPairs();
    // The first pair whose minimum lies above its maximum in params; nullptr when none does.
    static const LimitPair *invertedLimits(const GimbalParam &params);
};

#endif
