#ifndef SMALLDISK_H
#define SMALLDISK_H

#include <QString>
#include <QTemporaryDir>

// A small RAM disk (tmpfs) mounted over a temporary folder while the object lives, to see what a
// full disk does to a program. Mounting needs root: a test skips when isMounted() is false.
class SmallDisk
{
public:
    explicit SmallDisk(int kilobytes = 64);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // Fills the disk with a file of its own until no more than freeBytes are left (whole
    // pages); false when that did not work.
    bool fill(qint64 freeBytes);

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};

#endif
