#include "logcategories.h"
#include "logfile.h"
#include "privatetext.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {
QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.constLast().isEmpty())
        lines.removeLast();
    return lines;
}

// The owner's, group's and others' bits, not what this user may do.
QFileDevice::Permissions modeBits(const QString &path)
{
    return QFile::permissions(path) & QFileDevice::Permissions(0x7077);
}

QString numbered(int n)
{
    return QStringLiteral("line %1 of the log").arg(n, 5, 10, QLatin1Char('0'));
}
} // namespace

class TestLogFile : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void rotationKeepsTheNewestLinesInOrder();
    void tailReachesIntoTheRotatedFile_data();
    void tailReachesIntoTheRotatedFile();
    void folderFollowsTheStateHome();
    void installedHandlerLogsInfoAndDebugOnlyWhenAsked();
    void logsAreForTheirOwnerOnly();
    void privateParts_data();
    void privateParts();

private:
    QTemporaryDir m_dir;
};

void TestLogFile::initTestCase()
{
    QVERIFY(m_dir.isValid());
    qunsetenv("KAVREL_DEBUG");
}

void TestLogFile::rotationKeepsTheNewestLinesInOrder()
{
    const QString path = m_dir.filePath(QStringLiteral("rotation/Program.log"));
    const qint64 maxBytes = 1000;
    const int kept = 3;
    LogFile log(path, maxBytes, kept);
    const int written = 500; // about 12 files' worth
    for (int n = 1; n <= written; ++n)
        log.write(numbered(n));

    QStringList all;
    for (int number = kept; number >= 1; --number) {
        const QString rotated = path + QLatin1Char('.') + QString::number(number);
        QVERIFY2(QFile::exists(rotated), qPrintable(rotated));
        // A file moves on as soon as it reaches the limit, never much later.
        const qint64 size = QFileInfo(rotated).size();
        QVERIFY(size >= maxBytes);
        QVERIFY(size < maxBytes + numbered(0).size() + 1);
        all << readLines(rotated);
    }
    QVERIFY(!QFile::exists(path + QStringLiteral(".") + QString::number(kept + 1)));
    all << readLines(path);

    // The kept files hold an unbroken run of the newest lines.
    QVERIFY(all.size() > 3 * 40);
    QCOMPARE(all.constLast(), numbered(written));
    const int first = written - int(all.size()) + 1;
    for (int i = 0; i < all.size(); ++i)
        QCOMPARE(all.at(i), numbered(first + i));
}

void TestLogFile::tailReachesIntoTheRotatedFile_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");
    // 45 lines of 22 bytes with a 600-byte limit: .1 holds 28 lines, the log the last 17.
    QTest::newRow("within the current file") << 10 << 10;
    QTest::newRow("reaching into the rotated file") << 25 << 25;
    QTest::newRow("more than both hold") << 300 << 45;
}

