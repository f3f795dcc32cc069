#include "glftpobject.h"

#include "ftpconnection.h"
#include "logcategories.h"
#include "settingsfile.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QSettings>
#include <QThread>
#include <QTimer>

const char GLFtpObject::defaultServerHost[] = "127.0.0.1";

namespace {
const char userName[] = "qordwix482";
const char password[] = "lemo@7730915";
const QLatin1String directoryPrefix("Suggestor/Kavrel/");
const int watchdogIntervalMs = 500;
// The report comes on the tick after this many quiet ticks: 20.5 s without any sign of life.
const int watchdogQuietTicks = 40;

// The scheme, host and port of url; an empty URL when it names no FTP server.
QUrl ftpServer(const QUrl &url)
{
    if (url.scheme() != QLatin1String("ftp") || url.host().isEmpty())
        return {};
    QUrl server;
    server.setScheme(url.scheme());
    server.setHost(url.host());
    server.setPort(url.port());
    return server;
}
} // namespace

GLFtpObject::GLFtpObject(QObject *parent)
    : QObject(parent), adviceText(QLatin1String("")),
      server(serverFromSettings(SettingsFile::path())), watchdog(new QTimer(this))
{
    watchdog->setInterval(watchdogIntervalMs);
    connect(watchdog, &QTimer::timeout, this, &GLFtpObject::timeoutControl);
}

GLFtpObject::~GLFtpObject()
{
    // The connection may be waiting inside libcurl for a reply; it gives up within a second.
    if (ftp)
        ftp->abort();
    if (ftpThread) {
        ftpThread->quit();
        ftpThread->wait();
    }
}

void GLFtpObject::setServerUrl(const QUrl &url)
{
    const QUrl usable = ftpServer(url);
    if (usable.isEmpty())
        qCWarning(lcFeedback) << "not an FTP server, keeping" << server << ":" << url;
    else
        server = usable;
}

QUrl GLFtpObject::serverFromSettings(const QString &iniPath)
{
    const QSettings settings(iniPath, QSettings::IniFormat);
    const QString configured = settings.value(QStringLiteral("Feedback/Server")).toString();
    const QUrl usable = ftpServer(QUrl(configured, QUrl::StrictMode));
    if (!usable.isEmpty())
        return usable;
    if (!configured.isEmpty())
        qCWarning(lcSettings) << "Feedback/Server is no ftp URL with a host, ignored:"
                              << configured;
    QUrl builtIn;
    builtIn.setScheme(QStringLiteral("ftp"));
    builtIn.setHost(QLatin1String(defaultServerHost));
    return builtIn;
}

