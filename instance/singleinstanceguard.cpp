#include "singleinstanceguard.h"

#include "logcategories.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QThread>
#include <QWidget>

namespace {

// The holder takes the lock first and listens right after; a start that falls between the two
// steps must not take the holder for dead.
constexpr int answerAttempts = 15;
constexpr int answerWaitMs = 100;

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString &key, QObject *parent)
    : QObject(parent), key(key), lock(lockFilePath(key))
{
    lock.setStaleLockTime(0);
    // Later starts only knock; closing their connections keeps the backlog from filling up.
    connect(&server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = server.nextPendingConnection()) {
            delete socket;
            emit anotherStart();
        }
    });
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    server.close();
}

bool SingleInstanceGuard::claim()
{
    if (!lock.tryLock()) {
        if (holderAnswers())
            return false;
        // A lock whose holder cannot be checked (written on another host, say) and that nobody
        // answers for is left over from a run that is gone.
        qCWarning(lcApp) << "Taking over an abandoned instance lock" << lockFilePath(key);
        QFile::remove(lockFilePath(key));
        if (!lock.tryLock())
            return false;
    }
    QLocalServer::removeServer(key);
    if (!server.listen(key))
        qCWarning(lcApp) << "Instance socket not available:" << server.errorString();
    return true;
}

bool SingleInstanceGuard::holderAnswers() const
{
    for (int attempt = 0; attempt < answerAttempts; ++attempt) {
        QLocalSocket socket;
        socket.connectToServer(key);
        if (socket.waitForConnected(answerWaitMs))
            return true;
        QThread::msleep(answerWaitMs);
    }
    return false;
}

QString SingleInstanceGuard::lockFilePath(const QString &key)
{
    return QDir::tempPath() + QLatin1Char('/') + key + QStringLiteral(".lock");
}

QString SingleInstanceGuard::defaultKey(const QString &program)
{
    return keyFor(program, QCoreApplication::applicationFilePath());
}

QString SingleInstanceGuard::keyFor(const QString &program, const QString &programFile)
{
    const QByteArray place = (programFile + QLatin1Char('|') + QDir::homePath()).toUtf8();
    return program + QLatin1Char('-') +
           QString::fromLatin1(
               QCryptographicHash::hash(place, QCryptographicHash::Sha1).toHex().left(16));
}

void SingleInstanceGuard::bringToFront(QWidget *window)
{
    if (window->isMinimized())
        window->showNormal();
    window->show();
    window->raise();
    window->activateWindow();
}
