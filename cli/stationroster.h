#ifndef STATIONROSTER_H
#define STATIONROSTER_H

#include "portlist.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// Which boards the station takes on, from the port lists it is given. A board is known by its
// USB serial number where it has one (shared by no other port in the list: the ports of one
// multi-port adapter share theirs), else by its port's name; it is taken on when it arrives (in
// the first list, as a new port or as a port coming back) and not again while it stays. A board
// whose turn is still going is never taken on twice: one that restarts into its new firmware,
// and so leaves and comes back, is the same board.
class StationRoster
{
public:
    // Only these port names; all ports when empty.
    explicit StationRoster(const QStringList &portNames = {});

    // The boards to take on now, given every port there is; the others are left alone. Each
    // returned board's turn counts as going until finished() is called with its entry.
    QList<PortEntry> arrivals(const QList<PortEntry> &ports);
    // The ports that were in the last list and are not in `ports`; call before arrivals().
    QStringList departures(const QList<PortEntry> &ports) const;
    void finished(const PortEntry &port);

private:
    QStringList m_names;
    QSet<QString> m_present;         // identities in the last list
    QHash<QString, QString> m_turns; // identity of each board whose turn goes, by its port
    QList<PortEntry> m_last;
};

#endif
