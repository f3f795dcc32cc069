#ifndef TOOLSETTINGPAGE_H
#define TOOLSETTINGPAGE_H

#include <QWidget>

class Commrt;

// Live sensor values, parameter file export and import, and the calibrations.
class ToolSettingPage : public QWidget
{
    Q_OBJECT
public:
    ToolSettingPage(QWidget *parent, Commrt *commrt, quint8 language);
    ~ToolSettingPage() override;

signals:
    void configurationLoaded();
    void noticeStatusChanged(const QString &text);

public slots:
    void updateTelemetryInfo();

private:
    Commrt *commrt;
};

#endif
