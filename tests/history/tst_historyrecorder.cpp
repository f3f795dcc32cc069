/*
 * Drives HistoryRecorder against a simulated controller reached through Commrt and checks what it
 * records in a HistoryStore. It covers one backup per distinct parameter block on connect,
 * journaled edits with undo and flash-save marks, restores from backups, export, backups before an
 * upgrade, and carrying on with no usable store. initTestCase starts one SimLink shared by all
 * tests. init gives each test a fresh database file and recorder and then reconnects, so every
 * test starts with exactly one Connected backup and an empty frame log. cleanup destroys the
 * recorder before the store it was given and waits for the link to go quiet, so no frames from one
 * test reach the next.
 */
#include "backuplistmodel.h"
#include "commrt.h"
#include "historyrecorder.h"
#include "historywindow.h"
#include "parameterfile.h"
#include "parametertable.h"
#include "simlink.h"
#include "widgettesting.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <memory>

namespace {

// Compares whole GimbalParam blocks byte for byte; they count as equal only if every byte matches.
bool sameBlock(const GimbalParam &a, const GimbalParam &b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// Answers the next modal dialog, accepting or rejecting it; `question` receives its question,
// and stays empty if no dialog came.
void answerDialog(bool accept, QString *question)
{
    // The handler is armed before the action that opens the dialog, since a modal dialog blocks
    // until it is answered. It reads the question from the label named labelQuestion.
    WidgetTesting::answerNextDialog<QDialog>([accept, question](QDialog *dialog) {
        *question = dialog->findChild<QLabel *>("labelQuestion")->text();
        accept ? dialog->accept() : dialog->reject();
    });
}

QByteArray extBytes(const ExtParam &ext)
{
    // Copies only the data array, so two opaque blocks can be compared with != and printed when a
    // check fails.
    return QByteArray(reinterpret_cast<const char *>(ext.data), sizeof ext.data);
}

} // namespace

class TestHistoryRecorder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void connectBacksUpOncePerBlock();
    void editIsJournaledUndoneAndSaved();
    void cutOffUploadIsUnconfirmed();
    void restoreSendsTheParametersNotTheOpaqueBlock();
    void restoreFromOtherFirmwareAsksAndCanBeCancelled();
    void exportWritesWhatImportReads();
    void backupBeforeUpgrade();
    void withoutHistoryTheLinkWorksOn();

private:
    // Disconnects and connects again as the user does, until the parameters are read.
    bool reconnect();
    Commrt *link() const { return sim->commrt(); }
    // Creates the spy before calling start, so a parametersUploaded emitted at once is not missed.
    // Returns true only if the upload arrives within 20 s and its ParameterUpload is confirmed.
    bool uploadEnds(const std::function<void()> &start);

    std::unique_ptr<SimLink> sim;
    std::unique_ptr<HistoryStore> store;
    std::unique_ptr<HistoryRecorder> recorder;
    // One folder for the whole test object; each test's database is a separate file inside it.
    QTemporaryDir dir;
    // Counts init calls, so the tests use h1.sqlite, h2.sqlite and so on, and none sees another
    // test's history.
    int run = 0;
};

void TestHistoryRecorder::initTestCase()
{
    // A controller whose opaque block differs on every connection, as one that keeps state there.
    sim = std::make_unique<SimLink>(QStringList{QStringLiteral("--vary-ext")});
    QVERIFY2(sim->isUp(), "the simulated controller did not answer");
}

void TestHistoryRecorder::init()
{
    store = std::make_unique<HistoryStore>(dir.filePath(QStringLiteral("h%1.sqlite").arg(++run)));
    QVERIFY(store->open());
    recorder = std::make_unique<HistoryRecorder>(link(), store.get());
    QVERIFY(reconnect());
    // Runs after reconnect, so framesWith and waitForFrameWith in a test see only frames that the
    // test itself caused.
    sim->clearFrames();
}

