#include "historystore.h"
#include "smalldisk.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <cstring>

namespace {

// The marker goes into both pitch_max_rate and byte 11 of the opaque block, so a backup read back
// can be told apart from the others and both parts shown to survive. The firmware version is fixed
// at 12.
BackupRecord automaticBackup(int deviceType, const QString &port, quint8 marker)
{
    BackupRecord b;
    b.time = QDateTime::currentDateTime();
    b.deviceType = deviceType;
    b.firmwareVersion = 12;
    b.port = port;
    b.params.pitch_max_rate = marker;
    b.ext.data[11] = marker;
    return b;
}

ChangeRecord change(const char *field, int oldValue, int newValue, ParameterSource source,
                    bool confirmed)
{
    ChangeRecord c;
    c.time = QDateTime::currentDateTime();
    c.field = QLatin1String(field);
    c.oldValue = oldValue;
    c.newValue = newValue;
    c.source = source;
    c.confirmed = confirmed;
    return c;
}

// Runs statements on the file through a connection of the test's own.
class RawFile
{
public:
    // The fixed connection name means only one RawFile is used at a time; each test creates its
    // next one only after the previous one is gone.
    explicit RawFile(const QString &path)
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        // Records whether the file opened; tests check ok before running statements.
        ok = db.open();
    }
    ~RawFile()
    {
        // The connection is closed before its name is removed, so the next RawFile can reuse the
        // name.
        QSqlDatabase::database(name).close();
        QSqlDatabase::removeDatabase(name);
    }
    bool exec(const QString &statement)
    {
        QSqlQuery query(QSqlDatabase::database(name));
        return query.exec(statement);
    }
    QVariant value(const QString &statement)
    {
        QSqlQuery query(QSqlDatabase::database(name));
        // Returns the first column of the first row, or an invalid QVariant when the statement
        // fails or returns no rows; toInt() of that is 0.
        return query.exec(statement) && query.next() ? query.value(0) : QVariant();
    }

    const QString name = QStringLiteral("test-raw");
    bool ok = false;
};

} // namespace

class TestHistoryStore : public QObject
{
    Q_OBJECT

private slots:
    void backupsRoundTripAndPrune();
    void journalUndoAndFlash();
    void migratesFromFirstVersion();
    void unusableFileLeavesHistoryOff_data();
    void unusableFileLeavesHistoryOff();
    void damagedFileIsMovedAside_data();
    void damagedFileIsMovedAside();
    void fileIsForItsOwnerOnly();
    void fullDiskAtStartSaysSo_data();
    void fullDiskAtStartSaysSo();
    void failedWriteSwitchesOffOnce();

private:
    // Shared by the tests, each of which uses its own file name inside it.
    QTemporaryDir dir;
};

void TestHistoryStore::backupsRoundTripAndPrune()
{
    HistoryStore store(dir.filePath(QStringLiteral("prune.sqlite")));
    QVERIFY(store.open());
    BackupRecord manual = automaticBackup(27, QStringLiteral("ttyA"), 200);
    manual.reason = BackupReason::Manual;
    manual.name = QStringLiteral("before the trip");
    QVERIFY(store.addBackup(manual));
    QVERIFY(store.addBackup(automaticBackup(27, QStringLiteral("ttyB"), 201)));
    const int extra = 5;
    // Adds K+5 automatic ttyA backups with markers 0 to K+4, where K is KeptAutomaticBackups.
    // Pruning keeps the newest K, markers 5 to K+4.
    for (int i = 0; i < HistoryStore::KeptAutomaticBackups + extra; ++i)
        QVERIFY(store.addBackup(automaticBackup(27, QStringLiteral("ttyA"), quint8(i))));

    const QList<BackupRecord> all = store.backups();
    // K ttyA automatic backups, plus the ttyB one and the manual one, which pruning leaves alone.
    // Newest first: row 0 holds marker K+4, row K-1 holds marker 5, and the manual backup, added
    // first, is last.
    QCOMPARE(all.size(), HistoryStore::KeptAutomaticBackups + 2);
    // The oldest automatic ones of ttyA went; the hand-saved one and the other port stayed.
    QCOMPARE(all.first().params.pitch_max_rate, quint8(HistoryStore::KeptAutomaticBackups + 4));
    QCOMPARE(all.at(HistoryStore::KeptAutomaticBackups - 1).params.pitch_max_rate, quint8(extra));
    QCOMPARE(all.last().name, manual.name);
    QCOMPARE(all.last().reason, BackupReason::Manual);
    QCOMPARE(all.last().ext.data[11], quint8(200));

    const auto newest = store.newestBackup(27, QStringLiteral("ttyB"));
    QVERIFY(newest);
    QCOMPARE(newest->params.pitch_max_rate, quint8(201));
    QCOMPARE(newest->firmwareVersion, 12);
    // The newest backup is chosen by both device type and port; device 28 has none.
    QVERIFY(!store.newestBackup(28, QStringLiteral("ttyB")));
}

