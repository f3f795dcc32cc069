#include "ftpconnection.h"

#include <QBuffer>

namespace {
// Progress reports are thinned out: libcurl calls back for every buffer it sends.
const qint64 progressIntervalMs = 100;

bool initCurl()
{
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}
} // namespace

FtpConnection::FtpConnection(const QUrl &server) : server(server)
{
    if (initCurl())
        curl = curl_easy_init();
}

FtpConnection::~FtpConnection()
{
    if (curl)
        curl_easy_cleanup(curl);
}

void FtpConnection::abort()
{
    aborted.storeRelaxed(1);
}

void FtpConnection::put(const Put &request)
{
    if (!curl) {
        emit finished(CURLE_FAILED_INIT, QStringLiteral("the FTP library could not start"));
        return;
    }
    if (aborted.loadRelaxed()) {
        emit finished(CURLE_ABORTED_BY_CALLBACK, QStringLiteral("aborted"));
        return;
    }

    QBuffer buffer;
    buffer.setData(request.data);
    buffer.open(QIODevice::ReadOnly);
    source = request.source ? request.source : &buffer;
    lastReported = -1;
    sinceReport.start();

    QUrl url = server;
    url.setUserInfo(QString());
    // Names are taken as they are: a '%' in a file name is no escape.
    url.setPath(QLatin1Char('/') + request.remotePath, QUrl::DecodedMode);
    const QByteArray urlText = url.toEncoded();
    const QByteArray user = server.userName().toUtf8();
    const QByteArray password = server.password().toUtf8();

    curl_slist *commands = nullptr;
    for (const QString &command : request.commandsBefore)
        commands = curl_slist_append(commands, command.toUtf8().constData());

    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, urlText.constData());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Paths go whole into STOR: no CWD back and forth on a reused connection.
    curl_easy_setopt(curl, CURLOPT_FTP_FILEMETHOD, long(CURLFTPMETHOD_NOCWD));
    curl_easy_setopt(curl, CURLOPT_QUOTE, commands);
    curl_easy_setopt(curl, CURLOPT_TRANSFERTEXT, long(request.ascii));
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(source->size() - source->pos()));
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, readCallback);
    curl_easy_setopt(curl, CURLOPT_READDATA, this);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progressCallback);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, this);
    // The debug stream is how the commands and replies become visible.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, debugCallback);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, this);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    // Closing inside the transfer sends QUIT and waits for its reply before finished().
    curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, long(request.closeAfter));

    const CURLcode code = curl_easy_perform(curl);

    curl_easy_setopt(curl, CURLOPT_QUOTE, nullptr);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, nullptr);
    curl_slist_free_all(commands);
    source = nullptr;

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
    const qint64 read = connection->source->read(buffer, qint64(size * count));
    return read < 0 ? CURL_READFUNC_ABORT : size_t(read);
}

int FtpConnection::progressCallback(void *self, curl_off_t, curl_off_t, curl_off_t ulTotal,
                                    curl_off_t ulNow)
{
    auto *connection = static_cast<FtpConnection *>(self);
    if (connection->aborted.loadRelaxed())
        return 1;
    if (ulNow != connection->lastReported &&
        (ulNow == ulTotal || connection->sinceReport.hasExpired(progressIntervalMs))) {
        connection->lastReported = ulNow;
        connection->sinceReport.start();
        emit connection->progress(ulNow, ulTotal);
    }
    return 0;
}