void TestHistoryRecorder::cleanup()
{
    // The recorder goes first because it was given the store's raw pointer.
    recorder.reset();
    store.reset();
    QVERIFY(sim->waitUntilQuiet());
}

bool TestHistoryRecorder::reconnect()
{
    link()->disconnectCom();
    // The recorder is told a connection is starting before the link connects.
    recorder->connectionStarting();
    // The spy is created before connectCom, so an early parametersChanged is caught. Success needs
    // that signal within 20 s and parametersRead() true.
    QSignalSpy read(link(), &Commrt::parametersChanged);
    link()->connectCom();
    return read.wait(20000) && link()->parametersRead();
}

bool TestHistoryRecorder::uploadEnds(const std::function<void()> &start)
{
    QSignalSpy uploaded(link(), &Commrt::parametersUploaded);
    start();
    return uploaded.wait(20000) && uploaded.first().first().value<ParameterUpload>().confirmed;
}

void TestHistoryRecorder::connectBacksUpOncePerBlock()
{
    QList<BackupRecord> backups = store->backups();
    QCOMPARE(backups.size(), 1);
    QCOMPARE(backups.first().reason, BackupReason::Connected);
    // 27 and 12 are the device type and firmware version the simulated controller reports; later
    // tests show firmware 12 as "1.20".
    QCOMPARE(backups.first().deviceType, 27);
    QCOMPARE(backups.first().firmwareVersion, 12);
    QCOMPARE(backups.first().port, link()->portName());
    QVERIFY(sameBlock(backups.first().params, link()->gimbalParam()));

    // The opaque block changed, the parameters did not: no new backup.
    const QByteArray ext = extBytes(link()->extParam());
    QVERIFY(reconnect());
    QVERIFY(extBytes(link()->extParam()) != ext);
    // Backups follow the parameter block alone: a new opaque block with the same parameters adds
    // none.
    QCOMPARE(store->backups().size(), 1);
}

void TestHistoryRecorder::editIsJournaledUndoneAndSaved()
{
    const ParameterField &field = ParameterTable::field("pitch_max_rate");
    const int old = field.value(link()->gimbalParam());
    // Picks a value sure to differ from the current one: 100, or 101 if the field already holds
    // 100.
    const int edited = old == 100 ? 101 : 100;
    QSignalSpy unsaved(recorder.get(), &HistoryRecorder::unsavedChangesChanged);
    // The open window follows the journal.
    HistoryWindow window(recorder.get());
    const QAbstractItemModel *shown = window.findChild<QTableView *>("tableChanges")->model();
    const auto shownRow = [shown](int row) {
        QStringList cells;
        for (int column = 0; column < shown->columnCount(); ++column)
            cells << shown->index(row, column).data().toString();
        return cells.join(QLatin1Char('|'));
    };
    QVERIFY(uploadEnds([&] { link()->setParameter(field, edited, true); }));

    QList<ChangeRecord> changes = store->changes();
    QCOMPARE(changes.size(), 1);
    QCOMPARE(changes.first().field, QStringLiteral("pitch_max_rate"));
    QCOMPARE(changes.first().oldValue, old);
    QCOMPARE(changes.first().newValue, edited);
    QCOMPARE(changes.first().source, ParameterSource::Edit);
    QVERIFY(changes.first().confirmed);
    QVERIFY(!changes.first().savedToFlash);
    QVERIFY(recorder->hasUnsavedChanges());
    // The signal fired once, when the first unsaved change appeared.
    QCOMPARE(unsaved.count(), 1);
    QCOMPARE(shown->rowCount(), 1);
    QVERIFY2(shownRow(0).contains(
                 QStringLiteral("Max Rotation Speed – Tilt (°/s)|%1 → %2|edit|acknowledged")
                     .arg(old)
                     .arg(edited)),
             qPrintable(shownRow(0)));

    sim->clearFrames();
    // undoLastChange returns an empty string when it starts an undo and a message when it refuses
    // one; the other calls in these tests rely on the same convention.
    QVERIFY(uploadEnds([&] { QCOMPARE(recorder->undoLastChange(), QString()); }));
    const QList<QByteArray> writes = sim->framesWith(SimLink::RequestByte, WriteParams);
    QVERIFY(!writes.isEmpty());
    // The last parameter write sent to the controller carries the old value at the field's byte in
    // the frame.
    QCOMPARE(int(quint8(writes.last().at(field.frameByte))), old);
    // Changes come newest first: the Undo record leads, and the original edit, now last, is marked
    // undone.
    changes = store->changes();
    QCOMPARE(changes.size(), 2);
    QCOMPARE(changes.first().source, ParameterSource::Undo);
    QCOMPARE(changes.first().newValue, old);
    QVERIFY(changes.last().undone);
    // The undo is not undone in turn, and nothing older is left.
    QVERIFY(!recorder->undoLastChange().isEmpty());

    QSignalSpy status(link(), &Commrt::statusChangedText);
    link()->setAction(SaveFlash);
    // QTRY polls while running the event loop, so the flash-save reply can arrive and clear the
    // unsaved state within 20 s.
    QTRY_VERIFY_WITH_TIMEOUT(!recorder->hasUnsavedChanges(), 20000);
    for (const ChangeRecord &change : store->changes())
        QVERIFY(change.savedToFlash);
    // The window still shows both rows, newest first, both now marked in flash.
    QCOMPARE(shown->rowCount(), 2);
    QVERIFY2(shownRow(0).contains(QStringLiteral("|undo|in flash")), qPrintable(shownRow(0)));
    QVERIFY2(shownRow(1).endsWith(QStringLiteral("|edit|in flash")), qPrintable(shownRow(1)));
}

