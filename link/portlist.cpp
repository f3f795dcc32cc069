/*
 * Collects the serial ports as PortEntry values. The system's serial port list supplies entries
 * with their USB details. The virtual ports simulators announce carry only a path and a translated
 * description. The list is sorted by name, and entries can be compared whole with == or matched as
 * one device by sameDevice().
 */
#include "portlist.h"

#include "portnaming.h"

#include <QCoreApplication>
#include <QSerialPortInfo>

#include <algorithm>

QString PortEntry::label() const
{
    QString text = name;
    QString what = description;
    // The manufacturer stands in only when the system gives no description.
    if (what.isEmpty())
        what = manufacturer;
    if (!what.isEmpty())
        text += QStringLiteral(" — ") + what;
    if (hasUsbIds()) {
        // IDs are printed as four uppercase hex digits: vendor 0x10c4 gives "10C4".
        const auto hex = [](quint16 id) {
            return QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0')).toUpper();
        };
        text += QStringLiteral(" (%1:%2)").arg(hex(vendorId), hex(productId));
    }
    return text;
}

bool PortEntry::sameDevice(const PortEntry &other) const
{
    if (name == other.name)
        return true;
    // A serial number counts only when present, so two devices of one model without serial numbers
    // never match under different names.
    return !serialNumber.isEmpty() && vendorId == other.vendorId && productId == other.productId &&
           serialNumber == other.serialNumber;
}

bool PortEntry::operator==(const PortEntry &other) const
{
    return name == other.name && description == other.description &&
           manufacturer == other.manufacturer && vendorId == other.vendorId &&
           productId == other.productId && serialNumber == other.serialNumber;
}

QList<PortEntry> PortList::available()
{
    QList<PortEntry> ports;
    const auto system = QSerialPortInfo::availablePorts();
    for (const QSerialPortInfo &info : system) {
        PortEntry entry;
        entry.name = info.portName();
        entry.description = info.description();
        entry.manufacturer = info.manufacturer();
        // IDs the system does not give stay 0, which hasUsbIds() reads as unknown.
        if (info.hasVendorIdentifier())
            entry.vendorId = info.vendorIdentifier();
        if (info.hasProductIdentifier())
            entry.productId = info.productIdentifier();
        entry.serialNumber = info.serialNumber();
        ports << entry;
    }
    const QStringList virtualPorts = PortNaming::announcedVirtualPorts();
    for (const QString &path : virtualPorts) {
        PortEntry entry;
        entry.name = path;
        entry.description = QCoreApplication::translate("PortList", "Simulated controller");
        ports << entry;
    }
    // QString's < compares code points, so "COM10" sorts before "COM3".
    std::sort(ports.begin(), ports.end(),
              [](const PortEntry &a, const PortEntry &b) { return a.name < b.name; });
    return ports;
}

QStringList PortList::names(const QList<PortEntry> &ports)
{
    QStringList list;
    for (const PortEntry &port : ports)
        list << port.name;
    return list;
}
