#ifndef PORTWATCHER_H
#define PORTWATCHER_H

#include "portlist.h"

#include <QObject>

class QTimer;

// Watches the serial ports and reports the list whenever a device comes or goes. It is a worker
// object: its owner moves it to a thread of its own and starts it there, so that the GUI thread
// never waits on the system's device list; the list arrives by queued signal.
class PortWatcher : public QObject
{
    Q_OBJECT
public:
    explicit PortWatcher(int intervalMs = 500);

public slots:
    // On the watcher's thread: reports the first list and keeps looking.
    void start();
    // Reports the list now, changed or not.
    void refresh();

signals:
    void portsChanged(const QList<PortEntry> &ports);

private:
    void scan(bool always);

    int m_intervalMs;
    QTimer *m_timer = nullptr;
    QList<PortEntry> m_last;
    bool m_reported = false;
};

#endif
