/*
 * Keeps backups and the change journal in an SQLite file through Qt SQL. open connects under a
 * per-instance connection name and switches the file to WAL. It then brings the schema up to
 * SchemaVersion step by step from the migrations table, and a damaged file is moved aside once so
 * a fresh one can be started. After any failure, fail switches the store off for the run and tell
 * sends a single notice; every later read or write then returns empty or false. Backups keep their
 * parameters as JSON keyed by the parameter table's field names and the opaque block as raw bytes;
 * all times are stored as milliseconds since the epoch.
 */
#include "historystore.h"

#include "logcategories.h"
#include "parametertable.h"

#include <QAtomicInteger>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QVariant>

#include <cerrno>
#include <climits>
#include <cstring>

namespace {

// Version 2 kept a backup's block as the bytes of GimbalParam followed by those of ExtParam. A
// later change of GimbalParam must leave the conversion below reading that layout.
constexpr int rawBlockSize = int(sizeof(GimbalParam) + sizeof(ExtParam));

// Every field of the table goes in under its name, so a reader finds each field whatever the
// struct's layout or the order of the fields.
QString paramsText(const GimbalParam &params)
{
    QJsonObject object;
    for (const ParameterField &field : ParameterTable::fields())
        object.insert(QLatin1String(field.name), field.value(params));
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// Starts from a zeroed block, and text that does not parse gives an empty object and so an
// all-zero block. A missing key or a non-integer value reads as INT_MIN through toInt's default.
// Only values canHold accepts are stored, and keys the table no longer knows are ignored.
GimbalParam paramsFrom(const QString &text)
{
    GimbalParam params = {};
    const QJsonObject object = QJsonDocument::fromJson(text.toUtf8()).object();
    for (const ParameterField &field : ParameterTable::fields()) {
        // A field the backup predates, or a value the field cannot hold, stays 0.
        const int value = object.value(QLatin1String(field.name)).toInt(INT_MIN);
        if (field.canHold(value))
            field.store(params, value);
    }
    return params;
}

// The struct's bytes as they lie in memory; backupFrom copies them back only when the size still
// matches.
QByteArray extBytes(const ExtParam &ext)
{
    return QByteArray(reinterpret_cast<const char *>(&ext), sizeof ext);
}

// Copies every backup of the version 2 table into backups_v3, its parameters keyed by the
// table's field names, so that they no longer depend on the struct's layout. A block of another
// size read as zeros before and is kept as zeros.
bool keyBlocksByFieldName(QSqlDatabase &db, QSqlError *error)
{
    // Forward-only, because each row is read once and converted as it passes.
    QSqlQuery read(db);
    read.setForwardOnly(true);
    QSqlQuery write(db);
    if (!read.exec(QStringLiteral("SELECT id, time, reason, device_type, firmware, port, manual,"
                                  " name, block FROM backups"))) {
        *error = read.lastError();
        return false;
    }
    if (!write.prepare(QStringLiteral("INSERT INTO backups_v3 (id, time, reason, device_type,"
                                      " firmware, port, manual, name, params, ext)"
                                      " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))) {
        *error = write.lastError();
        return false;
    }
    while (read.next()) {
        // Column 8 holds the old block. Columns 0 to 7 carry over unchanged, since the insert
        // lists them in the same order as the select.
        const QByteArray block = read.value(8).toByteArray();
        GimbalParam params = {};
        ExtParam ext = {};
        // Only a block of exactly the version 2 size is split: the first sizeof(GimbalParam) bytes
        // become the parameters and the rest the opaque block.
        if (block.size() == rawBlockSize) {
            std::memcpy(&params, block.constData(), sizeof params);
            std::memcpy(&ext, block.constData() + sizeof params, sizeof ext);
        }
        for (int column = 0; column < 8; ++column)
            write.bindValue(column, read.value(column));
        write.bindValue(8, paramsText(params));
        write.bindValue(9, extBytes(ext));
        if (!write.exec()) {
            *error = write.lastError();
            return false;
        }
    }
    // next() returning false can mean an error as well as the end of the rows; this check tells
    // the two apart.
    if (read.lastError().type() != QSqlError::NoError) {
        *error = read.lastError();
        return false;
    }
    return true;
}

// A statement, or code for what SQL alone cannot do.
struct MigrationStep
{
    // A used entry sets exactly one of the two fields. Entries left out of a row's initializer are
    // null in both and are passed over.
    const char *statement;
    bool (*convert)(QSqlDatabase &db, QSqlError *error);
};

// Each entry takes the schema from the version before it to its own (index + 1).
const MigrationStep migrations[][5] = {
    {{"CREATE TABLE backups (id INTEGER PRIMARY KEY, time INTEGER NOT NULL,"
      " reason INTEGER NOT NULL, device_type INTEGER NOT NULL, firmware INTEGER NOT NULL,"
      " port TEXT NOT NULL, block BLOB NOT NULL, manual INTEGER NOT NULL, name TEXT NOT NULL)",
      nullptr},
     {"CREATE TABLE changes (id INTEGER PRIMARY KEY, time INTEGER NOT NULL, field TEXT NOT NULL,"
      " old_value INTEGER NOT NULL, new_value INTEGER NOT NULL, source INTEGER NOT NULL,"
      " confirmed INTEGER NOT NULL, saved INTEGER NOT NULL)",
      nullptr}},
    {{"ALTER TABLE changes ADD COLUMN undone INTEGER NOT NULL DEFAULT 0", nullptr},
     {"CREATE INDEX backups_by_device ON backups (device_type, port, manual, id)", nullptr},
     {"CREATE INDEX changes_unsaved ON changes (saved, confirmed)", nullptr}},
    // params: a JSON object of the parameter table's field names; ext: the opaque bytes.
    {{"CREATE TABLE backups_v3 (id INTEGER PRIMARY KEY, time INTEGER NOT NULL,"
      " reason INTEGER NOT NULL, device_type INTEGER NOT NULL, firmware INTEGER NOT NULL,"
      " port TEXT NOT NULL, params TEXT NOT NULL, ext BLOB NOT NULL, manual INTEGER NOT NULL,"
      " name TEXT NOT NULL)",
      nullptr},
     {nullptr, keyBlocksByFieldName},
     // Dropping the table drops its index too.
     {"DROP TABLE backups", nullptr},
     {"ALTER TABLE backups_v3 RENAME TO backups", nullptr},
     {"CREATE INDEX backups_by_device ON backups (device_type, port, manual, id)", nullptr}},
};
// The row count of the array is the number of versions, so adding a row without raising
// SchemaVersion, or the reverse, stops the build.
static_assert(std::size(migrations) == HistoryStore::SchemaVersion, "one migration per version");

// A disk with less room than this is full for the history.
constexpr qint64 lowDiskBytes = 64 * 1024;

// SQLite's primary result codes for a damaged file.
bool isCorruption(const QSqlError &error)
{
    // The native code arrives as text, so it is compared as a string; any other code counts as a
    // failure of another kind.
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("11") || code == QLatin1String("26");
}

// The trailing space lets a WHERE or ORDER BY clause be appended directly; backupFrom reads the
// columns by these positions.
const char backupColumns[] =
    "SELECT id, time, reason, device_type, firmware, port, params, ext, name FROM backups ";

BackupRecord backupFrom(const QSqlQuery &query)
{
    BackupRecord b;
    b.id = query.value(0).toLongLong();
    // Written as milliseconds since the epoch and read back as UTC, whatever zone the time was
    // written in.
    b.time = QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong(), Qt::UTC);
    b.reason = BackupReason(query.value(2).toInt());
    b.deviceType = query.value(3).toInt();
    b.firmwareVersion = query.value(4).toInt();
    b.port = query.value(5).toString();
    b.params = paramsFrom(query.value(6).toString());
    const QByteArray ext = query.value(7).toByteArray();
    // An opaque block of another size leaves ext as BackupRecord initializes it.
    if (ext.size() == int(sizeof b.ext))
        std::memcpy(&b.ext, ext.constData(), sizeof b.ext);
    b.name = query.value(8).toString();
    return b;
}

// Has the same trailing space as backupColumns; changeFrom reads the columns by these positions.
const char changeColumns[] = "SELECT id, time, field, old_value, new_value, source, confirmed,"
                             " saved, undone FROM changes ";

ChangeRecord changeFrom(const QSqlQuery &query)
{
    ChangeRecord c;
    c.id = query.value(0).toLongLong();
    c.time = QDateTime::fromMSecsSinceEpoch(query.value(1).toLongLong(), Qt::UTC);
    c.field = query.value(2).toString();
    c.oldValue = query.value(3).toInt();
    c.newValue = query.value(4).toInt();
    c.source = ParameterSource(query.value(5).toInt());
    c.confirmed = query.value(6).toBool();
    c.savedToFlash = query.value(7).toBool();
    c.undone = query.value(8).toBool();
    return c;
}

} // namespace

HistoryStore::HistoryStore(const QString &path, QObject *parent) : QObject(parent), m_path(path)
{
    // A counter shared by all instances gives each store its own connection name, so two stores
    // never share or remove each other's connection.
    static QAtomicInteger<quint32> instances;
    m_connection = QStringLiteral("kavrel-history-%1").arg(instances.fetchAndAddRelaxed(1));
}

HistoryStore::~HistoryStore()
{
    closeConnection();
}

QString HistoryStore::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
           QStringLiteral("/history.sqlite");
}

QSqlDatabase HistoryStore::database() const
{
    // Fetches the named connection without trying to open it again.
    return QSqlDatabase::database(m_connection, false);
}

void HistoryStore::closeConnection()
{
    if (!QSqlDatabase::contains(m_connection))
        return;
    {
        // The handle lives in its own scope, so no copy of it is alive when removeDatabase drops
        // the connection.
        QSqlDatabase db = database();
        db.close();
    }
    QSqlDatabase::removeDatabase(m_connection);
}

// A corrupt result gets one retry on a fresh file once the old one is moved aside. Any other
// failure, or a failure on the retry, switches the history off. m_available becomes true only at
// the end of this method.
bool HistoryStore::open()
{
    QString reason;
    Failure failure = connectAndMigrate(&reason);
    if (failure == Failure::Corrupt) {
        closeConnection();
        if (!moveAside()) {
            fail(QStringLiteral("move aside"), reason);
            return false;
        }
        failure = connectAndMigrate(&reason);
    }
    if (failure != Failure::None) {
        closeConnection();
        fail(QStringLiteral("open"), reason);
        return false;
    }
    m_available = true;
    qCInfo(lcHistory) << "history in" << m_path;
    return true;
}

HistoryStore::Failure HistoryStore::connectAndMigrate(QString *reason)
{
    // The folder must exist before the file can be created in it.
    if (!QDir().mkpath(QFileInfo(m_path).absolutePath())) {
        *reason = tr("the folder %1 cannot be created")
                      .arg(QDir::toNativeSeparators(QFileInfo(m_path).absolutePath()));
        return Failure::Other;
    }
    // SQLite would take an empty file for a new database, but a history is never empty once
    // set up (switching to WAL writes its first page): this one was cut off.
    const QFileInfo existing(m_path);
    if (existing.exists() && existing.size() == 0) {
        *reason = tr("the file is empty");
        return Failure::Corrupt;
    }
    // The history tells what the user did: for the user's eyes only, an older file too. SQLite
    // gives its journal files the database's permissions.
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    QFile file(m_path);
    // A missing file is made here with owner-only permissions. NewOnly makes the open fail if
    // another process created the file in between.
    const bool created = !existing.exists();
    if (!created) {
        // An existing file is narrowed to the owner too; a failure to do so is not treated as an
        // error.
        file.setPermissions(ownerOnly);
    } else if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly)) {
        *reason = file.errorString();
        return Failure::Other;
    }
    file.close();

    const Failure failure = connectAndMigrateFile(reason);
    // A file this run made and could not set up would read as damaged at the next start.
    if (failure != Failure::None && created) {
        closeConnection();
        // Removes the file and any journal files beside it, so the next start finds no file at all
        // and creates a new one.
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(m_path + QLatin1String(suffix));
    }
    return failure;
}

