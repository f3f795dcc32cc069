/*
 * Starts the FTP server script under the system Python as a child process, giving it the temporary
 * home, the account, the mode and an optional rate. It then reads the port the script prints as
 * its first line of output. url() builds on that port, and events() reads the lines that follow
 * it. The destructor kills the child and waits up to ten seconds for it to end.
 */
#include "ftptestserver.h"

#include <QDir>

const char FtpTestServer::userName[] = "qordwix482";
const char FtpTestServer::password[] = "lemo@7730915";

FtpTestServer::FtpTestServer(const QString &mode, const QString &accountPassword,
                             int bytesPerSecond, const QString &accountUser)
    : user(accountUser)
{
    // If the temporary folder or its Suggestor/Kavrel folders cannot be made, nothing is started
    // and port stays 0, so isRunning() is false.
    if (!root.isValid() || !QDir(root.path()).mkpath(QStringLiteral("Suggestor/Kavrel")))
        return;
    QStringList arguments{QStringLiteral(FTP_SERVER_SCRIPT),
                          QStringLiteral("--home"),
                          root.path(),
                          QStringLiteral("--user"),
                          accountUser,
                          QStringLiteral("--password"),
                          accountPassword,
                          QStringLiteral("--mode"),
                          mode};
    if (bytesPerSecond > 0)
        arguments << QStringLiteral("--rate") << QString::number(bytesPerSecond);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Debian installs the server library for the system interpreter only.
    process.start(QStringLiteral("/usr/bin/python3"), arguments);
    if (!process.waitForStarted(10000))
        return;
    // Waits up to 30 s for each chunk until a whole line has come. If output stops first, readLine
    // gives an empty line, toInt makes that 0, and the server counts as not running.
    while (!process.canReadLine() && process.waitForReadyRead(30000)) {
    }
    port = process.readLine().trimmed().toInt();
}

FtpTestServer::~FtpTestServer()
{
    process.kill();
    process.waitForFinished(10000);
}

QUrl FtpTestServer::url() const
{
    QUrl url;
    url.setScheme(QStringLiteral("ftp"));
    url.setHost(QStringLiteral("127.0.0.1"));
    url.setPort(port);
    url.setUserName(user);
    url.setPassword(QLatin1String(password));
    return url;
}

QStringList FtpTestServer::events()
{
    // Lines after the port line are events. They build up in seen, so each call returns every
    // event so far, not only the new ones.
    while (process.canReadLine())
        seen << QString::fromUtf8(process.readLine().trimmed());
    return seen;
}
