#include "updatesettingpage.h"
#include "ui_updatesettingpage.h"

#include "bootflasherlib.h"
#include "commrt.h"
#include "gimbalrecords.h"
#include "packagesfile.h"
#include "portnaming.h"
#include "programfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QScrollBar>
#include <QUrl>

namespace {

constexpr quint8 kavrelDeviceType = 27;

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
    if (!helpFolder.isEmpty() && QFileInfo::exists(helpPage))
        m_ui->webViewUpgrade->setSource(QUrl::fromLocalFile(helpPage));

    // Shown from the first start on, so that it can keep the last run's outcome.
    m_ui->progressBarUpgrade->hide();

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

    m_flasher = BootFlasherLib::createClass();
}

updatesettingpage::~updatesettingpage()
{
    // The library stops a run that is still going and waits for it before it goes.
    BootFlasherLib::destroyClass(m_flasher);
    delete m_ui;
}

void updatesettingpage::refreshDeviceInfo()
{
    m_deviceVersion = gimbalTelemetry.firmwareVersion;
    if (m_link && m_link->deviceType() == kavrelDeviceType)
        m_ui->labelDeviceId->setText(tr("Kavrel IV"));
    // 0 means no controller has reported a version yet: keep the placeholder.
    if (m_deviceVersion > 0)
        m_ui->label_11->setText(QString::number(m_deviceVersion / 10.0, 'f', 2));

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
        cancelUpgrade();
        return;
    }

    m_log.clear();
    showLog();
    if (!QFileInfo(m_firmwarePath).isFile()) {
        addLogLine({tr("Firmware not exist!"), UpgradeLog::Tone::Error});
        return;
    }

    if (m_backup)
        addLogLine({m_backup(), UpgradeLog::Tone::Plain});
    if (m_link) {
        m_link->closeLink();
        emit displayCloseCOMPort();
    }
    m_flasher->init(this);

    m_upgradePortName = m_link ? m_link->portName() : QString();
    if (!PortNaming::isPortName(m_upgradePortName)) {
        addLogLine({tr("Port name error! Make sure you have select right port!"),
                    UpgradeLog::Tone::Error});
        return;
    }

    m_ui->progressBarUpgrade->setValue(0);
    m_ui->progressBarUpgrade->show();
    m_flasher->start(m_upgradePortName, m_firmwarePath);
    m_running = true;
    m_ui->pushButtonStartUpgrade->setText(tr("Cancel"));
}

void updatesettingpage::cancelUpgrade()
{
    if (!m_running)
        return;
    m_flasher->stop();
    m_running = false;
    m_ui->pushButtonStartUpgrade->setText(tr("Start Upgrade"));
    // Held until the cancelled run has ended: the library takes no new run before that.
    m_ui->pushButtonStartUpgrade->setEnabled(false);
}

void updatesettingpage::openFirmwareFile()
{
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Open Firmware"), QString(),
                                                        tr("Firmware File(*.syaf2)"));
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
    if (event->type() == UpgradeEvent::Type) {
        handleUpgradeEvent(*static_cast<UpgradeEvent *>(event));
        return true;
    }
    return QWidget::event(event);
}

void updatesettingpage::handleUpgradeEvent(const UpgradeEvent &event)
{
    switch (event.code()) {
    case UpgradeProgress:
        m_log.setProgress(event.progress());
        m_ui->progressBarUpgrade->setValue(UpgradeLog::clampedProgress(event.progress()));
        showLog();
        return;
    case UpgradeRunEnded:
        m_ui->pushButtonStartUpgrade->setText(tr("Start Upgrade"));
        m_ui->pushButtonStartUpgrade->setEnabled(true);
        m_running = false;
        m_log.endProgress();
        break;
    default:
        break;
    }
    if (const auto line = UpgradeLog::statusLine(event.code(), event.port(), m_upgradePortName))
        addLogLine(*line);
}

void updatesettingpage::addLogLine(const UpgradeLog::Line &line)
{
    m_log.addLine(line);
    showLog();
}

void updatesettingpage::showLog()
{
    m_ui->textEdit->setHtml(m_log.toHtml());
    QScrollBar *bar = m_ui->textEdit->verticalScrollBar();
    bar->setValue(bar->maximum());
}
