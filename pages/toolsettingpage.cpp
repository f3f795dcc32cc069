/*
 * Runs the tools page: live gyro, accelerometer and angle readouts fed by telemetry, export and
 * import of the parameter block through files, a history window and two calibration commands.
 * Every file action first checks that the link has read the controller's parameters. An import
 * reads the file into a copy of the held block and checks it against the controller's parameters.
 * It shows the differences and sends the block only on OK, emitting configurationLoaded when the
 * link accepts it. File problems go to a modal warning box; calibration notices go out through
 * noticeStatusChanged.
 */
#include "toolsettingpage.h"
#include "ui_toolsettingpage.h"

#include "calibwarningdialog.h"
#include "commrt.h"
#include "helppages.h"
#include "historywindow.h"
#include "parametercheck.h"
#include "parameterdiffdialog.h"
#include "parameterfile.h"
#include "recentfolders.h"
#include "telemetrypanel.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

#include <cmath>

namespace {

QString oneDecimal(float value)
{
    // Fixed notation with one decimal, for example 3.14159 shows as 3.1.
    return QString::number(value, 'f', 1);
}

float magnitude(const float v[3])
{
    // Length of a three-axis vector, for example (3, 4, 0) gives 5.
    return std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
}

} // namespace

ToolSettingPage::ToolSettingPage(QWidget *parent, Commrt *commrt, quint8 language)
    : QWidget(parent), ui(new Ui::ToolSettingPage), commrt(commrt)
{
    ui->setupUi(this);
    HelpPages::prepareView(ui->webView);
    // Deferred until the view is first painted, so building the page reads no help file.
    HelpPages::load(ui->webView,
                    HelpPages::folder(language).resolved(QUrl(QStringLiteral("tools.html"))));

    connect(ui->pushButtonExportParameters, &QPushButton::clicked, this,
            &ToolSettingPage::onExportParameters);
    connect(ui->pushButtonImportParameters, &QPushButton::clicked, this,
            &ToolSettingPage::onImportParameters);
    connect(ui->pushButtonCalibSensor, &QPushButton::clicked, this,
            &ToolSettingPage::onCalibSensor);
    connect(ui->pushButtonCalibAngle, &QPushButton::clicked, this, &ToolSettingPage::onCalibAngle);
    // Stays disabled until setHistory gives a recorder.
    ui->pushButtonHistory->setEnabled(false);
    connect(ui->pushButtonHistory, &QPushButton::clicked, this, &ToolSettingPage::onHistory);
    // Queued, so the panel reacts from the event loop and not inside the link's own emission.
    connect(commrt, &Commrt::statusChangedText, this, &ToolSettingPage::onLinkStatus,
            Qt::QueuedConnection);
}

ToolSettingPage::~ToolSettingPage()
{
    delete ui;
}

void ToolSettingPage::updateTelemetryInfo(const GimbalTelemetry &t)
{
    // Without a link the fields keep the last values the controller reported.
    if (!commrt->isConnected())
        return;
    ui->lineEditGyroX->setText(oneDecimal(t.gyro[0]));
    ui->lineEditGyroY->setText(oneDecimal(t.gyro[1]));
    ui->lineEditGyroZ->setText(oneDecimal(t.gyro[2]));
    ui->lineEditAccX->setText(oneDecimal(t.acc[0]));
    ui->lineEditAccY->setText(oneDecimal(t.acc[1]));
    ui->lineEditAccZ->setText(oneDecimal(t.acc[2]));
    // Moduli come from the same sample as the axes, for example acc (0, 0, 9.8) gives 9.8.
    ui->lineEditGyroMod->setText(oneDecimal(magnitude(t.gyro)));
    ui->lineEditAccMod->setText(oneDecimal(magnitude(t.acc)));
    ui->lineEditPitch->setText(oneDecimal(t.pitch));
    ui->lineEditRoll->setText(oneDecimal(t.roll));
    ui->lineEditHeading->setText(oneDecimal(t.heading));
    // Like the fields, the panel gets samples only while connected.
    ui->telemetryPanel->addTelemetry(t);
}

void ToolSettingPage::linkClosed()
{
    ui->telemetryPanel->linkClosed();
}

void ToolSettingPage::onLinkStatus(quint16 code)
{
    // Any status code other than StatusDisconnected is ignored here.
    if (code == StatusDisconnected)
        ui->telemetryPanel->linkLost();
}