void TestHistoryRecorder::cutOffUploadIsUnconfirmed()
{
    // An upload that a link loss cut off, as the link reports it.
    ParameterUpload upload;
    upload.before = link()->gimbalParam();
    upload.after = link()->gimbalParam();
    upload.after.motor_torque_pan = quint8(upload.before.motor_torque_pan + 1);
    // -x-1 never equals x for any qint8, including -128, which maps to 127, so this field always
    // changes.
    upload.after.dir[2] = qint8(-upload.before.dir[2] - 1);
    upload.after.dir[5] = qint8(upload.before.dir[5] + 1); // never sent: not journaled
    upload.source = ParameterSource::Import;
    upload.confirmed = false;
    // Emitted directly as if the link had reported it; no frame reaches the controller. Of the
    // three altered fields, two are journaled.
    emit link()->parametersUploaded(upload);

    const QList<ChangeRecord> changes = store->changes();
    QCOMPARE(changes.size(), 2);
    for (const ChangeRecord &change : changes) {
        QVERIFY(!change.confirmed);
        QCOMPARE(change.source, ParameterSource::Import);
    }
    // Unconfirmed changes neither count as unsaved nor offer an undo.
    QVERIFY(!recorder->hasUnsavedChanges());
    QVERIFY(!recorder->undoLastChange().isEmpty());
}

