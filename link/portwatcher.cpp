#include "portwatcher.h"

#include <QTimer>

PortWatcher::PortWatcher(int intervalMs) : m_intervalMs(intervalMs)
{
    qRegisterMetaType<QList<PortEntry>>();
}

void PortWatcher::start()
{
    if (!m_timer) {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, [this] { scan(false); });
    }
    m_timer->start(m_intervalMs);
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
