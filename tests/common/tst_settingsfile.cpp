#include "settingsfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestSettingsFile : public QObject
{
    Q_OBJECT
private slots:
    void place_data();
    void place();
    void sameFolderForBothPrograms();
};

void TestSettingsFile::place_data()
{
    QTest::addColumn<QString>("existing"); // "" no file, "rw" writable file, "ro" read-only file
    QTest::addColumn<bool>("missingDir");
    QTest::addColumn<bool>("besideProgram");

    QTest::newRow("writable folder, no file yet") << "" << false << true;
    QTest::newRow("writable file") << "rw" << false << true;
    QTest::newRow("read-only file") << "ro" << false << false;
    QTest::newRow("folder gone") << "" << true << false;
}

void TestSettingsFile::place()
{
    QFETCH(QString, existing);
    QFETCH(bool, missingDir);
    QFETCH(bool, besideProgram);

    QTemporaryDir tmp;
    QVERIFY(tmp.isValid());
    const QString dir = missingDir ? tmp.filePath("not-there") : tmp.path();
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

    const QString path = SettingsFile::pathFor(dir);
    QCOMPARE(path, besideProgram ? local : SettingsFile::userFolder() + "/sys.ini");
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