void TestHistoryStore::journalUndoAndFlash()
{
    HistoryStore store(dir.filePath(QStringLiteral("journal.sqlite")));
    QVERIFY(store.open());
    QVERIFY(!store.undoableChange());
    QVERIFY(store.addChanges({change("pitch_max_rate", 10, 20, ParameterSource::Edit, true),
                              change("roll_angle_min", -5, -30, ParameterSource::Import, true),
                              change("dir0", 1, -1, ParameterSource::Edit, false)}));
    // The unacknowledged row is no candidate; the newest acknowledged one is.
    auto undoable = store.undoableChange();
    QVERIFY(undoable);
    QCOMPARE(undoable->field, QStringLiteral("roll_angle_min"));
    QCOMPARE(undoable->oldValue, -5);
    // undoableChange picks the undo target; the test marks it undone and journals the reverse
    // change as an Undo record.
    QVERIFY(store.markUndone(undoable->id));
    QVERIFY(store.addChanges({change("roll_angle_min", -30, -5, ParameterSource::Undo, true)}));
    undoable = store.undoableChange();
    QVERIFY(undoable);
    // The newest confirmed row is now the Undo record, yet the answer is pitch_max_rate, so Undo
    // records and undone rows are never candidates.
    QCOMPARE(undoable->field, QStringLiteral("pitch_max_rate"));

    QVERIFY(store.markSavedToFlash());
    const QList<ChangeRecord> changes = store.changes();
    QCOMPARE(changes.size(), 4);
    for (const ChangeRecord &c : changes)
        QCOMPARE(c.savedToFlash, c.confirmed);
    QCOMPARE(changes.first().source, ParameterSource::Undo);
}

