/*
 * Compares two parameter blocks field by field over the parameter table and keeps, in table order,
 * pointers to the fields whose values differ. Row count, cells and tooltips all read through that
 * list. setBlocks resets the whole model at once, while clear only empties the list and keeps the
 * blocks, titles and marks.
 */
#include "parameterdiffmodel.h"

#include "parametertable.h"

// The two value columns stay untitled until setBlocks names them.
ParameterDiffModel::ParameterDiffModel(QObject *parent)
    : RecordTableModel({tr("Field"), QString(), QString()}, parent)
{
}

void ParameterDiffModel::setBlocks(const GimbalParam &from, const GimbalParam &to,
                                   const QString &fromTitle, const QString &toTitle,
                                   const QList<const ParameterField *> &marked)
{
    beginResetModel();
    m_from = from;
    m_to = to;
    m_marked = marked;
    setTitles({tr("Field"), fromTitle, toTitle});
    m_fields.clear();
    // Fields are kept by address, and m_marked is matched by address too, so a marked field only
    // counts when it points into this same table.
    for (const ParameterField &field : ParameterTable::fields()) {
        if (field.value(from) != field.value(to))
            m_fields.append(&field);
    }
    endResetModel();
}

void ParameterDiffModel::clear()
{
    beginResetModel();
    m_fields.clear();
    endResetModel();
}

QString ParameterDiffModel::summary() const
{
    // Also the text after clear(), since that empties the list.
    if (m_fields.isEmpty())
        return tr("No field differs.");
    // With 3 differing fields this reads "3 of N fields differ", N being the table's size; %n
    // takes the plural form from changedCount().
    return tr("%n of %1 fields differ; equal fields are not shown.", nullptr, changedCount())
        .arg(ParameterTable::Size);
}

QVariant ParameterDiffModel::toolTip(int row, int) const
{
    const ParameterField &field = *m_fields.at(row);
    if (!m_marked.contains(&field))
        return field.description();
    return tr("%1\nOutside its range %2.").arg(field.description(), field.rangeText());
}

QVariant ParameterDiffModel::cell(int row, int column) const
{
    const ParameterField &field = *m_fields.at(row);
    switch (column) {
    case FieldColumn:
        return field.labelWithUnit();
    case FromColumn:
        return field.value(m_from);
    case ToColumn:
        // Only the new value carries the range warning; the From column always shows the plain
        // value.
        if (m_marked.contains(&field))
            return tr("%1 ⚠ outside %2").arg(field.value(m_to)).arg(field.rangeText());
        return field.value(m_to);
    default:
        return QVariant();
    }
}
