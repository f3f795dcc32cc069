#include "portlock.h"

#include <QCoreApplication>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QtTest>

class TestPortLock : public QObject
{
    Q_OBJECT
private slots:
    void holderFromTheLockFile_data();
    void holderFromTheLockFile();
};

void TestPortLock::holderFromTheLockFile_data()
{
    QTest::addColumn<QString>("lock"); // "qt": written by QLockFile, "gone": its process ended
    QTest::addColumn<bool>("held");

    QTest::newRow("written by QLockFile") << "qt" << true;
    QTest::newRow("process ended") << "gone" << false;
    QTest::newRow("not a lock file") << "garbage" << false;
    QTest::newRow("no lock") << "" << false;
}

void TestPortLock::holderFromTheLockFile()
{
    QFETCH(QString, lock);
    QFETCH(bool, held);
    // A device below /dev/ whose path holds a '/', as /dev/pts/3 does.
    const QString pid = QString::number(QCoreApplication::applicationPid());
    const QString device = QStringLiteral("/dev/kavrel-test/") + pid;
    const QString lockPath = QStringLiteral("/var/lock/LCK..kavrel-test_") + pid;
    QLockFile qtLock(lockPath);
    const auto cleanUp = qScopeGuard([&] { QFile::remove(lockPath); });
    if (lock == QLatin1String("qt")) {
        if (!qtLock.tryLock(0))
            QSKIP("the lock folder takes no file from this user");
    } else if (!lock.isEmpty()) {
        QByteArray contents = "garbage\nwith lines\n";
        if (lock == QLatin1String("gone")) {
            QProcess ended;
            ended.start(QStringLiteral("true"));
            QVERIFY(ended.waitForStarted());
            const qint64 endedPid = ended.processId();
            QVERIFY(ended.waitForFinished());
            contents = QByteArray::number(endedPid) + "\nsomething\nhost\n";
        }
        QFile file(lockPath);
        if (!file.open(QIODevice::WriteOnly))
            QSKIP("the lock folder takes no file from this user");
        file.write(contents);
    }

    const PortLock::Holder holder = PortLock::holder(device);
    QCOMPARE(holder.pid, held ? QCoreApplication::applicationPid() : 0);
    QCOMPARE(holder.program, held ? QStringLiteral("tst_portlock") : QString());
}

QTEST_GUILESS_MAIN(TestPortLock)
#include "tst_portlock.moc"
