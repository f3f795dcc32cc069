#include "stationroster.h"

StationRoster::StationRoster(const QStringList &portNames) : m_names(portNames) {}

QString StationRoster::identity(const PortEntry &port)
{
    return port.serialNumber.isEmpty() ? QStringLiteral("port:") + port.name
                                       : QStringLiteral("serial:") + port.serialNumber;
}

QList<PortEntry> StationRoster::arrivals(const QList<PortEntry> &ports)
{
    QList<PortEntry> arrived;
    QSet<QString> present;
    for (const PortEntry &port : ports) {
        if (!m_names.isEmpty() && !m_names.contains(port.name))
            continue;
        const QString id = identity(port);
        if (present.contains(id))
            continue;
        present.insert(id);
        if (!m_present.contains(id) && !m_running.contains(id)) {
            m_running.insert(id);
            arrived << port;
        }
    }
    m_present = present;
    m_last = ports;
    return arrived;
}

QStringList StationRoster::departures(const QList<PortEntry> &ports) const
{
    QStringList gone;
    for (const PortEntry &old : m_last) {
        if (!m_names.isEmpty() && !m_names.contains(old.name))
            continue;
        const bool stays = std::any_of(ports.begin(), ports.end(), [&](const PortEntry &port) {
            return port.name == old.name;
        });
        if (!stays)
            gone << old.name;
    }
    return gone;
}

void StationRoster::finished(const PortEntry &port)
{
    m_running.remove(identity(port));
}

bool StationRoster::isRunning(const PortEntry &port) const
{
    return m_running.contains(identity(port));
}
