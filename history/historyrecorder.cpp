/*
 * Turns link events into history records and carries out the history's actions on the controller.
 * Reading the parameter block produces at most one automatic backup per connection. Each upload
 * produces one journal row per changed controller-held field, and status codes track whether
 * acknowledged changes reached the flash. m_lastKnown keeps the latest block read or acknowledged,
 * so a backup is still possible after the link has let go. Restore and undo send blocks back
 * through the link's setParameters.
 */
#include "historyrecorder.h"

#include "commrt.h"
#include "logcategories.h"
#include "parametertable.h"

#include <QCoreApplication>
#include <QDir>

#include <cstring>

namespace {

// The opaque block is the controller's own and never restored, so it does not tell backups apart.
bool sameBlock(const BackupRecord &a, const BackupRecord &b)
{
    // Compares the bytes of the parameter blocks alone; ext takes no part.
    return std::memcmp(&a.params, &b.params, sizeof a.params) == 0;
}

} // namespace

HistoryRecorder::HistoryRecorder(Commrt *link, HistoryStore *store, QObject *parent)
    : QObject(parent), m_link(link), m_store(store)
{
    connect(link, &Commrt::parametersChanged, this, &HistoryRecorder::onParametersRead);
    connect(link, &Commrt::parametersUploaded, this, &HistoryRecorder::onUploaded);
    connect(link, &Commrt::statusChangedText, this, &HistoryRecorder::onStatus);
}

// Snapshots the link as it is at the moment of the call, stamped with local time; callers then
// adjust the reason, name or time.
BackupRecord HistoryRecorder::currentBlock(BackupReason reason) const
{
    BackupRecord backup;
    backup.time = QDateTime::currentDateTime();
    backup.reason = reason;
    backup.deviceType = m_link->deviceType();
    backup.firmwareVersion = m_link->gimbalTelemetry().firmwareVersion;
    backup.port = m_link->portName();
    backup.params = m_link->gimbalParam();
    backup.ext = m_link->extParam();
    return backup;
}

void HistoryRecorder::connectionStarting()
{
    // Clearing the flag lets the next complete read make a backup, even if no disconnect status
    // came first.
    m_backedUpThisConnection = false;
}

void HistoryRecorder::onParametersRead()
{
    // The controller may answer a repeated read request: one backup per connection.
    if (m_backedUpThisConnection || !m_link->parametersRead())
        return;
    m_backedUpThisConnection = true;
    const BackupRecord backup = currentBlock(BackupReason::Connected);
    // Kept even without a store, so backupBeforeUpgrade still has a block to fall back on.
    m_lastKnown = backup;
    if (!m_store)
        return;
    // The newest backup for this device type and port may be automatic or manual. An identical
    // block is not stored again, and the flag stays set.
    const auto newest = m_store->newestBackup(backup.deviceType, backup.port);
    if (newest && sameBlock(*newest, backup))
        return;
    // addBackup returns the new id, or 0 on failure, so only a backup that was actually stored is
    // announced.
    if (m_store->addBackup(backup)) {
        qCInfo(lcHistory) << "backup at connect of" << backup.port;
        emit backupsChanged();
    }
}

void HistoryRecorder::onUploaded(const ParameterUpload &upload)
{
    QList<ChangeRecord> changes;
    // One timestamp for every row of the upload, so the rows read as a single step.
    const QDateTime now = QDateTime::currentDateTime();
    for (const ParameterField &field : ParameterTable::fields()) {
        const int oldValue = field.value(upload.before);
        const int newValue = field.value(upload.after);
        // Fields only files hold never reach the controller: nothing to journal or acknowledge.
        if (oldValue == newValue || !field.heldByController())
            continue;
        ChangeRecord change;
        change.time = now;
        change.field = QLatin1String(field.name);
        change.oldValue = oldValue;
        change.newValue = newValue;
        change.source = upload.source;
        change.confirmed = upload.confirmed;
        changes.append(change);
    }
    // Only an acknowledged upload moves the known block and raises the unsaved flag.
    // Unacknowledged rows are still journaled, with confirmed false.
    if (upload.confirmed) {
        if (m_lastKnown) {
            // Only updates a block that a read has already set; an upload before any read leaves
            // m_lastKnown empty.
            m_lastKnown->params = upload.after;
            m_lastKnown->ext = upload.ext;
        }
        if (!changes.isEmpty())
            setUnsaved(true);
    }
    if (!changes.isEmpty() && m_store && m_store->addChanges(changes))
        emit changesAdded();
}