QString GLFtpObject::remoteFileName(int number, const QString &localPath)
{
    const QString name = localPath.mid(localPath.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return QString::number(number) + (dot < 0 ? name : name.mid(dot));
}

void GLFtpObject::beginUpload()
{
    fileNumber = 0;
    watchdog->start();

    const QString stamp = QDateTime::currentDateTime().toString(tr("yyyyMMddhhmmss"));
    // Seeded per run, so two machines that upload in the same second do not pick the same
    // directory (the later one would fail on making it).
    const int rnd = int(QRandomGenerator::global()->bounded(1000, 2000));
    remoteDir = directoryPrefix + stamp + QLatin1Char('_') + QString::number(rnd);

    abandonConnection();
    if (!ftpThread) {
        ftpThread = new QThread(this);
        ftpThread->setObjectName(QStringLiteral("ftp"));
        ftpThread->start();
    }
    QUrl login = server;
    login.setUserName(QLatin1String(userName));
    login.setPassword(QLatin1String(password));
    ftp = new FtpConnection(login);
    ftp->moveToThread(ftpThread);
    connect(ftpThread, &QThread::finished, ftp, &QObject::deleteLater);

    // Reports of an abandoned connection may still be queued; the session number drops them.
    const quint32 id = ++session;
    connect(ftp, &FtpConnection::commandSent, this, [this, id](const QByteArray &verb) {
        if (id == session)
            commandSent(verb);
    });
    connect(ftp, &FtpConnection::replyReceived, this, [this, id] {
        if (id == session)
            idleTicks = 0;
    });
    connect(ftp, &FtpConnection::progress, this, [this, id](qint64 done, qint64 total) {
        if (id != session)
            return;
        // Data still flowing is a sign of life, however long a single file takes.
        idleTicks = 0;
        emit dataTransferProgress(done, total);
    });
    connect(ftp, &FtpConnection::finished, this, [this, id](int curlCode, const QString &text) {
        if (id == session)
            putFinished(curlCode, text);
    });

    stage = Stage::Connecting;
    idleTicks = 0;
    qCInfo(lcFeedback).noquote() << "upload to" << server.toString() << "with" << uploadList.size()
                                 << "attachments";
    emit noticeStateDisplay(QStringLiteral("Connecting server..."));

    FtpConnection::Put text;
    text.remotePath = remoteDir + QLatin1String("/user_advice.txt");
    text.data = adviceText.toUtf8();
    text.ascii = true;
    text.commandsBefore = QStringList{QLatin1String("MKD ") + remoteDir};
    text.closeAfter = closing = uploadList.isEmpty();
    FtpConnection *connection = ftp;
    QMetaObject::invokeMethod(connection, [connection, text] { connection->put(text); });
}

void GLFtpObject::abandonConnection()
{
    if (!ftp)
        return;
    ftp->abort();
    ftp->deleteLater();
    ftp = nullptr;
}

void GLFtpObject::commandSent(const QByteArray &verb)
{
    idleTicks = 0;
    qCDebug(lcFeedback) << "sent" << verb;
    if (verb == "USER") {
        stage = Stage::LoggingIn;
        emit noticeStateDisplay(QStringLiteral("Logining..."));
    } else if (verb == "MKD") {
        stage = Stage::MakingDir;
        emit noticeStateDisplay(QStringLiteral("Make dir..."));
    } else if (verb == "STOR") {
        stage = Stage::Putting;
        emit noticeStateDisplay(QStringLiteral("Upload file..."));
    } else if (verb == "RETR") {
        emit noticeStateDisplay(QStringLiteral("Download file..."));
    } else if (verb == "QUIT") {
        emit noticeStateDisplay(QStringLiteral("Closeing connection..."));
    } else if (stage == Stage::MakingDir) {
        // Anything sent once the directory is made prepares the put (data connection, type).
        stage = Stage::Putting;
    }
}

qint8 GLFtpObject::errorCode() const
{
    if (fileNumber > 0)
        return PutError;
    switch (stage) {
    case Stage::Connecting:
        return ConnectError;
    case Stage::LoggingIn:
        return LoginError;
    case Stage::MakingDir:
        return MakeDirError;
    case Stage::Putting:
        break;
    }
    return PutError;
}

void GLFtpObject::putFinished(int curlCode, const QString &errorText)
{
    idleTicks = 0;
    if (uploadFile.isOpen())
        uploadFile.close();
    if (curlCode != CURLE_OK) {
        fail(errorCode(), errorText);
        return;
    }
    if (closing) {
        watchdog->stop();
        qCInfo(lcFeedback).noquote() << "upload finished into" << remoteDir;
        emit uploadFinished();
        return;
    }
    putNextAttachment();
}

void GLFtpObject::putNextAttachment()
{
    ++fileNumber;
    const QString path = uploadList.takeFirst();
    uploadFile.setFileName(path);
    if (!uploadFile.open(QIODevice::ReadOnly)) {
        fail(PutError, path + QLatin1String(": ") + uploadFile.errorString());
        return;
    }
    FtpConnection::Put attachment;
    attachment.remotePath = remoteDir + QLatin1Char('/') + remoteFileName(fileNumber, path);
    attachment.source = &uploadFile;
    attachment.closeAfter = closing = uploadList.isEmpty();
    FtpConnection *connection = ftp;
    QMetaObject::invokeMethod(connection,
                              [connection, attachment] { connection->put(attachment); });
}

void GLFtpObject::fail(qint8 code, const QString &errorText)
{
    const QString message = QLatin1String("error:") + errorText;
    qCWarning(lcFeedback).noquote() << "upload failed with code" << code << message;
    emit noticeStateDisplay(message);
    emit uploadError(code);
}

void GLFtpObject::timeoutControl()
{
    if (++idleTicks <= watchdogQuietTicks)
        return;
    watchdog->stop();
    qCWarning(lcFeedback) << "upload failed with code" << WatchdogError
                          << ": no sign of life from the server";
    emit uploadError(WatchdogError);
}
