#ifndef TELEMETRYPANEL_H
#define TELEMETRYPANEL_H

#include "gimbalrecords.h"
#include "samplering.h"
#include "telemetryrecorder.h"

#include <QElapsedTimer>
#include <QWidget>

namespace Ui {
class TelemetryPanel;
}
class StripChart;

// Graphs of the gyroscope, the acceleration and the attitude with their noise figures, and the
// recording of the telemetry to a CSV file. Knows nothing of the link: the owner feeds it the
// records and tells it when the link ended.
class TelemetryPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TelemetryPanel(QWidget *parent = nullptr);
    ~TelemetryPanel() override;

    // What the Record button does once the user has chosen a file; a failure shows a "Notice".
    bool startRecording(const QString &fileName);
    void stopRecording();
    const TelemetryRecorder &recorder() const { return m_recorder; }
    const SampleRing &history() const { return m_history; }
    // Where Record proposes to write: a name of the date and time, in the folder last used.
    static QString proposedFileName();

public slots:
    void addTelemetry(const GimbalTelemetry &telemetry);
    // The link was lost: the lines break here and a recording ends.
    void linkLost();
    // The user disconnected: the graphs empty and a recording ends.
    void linkClosed();

protected:
    void resizeEvent(QResizeEvent *event) override;

private slots:
    void onRecordClicked();
    void onPauseToggled(bool paused);
    void onRecordingFailed(const QString &fileName, const QString &reason);

private:
    void applyWindow();
    void applyScale();
    void showRecordState();
    // Tells where the last recording went, with a link to its folder.
    void showRecordedFile();
    // Shows the recorded file's name as far as the row has room for it.
    void fitRecordedFile();
    void updateCharts();
    void showNotice(const QString &text);

    Ui::TelemetryPanel *m_ui;
    QList<StripChart *> m_charts;
    SampleRing m_history;
    QElapsedTimer m_clock;
    TelemetryRecorder m_recorder;
    QString m_recordedFile; // absolute path of the last recording, empty before one ended
};

#endif
