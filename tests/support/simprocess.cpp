#include "simprocess.h"

#include <QDeadlineTimer>

SimProcess::SimProcess(const QStringList &arguments, int startTimeoutMs)
{
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &m_process,
                     [this] { collect(); });
    m_process.start(programPath(), QStringList{QStringLiteral("--exit-with-parent")} + arguments);
    if (!m_process.waitForStarted(startTimeoutMs))
        return;
    const QDeadlineTimer deadline(startTimeoutMs);
    while (m_portPath.isEmpty() && m_process.state() == QProcess::Running && !deadline.hasExpired())
        m_process.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
}

SimProcess::~SimProcess()
{
    stop();
}

QString SimProcess::programPath()
{
    return QStringLiteral(GIMBAL_SIM_PATH);
}

int SimProcess::stop(int timeoutMs)
{
    if (m_process.state() == QProcess::NotRunning)
        return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
    m_process.terminate();
    if (!m_process.waitForFinished(timeoutMs)) {
        m_process.kill();
        m_process.waitForFinished(timeoutMs);
        return -1;
    }
    collect();
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

QStringList SimProcess::lines()
{
    while (m_process.waitForReadyRead(0)) {
    }
    collect();
    return m_lines;
}

void SimProcess::collect()
{
    m_pending += m_process.readAllStandardOutput();
    qsizetype end;
    while ((end = m_pending.indexOf('\n')) >= 0) {
        const QString line = QString::fromLocal8Bit(m_pending.left(end));
        m_pending.remove(0, end + 1);
        if (m_portPath.isEmpty())
            m_portPath = line;
        else
            m_lines << line;
    }
}