void TestHistoryRecorder::restoreSendsTheParametersNotTheOpaqueBlock()
{
    QCOMPARE(store->backups().size(), 1);
    const BackupRecord older = store->backups().first();
    GimbalParam other = link()->gimbalParam();
    // Each of the three fields moves to a value that surely differs from its current one, so the
    // upload changes the block.
    other.pitch_max_rate = quint8(other.pitch_max_rate == 33 ? 34 : 33);
    other.roll_angle_zero = qint8(other.roll_angle_zero == 5 ? 6 : 5);
    other.index[1] = quint8(other.index[1] == 7 ? 8 : 7);
    QVERIFY(uploadEnds([&] { link()->setParameters(other); }));
    QVERIFY(reconnect());
    // The changed block makes the reconnect add a second backup; the first is the one the restore
    // will use.
    QCOMPARE(store->backups().size(), 2);
    const QByteArray extNow = extBytes(link()->extParam());
    QVERIFY(extNow != extBytes(older.ext));

    HistoryWindow window(recorder.get());
    // Backups are listed newest first, so row 1 is the older backup taken before the edits.
    QVERIFY(window.selectBackup(1));
    QString question;
    answerDialog(true, &question);
    sim->clearFrames();
    QVERIFY(uploadEnds([&] { QVERIFY(window.restoreSelected()); }));
    // Firmware version 12 is shown to the user as 1.20.
    QVERIFY2(question.contains(QStringLiteral("device type 27, firmware 1.20")),
             qPrintable(question));
    QCOMPARE(store->changes().first().source, ParameterSource::Restore);
    // The controller gets back the opaque block it gave on this connection, not the backup's.
    const QByteArray extWrite = sim->waitForFrameWith(SimLink::RequestByte, WriteExtParams);
    // The opaque block written back matches the block read on this connection, not the one stored
    // in the backup.
    QCOMPARE(extWrite.mid(13, 12), extNow);

    QVERIFY(reconnect());
    // After a fresh read the controller reports exactly the older backup's parameters.
    QVERIFY(sameBlock(link()->gimbalParam(), older.params));
}

void TestHistoryRecorder::restoreFromOtherFirmwareAsksAndCanBeCancelled()
{
    QVERIFY(uploadEnds([&] {
        link()->setParameter(ParameterTable::field("heading_max_rate"),
                             link()->gimbalParam().heading_max_rate == 50 ? 51 : 50, true);
    }));
    QVERIFY(sim->waitUntilQuiet());
    // A backup the same kind of controller made under an older firmware.
    BackupRecord foreign = store->backups().first();
    // A copy of the newest backup with a different firmware and the current time, so it sorts
    // first in the list.
    foreign.firmwareVersion = 11;
    foreign.time = QDateTime::currentDateTimeUtc();
    QVERIFY(store->addBackup(foreign));
    sim->clearFrames();
    HistoryWindow window(recorder.get());
    const QAbstractItemModel *list = window.findChild<QTableView *>("tableBackups")->model();
    // The mismatch with the connected firmware 12 is flagged in the list; the matching backup in
    // row 1 shows no mark.
    QCOMPARE(list->index(0, BackupListModel::FirmwareColumn).data().toString(),
             QStringLiteral("1.10 ⚠"));
    QCOMPARE(list->index(0, BackupListModel::DeviceColumn).data().toString(), QStringLiteral("27"));
    QCOMPARE(list->index(1, BackupListModel::FirmwareColumn).data().toString(),
             QStringLiteral("1.20"));
    QVERIFY(window.selectBackup(0));
    QString question;
    answerDialog(false, &question);
    // A rejected question cancels the restore, and restoreSelected returns false.
    QVERIFY(!window.restoreSelected());
    QVERIFY2(question.contains(QStringLiteral("another controller or firmware (device type 27, "
                                              "firmware 1.10)")),
             qPrintable(question));

    // Without a connection the write path refuses it and the window says why.
    link()->disconnectCom();
    QString notice;
    WidgetTesting::answerNextDialog<QMessageBox>([&notice](QMessageBox *box) {
        notice = box->text();
        box->accept();
    });
    QVERIFY(!window.restoreSelected());
    // The message box shows the link's own text for a write refused because no connection is open.
    QCOMPARE(notice, Commrt::describe(Commrt::WriteResult::NotConnected));
    QVERIFY(sim->framesWith(SimLink::RequestByte, WriteParams).isEmpty());
    // Leaves the link connected for cleanup and for the tests that follow.
    QVERIFY(reconnect());
}

