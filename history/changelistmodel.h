#ifndef CHANGELISTMODEL_H
#define CHANGELISTMODEL_H

#include "historystore.h"

#include <QAbstractTableModel>

// The journal, newest first: time, field with its unit, old → new, source and whether the
// controller acknowledged it.
class ChangeListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        TimeColumn,
        FieldColumn,
        ValuesColumn,
        SourceColumn,
        ConfirmedColumn,
        ColumnCount
    };

    explicit ChangeListModel(QObject *parent = nullptr);

    void setChanges(const QList<ChangeRecord> &changes);
    // Puts rows newer than all shown, newest first, on top.
    void prependChanges(const QList<ChangeRecord> &newer);
    // The id of the newest row shown, 0 when there is none.
    qint64 newestId() const { return m_changes.isEmpty() ? 0 : m_changes.first().id; }
    static QString sourceText(ParameterSource source);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<ChangeRecord> m_changes;
};

#endif
