/*
 * Picks the ports that start a turn, keyed by identity: a USB serial number no other port shares,
 * else the port name. arrivals() overwrites m_last, so departures() must run first to compare
 * against the previous list; finished() ends a turn by port name.
 */
#include "stationroster.h"

#include <algorithm>

StationRoster::StationRoster(const QStringList &portNames) : m_names(portNames) {}

QList<PortEntry> StationRoster::arrivals(const QList<PortEntry> &ports)
{
    QList<PortEntry> considered;
    QHash<QString, int> serialCount;
    for (const PortEntry &port : ports) {
        if (!m_names.isEmpty() && !m_names.contains(port.name))
            continue;
        considered << port;
        if (!port.serialNumber.isEmpty())
            ++serialCount[port.serialNumber];
    }
    QList<PortEntry> arrived;
    QSet<QString> present;
    const QList<QString> going = m_turns.values();
    for (const PortEntry &port : std::as_const(considered)) {
        // A serial shared by two ports, say of one adapter, counts 2, so each port falls back to
        // "port:" and its name; an empty serial is never counted and gives "port:" too.
        const QString id = serialCount.value(port.serialNumber) == 1
                               ? QStringLiteral("serial:") + port.serialNumber
                               : QStringLiteral("port:") + port.name;
        present.insert(id);
        // Not taken when it was in the last list, when its identity still has a turn (a board back
        // on another port), or when its port already has one.
        if (!m_present.contains(id) && !going.contains(id) && !m_turns.contains(port.name)) {
            m_turns.insert(port.name, id);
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
    m_turns.remove(port.name);
}
