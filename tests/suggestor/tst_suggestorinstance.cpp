/*
 * Runs the built feedback program twice. Checks that the second start exits normally with code 0
 * while the first keeps running and still accepts connections on the local socket named by
 * SingleInstanceGuard::keyFor.
 */
#include "singleinstanceguard.h"

#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QtTest>

// The feedback program started twice: the second start leaves the open window to the first.
class TestSuggestorInstance : public QObject
{
    Q_OBJECT
private slots:
    void secondStartLeavesTheFirst();
};

void TestSuggestorInstance::secondStartLeavesTheFirst()
{
    // The key is derived from the canonical path of the binary.
    const QString program = QFileInfo(QStringLiteral(SUGGESTOR_PATH)).canonicalFilePath();
    const QString key = SingleInstanceGuard::keyFor(QStringLiteral("Suggestor"), program);
    // True when something accepts a connection under the key within 200 ms.
    const auto answers = [&key] {
        QLocalSocket socket;
        socket.connectToServer(key);
        return socket.waitForConnected(200);
    };
    // With a copy already listening, the first start here would itself be a second start and the
    // test would mean nothing.
    QVERIFY2(!answers(), "a feedback window of this build is open already");

    QProcess first;
    first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    first.start(program);
    QVERIFY(first.waitForStarted(20000));
    // The guard ends the first process on every way out of the function, including failed checks,
    // using SIGKILL if SIGTERM does not end it within 20 s.
    const auto stop = qScopeGuard([&] {
        first.terminate();
        if (!first.waitForFinished(20000))
            first.kill();
    });
    // The second start must wait until the first listens; otherwise both could take the first's
    // role.
    QTRY_VERIFY_WITH_TIMEOUT(answers(), 30000);

    QProcess second;
    second.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    second.start(program);
    QVERIFY(second.waitForFinished(60000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 0);
    QCOMPARE(first.state(), QProcess::Running);
    QVERIFY(answers());
}

QTEST_GUILESS_MAIN(TestSuggestorInstance)
#include "tst_suggestorinstance.moc"