void HistoryRecorder::onStatus(quint16 code)
{
    switch (code) {
    // markSavedToFlash reports whether its statement ran, not whether any row changed. So
    // changesUpdated follows every flash save while the store works, and the unsaved flag clears
    // even without a store.
    case SaveFlash:
        if (m_store && m_store->markSavedToFlash())
            emit changesUpdated();
        setUnsaved(false);
        break;
    case StatusDisconnected:
    case StatusUnconnected:
        // A dropped connection also rearms the automatic backup.
        m_backedUpThisConnection = false;
        break;
    default:
        break;
    }
}

void HistoryRecorder::setUnsaved(bool unsaved)
{
    if (m_unsaved == unsaved)
        return;
    m_unsaved = unsaved;
    emit unsavedChangesChanged(unsaved);
}

void HistoryRecorder::discardUnsavedChanges()
{
    setUnsaved(false);
}

QString HistoryRecorder::backupBeforeUpgrade()
{
    // A block the link still holds is fresher than the remembered one and replaces it.
    if (m_link->parametersRead())
        m_lastKnown = currentBlock(BackupReason::BeforeUpgrade);
    if (!m_lastKnown)
        return tr("No parameters were read in this run: no backup was made before the upgrade.");
    // The copy gets the current time and the upgrade reason, even when it comes from an earlier
    // read.
    BackupRecord backup = *m_lastKnown;
    backup.time = QDateTime::currentDateTime();
    backup.reason = BackupReason::BeforeUpgrade;
    if (!m_store || !m_store->addBackup(backup))
        return tr("The parameter history is off: no backup was made before the upgrade.");
    qCInfo(lcHistory) << "backup before firmware upgrade in" << m_store->path();
    emit backupsChanged();
    return tr("Parameters backed up before the upgrade to the history (%1).")
        .arg(QDir::toNativeSeparators(m_store->path()));
}

QString HistoryRecorder::saveBackupNow(const QString &name)
{
    // Without a complete read there is no block to store; the returned reason is the link's own
    // wording for that case.
    if (!m_link->parametersRead())
        return Commrt::describe(Commrt::WriteResult::NotRead);
    BackupRecord backup = currentBlock(BackupReason::Manual);
    backup.name = name;
    if (!m_store || !m_store->addBackup(backup))
        return tr("The parameter history is off for this run.");
    emit backupsChanged();
    return QString();
}

QString HistoryRecorder::restore(const BackupRecord &backup)
{
    // The backup's opaque block stays out: the link sends back the one this controller gave.
    return Commrt::describe(m_link->setParameters(backup.params, ParameterSource::Restore));
}

bool HistoryRecorder::fromOtherController(const BackupRecord &backup) const
{
    // False before any complete read, so no backup is flagged while nothing is known of the
    // controller.
    return m_link->parametersRead() &&
           (backup.deviceType != m_link->deviceType() ||
            backup.firmwareVersion != m_link->gimbalTelemetry().firmwareVersion);
}

QString HistoryRecorder::undoLastChange()
{
    // The newest acknowledged change that is neither undone nor itself an undo. Each undo marks
    // its change undone, so repeated undos walk back one change at a time.
    const auto change = m_store ? m_store->undoableChange() : std::nullopt;
    if (!change)
        return tr("There is no acknowledged change to undo.");
    const ParameterField *field = ParameterTable::find(change->field);
    if (!field)
        return tr("The change cannot be undone.");
    // Only the changed field is rewound; every other field keeps the value the controller holds
    // now.
    GimbalParam params = m_link->gimbalParam();
    field->store(params, change->oldValue);
    const Commrt::WriteResult result = m_link->setParameters(params, ParameterSource::Undo);
    if (result != Commrt::WriteResult::Accepted)
        return Commrt::describe(result);
    // Marked only once the link has accepted the write. m_store is non-null here, because the
    // change came from it.
    if (m_store->markUndone(change->id))
        emit changesUpdated();
    return QString();
}
