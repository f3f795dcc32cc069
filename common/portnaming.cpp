#include "portnaming.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QString windowsDevicePrefix = QStringLiteral("\\\\.\\");

// COM followed by a positive decimal number; returns 0 otherwise.
int windowsPortNumber(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^COM([0-9]{1,5})$"));
    const auto match = pattern.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

bool isPosixSystemName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^(tty|cu\\.)[A-Za-z0-9_.\\-]+$"));
    return pattern.match(name).hasMatch();
}

bool isPosixPath(const QString &name)
{
    return name.size() > 1 && name.startsWith(QLatin1Char('/')) && !name.endsWith(QLatin1Char('/'));
}

int trailingNumber(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("([0-9]{1,5})$"));
    const auto match = pattern.match(name);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

const QByteArray announcementMagic("kavrel virtual port\n");

// "vport_dev_pts_3" for /dev/pts/3: the device path with '/' as '_'.
QString announcementName(const QString &devicePath)
{
    QString name = devicePath;
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return QStringLiteral("vport") + name;
}

bool isAnnouncementName(const QString &name)
{
    static const QRegularExpression pattern(QStringLiteral("^vport(_[A-Za-z0-9.\\-]+)+$"));
    return pattern.match(name).hasMatch();
}

QByteArray announcementContents(const QString &devicePath)
{
    return announcementMagic + devicePath.toUtf8() + '\n';
}

#ifdef Q_OS_UNIX
// A real folder (not a link to one) that belongs to this user and that no one else may enter.
bool isPrivateFolder(const QString &path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return false;
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & 077) == 0;
}
#endif

// The device an announcement file of ours names; empty for anything else. Links are not
// followed: only a regular file with our name pattern and our contents counts.
QString announcedDevice(const QString &path)
{
#ifdef Q_OS_UNIX
    if (!isAnnouncementName(QFileInfo(path).fileName()))
        return {};
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {};
    struct stat info;
    QByteArray contents(512, '\0');
    ssize_t size = -1;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
        size = ::read(fd, contents.data(), size_t(contents.size()));
    ::close(fd);
    if (size <= 0)
        return {};
    contents.truncate(size);
    if (!contents.startsWith(announcementMagic) || !contents.endsWith('\n'))
        return {};
    const QString device = QString::fromUtf8(contents.mid(announcementMagic.size()).chopped(1));
    if (!isPosixPath(device) || announcementName(device) != QFileInfo(path).fileName())
        return {};
    return device;
#else
    Q_UNUSED(path);
    return {};
#endif
}

} // namespace

PortNaming::Rules PortNaming::nativeRules()
{
#ifdef Q_OS_WIN
    return Rules::Windows;
#else
    return Rules::Posix;
#endif
}

bool PortNaming::isPortName(const QString &name, Rules rules)
{
    if (rules == Rules::Windows)
        return windowsPortNumber(name) > 0;
    return isPosixSystemName(name) || isPosixPath(name);
}

QString PortNaming::linkDevicePath(const QString &name, Rules rules)
{
    if (!isPortName(name, rules))
        return {};
    if (rules == Rules::Windows)
        return windowsPortNumber(name) >= 10 ? windowsDevicePrefix + name : name;
    return isPosixPath(name) ? name : QStringLiteral("/dev/") + name;
}

QString PortNaming::bootloaderDevicePath(const QString &name, Rules rules)
{
    if (!isPortName(name, rules))
        return {};
    if (rules == Rules::Windows)
        return windowsDevicePrefix + name;
    return linkDevicePath(name, rules);
}

int PortNaming::portNumber(const QString &name, Rules rules)
{
    if (!isPortName(name, rules))
        return 0;
    return rules == Rules::Windows ? windowsPortNumber(name) : trailingNumber(name);
}

bool PortNaming::isRestorable(const QString &savedName, Rules rules)
{
    if (rules == Rules::Windows)
        return savedName.contains(QLatin1String("COM"));
    return isPortName(savedName, rules);
}

QString PortNaming::announcementFolder()
{
#ifdef Q_OS_UNIX
    // Only the user's private runtime folder: a shared folder would let others plant ports
    // or make this program delete their files.
    const QString base = QDir::cleanPath(qEnvironmentVariable("XDG_RUNTIME_DIR"));
    if (!QDir::isAbsolutePath(base) || !isPrivateFolder(base))
        return {};
    const QString folder = base + QStringLiteral("/kavrel-virtual-ports");
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
        return {};
    return isPrivateFolder(folder) ? folder : QString();
#else
    return {};
#endif
}

QString PortNaming::announceVirtualPort(const QString &devicePath)
{
#ifdef Q_OS_UNIX
    const QString folder = announcementFolder();
    if (folder.isEmpty() || !isPosixPath(devicePath) ||
        !isAnnouncementName(announcementName(devicePath)))
        return {};
    const QString path = folder + QLatin1Char('/') + announcementName(devicePath);
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return {};
    const QByteArray contents = announcementContents(devicePath);
    const bool written =
        ::write(fd, contents.constData(), size_t(contents.size())) == ssize_t(contents.size());
    ::close(fd);
    if (!written) {
        ::unlink(QFile::encodeName(path).constData());
        return {};
    }
    return path;
#else
    Q_UNUSED(devicePath);
    return {};
#endif
}

void PortNaming::withdrawVirtualPort(const QString &announcementFile)
{
    const QString folder = announcementFolder();
    if (announcementFile.isEmpty() || folder.isEmpty())
        return;
    const QFileInfo file(announcementFile);
    if (file.absolutePath() == folder && !announcedDevice(file.absoluteFilePath()).isEmpty())
        QFile::remove(file.absoluteFilePath());
}

QStringList PortNaming::announcedVirtualPorts()
{
    QStringList ports;
    const QString folder = announcementFolder();
    if (folder.isEmpty())
        return ports;
    const auto names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names) {
        const QString path = folder + QLatin1Char('/') + name;
        const QString device = announcedDevice(path);
        if (device.isEmpty())
            continue; // not ours: left alone
        // A simulator that died without withdrawing leaves a file whose device is gone, or
        // whose pseudo-terminal number another program has been given since: that device is
        // newer than the file that announced it.
        const QFileInfo deviceFile(device);
        if (deviceFile.exists() &&
            deviceFile.metadataChangeTime() <= QFileInfo(path).lastModified())
            ports << device;
        else
            QFile::remove(path);
    }
    return ports;
}
