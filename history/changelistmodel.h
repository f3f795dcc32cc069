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
