#ifndef HISTORYSTORE_H
#define HISTORYSTORE_H

#include "gimbalrecords.h"
#include "parameterupload.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

#include <optional>

class QSqlError;
class QSqlQuery;

// Why a backup was made.
enum class BackupReason : quint8 {
    Connected,     // the first complete read of a connection
    BeforeUpgrade, // Start Upgrade was pressed
    Manual,        // the user saved it with a name
};

// Times come from the store in UTC, which costs nothing to make; the lists show them local.
struct BackupRecord
{
    qint64 id = 0;
    QDateTime time;
    BackupReason reason = BackupReason::Connected;
    int deviceType = 0;
    int firmwareVersion = 0; // version times 10
    QString port;
    GimbalParam params = {};
    ExtParam ext = {};
    QString name; // given by the user for a manual backup
};

struct ChangeRecord
{
    qint64 id = 0;
    QDateTime time;
    QString field; // the field's name in the parameter table
    int oldValue = 0;
    int newValue = 0;
    ParameterSource source = ParameterSource::Edit;
    bool confirmed = false; // the controller acknowledged the upload
    bool savedToFlash = false;
    bool undone = false;
};

// The history file: an SQLite database in WAL mode with a schema version, migrated from its
// first version on. Every failure (no such folder, locked by another program, damaged file, full
// disk) switches the store off for the rest of the run and is reported once by `notice`; the
// callers go on without history. A damaged file (an empty one too) is renamed aside with a time
// stamp and a new one started. The file is readable by its owner only. A backup keeps its
// parameters by the parameter table's field names, so that older backups survive a change of
// the block's layout; the opaque block it keeps as its bytes.
class HistoryStore : public QObject
{
    Q_OBJECT
public:
    static constexpr int SchemaVersion = 3;
    static constexpr int KeptAutomaticBackups = 50;

    explicit HistoryStore(const QString &path = defaultPath(), QObject *parent = nullptr);
    ~HistoryStore() override;

    // The file in the user's data folder.
    static QString defaultPath();

    // Opens or creates the file; false, after `notice`, when the run goes without history.
    bool open();
    bool isAvailable() const { return m_available; }
    QString path() const { return m_path; }

    // The new backup's id, 0 when it was not stored. Automatic backups beyond the newest
    // KeptAutomaticBackups of their device type and port are removed.
    qint64 addBackup(const BackupRecord &backup);
    std::optional<BackupRecord> newestBackup(int deviceType, const QString &port);
    std::optional<BackupRecord> backup(qint64 id);
    // Newest first.
    QList<BackupRecord> backups();

    bool addChanges(const QList<ChangeRecord> &changes);
    // Newest first; only those stored after the change `newerThan` when given.
    QList<ChangeRecord> changes(qint64 newerThan = 0);
    // The newest acknowledged change that is no undo and was not undone yet.
    std::optional<ChangeRecord> undoableChange();
    bool markUndone(qint64 changeId);
    // Every acknowledged change is now in the controller's flash.
    bool markSavedToFlash();

signals:
    // Said once per run: why the history is off, or where a damaged file went.
    void notice(const QString &text);

private:
    enum class Failure { None, Corrupt, Other };
    // Makes the file, owner only, when there is none.
    Failure connectAndMigrate(QString *reason);
    Failure connectAndMigrateFile(QString *reason);
    // On failure, error holds the statement's failure.
    bool migrate(QSqlDatabase &db, QSqlError *error);
    void closeConnection();
    bool moveAside();
    // Switches the store off after a failed statement; the reason says so when the disk is full.
    void fail(const QString &what, const QString &sqliteReason);
    // Prepares `statement`, binds `values` in order and runs it; false after fail().
    bool run(QSqlQuery &query, const QString &statement, const QVariantList &values,
             const char *what);
    void tell(const QString &text);
    QSqlDatabase database() const;

    QString m_path;
    QString m_connection;
    bool m_available = false;
    bool m_told = false;
};

#endif
