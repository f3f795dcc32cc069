/*
 * Presents BackupRecord rows through RecordTableModel, which gets the headers here and calls
 * records, cell and toolTip. setBackups swaps the list and the connected controller's device type
 * and firmware in one reset. differs compares a row's device type or firmware with these, and both
 * cell and toolTip use it to mark a mismatch.
 */
#include "backuplistmodel.h"

#include "firmwareversion.h"

#include <QLocale>

BackupListModel::BackupListModel(QObject *parent)
    : RecordTableModel({tr("Time"), tr("Reason"), tr("Device"), tr("Firmware")}, parent)
{
}

void BackupListModel::setBackups(const QList<BackupRecord> &backups, int deviceType,
                                 int firmwareVersion)
{
    beginResetModel();
    m_backups = backups;
    m_deviceType = deviceType;
    m_firmwareVersion = firmwareVersion;
    endResetModel();
}

bool BackupListModel::differs(int row, int column) const
{
    const BackupRecord &backup = m_backups.at(row);
    if (column == DeviceColumn)
        return m_deviceType >= 0 && backup.deviceType != m_deviceType;
    if (column == FirmwareColumn)
        return m_firmwareVersion >= 0 && backup.firmwareVersion != m_firmwareVersion;
    return false;
}

const BackupRecord *BackupListModel::backupAt(int row) const
{
    // A row outside the list gives nullptr.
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
    // A reason outside the handled cases gives an empty text.
    return QString();
}

QVariant BackupListModel::cell(int row, int column) const
{
    const BackupRecord &backup = m_backups.at(row);
    switch (column) {
    case TimeColumn:
        // Shown in local time, in the locale's short format.
        return QLocale().toString(backup.time.toLocalTime(), QLocale::ShortFormat);
    case ReasonColumn:
        return reasonText(backup);
    case DeviceColumn: {
        const QString text = QString::number(backup.deviceType);
        return differs(row, column) ? tr("%1 ⚠").arg(text) : text;
    }
    case FirmwareColumn: {
        const QString text = FirmwareVersion::text(backup.firmwareVersion);
        return differs(row, column) ? tr("%1 ⚠").arg(text) : text;
    }
    default:
        return QVariant();
    }
}

QVariant BackupListModel::toolTip(int row, int column) const
{
    if (!differs(row, column))
        return QVariant();
    // Only Device and Firmware can differ, so anything else here is the firmware case.
    return column == DeviceColumn
               ? tr("The connected controller is device type %1.").arg(m_deviceType)
               : tr("The connected controller runs firmware %1.")
                     .arg(FirmwareVersion::text(m_firmwareVersion));
}