void TestHistoryStore::migratesFromFirstVersion()
{
    const QString path = dir.filePath(QStringLiteral("v1.sqlite"));
    // Versions 1 and 2 kept a backup's block as the bytes of GimbalParam and ExtParam; the high
    // bit set in every byte makes the signed fields negative.
    QByteArray paramBytes(sizeof(GimbalParam), Qt::Uninitialized);
    for (int i = 0; i < paramBytes.size(); ++i)
        paramBytes[i] = char(0x80 + 3 * i);
    QByteArray extBytes(sizeof(ExtParam), Qt::Uninitialized);
    for (int i = 0; i < extBytes.size(); ++i)
        extBytes[i] = char(0xA0 + i);
    // The expected field values, taken from the same bytes the old row stores.
    GimbalParam params;
    std::memcpy(&params, paramBytes.constData(), sizeof params);
    {
        RawFile raw(path);
        QVERIFY(raw.ok);
        QVERIFY(raw.exec("CREATE TABLE backups (id INTEGER PRIMARY KEY, time INTEGER NOT NULL,"
                         " reason INTEGER NOT NULL, device_type INTEGER NOT NULL,"
                         " firmware INTEGER NOT NULL, port TEXT NOT NULL, block BLOB NOT NULL,"
                         " manual INTEGER NOT NULL, name TEXT NOT NULL)"));
        QVERIFY(raw.exec("CREATE TABLE changes (id INTEGER PRIMARY KEY, time INTEGER NOT NULL,"
                         " field TEXT NOT NULL, old_value INTEGER NOT NULL,"
                         " new_value INTEGER NOT NULL, source INTEGER NOT NULL,"
                         " confirmed INTEGER NOT NULL, saved INTEGER NOT NULL)"));
        QVERIFY(raw.exec("INSERT INTO changes VALUES (1, 0, 'motor_torque_pan', 50, 60, 0, 1, 0)"));
        // The old layout keeps the parameter and opaque blocks together as one BLOB, written here
        // as a hex literal.
        QVERIFY(raw.exec(QStringLiteral("INSERT INTO backups VALUES (7, 1000, 2, 27, 12, 'ttyA',"
                                        " X'%1', 1, 'trip')")
                             .arg(QString::fromLatin1((paramBytes + extBytes).toHex()))));
        // A block cut short never read as anything but zeros.
        QVERIFY(
            raw.exec("INSERT INTO backups VALUES (9, 2000, 0, 27, 12, 'ttyA', X'0102', 0, '')"));
        // user_version 1 marks the schema that open() must migrate from.
        QVERIFY(raw.exec("PRAGMA user_version=1"));
    }
    HistoryStore store(path);
    QVERIFY(store.open());
    const auto kept = store.backup(7);
    QVERIFY(kept);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&kept->params), sizeof kept->params),
             paramBytes);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&kept->ext), sizeof kept->ext), extBytes);
    // Times are kept as milliseconds since the epoch, so 1000 reads back as 1000.
    QCOMPARE(kept->time.toMSecsSinceEpoch(), 1000);
    QCOMPARE(kept->reason, BackupReason::Manual);
    QCOMPARE(kept->port, QStringLiteral("ttyA"));
    QCOMPARE(kept->name, QStringLiteral("trip"));
    const auto cut = store.backup(9);
    QVERIFY(cut);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(&cut->params), sizeof cut->params),
             QByteArray(sizeof(GimbalParam), 0));
    QCOMPARE(store.backups().size(), 2);
    // New rows fit the migrated schema.
    QVERIFY(store.addBackup(automaticBackup(27, QStringLiteral("ttyA"), 5)));
    const auto undoable = store.undoableChange();
    QVERIFY(undoable);
    QCOMPARE(undoable->newValue, 60);
    // A migrated journal row is not undone and can be undone.
    QVERIFY(!undoable->undone);
    // Opened while the store is still open, on a connection of its own, to check what the
    // migration left in the file.
    RawFile raw(path);
    QCOMPARE(raw.value("PRAGMA user_version").toInt(), HistoryStore::SchemaVersion);
    // The migrated file uses write-ahead logging.
    QCOMPARE(raw.value("PRAGMA journal_mode").toString(), QStringLiteral("wal"));
    QCOMPARE(
        raw.value("SELECT COUNT(*) FROM sqlite_master WHERE name = 'backups_by_device'").toInt(),
        1);

    // Stored by the table's field names: a field a backup lacks, or a value it cannot hold,
    // reads as 0 and leaves the others alone.
    const QString stored = raw.value("SELECT params FROM backups WHERE id = 7").toString();
    QVERIFY2(stored.contains(QStringLiteral("\"roll_angle_min\":%1").arg(params.roll_angle_min)),
             qPrintable(stored));
    QVERIFY(raw.exec("UPDATE backups SET params = '{\"pitch_max_rate\":70,"
                     "\"roll_angle_min\":-300}' WHERE id = 7"));
    // The backup is read again from the file, so the hand-edited text is what gets parsed.
    const auto partial = store.backup(7);
    QVERIFY(partial);
    QCOMPARE(partial->params.pitch_max_rate, quint8(70));
    QCOMPARE(partial->params.roll_angle_min, qint8(0));
    QCOMPARE(partial->params.receiver_type, quint8(0));
}

void TestHistoryStore::unusableFileLeavesHistoryOff_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("locked by another program") << "locked";
    QTest::newRow("folder cannot be made") << "no folder";
}

