#ifndef BACKUPLISTMODEL_H
#define BACKUPLISTMODEL_H

#include "historystore.h"

#include <QAbstractTableModel>

// The stored backups, newest first: time, reason (or the name the user gave) and firmware.
class BackupListModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { TimeColumn, ReasonColumn, FirmwareColumn, ColumnCount };

    explicit BackupListModel(QObject *parent = nullptr);

    void setBackups(const QList<BackupRecord> &backups);
    const BackupRecord *backupAt(int row) const;
    static QString reasonText(const BackupRecord &backup);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<BackupRecord> m_backups;
};

#endif
