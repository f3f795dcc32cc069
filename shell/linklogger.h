#ifndef LINKLOGGER_H
#define LINKLOGGER_H

#include "linkstatistics.h"

#include <QList>
#include <QObject>
#include <QPair>
#include <QTimer>

class Commrt;

// Writes the link's story into the log: each port opened or refused with the reason, the
// controller answering and falling silent, and the link's counts once a minute while the
// controller answers and at every disconnect.
class LinkLogger : public QObject
{
    Q_OBJECT
public:
    static constexpr int statisticsIntervalMs = 60 * 1000;

    LinkLogger(Commrt *link, QObject *parent = nullptr);

    // The counts by name, in the order the log and the diagnostics show them.
    static QList<QPair<QString, quint64>> statisticsFields(const LinkStatistics &statistics);
    // "frames sent 12, replies 11, ..." on one line.
    static QString statisticsLine(const LinkStatistics &statistics);

public slots:
    // The port is about to be opened: the user's Connect, a reconnection, or the return after
    // an upgrade.
    void portOpening();

private:
    void statusChanged(quint16 code);
    void portOpenFailed(const QString &portName, const QString &reason);
    void logStatistics(const char *occasion);

    Commrt *m_link;
    QTimer m_timer;
};

#endif
