#ifndef UPDATESETTINGPAGE_H
#define UPDATESETTINGPAGE_H

#include "portlist.h"
#include "upgradelog.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>

class BootFlasherLib;
class Commrt;
class PortWatcher;
class QThread;
class UpgradeEvent;

namespace Ui {
class updatesettingpage;
}

// The firmware upgrade page: what is known about the connected controller and the installed
// software, a local help page, and writing a firmware file into the controller through its
// bootloader with a live log of the run. A run starts only with a file the flash loader takes
// and the user's confirmation; the link keeps its port until then. A port that goes away during
// a run is waited for (the same name, or the same USB device under another name); once it is
// back the run starts over from the bootloader's Enter, never in the middle; so does a run whose
// bootloader has stayed silent for silenceHintMs after its Enter. From
// upgradeRunning(true) to upgradeRunning(false) the port is the page's, waits included.
class updatesettingpage : public QWidget
{
    Q_OBJECT
public:
    updatesettingpage(QWidget *parent, Commrt *commrt, quint8 language);
    ~updatesettingpage() override;

    // Shows the controller's type and firmware version as the link last read them, and the
    // installed software version.
    void refreshDeviceInfo();

    // Whether a firmware upgrade is running (and not yet cancelled).
    bool isUpgradeRunning() const { return m_running; }
    // Stops a running upgrade as Cancel does; the library ends the run soon after.
    void cancelUpgrade();
    // Asked after the user has confirmed a run, while the link still holds the controller:
    // makes a backup of the parameters and returns the log's line about it (where it went, or
    // why there is none). The confirmation mentions the backup only while a hook is set.
    void setBackupHook(std::function<QString()> hook) { m_backupHook = std::move(hook); }

    // Without an answer from the bootloader for this long, the log says what to check, and a run
    // past the bootloader's Enter starts over.
    static constexpr int silenceHintMs = 10000;

signals:
    // The page has closed the link's port to hand it to the bootloader.
    void displayCloseCOMPort();
    // A run has begun (true) or ended (false): the port is the bootloader's meanwhile.
    void upgradeRunning(bool running);
    // The firmware was written and started: the controller comes back in its application on
    // the same port. Emitted just before upgradeRunning(false).
    void upgradeSucceeded();

private slots:
    void startUpgrade();
    void openFirmwareFile();
    void updateSoftware();
    void controllerRead();
    void portsReported(const QList<PortEntry> &ports);

protected:
    bool event(QEvent *event) override;

private:
    void handleUpgradeEvent(const UpgradeEvent &event);
    void showProgress(int percent);
    // Hands the port to the flash loader for a run from its first stage.
    void startRun();
    void waitForPort();
    void watchPorts(bool on);
    void finishRun();
    bool confirmRun(qint64 fileSize, qint64 imageLength);
    void addLogLine(const UpgradeLog::Line &line);
    void showLog();
    void showFailed(bool failed);

    Commrt *m_link;
    Ui::updatesettingpage *m_ui;
    BootFlasherLib *m_flasher;
    QString m_firmwarePath;
    quint16 m_deviceVersion = 0;
    bool m_running = false;
    UpgradeLog m_log;
    // The port the current run was given, for the log lines of systems without COM numbers.
    QString m_upgradePortName;
    // The port as the watcher last listed it, with its USB serial number where it has one.
    PortEntry m_upgradePort;
    bool m_cancelled = false;
    // The flash loader's last run lost its port (or could not open it again): the run waits.
    bool m_portLost = false;
    // No run is going while the page waits for the port; a run after a wait is a restart until
    // it has the port open.
    bool m_waitingForPort = false;
    bool m_restarting = false;
    // The bootloader accepted this run's Enter; after a silence past that point the run is
    // stopped and started over.
    bool m_pastEnter = false;
    bool m_restartWhenEnded = false;
    // Asks the watcher for the list again while waiting, in case a return went unseen.
    QTimer m_portRetry;
    // Watches the ports from the run's start to its end.
    QThread *m_portThread = nullptr;
    PortWatcher *m_portWatcher = nullptr;
    // Set by a completed run until the link reads the restarted controller's version.
    bool m_awaitingVersion = false;
    // The data stage's expected length on the line, and its clock from its first block.
    qint64 m_dataEstimateMs = 0;
    QElapsedTimer m_dataClock;
    // Re-armed by every event of the run.
    QTimer m_silence;
    std::function<QString()> m_backupHook;
};

#endif
