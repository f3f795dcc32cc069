#include "portlock.h"

#include <QFile>
#include <QStandardPaths>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#endif

PortLock::Holder PortLock::holder(const QString &devicePath)
{
    Holder holder;
#ifdef Q_OS_UNIX
    // Named and looked for as QSerialPort does: the path below /dev with '/' as '_', in the
    // first of these folders that has it.
    QString name = devicePath;
    if (name.startsWith(QLatin1String("/dev/")))
        name.remove(0, 5);
    name = QLatin1String("/LCK..") + name.replace(QLatin1Char('/'), QLatin1Char('_'));
    const QStringList folders = {QStringLiteral("/var/lock"),
                                 QStringLiteral("/etc/locks"),
                                 QStringLiteral("/var/spool/locks"),
                                 QStringLiteral("/var/spool/uucp"),
                                 QStringLiteral("/tmp"),
                                 QStringLiteral("/var/tmp"),
                                 QStringLiteral("/var/lock/lockdev"),
                                 QStringLiteral("/run/lock"),
                                 QStandardPaths::writableLocation(QStandardPaths::TempLocation)};
    QFile lock;
    for (const QString &folder : folders) {
        lock.setFileName(folder + name);
        if (lock.open(QIODevice::ReadOnly))
            break;
    }
    if (!lock.isOpen())
        return holder;
    // A lock file is a few short lines; anything longer is not one.
    const QList<QByteArray> lines = lock.read(4096).split('\n');
    bool ok = false;
    const qint64 pid = lines.value(0).trimmed().toLongLong(&ok);
    if (!ok || pid <= 0 || (::kill(pid_t(pid), 0) != 0 && errno != EPERM))
        return holder;
    holder.pid = pid;
    holder.program = QString::fromUtf8(lines.value(1).trimmed());
#else
    Q_UNUSED(devicePath);
#endif
    return holder;
}
