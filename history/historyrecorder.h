#ifndef HISTORYRECORDER_H
#define HISTORYRECORDER_H

#include "historystore.h"

#include <QObject>

class Commrt;

// What the program records on its own, and the history's actions on the controller. Listens to
// the link: a backup at the first complete read of a connection (unless the newest backup of the
// device type and port holds the same block), a journal row for every field an upload changed,
// and whether acknowledged changes have reached the flash yet. Without a store, or with one that
// has switched itself off (store null or not available), only the flash bookkeeping goes on.
class HistoryRecorder : public QObject
{
    Q_OBJECT
public:
    HistoryRecorder(Commrt *link, HistoryStore *store, QObject *parent = nullptr);

    HistoryStore *store() const { return m_store; }
    Commrt *link() const { return m_link; }

    // Acknowledged uploads have changed the controller since its flash was last written.
    bool hasUnsavedChanges() const { return m_unsaved; }
    // The user chose to leave them out of the flash.
    void discardUnsavedChanges();

    // The backup made when Start Upgrade is pressed, of the block read in this run; returns the
    // line for the upgrade log.
    QString backupBeforeUpgrade();
    // Stores the controller's block under the user's name; the reason on failure, else empty.
    QString saveBackupNow(const QString &name);
    // Uploads a backup's parameter block through the link; the reason on refusal, else empty.
    // The opaque block goes back as this connection read it, never the backup's.
    QString restore(const BackupRecord &backup);
    // Whether the backup comes from another device type or firmware version than the
    // controller whose parameters this connection has read.
    bool fromOtherController(const BackupRecord &backup) const;
    // Uploads the old value of the newest acknowledged change; the reason on refusal, else empty.
    QString undoLastChange();

public slots:
    // The user asked for a new connection: its first complete read makes a backup.
    void connectionStarting();

signals:
    void unsavedChangesChanged(bool unsaved);
    // The store's backups changed.
    void backupsChanged();
    // New journal rows were stored.
    void changesAdded();
    // Journal rows already stored changed: undone, or saved to flash.
    void changesUpdated();

private:
    void onParametersRead();
    void onUploaded(const ParameterUpload &upload);
    void onStatus(quint16 code);
    void setUnsaved(bool unsaved);
    BackupRecord currentBlock(BackupReason reason) const;

    Commrt *m_link;
    HistoryStore *m_store;
    bool m_backedUpThisConnection = false;
    bool m_unsaved = false;
    // The block last read or acknowledged in this run, for the backup before an upgrade, which
    // comes after the link has let go of the port.
    std::optional<BackupRecord> m_lastKnown;
};

#endif
