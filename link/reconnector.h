#ifndef RECONNECTOR_H
#define RECONNECTOR_H

#include "portlist.h"

#include <QObject>
#include <QTimer>

class Commrt;

// Connects the link again when the device the user connected to comes back after it went away
// (unplugged, a cable glitch): under the same port name, or as the same USB device under another
// name. The user's Disconnect ends it. The link reads the parameters afresh before anything can
// be written, as on every connection.
class Reconnector : public QObject
{
    Q_OBJECT
public:
    explicit Reconnector(Commrt *link, QObject *parent = nullptr);

    bool isWaiting() const { return m_waiting; }

public slots:
    // The user connected to the link's port, or disconnected.
    void userConnected();
    void userDisconnected();
    void portsChanged(const QList<PortEntry> &ports);
    // Connects the link to its port again now, as the user's Connect does (after a firmware
    // upgrade, when the controller returns to its application).
    void reconnectNow();

signals:
    // The device is gone; waiting for it to come back.
    void reconnecting(const QString &portName);
    // The link opens the device again, under this name.
    void reconnected(const QString &portName);

private:
    void portLost(const QString &portName);
    void openFailed();
    void tryReconnect();
    const PortEntry *find() const;

    Commrt *m_link;
    QList<PortEntry> m_ports;
    PortEntry m_device;
    bool m_wanted = false;
    bool m_waiting = false;
    bool m_sawItGone = false;
    // A device back before the list showed it gone is taken after this long.
    QTimer m_patience;
};

#endif
