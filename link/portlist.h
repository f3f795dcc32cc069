#ifndef PORTLIST_H
#define PORTLIST_H

#include <QList>
#include <QMetaType>
#include <QString>

// A serial port as the system reports it, with what is behind it.
struct PortEntry
{
    QString name;        // what the link opens and sys.ini stores: ttyUSB0, COM3, /dev/pts/4
    QString description; // "CP2102 USB to UART Bridge Controller", "Simulated controller"
    QString manufacturer;
    quint16 vendorId = 0; // USB IDs; 0 where unknown
    quint16 productId = 0;
    QString serialNumber;

    bool hasUsbIds() const { return vendorId != 0 || productId != 0; }
    // The port's entry in a list: "ttyUSB0 — CP2102 USB to UART Bridge Controller (10C4:EA60)".
    QString label() const;
    // Whether `other` is the same USB device, perhaps under another name.
    bool sameDevice(const PortEntry &other) const;
    bool operator==(const PortEntry &other) const;
};

// The serial ports there are now: the system's, and the virtual ports simulators announce, in
// name order. Blocks briefly on the system's device list: call it off the GUI thread where it
// runs often.
Q_DECLARE_METATYPE(PortEntry)

class PortList
{
public:
    static QList<PortEntry> available();
    static QStringList names(const QList<PortEntry> &ports);
};

#endif
