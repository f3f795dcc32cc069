#include "ftpconnection.h"
#include "ftptestserver.h"
#include "glftpobject.h"

#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {
const int uploadMs = 30000;

QStringList texts(const QSignalSpy &spy)
{
    QStringList result;
    for (const QList<QVariant> &arguments : spy)
        result << arguments.at(0).toString();
    return result;
}

QStringList messageDirs(const FtpTestServer &server)
{
    return QDir(server.messageRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

bool writeFile(const QString &path, const QByteArray &data)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

struct Recorder
{
    explicit Recorder(GLFtpObject *ftp)
        : steps(ftp, &GLFtpObject::noticeStateDisplay), errors(ftp, &GLFtpObject::uploadError),
          finished(ftp, &GLFtpObject::uploadFinished),
          progress(ftp, &GLFtpObject::dataTransferProgress)
    {
    }
    QSignalSpy steps;
    QSignalSpy errors;
    QSignalSpy finished;
    QSignalSpy progress;
};
} // namespace

class TestGLFtpObject : public QObject
{
    Q_OBJECT
private slots:
    void messageWithoutAttachments();
    void attachmentsOneAfterAnother();
    void failures_data();
    void failures();
    void newUploadAbandonsRunningOne();
    void watchdogReportsOnFortyFirstQuietTick();
    void remoteFileNames_data();
    void remoteFileNames();
    void serverFromSettings_data();
    void serverFromSettings();
    void namedServerGetsItsOwnLogin_data();
    void namedServerGetsItsOwnLogin();
    void abortEndsStalledPut_data();
    void abortEndsStalledPut();
    void destroyedDuringUploadLetsGo();
};

void TestGLFtpObject::messageWithoutAttachments()
{
    FtpTestServer server;
    QVERIFY(server.isRunning());
    GLFtpObject ftp;
    ftp.setServerUrl(server.url());
    // A CR LF after the contact, then single line feeds as a text edit gives them.
    const QString text = QString::fromUtf8("Tel: 123\r\nHi\nthere, \xe4\xbd\xa0\xe5\xa5\xbd");
    ftp.setAdviceText(text);
    Recorder spy(&ftp);

    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    ftp.beginUpload();
    QTRY_COMPARE_WITH_TIMEOUT(spy.finished.count(), 1, uploadMs);
    const QDateTime after = QDateTime::currentDateTime();

    QCOMPARE(spy.errors.count(), 0);
    QCOMPARE(texts(spy.steps), QStringList({"Connecting server...", "Logining...", "Make dir...",
                                            "Upload file...", "Closeing connection..."}));
    const QStringList dirs = messageDirs(server);
    QCOMPARE(dirs.size(), 1);
    const QRegularExpressionMatch name =
        QRegularExpression("^(\\d{14})_(\\d{4})$").match(dirs.first());
    QVERIFY2(name.hasMatch(), qPrintable(dirs.first()));
    const QDateTime stamp = QDateTime::fromString(name.captured(1), "yyyyMMddhhmmss");
    QVERIFY(stamp >= before && stamp <= after);
    QVERIFY(name.captured(2).toInt() >= 1000 && name.captured(2).toInt() <= 1999);
    QCOMPARE(ftp.remoteDirectory(), "Suggestor/Kavrel/" + dirs.first());

    const QDir message(server.messageRoot() + '/' + dirs.first());
    QCOMPARE(message.entryList(QDir::Files), QStringList{"user_advice.txt"});
    // Sent in ASCII mode; this server stores line ends as they were typed.
    QCOMPARE(contents(message.filePath("user_advice.txt")), text.toUtf8());
    const QString stored = "stored /Suggestor/Kavrel/" + dirs.first() + "/user_advice.txt";
    QTRY_COMPARE_WITH_TIMEOUT(server.events(),
                              QStringList({"connect", "login qordwix482", stored, "disconnect"}),
                              uploadMs);
}

void TestGLFtpObject::attachmentsOneAfterAnother()
{
    FtpTestServer server;
    QVERIFY(server.isRunning());
    QTemporaryDir local;
    QVERIFY(local.isValid());
    QVERIFY(QDir(local.path()).mkdir("dir.v2"));
    QByteArray binary;
    for (int i = 0; i < 300000; ++i)
        binary.append(char(i * 7 % 256)); // every byte value, CR and LF among them
    const QList<QPair<QString, QByteArray>> attachments{
        {local.filePath("first file.bin"), binary},
        // No dot: the whole name follows the number, spaces, '%' and all.
        {local.filePath(QString::fromUtf8("\xe8\xaf\xb4\xe6\x98\x8e 100%41")),
         QByteArray("line\r\nline\n")},
        {local.filePath("dir.v2/photo.png"), QByteArray("\x89PNG\r\n\x1a\n", 8)},
    };
    QStringList paths;
    for (const auto &[path, data] : attachments) {
        QVERIFY(writeFile(path, data));
        paths << path;
    }

    GLFtpObject ftp;
    ftp.setServerUrl(server.url());
    ftp.setAdviceText("Email: a@b.c\r\nsee attached");
    ftp.setUploadList(paths);
    Recorder spy(&ftp);
    ftp.beginUpload();
    QTRY_COMPARE_WITH_TIMEOUT(spy.finished.count(), 1, uploadMs);

    QCOMPARE(spy.errors.count(), 0);
    QCOMPARE(texts(spy.steps), QStringList({"Connecting server...", "Logining...", "Make dir...",
                                            "Upload file...", "Upload file...", "Upload file...",
                                            "Upload file...", "Closeing connection..."}));
    const QString dir = "/" + ftp.remoteDirectory() + "/";
    const QStringList names{"1.bin", QString::fromUtf8("2\xe8\xaf\xb4\xe6\x98\x8e 100%41"),
                            "3.png"};
    const QStringList events{"connect",
                             "login qordwix482",
                             "stored " + dir + "user_advice.txt",
                             "stored " + dir + names[0],
                             "stored " + dir + names[1],
                             "stored " + dir + names[2],
                             "disconnect"};
    QTRY_COMPARE_WITH_TIMEOUT(server.events(), events, uploadMs);
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(contents(server.home() + dir + names[i]), attachments[i].second);
    QVERIFY(!spy.progress.isEmpty());
    const qint64 lastSize = attachments.last().second.size();
    QCOMPARE(spy.progress.last(), QList<QVariant>({lastSize, lastSize}));
}

void TestGLFtpObject::failures_data()
{
    QTest::addColumn<QString>("server"); // a mode of the test server, or "none"
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("attachmentGone");
    QTest::addColumn<int>("code");
    QTest::addColumn<QStringList>("stored"); // files the message directory ends up with

    const QString right = FtpTestServer::password;
    const QStringList noDirectory{"<none>"};
    QTest::newRow("connection refused") << "none" << right << false << 1 << noDirectory;
    QTest::newRow("wrong password") << "normal"
                                    << "other" << false << 2 << noDirectory;
    // Another upload made the same directory a moment earlier: the text must not land in it.
    QTest::newRow("directory taken") << "taken" << right << false << 4 << QStringList();
    QTest::newRow("connection dropped during put")
        << "drop" << right << false << 3 << QStringList{"*"};
    QTest::newRow("attachment gone at its turn")
        << "normal" << right << true << 3 << QStringList({"1.txt", "user_advice.txt"});
}

void TestGLFtpObject::failures()
{
    QFETCH(QString, server);
    QFETCH(QString, password);
    QFETCH(bool, attachmentGone);
    QFETCH(int, code);
    QFETCH(QStringList, stored);

    auto ftpServer =
        std::make_unique<FtpTestServer>(server == "none" ? "normal" : server, password);
    QVERIFY(ftpServer->isRunning());
    const QUrl url = ftpServer->url();
    if (server == "none")
        ftpServer.reset(); // its port is closed now
    QTemporaryDir local;
    QStringList attachments;
    if (attachmentGone) {
        attachments << local.filePath("present.txt") << local.filePath("gone.txt");
        QVERIFY(writeFile(attachments.first(), "here"));
    }

    GLFtpObject ftp;
    ftp.setServerUrl(url);
    ftp.setAdviceText("Tel: 123\r\nHi");
    ftp.setUploadList(attachments);
    Recorder spy(&ftp);
    ftp.beginUpload();
    // Well before the watchdog could speak (20.5 s): each failure is reported by itself.
    QTRY_COMPARE_WITH_TIMEOUT(spy.errors.count(), 1, 15000);
    QCOMPARE(spy.errors.first().first().value<qint8>(), qint8(code));
    QCOMPARE(spy.finished.count(), 0);
    QVERIFY(texts(spy.steps).last().startsWith("error:"));

    if (!ftpServer)
        return;
    const QStringList dirs = messageDirs(*ftpServer);
    if (stored == QStringList{"<none>"}) {
        QCOMPARE(dirs, QStringList());
        return;
    }
    QCOMPARE(dirs.size(), 1);
    const QStringList files =
        QDir(ftpServer->messageRoot() + '/' + dirs.first()).entryList(QDir::Files, QDir::Name);
    if (stored != QStringList{"*"})
        QCOMPARE(files, stored);
    if (code != 3)
        QVERIFY(!ftpServer->events().join('\n').contains("stored"));
}

void TestGLFtpObject::newUploadAbandonsRunningOne()
{
    FtpTestServer silent("silent");
    FtpTestServer server;
    QVERIFY(silent.isRunning() && server.isRunning());

    GLFtpObject ftp;
    ftp.setServerUrl(silent.url());
    ftp.setAdviceText("QQ: 1\r\nfirst");
    Recorder spy(&ftp);
    ftp.beginUpload();
    QTRY_VERIFY_WITH_TIMEOUT(silent.events().contains("connect"), uploadMs);

    ftp.setServerUrl(server.url());
    ftp.setAdviceText("QQ: 1\r\nsecond");
    ftp.beginUpload();
    QTRY_COMPARE_WITH_TIMEOUT(spy.finished.count(), 1, uploadMs);
    const QString second = ftp.remoteDirectory();
    ftp.beginUpload();
    QTRY_COMPARE_WITH_TIMEOUT(spy.finished.count(), 2, uploadMs);

    // The abandoned upload reports nothing, and each upload gets its own directory.
    QCOMPARE(spy.errors.count(), 0);
    QVERIFY(ftp.remoteDirectory() != second);
    QCOMPARE(messageDirs(server).size(), 2);
}

void TestGLFtpObject::watchdogReportsOnFortyFirstQuietTick()
{
    GLFtpObject ftp;
    QSignalSpy errors(&ftp, &GLFtpObject::uploadError);
    for (int tick = 1; tick <= 40; ++tick)
        ftp.timeoutControl();
    QCOMPARE(errors.count(), 0);
    ftp.timeoutControl();
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().value<qint8>(), qint8(100));
}

