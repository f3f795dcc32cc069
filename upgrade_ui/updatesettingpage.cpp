/*
 * Drives the firmware upgrade page: it shows help and the controller's and software's versions,
 * and writes a chosen firmware file through the flashing library on the port the link had open.
 * startUpgrade checks the file and port, asks for confirmation, closes the link and starts a run.
 * The library's reports arrive as UpgradeEvent objects in event(); handleUpgradeEvent turns them
 * into log lines and progress, and at the run's end decides whether to restart, wait for the port
 * or finish. While a run is active, a PortWatcher in its own thread reports the port list, so a
 * USB port that vanished can be found again.
 */
#include "updatesettingpage.h"
#include "ui_updatesettingpage.h"

#include "bootflasherlib.h"
#include "commrt.h"
#include "firmwareimage.h"
#include "firmwareversion.h"
#include "gimbalrecords.h"
#include "packagesfile.h"
#include "portnaming.h"
#include "portwatcher.h"
#include "programfiles.h"
#include "recentfolders.h"
#include "serialline.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QProcess>
#include <QScrollBar>
#include <QStyle>
#include <QThread>
#include <QUrl>

#include <algorithm>

namespace {

constexpr quint8 kavrelDeviceType = 27;
// The delay before the watcher is asked for a fresh port list again while the port is still
// missing.
constexpr int portRetryMs = 1000;

} // namespace

updatesettingpage::updatesettingpage(QWidget *parent, Commrt *commrt, quint8 language)
    : QWidget(parent), m_link(commrt), m_ui(new Ui::updatesettingpage)
{
    m_ui->setupUi(this);

    m_ui->webViewUpgrade->setStyleSheet(QStringLiteral("background-color:transparent"));
    QFont helpFont = m_ui->webViewUpgrade->font();
    helpFont.setFamily(QStringLiteral("Arial"));
    m_ui->webViewUpgrade->setFont(helpFont);
    const QString helpFolder = ProgramFiles::helpFolder(language);
    const QString helpPage = helpFolder + QStringLiteral("info.html");
    // The help view stays empty when the language has no help folder or the folder lacks
    // info.html.
    if (!helpFolder.isEmpty() && QFileInfo::exists(helpPage))
        m_ui->webViewUpgrade->setSource(QUrl::fromLocalFile(helpPage));

    // Shown from the first start on, so that it can keep the last run's outcome.
    m_ui->progressBarUpgrade->hide();
    m_ui->progressBarUpgrade->setStyleSheet(
        QStringLiteral("QProgressBar[failed=\"true\"]::chunk{background-color:#d03030;}"
                       "QProgressBar[failed=\"true\"]{border:1px solid #d03030;}"));

    // Every library event restarts this timer while a run is active, so it fires only after
    // silenceHintMs without any event. It then logs a hint that names the port.
    m_silence.setSingleShot(true);
    m_silence.setInterval(silenceHintMs);
    connect(&m_silence, &QTimer::timeout, this, [this] {
        addLogLine(UpgradeLog::silenceLine(m_silence.interval(), m_upgradePortName));
        // A gimbal switched off and on in the middle of a run knows nothing of it and answers
        // only a new Enter: the run starts over, and knocks at Enter until the bootloader
        // answers.
        if (m_pastEnter && m_flasher->isRunning()) {
            // This is done only once Enter was accepted. After stop() ends the run,
            // UpgradeRunEnded calls startRun instead of finishing.
            m_restartWhenEnded = true;
            m_flasher->stop();
        }
    });

    // Wide enough for both captions, so that the buttons stay put when a run starts or ends.
    QPushButton *start = m_ui->pushButtonStartUpgrade;
    start->setText(tr("Cancel"));
    const int cancelWidth = start->sizeHint().width();
    start->setText(tr("Start Upgrade"));
    start->setMinimumWidth(qMax(cancelWidth, start->sizeHint().width()));

    connect(m_ui->pushButtonStartUpgrade, &QPushButton::clicked, this,
            &updatesettingpage::startUpgrade);
    connect(m_ui->pushButtonOpenFile, &QPushButton::clicked, this,
            &updatesettingpage::openFirmwareFile);
    connect(m_ui->labelSoftwareUpdateOnline, &ClickedLabel::clicked, this,
            &updatesettingpage::updateSoftware);

    m_portRetry.setSingleShot(true);
    m_portRetry.setInterval(portRetryMs);
    // Asks the watcher for a fresh list through a queued call into its thread; portsReported then
    // decides again. Once the watcher is gone, the timeout does nothing.
    connect(&m_portRetry, &QTimer::timeout, this, [this] {
        if (m_portWatcher)
            QMetaObject::invokeMethod(m_portWatcher, &PortWatcher::refresh, Qt::QueuedConnection);
    });

    if (m_link) {
        // controllerRead acts only after a successful run, to report the version the controller
        // comes back with.
        connect(m_link, &Commrt::parametersChanged, this, &updatesettingpage::controllerRead,
                Qt::QueuedConnection);
        connect(m_link, &Commrt::bootloaderWaiting, this, [this](const QString &portName) {
            addLogLine({tr("The controller on %1 waits in its bootloader: its firmware is missing "
                           "and its parameters cannot be backed up. Writing the firmware again "
                           "recovers it: choose the firmware file and start the upgrade.")
                            .arg(portName),
                        UpgradeLog::Tone::Error});
        });
    }

    // Each run hands this page to the library with init() before start().
    m_flasher = BootFlasherLib::createClass();
}

