/*
 * Turns the user's wishes, the link's portLost and portOpenFailed signals, and the watcher's port
 * lists into one state machine that decides when the link opens its port. m_device is the device
 * the wish is about, matched against the list with sameDevice. A reconnection happens only while
 * Waiting, and only once the device has been seen gone, either missing from the list or assumed
 * gone after the patience timer. HandedOver blocks every path that would open or close the port
 * until givePortBack.
 */
#include "connectionkeeper.h"

#include "commrt.h"
#include "portwatcher.h"

namespace {
constexpr int patienceMs = 1000;
}

ConnectionKeeper::ConnectionKeeper(Commrt *link, QObject *parent)
    : QObject(parent), m_link(link), m_watcher(new PortWatcher)
{
    m_patience.setSingleShot(true);
    m_patience.setInterval(patienceMs);
    // When the patience interval ends, the device counts as gone even if the list never showed it
    // missing, so a device that is still listed is tried again.
    connect(&m_patience, &QTimer::timeout, this, [this] {
        m_sawItGone = true;
        tryReconnect();
    });
    connect(link, &Commrt::portLost, this, &ConnectionKeeper::portLost);
    connect(link, &Commrt::portOpenFailed, this, &ConnectionKeeper::openFailed);

    m_watcher->moveToThread(&m_watcherThread);
    connect(&m_watcherThread, &QThread::started, m_watcher, &PortWatcher::start);
    connect(&m_watcherThread, &QThread::finished, m_watcher, &QObject::deleteLater);
    connect(m_watcher, &PortWatcher::portsChanged, this, &ConnectionKeeper::takePorts);
    m_watcherThread.start();
}

ConnectionKeeper::~ConnectionKeeper()
{
    m_watcherThread.quit();
    m_watcherThread.wait();
}

bool ConnectionKeeper::wantsConnection() const
{
    return m_state == State::Connected || m_state == State::Waiting;
}

void ConnectionKeeper::userConnect()
{
    // Re-emitting the unchanged state lets the window undo a Connect it showed, while the upgrade
    // keeps the port.
    if (m_state == State::HandedOver) {
        emit stateChanged(m_state);
        return;
    }
    rememberDevice();
    open(false);
}

void ConnectionKeeper::userDisconnect()
{
    if (m_state == State::HandedOver) {
        emit stateChanged(m_state);
        return;
    }
    m_patience.stop();
    setState(State::Disconnected);
    m_link->disconnectCom();
}

void ConnectionKeeper::refreshPorts()
{
    QMetaObject::invokeMethod(m_watcher, &PortWatcher::refresh, Qt::QueuedConnection);
}

void ConnectionKeeper::takePort()
{
    if (m_state == State::HandedOver)
        return;
    // When the link is already wanted, m_device already names the device, and givePortBack
    // reconnects to it.
    if (!wantsConnection())
        rememberDevice();
    m_patience.stop();
    m_link->closeLink();
    setState(State::HandedOver);
}

void ConnectionKeeper::givePortBack(bool connectAgain)
{
    if (m_state != State::HandedOver)
        return;
    if (!connectAgain) {
        setState(State::Disconnected);
        return;
    }
    // The restarted controller may take a moment to come back on its port.
    m_sawItGone = true;
    // This enters Waiting and starts the timer; tryReconnect opens at once if the device is listed
    // now.
    waitForDevice();
    tryReconnect();
}

void ConnectionKeeper::takePorts(const QList<PortEntry> &ports)
{
    m_ports = ports;
    emit portsChanged(ports);
    if (m_state == State::Connected && !m_device.hasUsbIds()) {
        // Learn what is behind the connected port once the list shows it.
        if (const PortEntry *entry = find())
            m_device = *entry;
    } else if (m_state == State::Waiting) {
        // A device missing from the list counts as gone, so its reappearance in a later list
        // starts the reconnection.
        if (!find())
            m_sawItGone = true;
        tryReconnect();
    }
}

void ConnectionKeeper::portLost()
{
    if (m_state != State::Connected)
        return;
    // Still listed: the list may not have caught up yet, or the device is back already.
    m_sawItGone = !find();
    waitForDevice();
}

void ConnectionKeeper::openFailed(const QString &portName, const QString &reason)
{
    if (m_state != State::Connected)
        return;
    if (m_retrying) {
        // Listed again but not ready yet: try once more after a while.
        m_sawItGone = false;
        waitForDevice();
        return;
    }
    setState(State::Disconnected);
    emit connectFailed(portName, reason);
}

void ConnectionKeeper::tryReconnect()
{
    const PortEntry *entry = find();
    // A listed device that was never seen gone waits for the timer, as its port may not be ready
    // yet.
    if (m_state != State::Waiting || !entry || !m_sawItGone)
        return;
    // Taking the listed entry lets a device that came back under another name be opened under its
    // new name.
    m_device = *entry;
    m_link->setPortName(m_device.name);
    open(true);
}

void ConnectionKeeper::open(bool retry)
{
    m_patience.stop();
    // openFailed reads this flag to choose between waiting again and ending the wish.
    m_retrying = retry;
    setState(State::Connected);
    emit connecting(m_device.name);
    m_link->connectCom();
}

void ConnectionKeeper::waitForDevice()
{
    // Re-entering Waiting only restarts the timer, so reconnecting is emitted once per outage.
    const bool announce = m_state != State::Waiting;
    setState(State::Waiting);
    m_patience.start();
    if (announce)
        emit reconnecting(m_device.name);
}

void ConnectionKeeper::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    emit stateChanged(state);
}

void ConnectionKeeper::rememberDevice()
{
    // This clears any earlier USB identity; if the port is not listed, only the name is kept until
    // takePorts learns the entry.
    m_device = PortEntry();
    m_device.name = m_link->portName();
    if (const PortEntry *entry = find())
        m_device = *entry;
}

const PortEntry *ConnectionKeeper::find() const
{
    for (const PortEntry &entry : m_ports) {
        if (entry.sameDevice(m_device))
            return &entry;
    }
    return nullptr;
}
