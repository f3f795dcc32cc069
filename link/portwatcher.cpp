#include "portwatcher.h"

#include "portnaming.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace {
// Without news from the system the list is still read this often, in case a change went unseen.
constexpr int watchedPollMs = 10000;
constexpr int settleMs = 100;
} // namespace

PortWatcher::PortWatcher(int pollMs) : m_pollMs(pollMs)
{
    qRegisterMetaType<QList<PortEntry>>();
}

void PortWatcher::start()
{
    if (!m_timer) {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, [this] { scan(false); });
        m_settle = new QTimer(this);
        m_settle->setSingleShot(true);
        m_settle->setInterval(settleMs);
        connect(m_settle, &QTimer::timeout, this, [this] { scan(false); });

        QStringList folders;
#ifdef Q_OS_LINUX
        // Not /dev/pts: every terminal opened would read the list again. A simulator that dies
        // without withdrawing its port is noticed at the next regular look.
        folders << QStringLiteral("/dev");
#endif
        folders << PortNaming::announcementFolder();
        auto *files = new QFileSystemWatcher(this);
        for (const QString &folder : std::as_const(folders)) {
            if (!folder.isEmpty() && QFileInfo(folder).isDir())
                files->addPath(folder);
        }
        connect(files, &QFileSystemWatcher::directoryChanged, m_settle,
                qOverload<>(&QTimer::start));
        // Told of changes, the list is read on news; otherwise it is looked at regularly.
        const bool told = !files->directories().isEmpty();
        m_timer->setInterval(told ? qMax(m_pollMs, watchedPollMs) : m_pollMs);
    }
    m_timer->start();
    scan(true);
}

void PortWatcher::refresh()
{
    scan(true);
}

void PortWatcher::scan(bool always)
{
    const QList<PortEntry> ports = PortList::available();
    if (!always && m_reported && ports == m_last)
        return;
    m_last = ports;
    m_reported = true;
    emit portsChanged(ports);
}