HistoryStore::Failure HistoryStore::connectAndMigrateFile(QString *reason)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
    db.setDatabaseName(m_path);
    // Another program holding the file must not hold up the window for long.
    db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=200"));
    QSqlError error;
    if (!db.open()) {
        error = db.lastError();
    } else {
        QSqlQuery query(db);
        for (const char *pragma : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL"}) {
            if (error.type() == QSqlError::NoError && !query.exec(QLatin1String(pragma)))
                error = query.lastError();
        }
        if (error.type() == QSqlError::NoError)
            migrate(db, &error);
    }
    if (error.type() == QSqlError::NoError)
        return Failure::None;
    *reason = error.text();
    // Only the corruption codes lead open to move the file aside; a locked or unwritable file
    // stays where it is.
    return isCorruption(error) ? Failure::Corrupt : Failure::Other;
}

bool HistoryStore::migrate(QSqlDatabase &db, QSqlError *error)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA user_version"))) {
        *error = query.lastError();
        return false;
    }
    if (!query.next()) {
        *error = QSqlError(QString(), QStringLiteral("PRAGMA user_version gave no row"),
                           QSqlError::StatementError);
        return false;
    }
    // user_version is 0 in a new file, so a fresh database runs every step from the first row.
    const int version = query.value(0).toInt();
    query.finish();
    // Each version step is its own transaction: a failure keeps all earlier steps and their
    // version number, and the next open resumes from there. A file already at or beyond
    // SchemaVersion runs nothing.
    for (int v = version; v < SchemaVersion; ++v) {
        if (!db.transaction()) {
            *error = db.lastError();
            return false;
        }
        bool ok = true;
        // Empty slots of a row have neither a statement nor a convert and do nothing.
        for (const MigrationStep &step : migrations[v]) {
            if (ok && step.statement) {
                ok = query.exec(QLatin1String(step.statement));
                if (!ok)
                    *error = query.lastError();
            } else if (ok && step.convert) {
                ok = step.convert(db, error);
            }
        }
        if (ok) {
            // Setting user_version inside the same transaction ties the version number to that
            // step's changes.
            ok = query.exec(QStringLiteral("PRAGMA user_version=%1").arg(v + 1));
            if (!ok)
                *error = query.lastError();
        }
        if (ok) {
            ok = db.commit();
            if (!ok)
                *error = db.lastError();
        }
        if (!ok) {
            // The failure is what the user learns, not what rolling back says of it.
            db.rollback();
            return false;
        }
        qCInfo(lcHistory) << "history schema now at version" << v + 1;
    }
    return true;
}

