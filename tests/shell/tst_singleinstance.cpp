#include "appstartup.h"
#include "singleinstanceguard.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QtTest>

// Starts the program's start-up in separate processes that share one instance key.
class TstSingleInstance : public QObject
{
    Q_OBJECT
private slots:
    void secondStartIsRefused();
    void laterStartIsAnnounced();
    void cleanupTestCase();

private:
    void startProbe(QProcess &probe);
    void expectRefusedWhile(QProcess &instance);
    static bool instanceAnswers(const QString &key);
    QString output(QProcess &process);

    QHash<QProcess *, QString> m_output;

    const QString key = QStringLiteral("KavrelIV-test-%1-%2")
                            .arg(QCoreApplication::applicationPid())
                            .arg(QRandomGenerator::global()->generate());
};

void TstSingleInstance::startProbe(QProcess &probe)
{
    probe.setProgram(QStringLiteral(INSTANCE_PROBE_PATH));
    probe.setArguments({key});
    probe.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    probe.start();
    QVERIFY2(probe.waitForStarted(20000), qPrintable(probe.errorString()));
}

QString TstSingleInstance::output(QProcess &process)
{
    return m_output[&process] += QString::fromLocal8Bit(process.readAllStandardOutput());
}

bool TstSingleInstance::instanceAnswers(const QString &key)
{
    QLocalSocket socket;
    socket.connectToServer(key);
    return socket.waitForConnected(200);
}

// A start while the instance runs shows the notice, ends with 0 and brings the instance's window
// back from being minimised, leaving it running.
void TstSingleInstance::expectRefusedWhile(QProcess &instance)
{
    // Its window is up, so it listens; asking it directly would count as a later start.
    QTRY_COMPARE_WITH_TIMEOUT(output(instance), QStringLiteral("minimized\n"), 30000);
    QProcess second;
    startProbe(second);
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    const QString shown = QString::fromLocal8Bit(second.readAllStandardOutput());
    QCOMPARE(shown, QStringLiteral("Notice\n%1\n").arg(AppStartup::alreadyRunningText()));

    QTRY_COMPARE_WITH_TIMEOUT(output(instance), QStringLiteral("minimized\nraised\n"), 30000);
    QVERIFY(instance.state() == QProcess::Running);
    QVERIFY(instanceAnswers(key));
}

void TstSingleInstance::laterStartIsAnnounced()
{
    const QString ownKey = key + QStringLiteral("-guard");
    SingleInstanceGuard first(ownKey);
    QVERIFY(first.claim());
    QSignalSpy announced(&first, &SingleInstanceGuard::anotherStart);
    {
        SingleInstanceGuard second(ownKey);
        QVERIFY(!second.claim());
    }
    QTRY_VERIFY(announced.count() >= 1);
}

void TstSingleInstance::secondStartIsRefused()
{
    QProcess first;
    startProbe(first);
    expectRefusedWhile(first);

    // An instance that dies without cleaning up leaves its lock behind: the next start takes it
    // over and is the one instance from then on.
    first.kill();
    QVERIFY(first.waitForFinished(20000));
    QProcess third;
    startProbe(third);
    expectRefusedWhile(third);

    third.terminate();
    if (!third.waitForFinished(20000))
        third.kill();
}

// Instances killed by the test leave their lock and socket behind.
void TstSingleInstance::cleanupTestCase()
{
    QFile::remove(SingleInstanceGuard::lockFilePath(key));
    QLocalServer::removeServer(key);
}

QTEST_GUILESS_MAIN(TstSingleInstance)
#include "tst_singleinstance.moc"