void TestGLFtpObject::remoteFileNames_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("name");

    QTest::newRow("extension") << 1 << "/home/u/photo.jpg"
                               << "1.jpg";
    QTest::newRow("last dot counts") << 2 << "/tmp/logs.tar.gz"
                                     << "2.gz";
    QTest::newRow("no dot") << 1 << "/home/u/README"
                            << "1README";
    QTest::newRow("dot only in folder") << 3 << "/home/u.v2/README"
                                        << "3README";
    QTest::newRow("no folder") << 2 << "notes.txt"
                               << "2.txt";
}

void TestGLFtpObject::remoteFileNames()
{
    QFETCH(int, number);
    QFETCH(QString, path);
    QFETCH(QString, name);
    QCOMPARE(GLFtpObject::remoteFileName(number, path), name);
}

void TestGLFtpObject::serverFromSettings_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QString>("server");

    // The built-in account goes only with the built-in collector.
    const QString builtIn = "ftp://qordwix482:lemo%407730915@127.0.0.1";
    QTest::newRow("no settings") << QByteArray() << builtIn;
    QTest::newRow("no key") << QByteArray("[System]\nlang=1\n") << builtIn;
    // Only read, never contacted.
    QTest::newRow("host and port")
        << QByteArray("[Feedback]\nServer=ftp://feedback.invalid:2121/ignored/path\n")
        << "ftp://feedback.invalid:2121";
    QTest::newRow("host only") << QByteArray("[Feedback]\nServer=ftp://feedback.invalid\n")
                               << "ftp://feedback.invalid";
    QTest::newRow("own account")
        << QByteArray("[Feedback]\nServer=ftp://alice:s%40cret@feedback.invalid:21/x\n")
        << "ftp://alice:s%40cret@feedback.invalid:21";
    QTest::newRow("the collector's address named")
        << QByteArray("[Feedback]\nServer=ftp://127.0.0.1\n") << "ftp://127.0.0.1";
    QTest::newRow("not ftp") << QByteArray("[Feedback]\nServer=http://feedback.invalid\n")
                             << builtIn;
    QTest::newRow("no host") << QByteArray("[Feedback]\nServer=feedback\n") << builtIn;
}

