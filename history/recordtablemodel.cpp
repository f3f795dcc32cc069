/*
 * Implements the Qt table-model calls once for the history lists: rows come from the subclass's
 * records(), columns from the titles, and data() hands the display and tooltip roles to cell() and
 * toolTip().
 */
#include "recordtablemodel.h"

RecordTableModel::RecordTableModel(const QStringList &titles, QObject *parent)
    : QAbstractTableModel(parent), m_titles(titles)
{
}

int RecordTableModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: any valid parent has no children.
    return parent.isValid() ? 0 : records();
}

int RecordTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_titles.size());
}

QVariant RecordTableModel::data(const QModelIndex &index, int role) const
{
    // cell() and toolTip() are only called for a row below records() and a column within the
    // titles, e.g. not for an index left over from before a reset.
    if (!index.isValid() || index.row() >= records() || index.column() >= m_titles.size())
        return QVariant();
    if (role == Qt::DisplayRole)
        return cell(index.row(), index.column());
    if (role == Qt::ToolTipRole)
        return toolTip(index.row(), index.column());
    return QVariant();
}

QVariant RecordTableModel::toolTip(int, int) const
{
    return QVariant();
}

QVariant RecordTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    // Out of range, value() gives an empty title.
    return m_titles.value(section);
}
