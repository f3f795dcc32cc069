/*
 * Checks where SettingsFile::pathFor places sys.ini: beside the given program folder when that
 * folder and any sys.ini already in it can be written, and in SettingsFile::userFolder()
 * otherwise. Each case builds its folder in a QTemporaryDir and sets permissions or the
 * environment. It then compares the returned path, and also the folder's listing before and after
 * the call, so the choice must leave no probe file behind and must not alter an existing file.
 * Cases that the running user's privileges defeat, such as root writing read-only files, are
 * skipped rather than failed. The package-folder cases also check that a leftover sys.ini moves to
 * the user folder unless the user already has one there.
 */
#include "settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestSettingsFile : public QObject
{
    Q_OBJECT
private slots:
    void place_data();
    void place();
    void folderThatTakesNoFiles_data();
    void folderThatTakesNoFiles();
    void sameFolderForBothPrograms();
    void packageFolderNeverHoldsIt_data();
    void packageFolderNeverHoldsIt();
};

void TestSettingsFile::place_data()
{
    QTest::addColumn<QString>("existing"); // "" no file, "rw" writable file, "ro" read-only file
    QTest::addColumn<bool>("readOnlyDir");
    // besideProgram is the expected answer. It is true only when the folder is writable and any
    // existing file is writable too, so a writable file inside a read-only folder still sends the
    // settings to the user folder.
    QTest::addColumn<bool>("besideProgram");

    QTest::newRow("writable folder, no file yet") << "" << false << true;
    QTest::newRow("writable file") << "rw" << false << true;
    QTest::newRow("read-only file") << "ro" << false << false;
    QTest::newRow("read-only folder") << "" << true << false;
    QTest::newRow("writable file in read-only folder") << "rw" << true << false;
}

void TestSettingsFile::place()
{
    QFETCH(QString, existing);
    QFETCH(bool, readOnlyDir);
    QFETCH(bool, besideProgram);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString dir = tmp.path();
    const QString local = dir + "/sys.ini";
    if (!existing.isEmpty()) {
        QFile file(local);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[System]\nlang=1\n");
        file.close();
        if (existing == "ro") {
            QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
            // Permission bits do not stop root, so the test asks QFileInfo whether the file is
            // still writable. If it is, the row is skipped, since the expected answer would no
            // longer hold.
            if (QFileInfo(local).isWritable())
                QSKIP("this user may write read-only files");
        }
    }
    // Gives the owner write access to the folder again so QTemporaryDir can empty and remove it.
    // Declared after tmp, the guard is destroyed first, and it runs even when a QVERIFY or QSKIP
    // returns early.
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    if (readOnlyDir) {
        QVERIFY(QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner));
        // Same check as for the file: a user who can still write the folder would get the
        // program-folder answer, so the row is skipped.
        if (QFileInfo(dir).isWritable())
            QSKIP("this user may write into read-only folders");
    }
    // Snapshot of every entry in the folder, hidden and system ones included, so any file the
    // lookup creates and does not remove shows up in the comparison below.
    const QStringList before =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

    const QString path = SettingsFile::pathFor(dir);
    QCOMPARE(path, besideProgram ? local : SettingsFile::userFolder() + "/sys.ini");
    // The look leaves nothing behind, nor changes an existing file.
    QCOMPARE(
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        before);
    // An existing file must keep its exact bytes, so the lookup may neither truncate nor rewrite
    // it.
    if (!existing.isEmpty()) {
        QFile file(local);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), QByteArray("[System]\nlang=1\n"));
    }
}

// Folders whose permission bits let this user write but which take no file, for root too:
// a folder that is gone, a path under a regular file, and a kernel folder.
void TestSettingsFile::folderThatTakesNoFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("folder gone") << "gone";
    QTest::newRow("path under a file") << "under file";
    QTest::newRow("process information folder") << "proc";
}