void TestGLFtpObject::serverFromSettings()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, server);
    QTemporaryDir dir;
    const QString path = dir.filePath("sys.ini");
    if (!ini.isEmpty())
        QVERIFY(writeFile(path, ini));
    QCOMPARE(GLFtpObject::serverFromSettings(path), QUrl(server));
}

void TestGLFtpObject::namedServerGetsItsOwnLogin_data()
{
    QTest::addColumn<QString>("setting"); // %1: the test server's port
    QTest::addColumn<QString>("login");
    QTest::newRow("account in the URL") << "ftp://alice:s%40cret@127.0.0.1:%1"
                                        << "login alice";
    QTest::newRow("no account: anonymous") << "ftp://127.0.0.1:%1"
                                           << "login anonymous";
}

void TestGLFtpObject::namedServerGetsItsOwnLogin()
{
    QFETCH(QString, setting);
    QFETCH(QString, login);
    FtpTestServer server("normal", "s@cret", 0, "alice");
    QVERIFY(server.isRunning());
    QTemporaryDir dir;
    const QString ini = dir.filePath("sys.ini");
    QVERIFY(
        writeFile(ini, "[Feedback]\nServer=" + setting.arg(server.url().port()).toUtf8() + "\n"));

    GLFtpObject ftp;
    ftp.setServerUrl(GLFtpObject::serverFromSettings(ini));
    ftp.setAdviceText("QQ: 1\r\nhello");
    Recorder spy(&ftp);
    ftp.beginUpload();
    QTRY_COMPARE_WITH_TIMEOUT(spy.finished.count(), 1, uploadMs);
    QTRY_VERIFY_WITH_TIMEOUT(server.events().contains("disconnect"), uploadMs);
    const QStringList logins = server.events().filter(QRegularExpression("^login "));
    QCOMPARE(logins, QStringList{login});
}

