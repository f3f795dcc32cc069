/*
 * Watches for the link's port being lost or failing to open and reopens the link once the port
 * list shows the same device again. The device is matched with sameDevice, so it can come back
 * under another name. The port list arrives through portsChanged and is kept in m_ports.
 * Reconnecting normally waits until a list without the device has been seen (m_sawItGone). The
 * single-shot patience timer sets that flag after 1.5 s, for a device that came back before any
 * list showed it gone.
 */
#include "reconnector.h"

#include "commrt.h"

namespace {
constexpr int patienceMs = 1500;
}

Reconnector::Reconnector(Commrt *link, QObject *parent) : QObject(parent), m_link(link)
{
    m_patience.setSingleShot(true);
    m_patience.setInterval(patienceMs);
    connect(&m_patience, &QTimer::timeout, this, [this] {
        // Giving up on seeing the device absent lets tryReconnect take a device that is still
        // listed.
        m_sawItGone = true;
        tryReconnect();
    });
    connect(link, &Commrt::portLost, this, &Reconnector::portLost);
    connect(link, &Commrt::portOpenFailed, this, &Reconnector::openFailed);
}

void Reconnector::userConnected()
{
    m_wanted = true;
    m_waiting = false;
    m_patience.stop();
    m_device = PortEntry();
    // m_device starts with only the link's port name; find replaces it with the listed entry when
    // one matches.
    m_device.name = m_link->portName();
    if (const PortEntry *entry = find())
        m_device = *entry;
}

void Reconnector::userDisconnected()
{
    m_wanted = false;
    m_waiting = false;
    m_patience.stop();
}

void Reconnector::portsChanged(const QList<PortEntry> &ports)
{
    m_ports = ports;
    if (!m_waiting) {
        // Learn what is behind the connected port once the list shows it.
        if (m_wanted && !m_device.hasUsbIds()) {
            if (const PortEntry *entry = find())
                m_device = *entry;
        }
        return;
    }
    // A list without the device arms the reconnect, and the next list that shows it again triggers
    // it.
    if (!find())
        m_sawItGone = true;
    tryReconnect();
}

void Reconnector::reconnectNow()
{
    m_wanted = true;
    m_waiting = false;
    m_patience.stop();
    m_link->connectCom();
    emit reconnected(m_link->portName());
}

void Reconnector::portLost(const QString &portName)
{
    if (!m_wanted)
        return;
    m_waiting = true;
    // If the lost device is still listed, nothing happens until a list without it arrives or the
    // timer fires.
    m_sawItGone = !find();
    m_patience.start();
    emit reconnecting(portName);
}

void Reconnector::openFailed()
{
    // The device was listed but would not open yet: keep waiting for it.
    if (m_wanted && !m_waiting) {
        m_waiting = true;
        m_sawItGone = false;
        m_patience.start();
    }
}

void Reconnector::tryReconnect()
{
    const PortEntry *entry = find();
    // All three must hold: waiting, the device is listed, and it was seen gone or the patience ran
    // out.
    if (!m_waiting || !entry || !m_sawItGone)
        return;
    m_device = *entry;
    m_waiting = false;
    m_patience.stop();
    m_link->setPortName(m_device.name);
    m_link->connectCom();
    emit reconnected(m_device.name);
}

const PortEntry *Reconnector::find() const
{
    // The first matching entry wins; the pointer stays valid only until m_ports is next replaced.
    for (const PortEntry &entry : m_ports) {
        if (entry.sameDevice(m_device))
            return &entry;
    }
    return nullptr;
}