updatesettingpage::~updatesettingpage()
{
    // The watcher thread is stopped and joined first, so it reports nothing to a page that is
    // being destroyed.
    watchPorts(false);
    // The library stops a run that is still going and waits for it before it goes.
    BootFlasherLib::destroyClass(m_flasher);
    delete m_ui;
}

void updatesettingpage::refreshDeviceInfo()
{
    if (m_link) {
        m_deviceVersion = m_link->gimbalTelemetry().firmwareVersion;
        if (m_link->deviceType() == kavrelDeviceType)
            m_ui->labelDeviceId->setText(tr("Kavrel IV"));
    }
    // 0 means no controller has reported a version yet: keep the placeholder.
    if (m_deviceVersion > 0)
        m_ui->label_11->setText(FirmwareVersion::text(m_deviceVersion));

    // The software version comes from Packages.xml beside the executable; when that file gives
    // none, the label keeps its text.
    const auto version = PackagesFile::installedVersion(QCoreApplication::applicationDirPath() +
                                                        QStringLiteral("/Packages.xml"));
    if (version)
        m_ui->labelSoftwareVersion->setText(*version);
}

void updatesettingpage::startUpgrade()
{
    // A cancelled run may still report the block in flight: it rewrites the same progress line
    // until the run's end closes it.
    if (m_running) {
        // While a run is active, the start button serves as Cancel.
        cancelUpgrade();
        return;
    }

    // Everything that can be known before the port changes hands is checked first: a refused
    // start leaves the link as it was.
    m_log.clear();
    showLog();
    const FirmwareImage::Check check = FirmwareImage::inspect(m_firmwarePath);
    if (!check.ok()) {
        addLogLine({FirmwareImage::describe(check, m_firmwarePath), UpgradeLog::Tone::Error});
        return;
    }
    const QString portName = m_link ? m_link->portName() : QString();
    // Without a link, the name is empty and the check fails here, before any use of m_link below.
    if (!PortNaming::isPortName(portName)) {
        addLogLine({tr("Port name error! Make sure you have select right port!"),
                    UpgradeLog::Tone::Error});
        return;
    }
    if (!confirmRun(check.fileSize, check.imageLength))
        return;
    // The backup hook runs while the link is still open and may add one log line; an empty string
    // adds nothing.
    if (m_backupHook) {
        const QString line = m_backupHook();
        if (!line.isEmpty())
            addLogLine({line, UpgradeLog::Tone::Plain});
    }

    // From here on the port belongs to the flasher: the link is closed and displayCloseCOMPort is
    // emitted.
    m_link->closeLink();
    emit displayCloseCOMPort();
    m_upgradePortName = portName;
    // Starts with just the name; portsReported fills in the device's details once the watcher
    // lists it, so sameDevice can match it later under another name.
    m_upgradePort = PortEntry();
    m_upgradePort.name = portName;
    m_cancelled = false;
    m_awaitingVersion = false;
    m_restarting = false;
    // The expected time on the line for the image; showProgress turns it into the time left.
    m_dataEstimateMs = FirmwareImage::lineTimeMs(check.imageLength);
    showFailed(false);
    m_ui->progressBarUpgrade->setValue(0);
    m_ui->progressBarUpgrade->show();
    m_running = true;
    m_ui->pushButtonStartUpgrade->setText(tr("Cancel"));
    m_ui->pushButtonOpenFile->setEnabled(false);
    // The watcher starts before the run so that a lost port can be followed from the first event.
    watchPorts(true);
    startRun();
    emit upgradeRunning(true);
}

// Resets the per-run flags. The first start, a restart after silence and a port's return all go
// through here. Invalidating the data clock holds back the time left until UpgradeDownloadBegins
// starts the clock.
void updatesettingpage::startRun()
{
    m_portLost = false;
    m_waitingForPort = false;
    m_pastEnter = false;
    m_restartWhenEnded = false;
    m_dataClock.invalidate();
    m_flasher->init(this);
    m_flasher->start(m_upgradePortName, m_firmwarePath);
    m_silence.start();
}

