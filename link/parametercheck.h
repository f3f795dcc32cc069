#ifndef PARAMETERCHECK_H
#define PARAMETERCHECK_H

#include "gimbalrecords.h"
#include "parametertable.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

// Whether a whole block may replace the one the controller holds, as Import, `kavrel-cli write`
// and `set` ask it. A value equal to the one held changes nothing and is
// always taken; a changed value is measured against the parameter table. Values outside what a
// field can hold never get this far (ParameterFile refuses them).
class ParameterCheck
{
    Q_DECLARE_TR_FUNCTIONS(ParameterCheck)

public:
    struct Result
    {
        // A limit pair the change leaves with its minimum above its maximum: refused.
        const ParameterTable::LimitPair *inverted = nullptr;
        // Changed values outside the table's range: sent only when the user confirms them.
        QList<const ParameterField *> outOfRange;
        // Changed fields the controller does not hold; they stay in the program and in files.
        QList<const ParameterField *> fileOnly;
    };

    static Result check(const GimbalParam &held, const GimbalParam &wanted);
    // The block that goes out for `wanted`: the fields the controller does not hold keep their
    // held values, as the controller would keep them anyway.
    static GimbalParam blockToSend(const GimbalParam &held, const GimbalParam &wanted,
                                   const Result &result);
    // The fields the controller holds whose value read back is not the one sent.
    static QList<const ParameterField *> notTaken(const GimbalParam &sent,
                                                  const GimbalParam &readBack);

    // "Receiver Type (Kavrel_receiver_type) would be 2, outside its range 0 Conventional, 1 SBUS."
    static QString describeOutOfRange(const ParameterField &field, const GimbalParam &wanted);
    static QString describeInverted(const ParameterTable::LimitPair &pair,
                                    const GimbalParam &wanted);
};

#endif
