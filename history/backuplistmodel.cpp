#include "backuplistmodel.h"

#include <QLocale>

BackupListModel::BackupListModel(QObject *parent) : QAbstractTableModel(parent) {}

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

int BackupListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_backups.size());
}

int BackupListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant BackupListModel::data(const QModelIndex &index, int role) const
{
    const BackupRecord *backup = backupAt(index.row());
    if (!backup || role != Qt::DisplayRole)
        return QVariant();
    switch (index.column()) {
    case TimeColumn:
        return QLocale().toString(backup->time.toLocalTime(), QLocale::ShortFormat);
    case ReasonColumn:
        return reasonText(*backup);
    case FirmwareColumn:
        return QString::number(backup->firmwareVersion / 10.0, 'f', 1);
    default:
        return QVariant();
    }
}

QVariant BackupListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QVariant();
    switch (section) {
    case TimeColumn:
        return tr("Time");
    case ReasonColumn:
        return tr("Reason");
    case FirmwareColumn:
        return tr("Firmware");
    default:
        return QVariant();
    }
}