bool HistoryStore::moveAside()
{
    // The timestamp, down to milliseconds, gives each damaged copy its own name.
    const QString aside =
        m_path + QStringLiteral(".damaged-") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    // If the rename fails, open reports that and the file stays where it is.
    if (!QFile::rename(m_path, aside))
        return false;
    // The journal files belong to the damaged file; they would spoil the new one.
    for (const char *suffix : {"-wal", "-shm"}) {
        const QString companion = m_path + QLatin1String(suffix);
        if (QFile::exists(companion))
            QFile::rename(companion, aside + QLatin1String(suffix));
    }
    qCWarning(lcHistory) << "damaged history file moved to" << aside;
    tell(tr("The history file was damaged. It was moved to %1 and a new one was started.")
             .arg(QDir::toNativeSeparators(aside)));
    return true;
}

void HistoryStore::fail(const QString &what, const QString &sqliteReason)
{
    // SQLite reports a disk that filled as a "disk I/O error" where its shared memory could not
    // grow; the disk itself tells.
    QString reason = sqliteReason;
    // Checks free space on the history's own volume; below lowDiskBytes the system's text for a
    // full disk is appended to the reason.
    const QStorageInfo disk(QFileInfo(m_path).absolutePath());
    if (disk.isValid() && disk.bytesAvailable() < lowDiskBytes)
        reason +=
            QLatin1String(" (") + QString::fromLocal8Bit(std::strerror(ENOSPC)) + QLatin1Char(')');
    qCWarning(lcHistory) << "history off:" << what << "failed:" << reason;
    // The connection stays until the store goes: callers may still hold queries on it.
    m_available = false;
    tell(tr("The parameter history is off for this run (%1: %2). Kavrel IV works on without "
            "keeping backups or changes.")
             .arg(QDir::toNativeSeparators(m_path), reason));
}

