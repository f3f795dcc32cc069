#include "ftpconnection.h"

#include <QBuffer>
#include <QFile>

namespace {
// Progress reports are thinned out: libcurl calls back for every buffer it sends.
const qint64 progressIntervalMs = 100;
// The uploader's own watchdog reports a server that stays quiet (after 20.5 s); these limits
// end the libcurl call behind it: a server that has not taken the connection and greeted in
// this time, or a transfer slower than this many bytes a second for this many seconds.
const long connectTimeoutMs = 30000;
const long lowSpeedBytes = 1;
const long lowSpeedSeconds = 30;

bool initCurl()
{
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}
} // namespace

FtpConnection::FtpConnection(const QUrl &server) : m_server(server)
{
    if (initCurl())
        m_curl = curl_easy_init();
}

FtpConnection::~FtpConnection()
{
    if (m_curl)
        curl_easy_cleanup(m_curl);
}

void FtpConnection::abort()
{
    m_aborted.storeRelaxed(1);
}

void FtpConnection::put(const Put &request)
{
    if (!m_curl) {
        emit finished(CURLE_FAILED_INIT, QStringLiteral("the FTP library could not start"));
        return;
    }
    if (m_aborted.loadRelaxed()) {
        emit finished(CURLE_ABORTED_BY_CALLBACK, QStringLiteral("aborted"));
        return;
    }

    QBuffer buffer;
    QFile file;
    if (request.sourceFile.isEmpty()) {
        buffer.setData(request.data);
        buffer.open(QIODevice::ReadOnly);
        m_source = &buffer;
    } else {
        file.setFileName(request.sourceFile);
        if (!file.open(QIODevice::ReadOnly)) {
            emit finished(CURLE_READ_ERROR,
                          request.sourceFile + QLatin1String(": ") + file.errorString());
            return;
        }
        m_source = &file;
    }
    m_lastReported = -1;
    m_sinceReport.start();

    QUrl url = m_server;
    url.setUserInfo(QString());
    // Names are taken as they are: a '%' in a file name is no escape.
    url.setPath(QLatin1Char('/') + request.remotePath, QUrl::DecodedMode);
    const QByteArray urlText = url.toEncoded();
    const QByteArray user = m_server.userName().toUtf8();
    const QByteArray password = m_server.password().toUtf8();

    curl_slist *commands = nullptr;
    for (const QString &command : request.commandsBefore)
        commands = curl_slist_append(commands, command.toUtf8().constData());

    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(m_curl, CURLOPT_URL, urlText.constData());
    curl_easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, "ftp");
    // Without a user name libcurl logs in anonymously.
    curl_easy_setopt(m_curl, CURLOPT_USERNAME, user.isEmpty() ? nullptr : user.constData());
    curl_easy_setopt(m_curl, CURLOPT_PASSWORD, user.isEmpty() ? nullptr : password.constData());
    curl_easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_LIMIT, lowSpeedBytes);
    curl_easy_setopt(m_curl, CURLOPT_LOW_SPEED_TIME, lowSpeedSeconds);
    // Paths go whole into STOR: no CWD back and forth on a reused connection.
    curl_easy_setopt(m_curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(m_curl, CURLOPT_QUOTE, commands);
    curl_easy_setopt(m_curl, CURLOPT_TRANSFERTEXT, long(request.ascii));
    curl_easy_setopt(m_curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(m_curl, CURLOPT_INFILESIZE_LARGE,
                     curl_off_t(m_source->size() - m_source->pos()));
    curl_easy_setopt(m_curl, CURLOPT_READFUNCTION, readCallback);
    curl_easy_setopt(m_curl, CURLOPT_READDATA, this);
    // The progress callback is also how abort() reaches a call that waits: libcurl calls it
    // about once a second while nothing moves.
    curl_easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, progressCallback);
    curl_easy_setopt(m_curl, CURLOPT_XFERINFODATA, this);
    // The debug stream is how the commands and replies become visible.
    curl_easy_setopt(m_curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(m_curl, CURLOPT_DEBUGFUNCTION, debugCallback);
    curl_easy_setopt(m_curl, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, errorText);
    // Closing inside the transfer sends QUIT and waits for its reply before finished().
    curl_easy_setopt(m_curl, CURLOPT_FORBID_REUSE, long(request.closeAfter));

    const CURLcode code = curl_easy_perform(m_curl);

    curl_easy_setopt(m_curl, CURLOPT_QUOTE, nullptr);
    curl_easy_setopt(m_curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_slist_free_all(commands);
    m_source = nullptr;

    QString message;
    if (code != CURLE_OK)
        message = QString::fromUtf8(errorText[0] ? errorText : curl_easy_strerror(code));
    emit finished(code, message);
}

int FtpConnection::debugCallback(CURL *, curl_infotype type, char *data, size_t size, void *self)
{
    auto *connection = static_cast<FtpConnection *>(self);
    if (type == CURLINFO_HEADER_OUT) {
        QByteArray line(data, qsizetype(size));
        const qsizetype end = line.indexOf(' ');
        emit connection->commandSent(line.left(end < 0 ? line.size() : end).trimmed().toUpper());
    } else if (type == CURLINFO_HEADER_IN) {
        emit connection->replyReceived();
    }
    return 0;
}

size_t FtpConnection::readCallback(char *buffer, size_t size, size_t count, void *self)
{
    auto *connection = static_cast<FtpConnection *>(self);
    if (connection->m_aborted.loadRelaxed())
        return CURL_READFUNC_ABORT;
    const qint64 read = connection->m_source->read(buffer, qint64(size * count));
    return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
}

int FtpConnection::progressCallback(void *self, curl_off_t, curl_off_t, curl_off_t ulTotal,
                                    curl_off_t ulNow)
{
    auto *connection = static_cast<FtpConnection *>(self);
    if (connection->m_aborted.loadRelaxed())
        return 1;
    if (ulNow != connection->m_lastReported &&
        (ulNow == ulTotal || connection->m_sinceReport.hasExpired(progressIntervalMs))) {
        connection->m_lastReported = ulNow;
        connection->m_sinceReport.start();
        emit connection->progress(ulNow, ulTotal);
    }
    return 0;
}