bool updatesettingpage::confirmRun(qint64 fileSize, qint64 imageLength)
{
    const QLocale locale;
    QString text =
        tr("Write %1 (%2 bytes) into the controller?\n\nAt %3 baud this takes about %4. The "
           "gimbal must stay powered and connected until the upgrade has completed: until then "
           "the controller has no working firmware.")
            .arg(QFileInfo(m_firmwarePath).fileName(), locale.toString(fileSize),
                 locale.toString(SerialLine::BaudRate),
                 UpgradeLog::duration(FirmwareImage::lineTimeMs(imageLength)));
    if (m_backupHook)
        text += QLatin1Char(' ') + tr("The controller's parameters are backed up first.");
    QMessageBox box(QMessageBox::Question, tr("Start Upgrade"), text,
                    QMessageBox::Ok | QMessageBox::Cancel, this);
    box.button(QMessageBox::Ok)->setText(tr("Start Upgrade"));
    // Cancel is the default button, so pressing Enter alone does not start a write.
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

void updatesettingpage::cancelUpgrade()
{
    if (!m_running)
        return;
    m_flasher->stop();
    // m_running is cleared at once, so the UpgradeRunEnded that follows goes straight to
    // finishRun, and m_cancelled chooses its ending line.
    m_running = false;
    m_cancelled = true;
    m_silence.stop();
    // Waiting for the port, no run is left to end.
    if (m_waitingForPort) {
        finishRun();
        return;
    }
    m_ui->pushButtonStartUpgrade->setText(tr("Start Upgrade"));
    // Held until the cancelled run has ended: the library takes no new run before that.
    m_ui->pushButtonStartUpgrade->setEnabled(false);
}

void updatesettingpage::openFirmwareFile()
{
    const QString chosen = QFileDialog::getOpenFileName(
        this, tr("Open Firmware"), RecentFolders::folder(RecentFolders::Kind::Firmware),
        tr("Firmware File(*.syaf2)"));
    RecentFolders::remember(RecentFolders::Kind::Firmware, chosen);
    // A cancelled dialog keeps the previous file, and the log line names whichever file is
    // current.
    if (!chosen.isEmpty())
        m_firmwarePath = chosen;
    addLogLine({tr("Firmware File: ") + QDir::toNativeSeparators(m_firmwarePath),
                UpgradeLog::Tone::Plain});
}

void updatesettingpage::updateSoftware()
{
    const QString program = ProgramFiles::sibling(QStringLiteral("Updater"));
    QString problem;
    if (!QFileInfo(program).isFile())
        problem = tr("The updater %1 was not found.");
    else if (!QProcess::startDetached(program, {}, QCoreApplication::applicationDirPath()))
        problem = tr("The updater %1 could not be started.");
    if (!problem.isEmpty())
        QMessageBox::information(this, tr("Notice"),
                                 problem.arg(QDir::toNativeSeparators(program)));
}

bool updatesettingpage::event(QEvent *event)
{
    // Events of the library's type are handled and consumed here; all others go to QWidget.
    if (event->type() == UpgradeEvent::Type) {
        handleUpgradeEvent(*static_cast<UpgradeEvent *>(event));
        return true;
    }
    return QWidget::event(event);
}

void updatesettingpage::handleUpgradeEvent(const UpgradeEvent &event)
{
    // Any event while running proves the line alive, so the silence warning starts over.
    if (m_running)
        m_silence.start();
    m_log.trackCode(event.code());
    switch (event.code()) {
    case UpgradeProgress:
        // Progress only updates the progress line and bar; it adds no status line.
        showProgress(event.progress());
        return;
    case UpgradeDownloadBegins:
        m_dataClock.start();
        break;
    case UpgradePortLost:
        m_portLost = true;
        addLogLine(UpgradeLog::portLostLine(m_upgradePortName));
        return;
    case UpgradePortOpenFailed:
        // A port listed again may not open yet: keep waiting rather than end the run.
        if (m_restarting) {
            m_portLost = true;
            return;
        }
        break;
    case UpgradePortOpened:
        if (m_restarting) {
            m_restarting = false;
            addLogLine(UpgradeLog::portBackLine(m_upgradePortName));
        }
        break;
    case UpgradeVersionAccepted:
        m_pastEnter = true;
        break;
    case UpgradeRunEnded:
        // A restart asked for by the silence timer wins over a lost port. A cancelled run has
        // m_running false and always finishes.
        if (m_running && m_restartWhenEnded)
            startRun();
        else if (m_running && m_portLost)
            waitForPort();
        else
            finishRun();
        return;
    default:
        break;
    }
    // Codes that have no status line add nothing to the log.
    if (const auto line = UpgradeLog::statusLine(event.code(), event.port(), m_upgradePortName))
        addLogLine(*line);
}

void updatesettingpage::showProgress(int percent)
{
    // The time left is estimated only while running, after the download began and below 100 %; -1
    // asks for none.
    const bool counting = m_running && m_dataClock.isValid() && percent < 100;
    m_log.setProgress(
        percent,
        counting ? UpgradeLog::timeLeftMs(m_dataClock.elapsed(), percent, m_dataEstimateMs) : -1);
    m_ui->progressBarUpgrade->setValue(UpgradeLog::clampedProgress(percent));
    showLog();
}

void updatesettingpage::waitForPort()
{
    m_silence.stop();
    m_log.endProgress();
    m_waitingForPort = true;
    // m_restarting makes a failed open keep waiting, and makes the next successful open log the
    // port's return.
    m_restarting = true;
    m_portRetry.start();
}

void updatesettingpage::portsReported(const QList<PortEntry> &ports)
{
    if (!m_running)
        return;
    const auto found = std::find_if(ports.begin(), ports.end(), [this](const PortEntry &entry) {
        return entry.sameDevice(m_upgradePort);
    });
    // The entry is refreshed each time the same device is listed, even before it is lost, so its
    // details are current when it comes back.
    if (found != ports.end())
        m_upgradePort = *found;
    if (!m_waitingForPort)
        return;
    // A port given by its path need not be listed (a link to a pseudo-terminal); its file is.
    const bool back = found != ports.end() || (QDir::isAbsolutePath(m_upgradePort.name) &&
                                               QFileInfo::exists(m_upgradePort.name));
    if (!back) {
        m_portRetry.start();
        return;
    }
    // The same USB device may come back under another name.
    m_upgradePortName = m_upgradePort.name;
    startRun();
}

void updatesettingpage::watchPorts(bool on)
{
    // Calls that ask for the current state do nothing, so finishRun and the destructor can both
    // call this.
    if (on == (m_portThread != nullptr))
        return;
    if (on) {
        m_portThread = new QThread(this);
        m_portWatcher = new PortWatcher;
        m_portWatcher->moveToThread(m_portThread);
        connect(m_portThread, &QThread::started, m_portWatcher, &PortWatcher::start);
        // The watcher has no parent; it is deleted in its own thread once that thread finishes.
        connect(m_portThread, &QThread::finished, m_portWatcher, &QObject::deleteLater);
        connect(m_portWatcher, &PortWatcher::portsChanged, this, &updatesettingpage::portsReported);
        m_portThread->start();
        return;
    }
    m_portRetry.stop();
    // quit and wait stop the thread before it is deleted. The watcher pointer is only cleared,
    // because the finished signal has already scheduled its deletion.
    m_portThread->quit();
    m_portThread->wait();
    delete m_portThread;
    m_portThread = nullptr;
    m_portWatcher = nullptr;
}

void updatesettingpage::finishRun()
{
    m_silence.stop();
    watchPorts(false);
    m_waitingForPort = false;
    m_restarting = false;
    m_ui->pushButtonStartUpgrade->setText(tr("Start Upgrade"));
    m_ui->pushButtonStartUpgrade->setEnabled(true);
    m_ui->pushButtonOpenFile->setEnabled(true);
    m_running = false;
    m_log.endProgress();
    addLogLine(m_log.endingLine(m_cancelled));
    // The bar turns red through its style sheet when the log does not count the run as succeeded.
    showFailed(!m_log.succeeded());
    if (m_log.succeeded()) {
        // Set after success only, so controllerRead reports the first version the reconnected
        // controller gives.
        m_awaitingVersion = true;
        addLogLine(
            {tr("Once the controller is connected again, the firmware version it reports shows "
                "here."),
             UpgradeLog::Tone::Plain});
        emit upgradeSucceeded();
    }
    emit upgradeRunning(false);
}

void updatesettingpage::controllerRead()
{
    if (!m_awaitingVersion)
        return;
    refreshDeviceInfo();
    // A version of 0 means the controller has not reported one yet; keep waiting.
    if (m_deviceVersion == 0)
        return;
    m_awaitingVersion = false;
    addLogLine({tr("The controller is back with firmware version %1.").arg(m_ui->label_11->text()),
                UpgradeLog::Tone::Progress});
}

void updatesettingpage::showFailed(bool failed)
{
    QProgressBar *bar = m_ui->progressBarUpgrade;
    bar->setProperty("failed", failed);
    // unpolish and polish make the style sheet's [failed="true"] rules apply again after the
    // property changed.
    bar->style()->unpolish(bar);
    bar->style()->polish(bar);
}

void updatesettingpage::addLogLine(const UpgradeLog::Line &line)
{
    m_log.addLine(line);
    showLog();
}

void updatesettingpage::showLog()
{
    // The whole log is rendered again as HTML each time and scrolled to its last line.
    m_ui->textEdit->setHtml(m_log.toHtml());
    QScrollBar *bar = m_ui->textEdit->verticalScrollBar();
    bar->setValue(bar->maximum());
}
