#ifndef PORTNAMING_H
#define PORTNAMING_H

#include <QString>
#include <QStringList>

// Everything the programs know about serial port names lives here. The Windows rules and the
// POSIX rules are both pure functions so that each can be checked on any system; the overloads
// without a Rules argument apply the rules of the system the program runs on.
//
// Windows: a port is "COM" followed by its number. The link opens COM1..COM9 by name and COM10
// on through the "\\.\" device prefix; the bootloader always uses the prefix.
// POSIX: a system name such as ttyUSB0 opens /dev/ttyUSB0, an absolute path (a virtual port such
// as /dev/pts/3) opens as it is; the link and the bootloader open the same path.
class PortNaming
{
public:
    enum class Rules { Windows, Posix };

    static Rules nativeRules();

    static bool isPortName(const QString &name, Rules rules);
    // Empty when the name is not a port name: nothing is to be opened.
    static QString linkDevicePath(const QString &name, Rules rules);
    static QString bootloaderDevicePath(const QString &name, Rules rules);
    // The number the port's name ends in; 0 for a name that carries none or is no port name.
    static int portNumber(const QString &name, Rules rules);
    // Whether a name saved in an earlier run is looked for in today's port list. Windows keeps
    // its old test (any text holding "COM"); elsewhere it must be a port name.
    static bool isRestorable(const QString &savedName, Rules rules);

    static bool isPortName(const QString &name) { return isPortName(name, nativeRules()); }
    static QString linkDevicePath(const QString &name)
    {
        return linkDevicePath(name, nativeRules());
    }
    static QString bootloaderDevicePath(const QString &name)
    {
        return bootloaderDevicePath(name, nativeRules());
    }
    static int portNumber(const QString &name) { return portNumber(name, nativeRules()); }
    static bool isRestorable(const QString &savedName)
    {
        return isRestorable(savedName, nativeRules());
    }

    // Virtual ports (a pseudo-terminal opened by the simulated controller) never show up in the
    // system's port enumeration. A program that offers one announces it with a small file in the
    // user's private runtime folder ($XDG_RUNTIME_DIR, owned by the user, no access for others);
    // without one there are no announcements. The announcement goes when the file is withdrawn
    // or the port is gone. Only files of ours are read or deleted there, and links are never
    // followed.
    // Empty when there is no private runtime folder.
    static QString announcementFolder();
    // Returns the announcement file, empty when it could not be written.
    static QString announceVirtualPort(const QString &devicePath);
    static void withdrawVirtualPort(const QString &announcementFile);
    static QStringList announcedVirtualPorts();
};

#endif
