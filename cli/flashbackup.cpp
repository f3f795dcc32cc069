#include "flashbackup.h"

#include "parameterfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// Far more boards than a line flashes at once within one second.
constexpr int maxCounter = 1000;

QString safeInFileName(QString text)
{
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9_.-]"));
    return text.replace(unsafe, QStringLiteral("-"));
}

} // namespace

QString FlashBackup::boardTag(const QString &portName, const QList<PortEntry> &ports)
{
    for (const PortEntry &entry : ports) {
        if (entry.name == portName && !entry.serialNumber.isEmpty())
            return QStringLiteral("SN") + safeInFileName(entry.serialNumber);
    }
    // ttyUSB0 and /dev/ttyUSB0 alike give ttyUSB0, /dev/pts/3 gives pts-3, a simulator's link
    // elsewhere its own name.
    QString name = portName;
    if (name.startsWith(QLatin1String("/dev/")))
        name = name.mid(5);
    else if (QDir::isAbsolutePath(name))
        name = QFileInfo(name).fileName();
    name = safeInFileName(name);
    return name.isEmpty() ? QStringLiteral("port") : name;
}

FlashBackup::Result FlashBackup::write(const QString &firmwarePath, const QString &portName,
                                       const GimbalParam &params)
{
    return writeTagged(firmwarePath, boardTag(portName, PortList::available()), params);
}

FlashBackup::Result FlashBackup::write(const QString &firmwarePath, const PortEntry &port,
                                       const GimbalParam &params)
{
    return writeTagged(firmwarePath, boardTag(port.name, {port}), params);
}

FlashBackup::Result FlashBackup::writeTagged(const QString &firmwarePath, const QString &tag,
                                             const GimbalParam &params)
{
    const QFileInfo firmware(firmwarePath);
    const QString stem = firmware.absoluteDir().filePath(
        QStringLiteral("%1-parameters-%2-%3")
            .arg(firmware.completeBaseName(), tag,
                 QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"))));
    Result result;
    // The name is claimed with an exclusive create (O_EXCL): of several processes that reach the
    // same name, one gets it and the others go on counting. The contents then replace the empty
    // file in one step.
    for (int counter = 1; counter <= maxCounter; ++counter) {
        result.path = counter == 1 ? stem + QStringLiteral(".conf")
                                   : QStringLiteral("%1-%2.conf").arg(stem).arg(counter);
        QFile claim(result.path);
        if (claim.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            claim.close();
            const ParameterFile::Result written = ParameterFile::write(result.path, params);
            if (written.status != ParameterFile::Ok) {
                QFile::remove(result.path);
                result.error = written.reason;
            }
            return result;
        }
        if (claim.exists())
            continue;
        result.error = claim.errorString();
        return result;
    }
    result.error = tr("every name up to %1 is taken").arg(QDir::toNativeSeparators(result.path));
    return result;
}
