#ifndef TOOLSETTINGPAGE_H
#define TOOLSETTINGPAGE_H

#include "gimbalrecords.h"

#include <QPointer>
#include <QWidget>

class Commrt;
class HistoryRecorder;
class HistoryWindow;

namespace Ui {
class ToolSettingPage;
}

// Live sensor values with their graphs and recording, saving and loading the whole parameter block
// as a file, and the two calibrations.
class ToolSettingPage : public QWidget
{
    Q_OBJECT
public:
    ToolSettingPage(QWidget *parent, Commrt *commrt, quint8 language);
    ~ToolSettingPage() override;

    // What the export and import buttons do once the user has chosen a file. A failure is shown
    // in a "Notice" box and reported by false; a refused import leaves the block untouched. Both
    // need the controller's parameters read on this connection: a file of a block that was never
    // read would look like a backup, and an import would overwrite what was never seen.
    bool exportParameters(const QString &fileName);
    // An import shows how the file differs from the controller and sends nothing unless the user
    // agrees; changed values outside the settings page's ranges and unknown keys are marked
    // there, a minimum a change would lift above its maximum refuses the file.
    bool importParameters(const QString &fileName);
    // The History button opens the recorder's window; without a recorder it stays disabled.
    void setHistory(HistoryRecorder *recorder);

signals:
    // The parameter block now holds a loaded file, on its way to the controller; the receiver
    // refreshes the pages.
    void configurationLoaded();
    void noticeStatusChanged(const QString &text);

public slots:
    void updateTelemetryInfo(const GimbalTelemetry &telemetry);
    // The user closed the link: the graphs empty and a recording ends.
    void linkClosed();
    // A firmware upgrade holds the controller: nothing may be loaded into it or calibrated.
    void setUpgradeRunning(bool running);

private slots:
    void onExportParameters();
    void onImportParameters();
    // The slot's earlier spelling, kept for callers that invoke it by name.
    void onImprotParameters();
    void onCalibSensor();
    void onCalibAngle();
    void onHistory();
    void onLinkStatus(quint16 code);

private:
    void showNotice(const QString &text);
    // Shows why the parameters cannot be saved or loaded yet; false when that is so.
    bool parametersAvailable();
    // Says in the status bar that a calibration needs the link; false when it is not there.
    bool linkForCalibration();

    Ui::ToolSettingPage *ui;
    Commrt *commrt;
    HistoryRecorder *m_history = nullptr;
    QPointer<HistoryWindow> m_historyWindow;
};

#endif
