#ifndef FTPCONNECTION_H
#define FTPCONNECTION_H

#include <QAtomicInteger>
#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <curl/curl.h>

class QIODevice;

// One control connection to an FTP server, driven by libcurl on a worker thread. Parts of
// libcurl's FTP code wait for replies in blocking calls, so the connection lives in a thread of
// its own and reports only through signals; the owner receives them queued on its thread.
//
// Each put() stores one file over the same control connection: the first one connects and logs
// in. Commands are reported as they are sent (by their verb, for example "USER", "MKD", "STOR",
// "QUIT"), replies and data transfer progress as they come, and every put ends in finished().
class FtpConnection : public QObject
{
    Q_OBJECT
public:
    struct Put
    {
        QString remotePath;         // relative to the folder the login lands in
        QByteArray data;            // sent when sourceFile is empty
        QString sourceFile;         // a local file, opened by the connection itself
        bool ascii = false;         // TYPE A instead of TYPE I
        QStringList commandsBefore; // raw commands sent first, each must succeed
        bool closeAfter = false;    // quit the connection once the file is stored
    };

    // server carries host, port, and the user name and password; without a user name the
    // login is anonymous.
    explicit FtpConnection(const QUrl &server);
    ~FtpConnection() override;

    // Runs on the connection's thread and blocks it until the put has ended.
    void put(const Put &request);
    // Thread-safe: makes the running or next put give up within about a second, finishing with
    // CURLE_ABORTED_BY_CALLBACK.
    void abort();

signals:
    void commandSent(const QByteArray &verb);
    void replyReceived();
    void progress(qint64 done, qint64 total);
    // curlCode is CURLE_OK on success; errorText describes a failure.
    void finished(int curlCode, const QString &errorText);

private:
    static int debugCallback(CURL *, curl_infotype type, char *data, size_t size, void *self);
    static size_t readCallback(char *buffer, size_t size, size_t count, void *self);
    static int progressCallback(void *self, curl_off_t, curl_off_t, curl_off_t ulTotal,
                                curl_off_t ulNow);

    const QUrl m_server;
    CURL *m_curl = nullptr;
    QIODevice *m_source = nullptr;
    qint64 m_lastReported = -1;
    QElapsedTimer m_sinceReport;
    QAtomicInteger<int> m_aborted = 0;
};

#endif
