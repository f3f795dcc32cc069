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
    // The feedback client's built-in account, the server's account unless a test names another.
    static const char userName[];
    static const char password[];

    // mode: "normal", "taken", "drop", "slow" or "silent" (see ftpserver.py). Anonymous logins
    // are taken too.
    explicit FtpTestServer(const QString &mode = QStringLiteral("normal"),
                           const QString &accountPassword = QLatin1String(password),
                           int bytesPerSecond = 0,
                           const QString &accountUser = QLatin1String(userName));
    ~FtpTestServer();

    bool isRunning() const { return port > 0; }
    // The server with its account's user name and the built-in password: a wrong one when the
    // test gave the account another.
    QUrl url() const;
    // The server's view of its home: "/" is home().
    QString home() const { return root.path(); }
    QString messageRoot() const { return root.filePath(QStringLiteral("Suggestor/Kavrel")); }
    // What the server reported so far: "connect", "stored <path>", "disconnect", ...
    QStringList events();

private:
    QTemporaryDir root;
    QProcess process;
    QString user;
    int port = 0;
    QStringList seen;
};

#endif