void TestHistoryStore::unusableFileLeavesHistoryOff()
{
    QFETCH(QString, kind);
    QString path = dir.filePath(kind + QStringLiteral(".sqlite"));
    std::unique_ptr<RawFile> holder;
    if (kind == QLatin1String("locked")) {
        // Exclusive locking mode plus an open exclusive transaction keeps the file locked for as
        // long as holder lives. The table makes the file a valid database, so the store fails on
        // the lock and not on the contents.
        holder = std::make_unique<RawFile>(path);
        QVERIFY(holder->exec("PRAGMA locking_mode=EXCLUSIVE"));
        QVERIFY(holder->exec("CREATE TABLE held (x)"));
        QVERIFY(holder->exec("BEGIN EXCLUSIVE"));
    } else {
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        // The folders below a regular file can never be made.
        path = plain.fileName() + QStringLiteral("/sub/history.sqlite");
    }

    HistoryStore store(path);
    QSignalSpy notice(&store, &HistoryStore::notice);
    QVERIFY(!store.open());
    QCOMPARE(notice.count(), 1);
    // The single notice names the file with native separators.
    QVERIFY(notice.first().first().toString().contains(QDir::toNativeSeparators(path)));
    // Everything after answers "nothing" without a second notice.
    QCOMPARE(store.addBackup(automaticBackup(27, QStringLiteral("ttyA"), 1)), 0);
    QVERIFY(!store.addChanges({change("dir0", 1, -1, ParameterSource::Edit, true)}));
    QVERIFY(store.backups().isEmpty());
    QCOMPARE(notice.count(), 1);
    if (holder) {
        // The other program's file is left as it was.
        QVERIFY(QFile::exists(path));
        // A locked file is not moved aside as damaged.
        QCOMPARE(QDir(dir.path()).entryList({kind + QStringLiteral("*damaged*")}).size(), 0);
    }
}

void TestHistoryStore::damagedFileIsMovedAside_data()
{
    QTest::addColumn<QByteArray>("contents");
    // 4096 bytes that are not a SQLite file.
    QTest::newRow("garbage") << QByteArray(4096, 'x');
    // Cut off to nothing: SQLite alone would take it for a new, empty history.
    QTest::newRow("empty") << QByteArray();
}

void TestHistoryStore::damagedFileIsMovedAside()
{
    QFETCH(QByteArray, contents);
    // A folder of its own, so the listing below sees only this test's files.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("damaged.sqlite"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    HistoryStore store(path);
    QSignalSpy notice(&store, &HistoryStore::notice);
    // open() still succeeds: the damaged file is moved aside, a new one takes its place, and one
    // notice names the moved file.
    QVERIFY(store.open());
    QCOMPARE(notice.count(), 1);
    const QStringList aside =
        QDir(dir.path()).entryList({QStringLiteral("damaged.sqlite.damaged-*")});
    QCOMPARE(aside.size(), 1);
    QVERIFY(notice.first().first().toString().contains(aside.first()));
    QFile moved(dir.filePath(aside.first()));
    QVERIFY(moved.open(QIODevice::ReadOnly));
    // The moved file keeps the original bytes unchanged.
    QCOMPARE(moved.readAll(), contents);
    // The new file works.
    QVERIFY(store.addBackup(automaticBackup(27, QStringLiteral("ttyA"), 3)));
    QCOMPARE(store.backups().size(), 1);
}