void TestLogFile::tailReachesIntoTheRotatedFile()
{
    QFETCH(int, count);
    QFETCH(int, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Program.log"));
    LogFile log(path, 600, 3);
    for (int n = 1; n <= 45; ++n)
        log.write(numbered(n));
    QCOMPARE(readLines(path).size(), 17);

    const QStringList tail = LogFile::tail(path, count);
    QCOMPARE(tail.size(), expected);
    QCOMPARE(tail.constLast(), numbered(45));
    QCOMPARE(tail.constFirst(), numbered(45 - expected + 1));
    QVERIFY(LogFile::tail(dir.filePath(QStringLiteral("missing.log")), count).isEmpty());
}

void TestLogFile::folderFollowsTheStateHome()
{
    qputenv("XDG_STATE_HOME", m_dir.path().toUtf8());
    QCOMPARE(LogFile::pathFor(QStringLiteral("KavrelIV")),
             m_dir.path() + QStringLiteral("/Morvane/Kavrel IV/KavrelIV.log"));
    // A relative value is no state home.
    qputenv("XDG_STATE_HOME", "relative/state");
    QCOMPARE(LogFile::folder(),
             QDir::homePath() + QStringLiteral("/.local/state/Morvane/Kavrel IV"));
}

void TestLogFile::installedHandlerLogsInfoAndDebugOnlyWhenAsked()
{
    QTemporaryDir quietHome;
    qputenv("XDG_STATE_HOME", quietHome.path().toUtf8());
    LogFile::install(QStringLiteral("Quiet"));
    qCInfo(lcLink) << "port opened";
    qCDebug(lcLink) << "frame detail";
    qCWarning(lcFeedback) << "upload failed";
    const QStringList quiet = readLines(LogFile::pathFor(QStringLiteral("Quiet")));
    QCOMPARE(quiet.size(), 3);
    QVERIFY2(quiet.at(0).contains(QStringLiteral(" info kavrel.app: Quiet ")),
             qPrintable(quiet.at(0)));
    QVERIFY(!quiet.at(0).contains(QStringLiteral("debug detail on")));
    QVERIFY(quiet.at(1).endsWith(QStringLiteral(" info kavrel.link: port opened")));
    QVERIFY(quiet.at(2).endsWith(QStringLiteral(" warning kavrel.feedback: upload failed")));

    QTemporaryDir detailedHome;
    qputenv("XDG_STATE_HOME", detailedHome.path().toUtf8());
    qputenv("KAVREL_DEBUG", "1");
    LogFile::install(QStringLiteral("Detailed"));
    qCDebug(lcUpgrade) << "frame resent";
    const QStringList detailed = readLines(LogFile::pathFor(QStringLiteral("Detailed")));
    QCOMPARE(detailed.size(), 2);
    QVERIFY(detailed.at(0).endsWith(QStringLiteral("debug detail on")));
    QVERIFY(detailed.at(1).endsWith(QStringLiteral(" debug kavrel.upgrade: frame resent")));
    qunsetenv("KAVREL_DEBUG");
}

void TestLogFile::logsAreForTheirOwnerOnly()
{
    const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // A new log, and the file it turns into.
    const QString path = m_dir.filePath(QStringLiteral("private/New.log"));
    LogFile log(path, 100);
    for (int n = 1; n <= 6; ++n)
        log.write(numbered(n));
    QVERIFY(QFile::exists(path + QStringLiteral(".1")));
    for (const QString &name : {path, path + QStringLiteral(".1")})
        QCOMPARE(modeBits(name), ownerOnly);

    // One an older version left readable by everyone.
    const QString older = m_dir.filePath(QStringLiteral("private/Old.log"));
    QFile file(older);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(file.setPermissions(ownerOnly | QFileDevice::ReadGroup | QFileDevice::ReadOther));
    LogFile(older).write(numbered(1));
    QCOMPARE(modeBits(older), ownerOnly);
}

void TestLogFile::privateParts_data()
{
    const QString home = QDir::homePath();
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("logged");   // withoutUserInfo()
    QTest::addColumn<QString>("reported"); // forReport()

    QTest::newRow("user and password")
        << "upload to ftp://qord:lemo%407730@127.0.0.1:2121 with 2 attachments"
        << "upload to ftp://127.0.0.1:2121 with 2 attachments"
        << "upload to ftp://127.0.0.1:2121 with 2 attachments";
    QTest::newRow("bare @ in a typed password, path kept")
        << "ignored: http://ann:p@ss@example.org/x?y=1"
        << "ignored: http://example.org/x?y=1"
        << "ignored: http://example.org/x?y=1";
    QTest::newRow("two URLs, user name only") << "ftp://ann@a.example and ftp://b.example:21"
                                              << "ftp://a.example and ftp://b.example:21"
                                              << "ftp://a.example and ftp://b.example:21";
    QTest::newRow("mail address is no URL") << "support@morvane.example"
                                            << "support@morvane.example"
                                            << "support@morvane.example";
    QTest::newRow("home folder") << "opened " + home + "/fw.syaf2 in " + home + " and " + home +
                                        ".old"
                                 << "opened " + home + "/fw.syaf2 in " + home + " and " + home +
                                        ".old"
                                 << "opened ~/fw.syaf2 in ~ and " + home + ".old";
    QTest::newRow("home folder's name inside others") << "/mnt" + home + "/a " + home + "2/b"
                                                      << "/mnt" + home + "/a " + home + "2/b"
                                                      << "/mnt" + home + "/a " + home + "2/b";
}

void TestLogFile::privateParts()
{
    QFETCH(QString, text);
    QFETCH(QString, logged);
    QFETCH(QString, reported);
    if (QDir::homePath() == QDir::rootPath())
        QSKIP("the home folder is the root folder");
    QCOMPARE(PrivateText::withoutUserInfo(text), logged);
    QCOMPARE(PrivateText::forReport(text), reported);
}

QTEST_GUILESS_MAIN(TestLogFile)
#include "tst_logfile.moc"