void ToolSettingPage::onExportParameters()
{
    // Checked before the dialog, so the user is not asked for a file that cannot be written.
    if (!parametersAvailable())
        return;
    // The dialog appends the suffix itself, so that its overwrite question is about the file
    // really written.
    QFileDialog dialog(nullptr, tr("Save Config File"),
                       RecentFolders::folder(RecentFolders::Kind::Parameters),
                       tr("ConfigFile(*.conf)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(QStringLiteral("conf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString fileName = dialog.selectedFiles().constFirst();
    RecentFolders::remember(RecentFolders::Kind::Parameters, fileName);
    // exportParameters checks the parameters again, since it is also called directly with a file
    // name.
    exportParameters(fileName);
}

void ToolSettingPage::onImprotParameters()
{
    onImportParameters();
}

void ToolSettingPage::onImportParameters()
{
    if (!parametersAvailable())
        return;
    const QString fileName = QFileDialog::getOpenFileName(
        nullptr, tr("Open Config File"), RecentFolders::folder(RecentFolders::Kind::Parameters),
        tr("ConfigFile(*.conf)"));
    RecentFolders::remember(RecentFolders::Kind::Parameters, fileName);
    if (!fileName.isEmpty())
        importParameters(fileName);
}

bool ToolSettingPage::parametersAvailable()
{
    if (commrt->parametersRead())
        return true;
    showNotice(tr("Connect to the controller and wait until its parameters have been read: "
                  "until then there is nothing to save, and nothing may be loaded into it."));
    return false;
}

bool ToolSettingPage::exportParameters(const QString &fileName)
{
    if (!parametersAvailable())
        return false;
    // The written name always ends in .conf, and the failure message names that file.
    const QString target = ParameterFile::withSuffix(fileName);
    const ParameterFile::Result result = ParameterFile::write(target, commrt->gimbalParam());
    if (result.status == ParameterFile::Ok)
        return true;
    showNotice(tr("The parameters could not be saved to %1: %2")
                   .arg(QDir::toNativeSeparators(target), result.reason));
    return false;
}

bool ToolSettingPage::importParameters(const QString &fileName)
{
    if (!parametersAvailable())
        return false;
    // held is the block as the link holds it now; loaded starts as its copy, so the preview
    // compares the two key by key.
    const GimbalParam held = commrt->gimbalParam();
    GimbalParam loaded = held;
    const ParameterFile::Result result = ParameterFile::read(fileName, &loaded);
    // Any text here stops the import; with an empty description the import goes on.
    QString problem = ParameterFile::describeReadFailure(result, fileName);
    const ParameterCheck::Result check =
        ParameterCheck::check(commrt->controllerParameters(), loaded);
    // An inverted pair replaces the message only for a file that was read whole; a read failure
    // keeps its own message.
    if (result.status == ParameterFile::Ok && check.inverted)
        problem = tr("The parameter file %1 cannot be loaded: %2")
                      .arg(QDir::toNativeSeparators(fileName),
                           ParameterCheck::describeInverted(*check.inverted, loaded));
    if (problem.isEmpty()) {
        QStringList notes;
        // Each changed value outside the settings page's ranges gets a note, and the same fields
        // are marked in the preview.
        for (const ParameterField *field : check.outOfRange)
            notes << ParameterCheck::describeOutOfRange(*field, loaded);
        if (!check.outOfRange.isEmpty())
            notes << tr("The controls of the settings page cannot show the marked values; they "
                        "are sent only if you choose OK.");
        const QString unknown = ParameterFile::describeUnknownKeys(result, fileName);
        if (!unknown.isEmpty())
            notes << unknown;
        ParameterDiffDialog preview(this,
                                    tr("Load the parameter file %1 into the controller?")
                                        .arg(QDir::toNativeSeparators(fileName)),
                                    held, loaded, tr("Controller"), tr("File"), check.outOfRange,
                                    notes);
        // Cancelling the preview returns false without a notice and sends nothing.
        if (preview.exec() != QDialog::Accepted)
            return false;
        // Any result other than Accepted is turned into text and shown below.
        const Commrt::WriteResult written = commrt->setParameters(loaded);
        if (written == Commrt::WriteResult::Accepted) {
            emit configurationLoaded();
            return true;
        }
        problem = Commrt::describe(written);
    }
    // Read failures, inverted pairs and refused writes all end here with the same closing line.
    showNotice(problem + QLatin1Char('\n') + tr("No parameter was changed."));
    return false;
}

void ToolSettingPage::setUpgradeRunning(bool running)
{
    // Export stays enabled during an upgrade: it only reads the held block into a file.
    for (QWidget *control :
         {ui->pushButtonImportParameters, ui->pushButtonCalibSensor, ui->pushButtonCalibAngle})
        control->setEnabled(!running);
}

bool ToolSettingPage::linkForCalibration()
{
    if (commrt->isConnected())
        return true;
    emit noticeStatusChanged(tr("Not connected to the controller: connect first to calibrate."));
    return false;
}

void ToolSettingPage::setHistory(HistoryRecorder *recorder)
{
    m_history = recorder;
    // A null recorder disables the button again.
    ui->pushButtonHistory->setEnabled(recorder);
}

void ToolSettingPage::onHistory()
{
    if (!m_history)
        return;
    // The QPointer turns null when WA_DeleteOnClose deletes a closed window, so the next click
    // builds a new one.
    if (!m_historyWindow) {
        m_historyWindow = new HistoryWindow(m_history, this);
        m_historyWindow->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_historyWindow->show();
    m_historyWindow->raise();
    m_historyWindow->activateWindow();
}

void ToolSettingPage::onCalibSensor()
{
    // Asked about the gimbal's position only when the command can go out.
    if (!linkForCalibration())
        return;
    CalibWarningDialog dialog;
    // The link is checked again because it can drop while the modal dialog is open.
    if (dialog.exec() == QDialog::Accepted && linkForCalibration()) {
        commrt->setAction(CalibSensors);
        emit noticeStatusChanged(tr("Calibrate Sensor Now..."));
    }
}

void ToolSettingPage::onCalibAngle()
{
    if (!linkForCalibration())
        return;
    commrt->setAction(CalibAngles);
    emit noticeStatusChanged(tr("Calibrate Gimbal Angles Now..."));
}

void ToolSettingPage::showNotice(const QString &text)
{
    QMessageBox::warning(nullptr, tr("Notice"), text);
}
