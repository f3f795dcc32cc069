#ifndef FTPTESTSERVER_H
#define FTPTESTSERVER_H

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

// A real FTP server on 127.0.0.1 for the upload tests, serving a temporary home that already
// holds the folders Suggestor/Kavrel. It runs as a child process and ends with this object.
class FtpTestServer
{
public:
    // The account the feedback client logs in with.
    static const char userName[];
    static const char password[];

    // mode: "normal", "taken", "drop", "slow" or "silent" (see ftpserver.py).
    explicit FtpTestServer(const QString &mode = QStringLiteral("normal"),
                           const QString &accountPassword = QLatin1String(password),
                           int bytesPerSecond = 0);
    ~FtpTestServer();

    bool isRunning() const { return port > 0; }
    QUrl url() const;
    // The server's view of its home: "/" is home().
    QString home() const { return root.path(); }
    QString messageRoot() const { return root.filePath(QStringLiteral("Suggestor/Kavrel")); }
    // What the server reported so far: "connect", "stored <path>", "disconnect", ...
    QStringList events();

private:
    QTemporaryDir root;
    QProcess process;
    int port = 0;
    QStringList seen;
};

#endif