void TestHistoryStore::fileIsForItsOwnerOnly()
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    const auto modeBits = [](const QString &path) {
        // Keeps the owner, group and other bits and drops Qt's ReadUser, WriteUser and ExeUser
        // bits, which describe the current user rather than the file mode.
        return QFile::permissions(path) & QFileDevice::Permissions(0x7077);
    };
    const QString path = dir.filePath(QStringLiteral("private.sqlite"));
    {
        HistoryStore store(path);
        QVERIFY(store.open());
        QVERIFY(store.addBackup(automaticBackup(27, QStringLiteral("ttyA"), 1)));
        // The -wal file exists once a write has gone through in write-ahead mode, and it must be
        // private too.
        for (const QString &name : {path, path + QStringLiteral("-wal")})
            QCOMPARE(modeBits(name), ownerOnly);
    }
    // A file an older version left readable by everyone.
    QVERIFY(
        QFile::setPermissions(path, ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    HistoryStore store(path);
    QVERIFY(store.open());
    // Reopening narrows the permissions again and keeps the stored backup.
    QCOMPARE(modeBits(path), ownerOnly);
    QCOMPARE(store.backups().size(), 1);
}

void TestHistoryStore::fullDiskAtStartSaysSo_data()
{
    QTest::addColumn<int>("freePages"); // left on the disk when the history starts
    for (int pages : {0, 1, 2, 3, 4, 6})
        QTest::addRow("%d pages free", pages) << pages;
}

// Wherever the disk fills while a new history is set up, the notice says the disk is full and
// no empty file is left to read as damaged at the next start.
void TestHistoryStore::fullDiskAtStartSaysSo()
{
    QFETCH(int, freePages);
    SmallDisk disk(256);
    if (!disk.isMounted())
        QSKIP("no small disk: mounting a tmpfs needs root");
    // Leaves freePages times 4096 bytes free before the history is created, so setup runs out of
    // space at a different step in each row.
    QVERIFY(disk.fill(freePages * 4096));
    const QString path = disk.filePath(QStringLiteral("history.sqlite"));
    HistoryStore store(path);
    QSignalSpy notice(&store, &HistoryStore::notice);
    // When everything fits, there is nothing to check in that row.
    if (store.open())
        QSKIP("the history fitted");
    QCOMPARE(notice.count(), 1);
    const QString text = notice.first().first().toString();
    // The notice gives the system's own text for a full disk, decoded as local 8-bit.
    QVERIFY2(text.contains(QString::fromLocal8Bit(std::strerror(ENOSPC))), qPrintable(text));
    // The full-disk cause must not be replaced by a follow-on error about a missing transaction.
    QVERIFY2(!text.contains(QStringLiteral("no transaction")), qPrintable(text));
    // No empty file is left behind to be taken as damaged at the next start.
    QVERIFY(!QFile::exists(path));
}

void TestHistoryStore::failedWriteSwitchesOffOnce()
{
    const QString path = dir.filePath(QStringLiteral("midrun.sqlite"));
    HistoryStore store(path);
    QSignalSpy notice(&store, &HistoryStore::notice);
    QVERIFY(store.open());
    QVERIFY(store.addBackup(automaticBackup(27, QStringLiteral("ttyA"), 1)));
    // Another program takes the file for itself, as a full disk would refuse the write.
    RawFile other(path);
    // BEGIN IMMEDIATE takes the write lock at once, and the insert keeps it held, so the store's
    // next write fails.
    QVERIFY(other.exec("BEGIN IMMEDIATE"));
    QVERIFY(other.exec("INSERT INTO changes (time, field, old_value, new_value, source,"
                       " confirmed, saved) VALUES (0, 'dir0', 1, -1, 0, 1, 0)"));
    QVERIFY(!store.addChanges({change("dir0", 1, -1, ParameterSource::Edit, true)}));
    QCOMPARE(notice.count(), 1);
    // After the failed write the store reports itself unavailable and answers every later call
    // with nothing, without a second notice.
    QVERIFY(!store.isAvailable());
    QCOMPARE(store.addBackup(automaticBackup(27, QStringLiteral("ttyA"), 2)), 0);
    QVERIFY(!store.markSavedToFlash());
    QCOMPARE(notice.count(), 1);
    // What was stored before is still there.
    QVERIFY(other.exec("COMMIT"));
    // Only the first backup is in the file; the second addBackup, after the failure, stored
    // nothing.
    QCOMPARE(other.value("SELECT COUNT(*) FROM backups").toInt(), 1);
}

QTEST_GUILESS_MAIN(TestHistoryStore)
#include "tst_historystore.moc"