void TestHistoryRecorder::exportWritesWhatImportReads()
{
    HistoryWindow window(recorder.get());
    // A backup saved by hand gets the Manual reason and the given name, and as the newest it lands
    // in row 0.
    QVERIFY(window.saveBackupNow(QStringLiteral("tuned")));
    const BackupRecord saved = store->backups().first();
    QCOMPARE(saved.reason, BackupReason::Manual);
    QCOMPARE(saved.name, QStringLiteral("tuned"));
    QVERIFY(window.selectBackup(0));
    const QString path = dir.filePath(QStringLiteral("exported"));
    QVERIFY(window.exportSelected(path));
    GimbalParam read = {};
    // exportSelected adds the .conf suffix to the given path, and ParameterFile::read must accept
    // the file and return the saved block.
    QCOMPARE(ParameterFile::read(path + QStringLiteral(".conf"), &read).status, ParameterFile::Ok);
    QVERIFY(sameBlock(read, saved.params));
}

void TestHistoryRecorder::backupBeforeUpgrade()
{
    const QString line = recorder->backupBeforeUpgrade();
    // The returned line names the store's file with native separators.
    QVERIFY2(line.contains(QDir::toNativeSeparators(store->path())), qPrintable(line));
    QCOMPARE(store->backups().first().reason, BackupReason::BeforeUpgrade);
    // The link lets go of the port for the upgrade: the block read before is still backed up.
    link()->closeLink();
    QVERIFY(!link()->parametersRead());
    // The port is closed and no parameters are read, yet a second before-upgrade backup is still
    // made from the block read earlier.
    recorder->backupBeforeUpgrade();
    // Three backups: the Connected one from init and the two before-upgrade ones, made although
    // the block was unchanged.
    QCOMPARE(store->backups().size(), 3);
    // Backups come newest first, so this compares the latest before-upgrade block with the
    // Connected backup from init.
    QVERIFY(sameBlock(store->backups().first().params, store->backups().last().params));
    QVERIFY(reconnect());
}

void TestHistoryRecorder::withoutHistoryTheLinkWorksOn()
{
    // A store that switched itself off, and none at all: only the flash bookkeeping goes on.
    QFile plain(dir.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    recorder.reset();
    // A path under a regular file, so the store cannot create its folder and open() fails.
    store = std::make_unique<HistoryStore>(plain.fileName() + QStringLiteral("/history.sqlite"));
    QSignalSpy notice(store.get(), &HistoryStore::notice);
    QVERIFY(!store->open());
    // The body runs twice, once with the store that failed to open and once with no store at all;
    // both must behave alike.
    for (HistoryStore *used : {store.get(), static_cast<HistoryStore *>(nullptr)}) {
        recorder = std::make_unique<HistoryRecorder>(link(), used);
        QVERIFY(reconnect());
        const ParameterField &field = ParameterTable::field("motor_torque_tilt");
        const int edited = field.value(link()->gimbalParam()) == 90 ? 91 : 90;
        QVERIFY(uploadEnds([&] { link()->setParameter(field, edited, true); }));
        // Edits still count as unsaved, while undo, saving a backup and the pre-upgrade backup all
        // answer with a message instead of acting.
        QVERIFY(recorder->hasUnsavedChanges());
        QVERIFY(!recorder->undoLastChange().isEmpty());
        QVERIFY(!recorder->saveBackupNow(QStringLiteral("x")).isEmpty());
        QVERIFY(recorder->backupBeforeUpgrade().contains(QStringLiteral("history is off")));
        link()->setAction(SaveFlash);
        QTRY_VERIFY_WITH_TIMEOUT(!recorder->hasUnsavedChanges(), 20000);
        HistoryWindow window(recorder.get());
        QCOMPARE(window.findChild<QTableView *>("tableBackups")->model()->rowCount(), 0);
    }
    // Only the failed open() emitted a notice; nothing the recorder did afterwards added another.
    QCOMPARE(notice.count(), 1);
}

QTEST_MAIN(TestHistoryRecorder)
#include "tst_historyrecorder.moc"
