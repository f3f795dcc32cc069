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
};

void TestSettingsFile::place_data()
{
    QTest::addColumn<QString>("existing"); // "" no file, "rw" writable file, "ro" read-only file
    QTest::addColumn<bool>("readOnlyDir");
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
            if (QFileInfo(local).isWritable())
                QSKIP("this user may write read-only files");
        }
    }
    const auto restore = qScopeGuard([&] {
        QFile::setPermissions(dir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    });
    if (readOnlyDir) {
        QVERIFY(QFile::setPermissions(dir, QFile::ReadOwner | QFile::ExeOwner));
        if (QFileInfo(dir).isWritable())
            QSKIP("this user may write into read-only folders");
    }
    const QStringList before =
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);

    const QString path = SettingsFile::pathFor(dir);
    QCOMPARE(path, besideProgram ? local : SettingsFile::userFolder() + "/sys.ini");
    // The look leaves nothing behind, nor changes an existing file.
    QCOMPARE(
        QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
        before);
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
        dir = file.fileName() + "/folder";
    } else {
        dir = QStringLiteral("/proc");
        if (!QFileInfo(dir + "/self").exists())
            QSKIP("no process information folder here");
    }
    QCOMPARE(SettingsFile::pathFor(dir), SettingsFile::userFolder() + "/sys.ini");
}

void TestSettingsFile::sameFolderForBothPrograms()
{
    QCoreApplication::setOrganizationName("Morvane");
    QCoreApplication::setApplicationName("Kavrel IV");
    const QString mainProgram = SettingsFile::userFolder();
    QCoreApplication::setOrganizationName(QString());
    QCoreApplication::setApplicationName("Suggestor");
    QCOMPARE(SettingsFile::userFolder(), mainProgram);
    QVERIFY(mainProgram.contains("Morvane"));
}

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
