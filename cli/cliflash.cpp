/*
 * Runs one firmware upgrade synchronously from the command line. run() hands this object to the
 * flasher as its event receiver, starts the upgrade, and spins a local event loop that event()
 * quits on UpgradeRunEnded; it then waits for the flasher to finish. Every UpgradeEvent updates
 * the Result and restarts a single-shot stall timer, and if no event arrives within the timeout,
 * the timer marks the run stalled and stops the flasher.
 */
#include "cliflash.h"

#include "bootflasherlib.h"
#include "upgradelog.h"

#include <QEventLoop>
#include <QTextStream>

namespace {

// Characters between the bar's brackets; each is 2.5 percent.
constexpr int barWidth = 40;

} // namespace

CliFlash::CliFlash(QTextStream *messages, bool terminal, int stallTimeoutMs, QObject *parent)
    : QObject(parent), m_messages(messages), m_terminal(terminal),
      m_flasher(BootFlasherLib::createClass())
{
    m_stallTimer.setSingleShot(true);
    m_stallTimer.setInterval(stallTimeoutMs);
    // The stalled flag is set before stop() so that the Result explains why the run was stopped.
    connect(&m_stallTimer, &QTimer::timeout, this, [this] {
        m_result.stalled = true;
        m_flasher->stop();
    });
}

CliFlash::~CliFlash()
{
    BootFlasherLib::destroyClass(m_flasher);
}

CliFlash::Result CliFlash::run(const QString &portName, const QString &firmwarePath)
{
    // Everything is reset per run, so one CliFlash can run several upgrades in turn.
    m_result = Result();
    m_portName = portName;
    m_shownPercent = -1;
    m_flasher->init(this);
    QEventLoop loop;
    // m_loop is set before start() so that an early UpgradeRunEnded event can already quit the
    // loop.
    m_loop = &loop;
    m_flasher->start(portName, firmwarePath);
    m_stallTimer.start();
    loop.exec();
    m_loop = nullptr;
    m_stallTimer.stop();
    m_result.stopped = m_flasher->waitForFinished();
    return m_result;
}

QString CliFlash::describe(const Result &result)
{
    // Port number 0 and an empty name serve here only to get a code's text; code 0, set when no
    // event arrived, has no line and falls back to "unexpected end".
    const auto line = UpgradeLog::statusLine(result.failureCode, 0, QString());
    const QString text = line ? line->text : tr("unexpected end");
    return tr("firmware upgrade failed with BootFlasher code %1 (%2)")
        .arg(result.failureCode)
        .arg(text);
}

void CliFlash::stop()
{
    // Does nothing outside run(), while no loop is waiting.
    if (m_loop)
        m_flasher->stop();
}

bool CliFlash::event(QEvent *event)
{
    if (event->type() != UpgradeEvent::Type)
        return QObject::event(event);
    const auto &upgrade = *static_cast<UpgradeEvent *>(event);
    // Any event, progress included, counts as a sign of life for the stall timer.
    m_stallTimer.start();
    switch (upgrade.code()) {
    case UpgradeProgress:
        showProgress(UpgradeLog::clampedProgress(upgrade.progress()));
        return true;
    case UpgradeRunEnded:
        closeBar();
        if (m_loop)
            m_loop->quit();
        return true;
    case UpgradeAppStarting:
        m_result.succeeded = true;
        break;
    case UpgradeWaitingForErase:
        // From the erase command on, the old application may be gone.
        m_result.imageErased = true;
        break;
    case UpgradePortLost:
        m_result.portLost = true;
        break;
    default:
        break;
    }
    // Progress and run-ended events return early, so this keeps the code of the last other event,
    // which is the one that ended a failed run.
    m_result.failureCode = m_result.succeeded ? 0 : upgrade.code();
    const auto line = UpgradeLog::statusLine(upgrade.code(), upgrade.port(), m_portName);
    // Errors are left to the caller's one closing message.
    if (line && line->tone != UpgradeLog::Tone::Error && m_messages) {
        closeBar();
        *m_messages << line->text << Qt::endl;
    }
    return true;
}

void CliFlash::closeBar()
{
    if (m_barOpen)
        *m_messages << Qt::endl;
    m_barOpen = false;
}

void CliFlash::showProgress(int percent)
{
    // Repeated percentages are dropped, so each value is emitted and printed once.
    if (percent == m_shownPercent)
        return;
    m_shownPercent = percent;
    emit progressChanged(percent);
    if (!m_messages)
        return;
    if (!m_terminal) {
        *m_messages << tr("progress %1%").arg(percent) << Qt::endl;
        return;
    }
    // For example, 50% fills 20 '#' and leaves 20 spaces; "\r" returns to the start of the line so
    // the bar redraws in place.
    const int filled = percent * barWidth / 100;
    m_barOpen = true;
    *m_messages << QStringLiteral("\r[%1%2] %3%")
                       .arg(QString(filled, QLatin1Char('#')),
                            QString(barWidth - filled, QLatin1Char(' ')))
                       .arg(percent, 3)
                << Qt::flush;
}
