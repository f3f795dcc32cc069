#include "recentfolders.h"

#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using Kind = RecentFolders::Kind;

class TestRecentFolders : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void firstTimeTheDocumentsFolder();
    void eachKindKeepsItsOwnFolder();
    void vanishedFolderFallsBack();

private:
    QString ini() const { return m_dir.filePath("sys.ini"); }
    QTemporaryDir m_dir;
};

void TestRecentFolders::initTestCase()
{
    // The documents folder of a test home, so that it surely exists.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_dir.isValid());
}

void TestRecentFolders::firstTimeTheDocumentsFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString expected = QFileInfo(documents).isDir() ? documents : QDir::homePath();
    for (Kind kind : {Kind::Parameters, Kind::Firmware, Kind::Attachments})
        QCOMPARE(RecentFolders::folder(kind, ini()), expected);
}

void TestRecentFolders::eachKindKeepsItsOwnFolder()
{
    QDir(m_dir.path()).mkpath("params");
    QDir(m_dir.path()).mkpath("firmware");
    const QString params = m_dir.filePath("params");
    const QString firmware = m_dir.filePath("firmware");
    RecentFolders::remember(Kind::Parameters, params + "/gimbal.conf", ini());
    RecentFolders::remember(Kind::Firmware, firmware + "/fw.syaf2", ini());
    // A cancelled dialog changes nothing.
    RecentFolders::remember(Kind::Firmware, QString(), ini());

    QCOMPARE(RecentFolders::folder(Kind::Parameters, ini()), params);
    QCOMPARE(RecentFolders::folder(Kind::Firmware, ini()), firmware);
    QCOMPARE(RecentFolders::folder(Kind::Attachments, ini()),
             RecentFolders::folder(Kind::Attachments, m_dir.filePath("none.ini")));
    // Kept in the settings file, for the next start and the other program.
    QCOMPARE(QSettings(ini(), QSettings::IniFormat).value("Folders/Firmware").toString(), firmware);
}

void TestRecentFolders::vanishedFolderFallsBack()
{
    const QString gone = m_dir.filePath("gone");
    QDir(m_dir.path()).mkpath("gone");
    RecentFolders::remember(Kind::Attachments, gone + "/picture.png", ini());
    QCOMPARE(RecentFolders::folder(Kind::Attachments, ini()), gone);
    QDir(gone).removeRecursively();
    QCOMPARE(RecentFolders::folder(Kind::Attachments, ini()),
             RecentFolders::folder(Kind::Attachments, m_dir.filePath("none.ini")));
}

QTEST_GUILESS_MAIN(TestRecentFolders)
#include "tst_recentfolders.moc"