void TestSettingsFile::folderThatTakesNoFiles()
{
    QFETCH(QString, kind);
    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    QString dir;
    if (kind == "gone") {
        dir = tmp.filePath("not-there");
    } else if (kind == "under file") {
        QFile file(tmp.filePath("plain"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The plain file is never turned into a folder, so nothing can be created below this path
        // even though the temporary folder itself is writable.
        dir = file.fileName() + "/folder";
    } else {
        dir = QStringLiteral("/proc");
        // /proc/self exists only where a process information folder is mounted; elsewhere the row
        // is skipped instead of testing an ordinary missing folder twice.
        if (!QFileInfo(dir + "/self").exists())
            QSKIP("no process information folder here");
    }
    // All three rows expect the user folder.
    QCOMPARE(SettingsFile::pathFor(dir), SettingsFile::userFolder() + "/sys.ini");
}

void TestSettingsFile::sameFolderForBothPrograms()
{
    // The first setup gives both an organization and an application name; the second clears the
    // organization and renames the application. userFolder() must return the same folder for both,
    // and that folder must carry the first organization name. These names stay set for the tests
    // that run after this one.
    QCoreApplication::setOrganizationName("Morvane");
    QCoreApplication::setApplicationName("Kavrel IV");
    const QString mainProgram = SettingsFile::userFolder();
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName("Suggestor");
    QCOMPARE(SettingsFile::userFolder(), mainProgram);
    QVERIFY(mainProgram.contains("Morvane"));
}

// Programs installed where packages go keep no sys.ini beside themselves, whoever runs them: a
// file there belongs to no package. One an older version left there becomes the user's.
void TestSettingsFile::packageFolderNeverHoldsIt_data()
{
    QTest::addColumn<QString>("base"); // where packages install
    QTest::addColumn<bool>("leftover");
    QTest::addColumn<bool>("userFile"); // the user has a sys.ini already

    QTest::newRow("/usr, nothing there") << "/usr/local/lib" << false << false;
    QTest::newRow("/opt, leftover moves") << "/opt" << true << false;
    QTest::newRow("/usr, leftover and the user's own") << "/usr/local/lib" << true << true;
}

void TestSettingsFile::packageFolderNeverHoldsIt()
{
    QFETCH(QString, base);
    QFETCH(bool, leftover);
    QFETCH(bool, userFile);
    QTemporaryDir config;
    QVERIFY(config.isValid());
    // Sets the XDG configuration root to a throwaway folder before any user path is computed, so
    // the files this test writes to the user folder land in it.
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
    // The folder is created under a real package location, with QTemporaryDir filling in the
    // XXXXXX. An ordinary user usually may not write there, so the row is then skipped.
    QTemporaryDir programs(base + "/kavrel-settings-XXXXXX");
    if (!programs.isValid())
        QSKIP("this user cannot make a folder where packages install");
    const QString local = programs.filePath("sys.ini");
    const QString user = SettingsFile::userFolder() + "/sys.ini";
    // Creates parent folders first, since the user folder may not exist yet under the fresh
    // configuration root. Returns true only when the whole text was written.
    const auto write = [](const QString &path, const QByteArray &text) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    };
    // An absent file reads as the marker text, so it compares unequal to any real content.
    const auto read = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    if (leftover)
        QVERIFY(write(local, "[System]\nlang=1\n"));
    if (userFile)
        QVERIFY(write(user, "[System]\nlang=0\n"));

    QCOMPARE(SettingsFile::pathFor(programs.path()), user);
    // The expected user file is chosen in order. The user's own file wins (lang=0). Otherwise the
    // leftover has arrived (lang=1). Otherwise there is nothing. In the "/opt" row, for example,
    // leftover is true and userFile false, so the user file must hold lang=1.
    QCOMPARE(read(user), userFile   ? QByteArray("[System]\nlang=0\n")
                         : leftover ? QByteArray("[System]\nlang=1\n")
                                    : QByteArray("<missing>"));
    // Moved, not copied; left alone when the user's own file wins; and no probe left behind.
    const QStringList expected = leftover && userFile ? QStringList{"sys.ini"} : QStringList();
    // Only when a leftover and the user's own file both exist does sys.ini stay beside the
    // program. In every other row the folder must be empty, which also shows no hidden probe file
    // was left.
    QCOMPARE(QDir(programs.path()).entryList(QDir::Files | QDir::Hidden), expected);
    // Asked again, the answer stays.
    QCOMPARE(SettingsFile::pathFor(programs.path()), user);
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
