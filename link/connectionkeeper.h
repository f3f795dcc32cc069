#ifndef CONNECTIONKEEPER_H
#define CONNECTIONKEEPER_H

#include "portlist.h"

#include <QObject>
#include <QThread>
#include <QTimer>

class Commrt;
class PortWatcher;

// Owns the wish to be connected to the controller and makes every decision about the link's
// port: the user's Connect and Disconnect, a port that does not open, a device that goes away
// and comes back (under the same name, or as the same USB device under another), and a
// firmware upgrade that takes the port and gives it back. Every connection it makes reads the
// parameters before anything can be written, as the link always does. It also keeps the port
// list, read by a PortWatcher on a thread of its own. Lives on the GUI thread, beside the link;
// the window only shows its state.
class ConnectionKeeper : public QObject
{
    Q_OBJECT
public:
    enum class State : quint8 {
        Disconnected, // the link is not wanted
        Connected,    // the link holds the port; whether the controller answers is its status
        Waiting,      // the device went away or does not open again yet: waiting for it
        HandedOver,   // a firmware upgrade owns the port; nothing here opens or touches it
    };
    Q_ENUM(State)

    explicit ConnectionKeeper(Commrt *link, QObject *parent = nullptr);
    // Ends the watcher's thread.
    ~ConnectionKeeper() override;

    State state() const { return m_state; }
    // Connected or Waiting: the user wants the link.
    bool wantsConnection() const;

public slots:
    // The user's Connect, to the link's port: a port that does not open ends the wish.
    void userConnect();
    // The user's Disconnect, also while waiting for the device.
    void userDisconnect();
    // Reads the port list now; portsChanged follows, changed or not.
    void refreshPorts();
    // A firmware upgrade takes the port: the link lets go of it at once, and until it is given
    // back nothing here connects, reconnects or opens it.
    void takePort();
    // The upgrade gives the port back. With connectAgain (the controller was upgraded and
    // restarts in its application) the link connects to it again, waiting for the device if it
    // does not open yet; otherwise the link stays disconnected. Does nothing unless the port
    // was taken.
    void givePortBack(bool connectAgain);

signals:
    void stateChanged(ConnectionKeeper::State state);
    // The port list, before anything is decided on it.
    void portsChanged(const QList<PortEntry> &ports);
    // The link is about to open this port: the user's Connect, a reconnection or the return
    // after an upgrade.
    void connecting(const QString &portName);
    // Without the user's asking, the link will connect to this port again as soon as it can.
    void reconnecting(const QString &portName);
    // The user's Connect found a port that would not open; the wish has ended.
    void connectFailed(const QString &portName, const QString &reason);

private:
    void takePorts(const QList<PortEntry> &ports);
    void portLost();
    void openFailed(const QString &portName, const QString &reason);
    void tryReconnect();
    // Opens the link's port; `retry` keeps waiting when it does not open.
    void open(bool retry);
    // Says so when it starts waiting.
    void waitForDevice();
    void setState(State state);
    void rememberDevice();
    const PortEntry *find() const;

    Commrt *m_link;
    QThread m_watcherThread;
    PortWatcher *m_watcher; // on m_watcherThread, which deletes it
    QList<PortEntry> m_ports;
    PortEntry m_device;
    State m_state = State::Disconnected;
    bool m_retrying = false; // the open under way is a reconnection: a failure keeps waiting
    bool m_sawItGone = false;
    // A device back before the list showed it gone, or one that did not open yet, is tried
    // again after this long.
    QTimer m_patience;
};

#endif
