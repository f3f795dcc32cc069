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
    : QWidget(parent), link(commrt), ui(new Ui::updatesettingpage)
{
    ui->setupUi(this);

    ui->webViewUpgrade->setStyleSheet(QStringLiteral("background-color:transparent"));
    QFont helpFont = ui->webViewUpgrade->font();
    helpFont.setFamily(QStringLiteral("Arial"));
    ui->webViewUpgrade->setFont(helpFont);
    const QString helpFolder = ProgramFiles::helpFolder(language);
    const QString helpPage = helpFolder + QStringLiteral("info.html");
    if (!helpFolder.isEmpty() && QFileInfo::exists(helpPage))
        ui->webViewUpgrade->setSource(QUrl::fromLocalFile(helpPage));

    // Shown from the first start on, so that it can keep the last run's outcome.
    ui->progressBarUpgrade->hide();

    // Wide enough for both captions, so that the buttons stay put when a run starts or ends.
    QPushButton *start = ui->pushButtonStartUpgrade;
    start->setText(tr("Cancel"));
    const int cancelWidth = start->sizeHint().width();
    start->setText(tr("Start Upgrade"));
    start->setMinimumWidth(qMax(cancelWidth, start->sizeHint().width()));

    connect(ui->pushButtonStartUpgrade, &QPushButton::clicked, this,
            &updatesettingpage::startUpgrade);
    connect(ui->pushButtonOpenFile, &QPushButton::clicked, this,
            &updatesettingpage::openFirmwareFile);
    connect(ui->labelSoftwareUpdateOnline, &ClickedLabel::clicked, this,
            &updatesettingpage::updateSoftware);

    flasher = BootFlasherLib::createClass();
}

updatesettingpage::~updatesettingpage()
{
    // The library stops a run that is still going and waits for it before it goes.
    BootFlasherLib::destroyClass(flasher);
    delete ui;
}

void updatesettingpage::refreshDeviceInfo()
{
    deviceVersion = gimbalTelemetry.firmwareVersion;
    if (link && link->deviceType() == kavrelDeviceType)
        ui->labelDeviceId->setText(tr("Kavrel IV"));
    // 0 means no controller has reported a version yet: keep the placeholder.
    if (deviceVersion > 0)
        ui->label_11->setText(QString::number(deviceVersion / 10.0, 'f', 2));

    const auto version = PackagesFile::installedVersion(QCoreApplication::applicationDirPath() +
                                                        QStringLiteral("/Packages.xml"));
    if (version)
        ui->labelSoftwareVersion->setText(*version);
}

void updatesettingpage::startUpgrade()
{
    // A cancelled run may still report the block in flight: it rewrites the same progress line
    // until the run's end closes it.
    if (running) {
        cancelUpgrade();
        return;
    }

    log.clear();
    showLog();
    if (!QFileInfo(firmwarePath).isFile()) {
        addLogLine({tr("Firmware not exist!"), UpgradeLog::Tone::Error});
        return;
    }

    if (link) {
        link->closeLink();
        emit displayCloseCOMPort();
    }
    flasher->init(this);

    upgradePortName = link ? link->portName() : QString();
    if (!PortNaming::isPortName(upgradePortName)) {
        addLogLine({tr("Port name error! Make sure you have select right port!"),
                    UpgradeLog::Tone::Error});
        return;
    }

    ui->progressBarUpgrade->setValue(0);
    ui->progressBarUpgrade->show();
    flasher->start(upgradePortName, firmwarePath);
    running = true;
    ui->pushButtonStartUpgrade->setText(tr("Cancel"));
}

void updatesettingpage::cancelUpgrade()
{
    if (!running)
        return;
    flasher->stop();
    running = false;
    ui->pushButtonStartUpgrade->setText(tr("Start Upgrade"));
    // Held until the cancelled run has ended: the library takes no new run before that.
    ui->pushButtonStartUpgrade->setEnabled(false);
}

void updatesettingpage::openFirmwareFile()
{
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Open Firmware"), QString(),
                                                        tr("Firmware File(*.syaf2)"));
    if (!chosen.isEmpty())
        firmwarePath = chosen;
    addLogLine(
        {tr("Firmware File: ") + QDir::toNativeSeparators(firmwarePath), UpgradeLog::Tone::Plain});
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
        log.setProgress(event.progress());
        ui->progressBarUpgrade->setValue(UpgradeLog::clampedProgress(event.progress()));
        showLog();
        return;
    case UpgradeRunEnded:
        ui->pushButtonStartUpgrade->setText(tr("Start Upgrade"));
        ui->pushButtonStartUpgrade->setEnabled(true);
        running = false;
        log.endProgress();
        break;
    default:
        break;
    }
    if (const auto line = UpgradeLog::statusLine(event.code(), event.port(), upgradePortName))
        addLogLine(*line);
}

void updatesettingpage::addLogLine(const UpgradeLog::Line &line)
{
    log.addLine(line);
    showLog();
}

void updatesettingpage::showLog()
{
    ui->textEdit->setHtml(log.toHtml());
    QScrollBar *bar = ui->textEdit->verticalScrollBar();
    bar->setValue(bar->maximum());
}