void HistoryStore::tell(const QString &text)
{
    // One notice per store, so a moved-aside file and a later failure do not both reach the user.
    if (m_told)
        return;
    m_told = true;
    emit notice(text);
}

qint64 HistoryStore::addBackup(const BackupRecord &backup)
{
    if (!m_available)
        return 0;
    QSqlDatabase db = database();
    QSqlQuery query(db);
    // Manual backups are never pruned, and adding one never prunes others.
    const bool manual = backup.reason == BackupReason::Manual;
    if (!db.transaction()) {
        fail(QStringLiteral("backup"), db.lastError().text());
        return 0;
    }
    // The insert and the pruning share one transaction, so a failed prune also takes back the new
    // backup.
    query.prepare(QStringLiteral("INSERT INTO backups (time, reason, device_type, firmware, port,"
                                 " params, ext, manual, name) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    query.addBindValue(backup.time.toMSecsSinceEpoch());
    query.addBindValue(int(backup.reason));
    query.addBindValue(backup.deviceType);
    query.addBindValue(backup.firmwareVersion);
    // Never NULL: the columns take none.
    query.addBindValue(backup.port.isNull() ? QStringLiteral("") : backup.port);
    query.addBindValue(paramsText(backup.params));
    query.addBindValue(extBytes(backup.ext));
    query.addBindValue(int(manual));
    query.addBindValue(backup.name.isNull() ? QStringLiteral("") : backup.name);
    bool ok = query.exec();
    const qint64 id = query.lastInsertId().toLongLong();
    if (ok && !manual) {
        // Keeps, by id, the newest KeptAutomaticBackups automatic backups of this device type and
        // port and deletes the rest. With a keep of 3 and ids 1 to 5 present, ids 1 and 2 go.
        // Other device types, other ports and all manual backups are untouched.
        query.prepare(QStringLiteral(
            "DELETE FROM backups WHERE manual = 0 AND device_type = :type AND port = :port AND id"
            " NOT IN (SELECT id FROM backups WHERE manual = 0 AND device_type = :type AND"
            " port = :port ORDER BY id DESC LIMIT :keep)"));
        query.bindValue(QStringLiteral(":type"), backup.deviceType);
        query.bindValue(QStringLiteral(":port"), backup.port);
        query.bindValue(QStringLiteral(":keep"), KeptAutomaticBackups);
        ok = query.exec();
    }
    if (!ok || !db.commit()) {
        // When the statements succeeded, the error is the commit's; otherwise it is the failing
        // query's.
        const QString reason = ok ? db.lastError().text() : query.lastError().text();
        db.rollback();
        fail(QStringLiteral("backup"), reason);
        return 0;
    }
    // The id of the row just inserted; every failure returns 0 instead.
    return id;
}

bool HistoryStore::run(QSqlQuery &query, const QString &statement, const QVariantList &values,
                       const char *what)
{
    if (!m_available)
        return false;
    // Forward-only suits callers that read each result once with next(). Values bind in list order
    // to the positional placeholders.
    query.setForwardOnly(true);
    query.prepare(statement);
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (query.exec())
        return true;
    // Any failed statement switches the whole store off, not just this call.
    fail(QLatin1String(what), query.lastError().text());
    return false;
}

std::optional<BackupRecord> HistoryStore::newestBackup(int deviceType, const QString &port)
{
    QSqlQuery query(database());
    // Empty both when the store is off and when nothing matches. Manual and automatic backups both
    // count as the newest.
    if (!run(query,
             QLatin1String(backupColumns) +
                 QStringLiteral("WHERE device_type = ? AND port = ? ORDER BY id DESC LIMIT 1"),
             {deviceType, port}, "read") ||
        !query.next())
        return std::nullopt;
    return backupFrom(query);
}

std::optional<BackupRecord> HistoryStore::backup(qint64 id)
{
    QSqlQuery query(database());
    if (!run(query, QLatin1String(backupColumns) + QStringLiteral("WHERE id = ?"), {id}, "read") ||
        !query.next())
        return std::nullopt;
    return backupFrom(query);
}

QList<BackupRecord> HistoryStore::backups()
{
    QList<BackupRecord> list;
    QSqlQuery query(database());
    // Newest first; an empty list can mean either no backups or a store that is off.
    if (run(query, QLatin1String(backupColumns) + QStringLiteral("ORDER BY id DESC"), {}, "read")) {
        while (query.next())
            list.append(backupFrom(query));
    }
    return list;
}

bool HistoryStore::addChanges(const QList<ChangeRecord> &changes)
{
    if (!m_available)
        return false;
    // An empty batch counts as success without opening a transaction.
    if (changes.isEmpty())
        return true;
    QSqlDatabase db = database();
    if (!db.transaction()) {
        fail(QStringLiteral("journal"), db.lastError().text());
        return false;
    }
    QSqlQuery query(db);
    // undone is left to its column default of 0, while saved comes from each record's
    // savedToFlash.
    query.prepare(QStringLiteral("INSERT INTO changes (time, field, old_value, new_value, source,"
                                 " confirmed, saved) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    // The prepared statement is rebound for each row; one failing row rolls back the whole batch.
    for (const ChangeRecord &change : changes) {
        query.addBindValue(change.time.toMSecsSinceEpoch());
        query.addBindValue(change.field);
        query.addBindValue(change.oldValue);
        query.addBindValue(change.newValue);
        query.addBindValue(int(change.source));
        query.addBindValue(int(change.confirmed));
        query.addBindValue(int(change.savedToFlash));
        if (!query.exec()) {
            const QString reason = query.lastError().text();
            db.rollback();
            fail(QStringLiteral("journal"), reason);
            return false;
        }
    }
    if (!db.commit()) {
        const QString reason = db.lastError().text();
        db.rollback();
        fail(QStringLiteral("journal"), reason);
        return false;
    }
    return true;
}

QList<ChangeRecord> HistoryStore::changes(qint64 newerThan)
{
    // Returns rows with ids above newerThan, newest first. Passing the newest id already shown
    // yields only what came since, which suits prependChanges, and 0 yields the whole journal.
    QList<ChangeRecord> list;
    QSqlQuery query(database());
    if (run(query, QLatin1String(changeColumns) + QStringLiteral("WHERE id > ? ORDER BY id DESC"),
            {newerThan}, "read")) {
        while (query.next())
            list.append(changeFrom(query));
    }
    return list;
}

std::optional<ChangeRecord> HistoryStore::undoableChange()
{
    QSqlQuery query(database());
    if (!run(query,
             QLatin1String(changeColumns) +
                 QStringLiteral("WHERE confirmed = 1 AND undone = 0 AND source <> ?"
                                " ORDER BY id DESC LIMIT 1"),
             {int(ParameterSource::Undo)}, "read") ||
        !query.next())
        return std::nullopt;
    return changeFrom(query);
}

bool HistoryStore::markUndone(qint64 changeId)
{
    QSqlQuery query(database());
    // An id with no row still counts as success, because the statement ran.
    return run(query, QStringLiteral("UPDATE changes SET undone = 1 WHERE id = ?"), {changeId},
               "journal");
}

bool HistoryStore::markSavedToFlash()
{
    QSqlQuery query(database());
    // Marks every acknowledged change not yet saved, while unacknowledged rows stay unsaved.
    // Returns true whenever the statement ran, even if no row changed.
    return run(query,
               QStringLiteral("UPDATE changes SET saved = 1 WHERE saved = 0 AND confirmed = 1"), {},
               "journal");
}
