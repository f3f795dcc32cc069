/*
 * Presents ChangeRecord rows through RecordTableModel. setChanges replaces the whole list in a
 * reset. prependChanges announces newer records as an insert at the top. cell turns each record
 * into its time, field label, old and new values, source and confirmation state.
 */
#include "changelistmodel.h"

#include "parametertable.h"

#include <QLocale>

ChangeListModel::ChangeListModel(QObject *parent)
    : RecordTableModel({tr("Time"), tr("Field"), tr("Old → New"), tr("Source"), tr("Confirmed")},
                       parent)
{
}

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
    // Three newer records are inserted as rows 0 to 2, and the old rows move down by three.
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

QVariant ChangeListModel::cell(int row, int column) const
{
    const ChangeRecord &change = m_changes.at(row);
    switch (column) {
    case TimeColumn:
        return QLocale().toString(change.time.toLocalTime(), QLocale::ShortFormat);
    case FieldColumn: {
        const ParameterField *field = ParameterTable::find(change.field);
        // A field the parameter table does not know shows its stored name.
        return field ? field->labelWithUnit() : change.field;
    }
    case ValuesColumn:
        return QStringLiteral("%1 → %2").arg(change.oldValue).arg(change.newValue);
    case SourceColumn:
        return sourceText(change.source);
    case ConfirmedColumn:
        // An unacknowledged change says so whatever its flash flag holds.
        if (!change.confirmed)
            return tr("not acknowledged");
        return change.savedToFlash ? tr("in flash") : tr("acknowledged");
    default:
        return QVariant();
    }
}
