#ifndef BACKUPLISTMODEL_H
#define BACKUPLISTMODEL_H

#include "historystore.h"
#include "recordtablemodel.h"

// The stored backups, newest first: time, reason (or the name the user gave), device type and
// firmware. A device type or firmware that differs from the connected controller's is marked.
class BackupListModel : public RecordTableModel
{
    Q_OBJECT
public:
    enum Column { TimeColumn, ReasonColumn, DeviceColumn, FirmwareColumn };

    explicit BackupListModel(QObject *parent = nullptr);

    // `deviceType` and `firmwareVersion` are the connected controller's; -1 when none is.
    void setBackups(const QList<BackupRecord> &backups, int deviceType = -1,
                    int firmwareVersion = -1);
    const BackupRecord *backupAt(int row) const;
    static QString reasonText(const BackupRecord &backup);

protected:
    int records() const override { return int(m_backups.size()); }
    QVariant cell(int row, int column) const override;
    QVariant toolTip(int row, int column) const override;

private:
    bool differs(int row, int column) const;

    QList<BackupRecord> m_backups;
    int m_deviceType = -1;
    int m_firmwareVersion = -1;
};

#endif
