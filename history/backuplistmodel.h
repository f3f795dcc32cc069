#ifndef BACKUPLISTMODEL_H
#define BACKUPLISTMODEL_H

#include "historystore.h"
#include "recordtablemodel.h"

// The stored backups, newest first: time, reason (or the name the user gave) and firmware.
class BackupListModel : public RecordTableModel
{
    Q_OBJECT
public:
    enum Column { TimeColumn, ReasonColumn, FirmwareColumn };

    explicit BackupListModel(QObject *parent = nullptr);

    void setBackups(const QList<BackupRecord> &backups);
    const BackupRecord *backupAt(int row) const;
    static QString reasonText(const BackupRecord &backup);

protected:
    int records() const override { return int(m_backups.size()); }
    QVariant cell(int row, int column) const override;

private:
    QList<BackupRecord> m_backups;
};

#endif