// A connection that waits inside libcurl, for a greeting that never comes or for a server that
// stopped taking data, ends on abort() with the aborted result rather than at a timeout.
void TestGLFtpObject::abortEndsStalledPut_data()
{
    QTest::addColumn<QString>("mode");
    QTest::newRow("no greeting") << "silent";
    QTest::newRow("stalled data") << "slow";
}

void TestGLFtpObject::abortEndsStalledPut()
{
    QFETCH(QString, mode);
    FtpTestServer server(mode, FtpTestServer::password, 1);
    QVERIFY(server.isRunning());

    QThread thread;
    thread.start();
    const auto stop = qScopeGuard([&] {
        thread.quit();
        thread.wait();
    });
    auto *connection = new FtpConnection(server.url());
    connection->moveToThread(&thread);
    connect(&thread, &QThread::finished, connection, &QObject::deleteLater);
    QSignalSpy finished(connection, &FtpConnection::finished);
    QSignalSpy progress(connection, &FtpConnection::progress);

    FtpConnection::Put put;
    put.remotePath = "Suggestor/Kavrel/stalled.bin";
    put.data = QByteArray(4 << 20, 'x');
    QMetaObject::invokeMethod(connection, [connection, put] { connection->put(put); });
    if (mode == "silent")
        QTRY_VERIFY_WITH_TIMEOUT(server.events().contains("connect"), uploadMs);
    else
        QTRY_VERIFY_WITH_TIMEOUT(!progress.isEmpty() && progress.last().first().toLongLong() > 0,
                                 uploadMs);
    QCOMPARE(finished.count(), 0);

    connection->abort();
    // Well before any of libcurl's own limits (30 s to connect, 30 s of stalled data).
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 10000);
    QCOMPARE(finished.first().first().toInt(), int(CURLE_ABORTED_BY_CALLBACK));
}

void TestGLFtpObject::destroyedDuringUploadLetsGo()
{
    FtpTestServer silent("silent");
    QVERIFY(silent.isRunning());
    auto ftp = std::make_unique<GLFtpObject>();
    ftp->setServerUrl(silent.url());
    ftp->setAdviceText("QQ: 1\r\nbye");
    ftp->beginUpload();
    QTRY_VERIFY_WITH_TIMEOUT(silent.events().contains("connect"), uploadMs);
    ftp.reset();
}

QTEST_GUILESS_MAIN(TestGLFtpObject)
#include "tst_glftpobject.moc"
