#include "changelistmodel.h"

#include "fieldlabels.h"

#include <QLocale>

ChangeListModel::ChangeListModel(QObject *parent) : QAbstractTableModel(parent) {}

void ChangeListModel::setChanges(const QList<ChangeRecord> &changes)
{
    beginResetModel();
    m_changes = changes;
    endResetModel();
}

void ChangeListModel::prependChanges(const QList<ChangeRecord> &newer)
{
    if (newer.isEmpty())
        return;
    beginInsertRows(QModelIndex(), 0, int(newer.size()) - 1);
    m_changes = newer + m_changes;
    endInsertRows();
}

QString ChangeListModel::sourceText(ParameterSource source)
{
    switch (source) {
    case ParameterSource::Edit:
        return tr("edit");
    case ParameterSource::Import:
        return tr("import");
    case ParameterSource::Restore:
        return tr("restore");
    case ParameterSource::Undo:
        return tr("undo");
    }
    return QString();
}

int ChangeListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_changes.size());
}

int ChangeListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ChangeListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_changes.size() || role != Qt::DisplayRole)
        return QVariant();
    const ChangeRecord &change = m_changes.at(index.row());
    switch (index.column()) {
    case TimeColumn:
        return QLocale().toString(change.time.toLocalTime(), QLocale::ShortFormat);
    case FieldColumn:
        return FieldLabels::label(change.field);
    case ValuesColumn:
        return QStringLiteral("%1 → %2").arg(change.oldValue).arg(change.newValue);
    case SourceColumn:
        return sourceText(change.source);
    case ConfirmedColumn:
        if (!change.confirmed)
            return tr("not acknowledged");
        return change.savedToFlash ? tr("in flash") : tr("acknowledged");
    default:
        return QVariant();
    }
}

QVariant ChangeListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case TimeColumn:
        return tr("Time");
    case FieldColumn:
        return tr("Field");
    case ValuesColumn:
        return tr("Old → New");
    case SourceColumn:
        return tr("Source");
    case ConfirmedColumn:
        return tr("Confirmed");
    default:
        return QVariant();
    }
}
