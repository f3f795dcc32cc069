/*
 * Mounts a tmpfs of the given size over a temporary folder using the mount command, and unmounts
 * it in the destructor. fill() writes zero pages until the disk refuses, then shrinks its filler
 * file to hand back the requested room.
 */
#include "smalldisk.h"

#include <QFile>
#include <QProcess>

namespace {
bool run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Success needs a finish within the default wait of waitForFinished, a normal exit and exit
    // code 0.
    return process.waitForFinished() && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}
} // namespace

SmallDisk::SmallDisk(int kilobytes)
{
    m_mounted =
        m_dir.isValid() &&
        run(QStringLiteral("mount"),
            {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
             QStringLiteral("size=%1k").arg(kilobytes), QStringLiteral("tmpfs"), m_dir.path()});
}

SmallDisk::~SmallDisk()
{
    if (m_mounted && !run(QStringLiteral("umount"), {m_dir.path()}))
        qWarning("tmpfs on %s not unmounted", qPrintable(m_dir.path()));
}

bool SmallDisk::fill(qint64 freeBytes)
{
    QFile filler(filePath(QStringLiteral(".filler")));
    if (!m_mounted || !filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray page(4096, '\0');
    while (filler.write(page) == page.size()) {
    }
    // Giving back freeBytes from the filler's full size leaves that much room. For example, 4096
    // returns one page; qMax keeps the size from going below 0.
    return filler.resize(qMax<qint64>(0, filler.size() - freeBytes));
}
