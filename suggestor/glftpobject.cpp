#include "glftpobject.h"

#include "ftpconnection.h"
#include "logcategories.h"
#include "privatetext.h"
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

// A closing window waits this long for the connection to give up (it does within about a
// second); a libcurl call still busy after that ends on its own thread.
const int closeLimitMs = 1500;

// The scheme, host, port, user name and password of url; an empty URL when it names no FTP
// server.
QUrl ftpServer(const QUrl &url)
{
    if (url.scheme() != QLatin1String("ftp") || url.host().isEmpty())
        return {};
    QUrl server;
    server.setScheme(url.scheme());
    server.setHost(url.host());
    server.setPort(url.port());
    server.setUserName(url.userName());
    server.setPassword(url.password());
    return server;
}
} // namespace

GLFtpObject::GLFtpObject(QObject *parent)
    : QObject(parent), m_server(serverFromSettings(SettingsFile::path())),
      m_watchdog(new QTimer(this))
{
    m_watchdog->setInterval(watchdogIntervalMs);
    connect(m_watchdog, &QTimer::timeout, this, &GLFtpObject::timeoutControl);
}

GLFtpObject::~GLFtpObject()
{
    // The connection may be waiting inside libcurl for a reply; it gives up within a second.
    if (m_ftp)
        m_ftp->abort();
    if (!m_ftpThread)
        return;
    m_ftpThread->quit();
    if (!m_ftpThread->wait(QDeadlineTimer(closeLimitMs))) {
        // The put reads only what the connection owns, so it may outlive this object.
        m_ftpThread->setParent(nullptr);
        connect(m_ftpThread, &QThread::finished, m_ftpThread, &QObject::deleteLater);
    }
}

void GLFtpObject::setServerUrl(const QUrl &url)
{
    const QUrl usable = ftpServer(url);
    if (usable.isEmpty())
        qCWarning(lcFeedback) << "not an FTP server, keeping" << m_server << ":" << url;
    else
        m_server = usable;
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
    builtIn.setUserName(QLatin1String(userName));
    builtIn.setPassword(QLatin1String(password));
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
    m_fileNumber = 0;
    m_watchdog->start();

    const QString stamp = QDateTime::currentDateTime().toString(tr("yyyyMMddhhmmss"));
    // Seeded per run, so two machines that upload in the same second do not pick the same
    // directory (the later one would fail on making it).
    const int rnd = int(QRandomGenerator::global()->bounded(1000, 2000));
    m_remoteDir = directoryPrefix + stamp + QLatin1Char('_') + QString::number(rnd);

    abandonConnection();
    if (!m_ftpThread) {
        m_ftpThread = new QThread(this);
        m_ftpThread->setObjectName(QStringLiteral("ftp"));
        m_ftpThread->start();
    }
    m_ftp = new FtpConnection(m_server);
    m_ftp->moveToThread(m_ftpThread);
    connect(m_ftpThread, &QThread::finished, m_ftp, &QObject::deleteLater);

    // Reports of an abandoned connection may still be queued; the session number drops them.
    const quint32 id = ++m_session;
    connect(m_ftp, &FtpConnection::commandSent, this, [this, id](const QByteArray &verb) {
        if (id == m_session)
            commandSent(verb);
    });
    connect(m_ftp, &FtpConnection::replyReceived, this, [this, id] {
        if (id == m_session)
            m_idleTicks = 0;
    });
    connect(m_ftp, &FtpConnection::progress, this, [this, id](qint64 done, qint64 total) {
        if (id != m_session)
            return;
        // Data still flowing is a sign of life, however long a single file takes.
        m_idleTicks = 0;
        emit dataTransferProgress(done, total);
    });
    connect(m_ftp, &FtpConnection::finished, this, [this, id](int curlCode, const QString &text) {
        if (id == m_session)
            putFinished(curlCode, text);
    });

    m_stage = Stage::Connecting;
    m_idleTicks = 0;
    qCInfo(lcFeedback).noquote() << "upload to" << m_server.toString() << "with"
                                 << m_uploadList.size() << "attachments";
    emit noticeStateDisplay(QStringLiteral("Connecting server..."));

    FtpConnection::Put text;
    text.remotePath = m_remoteDir + QLatin1String("/user_advice.txt");
    text.data = m_adviceText.toUtf8();
    text.ascii = true;
    text.commandsBefore = QStringList{QLatin1String("MKD ") + m_remoteDir};
    text.closeAfter = m_closing = m_uploadList.isEmpty();
    FtpConnection *connection = m_ftp;
    QMetaObject::invokeMethod(connection, [connection, text] { connection->put(text); });
}

void GLFtpObject::abandonConnection()
{
    if (!m_ftp)
        return;
    m_ftp->abort();
    m_ftp->deleteLater();
    m_ftp = nullptr;
}

void GLFtpObject::commandSent(const QByteArray &verb)
{
    m_idleTicks = 0;
    qCDebug(lcFeedback) << "sent" << verb;
    if (verb == "USER") {
        m_stage = Stage::LoggingIn;
        emit noticeStateDisplay(QStringLiteral("Logining..."));
    } else if (verb == "MKD") {
        m_stage = Stage::MakingDir;
        emit noticeStateDisplay(QStringLiteral("Make dir..."));
    } else if (verb == "STOR") {
        m_stage = Stage::Putting;
        emit noticeStateDisplay(QStringLiteral("Upload file..."));
    } else if (verb == "RETR") {
        emit noticeStateDisplay(QStringLiteral("Download file..."));
    } else if (verb == "QUIT") {
        emit noticeStateDisplay(QStringLiteral("Closeing connection..."));
    } else if (m_stage == Stage::MakingDir) {
        // Anything sent once the directory is made prepares the put (data connection, type).
        m_stage = Stage::Putting;
    }
}

qint8 GLFtpObject::errorCode() const
{
    if (m_fileNumber > 0)
        return PutError;
    switch (m_stage) {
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
    m_idleTicks = 0;
    if (curlCode != CURLE_OK) {
        fail(errorCode(), errorText);
        return;
    }
    if (m_closing) {
        m_watchdog->stop();
        qCInfo(lcFeedback).noquote() << "upload finished into" << m_remoteDir;
        emit uploadFinished();
        return;
    }
    putNextAttachment();
}

void GLFtpObject::putNextAttachment()
{
    ++m_fileNumber;
    const QString path = m_uploadList.takeFirst();
    FtpConnection::Put attachment;
    attachment.remotePath = m_remoteDir + QLatin1Char('/') + remoteFileName(m_fileNumber, path);
    attachment.sourceFile = path;
    attachment.closeAfter = m_closing = m_uploadList.isEmpty();
    FtpConnection *connection = m_ftp;
    QMetaObject::invokeMethod(connection,
                              [connection, attachment] { connection->put(attachment); });
}

void GLFtpObject::fail(qint8 code, const QString &errorText)
{
    const QString message = QLatin1String("error:") + PrivateText::withoutUserInfo(errorText);
    qCWarning(lcFeedback).noquote() << "upload failed with code" << code << message;
    emit noticeStateDisplay(message);
    emit uploadError(code);
}

void GLFtpObject::timeoutControl()
{
    if (++m_idleTicks <= watchdogQuietTicks)
        return;
    m_watchdog->stop();
    qCWarning(lcFeedback) << "upload failed with code" << WatchdogError
                          << ": no sign of life from the server";
    emit uploadError(WatchdogError);
}
