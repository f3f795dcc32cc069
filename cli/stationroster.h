#ifndef STATIONROSTER_H
#define STATIONROSTER_H

#include "portlist.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// Which boards the station takes on, from the port lists it is given. A board is known by its
// USB serial number where it has one, else by its port's name; it is taken on when it arrives
// (in the first list, as a new port or as a port coming back) and not again while it stays.
// A board whose run is still going is never taken on twice: one that restarts into its new
// firmware, and so leaves and comes back, is the same board.
class StationRoster
{
public:
    // Only these port names; all ports when empty.
    explicit StationRoster(const QStringList &portNames = {});

    static QString identity(const PortEntry &port);

    // The boards to take on now, given every port there is; the others are left alone. Each
    // returned board counts as running until finished().
    QList<PortEntry> arrivals(const QList<PortEntry> &ports);
    // The ports that were in the last list and are not in `ports`; call before arrivals().
    QStringList departures(const QList<PortEntry> &ports) const;
    void finished(const PortEntry &port);
    bool isRunning(const PortEntry &port) const;
    int running() const { return int(m_running.size()); }

private:
    QStringList m_names;
    QSet<QString> m_present; // identities in the last list
    QSet<QString> m_running; // identities whose run has not finished
    QList<PortEntry> m_last;
};

#endif
