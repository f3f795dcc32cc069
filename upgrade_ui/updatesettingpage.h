#ifndef UPDATESETTINGPAGE_H
#define UPDATESETTINGPAGE_H

#include "upgradelog.h"

#include <QWidget>

#include <functional>

class BootFlasherLib;
class Commrt;
class UpgradeEvent;

namespace Ui {
class updatesettingpage;
}

// The firmware upgrade page: what is known about the connected controller and the installed
// software, a local help page, and writing a firmware file into the controller through its
// bootloader with a live log of the run.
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
    // Called when Start Upgrade is pressed, before the link lets go of the port; the line it
    // returns goes to the log.
    void setBackupBeforeUpgrade(std::function<QString()> backup) { m_backup = std::move(backup); }

signals:
    // The page has closed the link's port to hand it to the bootloader.
    void displayCloseCOMPort();

private slots:
    void startUpgrade();
    void openFirmwareFile();
    void updateSoftware();

protected:
    bool event(QEvent *event) override;

private:
    void handleUpgradeEvent(const UpgradeEvent &event);
    void addLogLine(const UpgradeLog::Line &line);
    void showLog();

    Commrt *m_link;
    Ui::updatesettingpage *m_ui;
    BootFlasherLib *m_flasher;
    QString m_firmwarePath;
    quint16 m_deviceVersion = 0;
    bool m_running = false;
    UpgradeLog m_log;
    // The port the current run was given, for the log lines of systems without COM numbers.
    QString m_upgradePortName;
    std::function<QString()> m_backup;
};

#endif
