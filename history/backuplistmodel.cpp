#include "backuplistmodel.h"

#include <QLocale>

BackupListModel::BackupListModel(QObject *parent)
    : RecordTableModel({tr("Time"), tr("Reason"), tr("Firmware")}, parent)
{
}

void BackupListModel::setBackups(const QList<BackupRecord> &backups)
{
    beginResetModel();
    m_backups = backups;
    endResetModel();
}

const BackupRecord *BackupListModel::backupAt(int row) const
{
    return row >= 0 && row < m_backups.size() ? &m_backups.at(row) : nullptr;
}

QString BackupListModel::reasonText(const BackupRecord &backup)
{
    switch (backup.reason) {
    case BackupReason::Connected:
        return tr("connected");
    case BackupReason::BeforeUpgrade:
        return tr("before firmware upgrade");
    case BackupReason::Manual:
        return tr("saved by hand: %1").arg(backup.name);
    }
    return QString();
}

QVariant BackupListModel::cell(int row, int column) const
{
    const BackupRecord &backup = m_backups.at(row);
    switch (column) {
    case TimeColumn:
        return QLocale().toString(backup.time.toLocalTime(), QLocale::ShortFormat);
    case ReasonColumn:
        return reasonText(backup);
    case FirmwareColumn:
        return QString::number(backup.firmwareVersion / 10.0, 'f', 1);
    default:
        return QVariant();
    }
}
