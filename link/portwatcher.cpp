#include "portwatcher.h"

#include "portnaming.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#include <unistd.h>
#endif

namespace {
// Without news from the system the list is still read this often, in case a change went unseen.
constexpr int watchedPollMs = 10000;
constexpr int settleMs = 100;
} // namespace

PortWatcher::PortWatcher(int pollMs) : m_pollMs(pollMs)
{
    qRegisterMetaType<QList<PortEntry>>();
}

PortWatcher::~PortWatcher()
{
#ifdef Q_OS_LINUX
    if (m_removals >= 0)
        ::close(m_removals);
#endif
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
        folders << QStringLiteral("/dev");
        watchTerminalRemovals();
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

#ifdef Q_OS_LINUX
void PortWatcher::watchTerminalRemovals()
{
    // A pseudo-terminal leaves /dev/pts as soon as its other side closes: a simulator that ends
    // or is killed without withdrawing its announcement. Only removals are watched, so that the
    // terminals opened all the time cost nothing.
    m_removals = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_removals < 0)
        return;
    if (::inotify_add_watch(m_removals, "/dev/pts", IN_DELETE) < 0) {
        ::close(m_removals);
        m_removals = -1;
        return;
    }
    auto *notifier = new QSocketNotifier(m_removals, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char events[4096];
        while (::read(m_removals, events, sizeof events) > 0) {
        }
        // Most terminals that close are none of the listed ports: only a virtual port of the
        // list that has gone makes it worth reading the list again.
        const bool gone = std::any_of(m_last.cbegin(), m_last.cend(), [](const PortEntry &port) {
            return QFileInfo(port.name).isAbsolute() && !QFileInfo::exists(port.name);
        });
        if (gone)
            m_settle->start();
    });
}
#endif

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
