#ifndef PORTWATCHER_H
#define PORTWATCHER_H

#include "portlist.h"

#include <QObject>

class QFileSystemWatcher;
class QTimer;

// Watches the serial ports and reports the list whenever a device comes or goes. It is a worker
// object: its owner moves it to a thread of its own and starts it there, so that the GUI thread
// never waits on the system's device list; the list arrives by queued signal. Where the system
// tells of new and vanished device files (Linux: /dev, the virtual ports' folder and the
// pseudo-terminals that go away) the list is read only then, and otherwise every `pollMs`;
// reading it costs a few milliseconds.
class PortWatcher : public QObject
{
    Q_OBJECT
public:
    explicit PortWatcher(int pollMs = 1000);
    ~PortWatcher() override;

public slots:
    // On the watcher's thread: reports the first list and keeps looking.
    void start();
    // Reports the list now, changed or not.
    void refresh();

signals:
    void portsChanged(const QList<PortEntry> &ports);

private:
    void scan(bool always);
#ifdef Q_OS_LINUX
    void watchTerminalRemovals();
    int m_removals = -1; // inotify descriptor for /dev/pts
#endif

    int m_pollMs;
    QTimer *m_timer = nullptr;
    QTimer *m_settle = nullptr; // a burst of file events is read once
    QList<PortEntry> m_last;
    bool m_reported = false;
};

#endif
