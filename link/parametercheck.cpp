/*
 * Compares a wanted parameter block with the held one, field by field. check sorts each changed
 * field as either file-only or out of range. blockToSend uses that result to put the held values
 * back into the file-only fields. notTaken compares a read-back block with the block that was
 * sent. The describe methods turn findings into translated messages.
 */
#include "parametercheck.h"

ParameterCheck::Result ParameterCheck::check(const GimbalParam &held, const GimbalParam &wanted)
{
    Result result;
    // The inverted-pair test runs on the whole blocks, apart from the loop, so one result can hold
    // an inverted pair and both lists at once.
    result.inverted = ParameterTable::invertedLimits(held, wanted);
    for (const ParameterField &field : ParameterTable::fields()) {
        const int value = field.value(wanted);
        // An unchanged value is never flagged, even when the held value is already out of range.
        if (value == field.value(held))
            continue;
        // The else keeps the lists apart: a file-only field is never range-checked, so no field is
        // in both.
        if (!field.heldByController())
            result.fileOnly << &field;
        else if (!field.allows(value))
            result.outOfRange << &field;
    }
    return result;
}

GimbalParam ParameterCheck::blockToSend(const GimbalParam &held, const GimbalParam &wanted,
                                        const Result &result)
{
    GimbalParam sent = wanted;
    // Only file-only fields are restored; out-of-range fields go out with their wanted values.
    for (const ParameterField *field : result.fileOnly)
        field->store(sent, field->value(held));
    return sent;
}

QList<const ParameterField *> ParameterCheck::notTaken(const GimbalParam &sent,
                                                       const GimbalParam &readBack)
{
    QList<const ParameterField *> fields;
    for (const ParameterField &field : ParameterTable::fields()) {
        if (field.heldByController() && field.value(readBack) != field.value(sent))
            fields << &field;
    }
    return fields;
}

QString ParameterCheck::describeOutOfRange(const ParameterField &field, const GimbalParam &wanted)
{
    return tr("%1 would be %2, outside its range %3.")
        .arg(field.title(), field.valueText(field.value(wanted)), field.rangeText());
}

QString ParameterCheck::describeInverted(const ParameterTable::LimitPair &pair,
                                         const GimbalParam &wanted)
{
    return tr("%1 would be %2, above %3 at %4.")
        .arg(pair.minimum.title(), pair.minimum.valueText(pair.minimum.value(wanted)),
             pair.maximum.title(), pair.maximum.valueText(pair.maximum.value(wanted)));
}
