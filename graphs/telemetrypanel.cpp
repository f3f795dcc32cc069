/*
 * Feeds gimbal telemetry to three strip charts and to a recorder. The constructor builds one
 * StripChart per chartLayouts entry, each reading m_history, a SampleRing of Count channels timed
 * by m_clock. addTelemetry hands each record to the recorder while one runs and, unless paused,
 * appends its field values to the ring and repaints. linkLost and linkClosed end any recording and
 * then break or empty the history. Record opens a save dialog; after a recording ends normally or
 * fails, a label links to the file's folder, with the name shortened to the row's width.
 */
#include "telemetrypanel.h"
#include "ui_telemetrypanel.h"

#include "recentfolders.h"
#include "stripchart.h"
#include "telemetryfields.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocumentFragment>
#include <QUrl>

using namespace TelemetryFields;

namespace {

// Sixty seconds at up to fifty records a second.
constexpr int historyCapacity = 3000;
// The window choices in the combo box; defaultWindow picks index 1, which is 30 s.
const int windowSeconds[] = {10, 30, 60};
constexpr int defaultWindow = 1; // 30 s

const QColor red(0xC8, 0x3C, 0x32);
const QColor green(0x2E, 0x8B, 0x3E);
const QColor blue(0x2F, 0x6A, 0xC4);
const QColor grey(0x45, 0x45, 0x45);

struct ChartLayout
{
    const char *unit; // the value axis' title: the charts are too low for more
    QList<Field> fields;
    double minimumSpan; // auto scale
    double fixedLow;
    double fixedHigh;
};

// Gyroscope, acceleration and attitude, in the order of the sensor fields above the graphs.
// The minimum spans keep resting noise a thin band; the fixed scales cover a gimbal at work.
const ChartLayout chartLayouts[] = {
    {"°/s", {GyroX, GyroY, GyroZ}, 2.0, -200, 200},
    {"m/s²", {AccX, AccY, AccZ, AccNorm}, 1.0, -20, 20},
    {"°", {Tilt, Roll, Pan}, 4.0, -180, 180},
};

// Gyroscope and acceleration share the axis names. Fields that no chart shows get an empty name.
QString seriesName(Field field)
{
    switch (field) {
    case GyroX:
    case AccX:
        return QStringLiteral("X");
    case GyroY:
    case AccY:
        return QStringLiteral("Y");
    case GyroZ:
    case AccZ:
        return QStringLiteral("Z");
    case AccNorm:
        return QStringLiteral("|a|");
    case Tilt:
        return TelemetryPanel::tr("Tilt");
    case Roll:
        return TelemetryPanel::tr("Roll");
    case Pan:
        return TelemetryPanel::tr("Pan");
    default:
        return QString();
    }
}

// Colours follow the field's position in its chart: red, green, blue, then again. AccNorm is grey
// wherever it stands.
QColor seriesColor(int index, Field field)
{
    if (field == AccNorm)
        return grey;
    const QColor colors[] = {red, green, blue};
    return colors[index % 3];
}

// Minutes and seconds, zero padded: 125300 ms is 125 s, shown as "02:05". Past 99 minutes the
// minutes take more digits.
QString clockText(qint64 ms)
{
    const qint64 seconds = ms / 1000;
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

TelemetryPanel::TelemetryPanel(QWidget *parent)
    : QWidget(parent), m_ui(new Ui::TelemetryPanel), m_history(Count, historyCapacity)
{
    m_ui->setupUi(this);
    // The order must match chartLayouts, because chart c takes layout c.
    m_charts = {m_ui->chartGyro, m_ui->chartAcc, m_ui->chartAttitude};
    for (int c = 0; c < m_charts.size(); ++c) {
        const ChartLayout &layout = chartLayouts[c];
        QList<StripChart::Series> series;
        for (int i = 0; i < layout.fields.size(); ++i) {
            const Field field = layout.fields[i];
            series.append(
                {field, seriesName(field), seriesColor(i, field), describe(field).decimals});
        }
        m_charts[c]->setSource(&m_history);
        m_charts[c]->setSeries(series);
        m_charts[c]->setScale(layout.minimumSpan, layout.fixedLow, layout.fixedHigh);
        m_charts[c]->setAxisTitles(QString::fromUtf8(layout.unit), tr("Time (s)"));
    }

    for (int seconds : windowSeconds)
        m_ui->comboBoxWindow->addItem(tr("%1 s").arg(seconds), seconds);
    // Set before the signals are connected, so applyWindow is called by hand. The scale stays
    // automatic, as the charts start unfixed.
    m_ui->comboBoxWindow->setCurrentIndex(defaultWindow);
    m_ui->comboBoxScale->addItem(tr("Auto scale"));
    m_ui->comboBoxScale->addItem(tr("Fixed scale"));
    applyWindow();

    connect(m_ui->comboBoxWindow, &QComboBox::currentIndexChanged, this,
            &TelemetryPanel::applyWindow);
    connect(m_ui->comboBoxScale, &QComboBox::currentIndexChanged, this,
            &TelemetryPanel::applyScale);
    connect(m_ui->pushButtonPause, &QPushButton::toggled, this, &TelemetryPanel::onPauseToggled);
    connect(m_ui->pushButtonRecord, &QPushButton::clicked, this, &TelemetryPanel::onRecordClicked);
    connect(&m_recorder, &TelemetryRecorder::failed, this, &TelemetryPanel::onRecordingFailed);
    // Ring times are milliseconds since this start.
    m_clock.start();
}

TelemetryPanel::~TelemetryPanel()
{
    // A running recording is ended before the panel goes.
    m_recorder.stop();
    delete m_ui;
}

void TelemetryPanel::addTelemetry(const GimbalTelemetry &telemetry)
{
    // The recorder gets every record, even while the graphs are paused. The button's row count is
    // refreshed with each one.
    if (m_recorder.isRecording()) {
        m_recorder.append(telemetry);
        showRecordState();
    }
    // Paused graphs and their figures hold still; the recording goes on.
    if (m_ui->pushButtonPause->isChecked())
        return;
    double row[Count];
    values(telemetry, row);
    m_history.append(m_clock.elapsed(), row);
    updateCharts();
}

void TelemetryPanel::linkLost()
{
    stopRecording();
    // The gap breaks each chart's lines at the moment of loss.
    m_history.appendGap(m_clock.elapsed());
    updateCharts();
}

void TelemetryPanel::linkClosed()
{
    stopRecording();
    m_history.clear();
    updateCharts();
}

bool TelemetryPanel::startRecording(const QString &fileName)
{
    // On failure the notice carries the recorder's errorString, and the button keeps reading
    // Record.
    if (!m_recorder.start(fileName)) {
        showNotice(tr("The telemetry cannot be recorded to %1: %2")
                       .arg(QDir::toNativeSeparators(fileName), m_recorder.errorString()));
        return false;
    }
    showRecordState();
    return true;
}

void TelemetryPanel::stopRecording()
{
    // Read before stop, which ends the recording. The file link then appears only when a recording
    // actually ended, so a link loss while idle leaves the label as it was.
    const bool wasRecording = m_recorder.isRecording();
    m_recorder.stop();
    showRecordState();
    if (wasRecording)
        showRecordedFile();
}

void TelemetryPanel::showRecordedFile()
{
    // Absolute, so the tooltip and the folder link do not depend on the working folder.
    m_recordedFile = QFileInfo(m_recorder.fileName()).absoluteFilePath();
    m_ui->labelRecordedFile->setToolTip(
        tr("%1 (click to open its folder)").arg(QDir::toNativeSeparators(m_recordedFile)));
    fitRecordedFile();
}

void TelemetryPanel::fitRecordedFile()
{
    if (m_recordedFile.isEmpty())
        return;
    QLabel *label = m_ui->labelRecordedFile;
    const QFileInfo file(m_recordedFile);
    const auto text = [&file](const QString &name) {
        return tr("Recorded to <a href=\"%1\">%2</a>")
            .arg(QUrl::fromLocalFile(file.absolutePath()).toString(QUrl::FullyEncoded),
                 name.toHtmlEscaped());
    };
    // The file's name gives way in its middle where the row is short; the tooltip has it all.
    const QFontMetrics metrics = label->fontMetrics();
    // The width of the surrounding text, taken from the HTML rendered as plain text with an empty
    // name.
    const int around =
        metrics.horizontalAdvance(QTextDocumentFragment::fromHtml(text(QString())).toPlainText());
    // The name gets the label's width minus that text and one average character, never below zero.
    // A 300 px label with 90 px around and 7 px characters leaves 203 px.
    const int room = qMax(0, label->contentsRect().width() - around - metrics.averageCharWidth());
    label->setText(text(metrics.elidedText(file.fileName(), Qt::ElideMiddle, room)));
}

void TelemetryPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitRecordedFile();
}

QString TelemetryPanel::proposedFileName()
{
    // Names of the form telemetry-yyyyMMdd-HHmmss.csv; the quoted parts are literal.
    return QDir(RecentFolders::folder(RecentFolders::Kind::Recordings))
        .filePath(QDateTime::currentDateTime().toString(
            QStringLiteral("'telemetry-'yyyyMMdd-HHmmss'.csv'")));
}

void TelemetryPanel::onRecordClicked()
{
    if (m_recorder.isRecording()) {
        stopRecording();
        return;
    }
    QString fileName = QFileDialog::getSaveFileName(nullptr, tr("Record Telemetry"),
                                                    proposedFileName(), tr("CSV files (*.csv)"));
    if (fileName.isEmpty())
        return;
    // A name without a suffix gets .csv; any other suffix the user typed is kept.
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QStringLiteral(".csv");
    // The folder is remembered even if starting the recording then fails.
    RecentFolders::remember(RecentFolders::Kind::Recordings, fileName);
    startRecording(fileName);
}

void TelemetryPanel::onPauseToggled(bool paused)
{
    m_ui->pushButtonPause->setText(paused ? tr("Resume") : tr("Pause"));
    // The paused stretch shows as a gap, not as a line across it.
    if (!paused)
        m_history.appendGap(m_clock.elapsed());
}

void TelemetryPanel::onRecordingFailed(const QString &fileName, const QString &reason)
{
    // Refreshes the button and shows the file link the same way as a normal end.
    showRecordState();
    showRecordedFile();
    showNotice(tr("The recording to %1 stopped: %2. The rows written before are kept.")
                   .arg(QDir::toNativeSeparators(fileName), reason));
}

void TelemetryPanel::applyWindow()
{
    // The item data holds seconds.
    const qint64 windowMs = m_ui->comboBoxWindow->currentData().toInt() * 1000;
    for (StripChart *chart : std::as_const(m_charts))
        chart->setWindowMs(windowMs);
}

void TelemetryPanel::applyScale()
{
    // Index 1 is "Fixed scale", the second item added.
    const bool fixed = m_ui->comboBoxScale->currentIndex() == 1;
    for (StripChart *chart : std::as_const(m_charts))
        chart->setFixedScale(fixed);
}

void TelemetryPanel::showRecordState()
{
    QPushButton *button = m_ui->pushButtonRecord;
    if (!m_recorder.isRecording()) {
        button->setText(tr("Record"));
        return;
    }
    // %n picks the plural by the row count. Example: "Stop 01:05 · 312 rows".
    button->setText(tr("Stop %1 · %n rows", nullptr, int(m_recorder.rows()))
                        .arg(clockText(m_recorder.elapsedMs())));
}

void TelemetryPanel::updateCharts()
{
    for (StripChart *chart : std::as_const(m_charts))
        chart->update();
}

void TelemetryPanel::showNotice(const QString &text)
{
    // Not modal in a nested loop: records keep arriving while the box is up.
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Notice"), text, QMessageBox::Ok, this);
    // open() returns at once, and the box deletes itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}
