/*
 * Logs how the serial link behaves. It reports port opening, open failures and connect and
 * disconnect status, and logs counts once a minute while the controller answers. Its static
 * helpers format the counts for both the log and the feedback snapshot.
 */
#include "linklogger.h"

#include "commrt.h"
#include "linkcodes.h"
#include "logcategories.h"

LinkLogger::LinkLogger(Commrt *link, QObject *parent) : QObject(parent), m_link(link)
{
    m_timer.setInterval(statisticsIntervalMs);
    // The timer runs only between StatusConnected and StatusDisconnected; statusChanged starts and
    // stops it.
    connect(&m_timer, &QTimer::timeout, this, [this] { logStatistics("every minute"); });
    connect(link, &Commrt::statusChangedText, this, &LinkLogger::statusChanged);
    connect(link, &Commrt::portOpenFailed, this, &LinkLogger::portOpenFailed);
}

QList<QPair<QString, quint64>> LinkLogger::statisticsFields(const LinkStatistics &statistics)
{
    // The order of this list sets the order in both the log line and the snapshot's statistics
    // section.
    return {{QStringLiteral("frames sent"), statistics.framesSent},
            {QStringLiteral("replies"), statistics.replies},
            {QStringLiteral("CRC failures"), statistics.crcFailures},
            {QStringLiteral("missed replies"), statistics.missedReplies},
            {QStringLiteral("link losses"), statistics.linkLosses}};
}

QString LinkLogger::statisticsLine(const LinkStatistics &statistics)
{
    QStringList parts;
    for (const auto &field : statisticsFields(statistics))
        parts << field.first + QLatin1Char(' ') + QString::number(field.second);
    return parts.join(QLatin1String(", "));
}

void LinkLogger::portOpening()
{
    qCInfo(lcLink).noquote() << "opening port" << m_link->portName();
}

void LinkLogger::statusChanged(quint16 code)
{
    if (code == StatusConnected) {
        qCInfo(lcLink).noquote() << "controller answers on" << m_link->portName();
        // QTimer::start restarts the interval if the timer is already running, so a repeated
        // connect status does not stack ticks.
        m_timer.start();
    } else if (code == StatusDisconnected) {
        qCInfo(lcLink).noquote() << "disconnected from" << m_link->portName();
        // The timer is stopped before the last counts are logged, so no minute tick follows the
        // disconnect line. Other status codes are ignored.
        m_timer.stop();
        logStatistics("at disconnect");
    }
}

void LinkLogger::portOpenFailed(const QString &portName, const QString &reason)
{
    qCWarning(lcLink).noquote() << "port" << portName << "not opened:" << reason;
}

void LinkLogger::logStatistics(const char *occasion)
{
    qCInfo(lcLink).noquote() << QStringLiteral("statistics %1: %2")
                                    .arg(QLatin1String(occasion),
                                         statisticsLine(m_link->statistics()));
}
