#ifndef INTERRUPTWATCH_H
#define INTERRUPTWATCH_H

#include <QObject>

class QSocketNotifier;

// Turns Ctrl+C (SIGINT) into the signal interrupted() on the event loop. The handler only writes
// a byte to a pipe, the one thing a signal handler may safely do; the pipe's notifier wakes the
// loop. One per process; where there are no POSIX signals Ctrl+C keeps its default.
class InterruptWatch : public QObject
{
    Q_OBJECT
public:
    explicit InterruptWatch(QObject *parent = nullptr);
    ~InterruptWatch() override;

signals:
    void interrupted();

private:
    void drain();

    QSocketNotifier *m_notifier = nullptr;
};

#endif
