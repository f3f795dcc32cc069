// The uploader's watchdog against servers that are slow or silent. These cases take about half a
// minute each by nature (the watchdog speaks after 20.5 s), so they live apart from the quick
// upload tests.
#include "ftptestserver.h"
#include "glftpobject.h"

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class TestFtpWatchdog : public QObject
{
    Q_OBJECT
private slots:
    void silentServerIsReported();
    void longTransferStillFlowingIsNotReported();
};

void TestFtpWatchdog::silentServerIsReported()
{
    FtpTestServer silent("silent");
    QVERIFY(silent.isRunning());
    GLFtpObject ftp;
    ftp.setServerUrl(silent.url());
    ftp.setAdviceText("Tel: 123\r\nHi");
    QSignalSpy errors(&ftp, &GLFtpObject::uploadError);
    QSignalSpy finished(&ftp, &GLFtpObject::uploadFinished);

    ftp.beginUpload();
    QTRY_COMPARE_WITH_TIMEOUT(errors.count(), 1, 90000);
    QCOMPARE(errors.first().first().value<qint8>(), qint8(100));
    QCOMPARE(finished.count(), 0);
}

void TestFtpWatchdog::longTransferStillFlowingIsNotReported()
{
    // The server takes at most 1.2 MB a second, so 30 MB keep one put busy for 25 s or more:
    // longer than the watchdog's 20.5 s, with data moving all the time.
    const int rate = 1200000;
    FtpTestServer server("slow", FtpTestServer::password, rate);
    QVERIFY(server.isRunning());
    QTemporaryDir local;
    QVERIFY(local.isValid());
    QByteArray data(30000000, '\0');
    for (qsizetype i = 0; i < data.size(); ++i)
        data[i] = char(i * 31 / 7);
    QFile file(local.filePath("large.bin"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(data), data.size());
    file.close();

    GLFtpObject ftp;
    ftp.setServerUrl(server.url());
    ftp.setAdviceText("Tel: 123\r\nlarge file");
    ftp.setUploadList({file.fileName()});
    QSignalSpy errors(&ftp, &GLFtpObject::uploadError);
    QSignalSpy finished(&ftp, &GLFtpObject::uploadFinished);

    ftp.beginUpload();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 240000);
    QCOMPARE(errors.count(), 0);
    QFile stored(server.home() + '/' + ftp.remoteDirectory() + "/1.bin");
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(QCryptographicHash::hash(stored.readAll(), QCryptographicHash::Sha1),
             QCryptographicHash::hash(data, QCryptographicHash::Sha1));
}

QTEST_GUILESS_MAIN(TestFtpWatchdog)
#include "tst_ftpwatchdog.moc"
