#ifndef FIELDLABELS_H
#define FIELDLABELS_H

#include <QString>

struct ParameterField;

// How the history names a field of the parameter block: as the settings page labels its control,
// with the unit of its value; fields no control shows are named after their place in the block.
class FieldLabels
{
public:
    static QString label(const ParameterField &field);
    // The label of the field of that name; the name itself when the table has no such field.
    static QString label(const QString &fieldName);
    static QString unit(const ParameterField &field);
};

#endif
