#include "parameterdiffmodel.h"

#include "fieldlabels.h"
#include "parametertable.h"

ParameterDiffModel::ParameterDiffModel(QObject *parent) : QAbstractTableModel(parent) {}

void ParameterDiffModel::setBlocks(const GimbalParam &from, const GimbalParam &to,
                                   const QString &fromTitle, const QString &toTitle)
{
    beginResetModel();
    m_from = from;
    m_to = to;
    m_fromTitle = fromTitle;
    m_toTitle = toTitle;
    m_fields.clear();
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
    if (m_fields.isEmpty())
        return tr("No field differs.");
    return tr("%n of %1 fields differ; equal fields are not shown.", nullptr, changedCount())
        .arg(ParameterTable::Size);
}

int ParameterDiffModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_fields.size());
}

int ParameterDiffModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ParameterDiffModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_fields.size() || role != Qt::DisplayRole)
        return QVariant();
    const ParameterField &field = *m_fields.at(index.row());
    switch (index.column()) {
    case FieldColumn:
        return FieldLabels::label(field);
    case FromColumn:
        return field.value(m_from);
    case ToColumn:
        return field.value(m_to);
    default:
        return QVariant();
    }
}

QVariant ParameterDiffModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case FieldColumn:
        return tr("Field");
    case FromColumn:
        return m_fromTitle;
    case ToColumn:
        return m_toTitle;
    default:
        return QVariant();
    }
}
