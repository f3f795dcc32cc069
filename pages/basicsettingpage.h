#ifndef BASICSETTINGPAGE_H
#define BASICSETTINGPAGE_H

#include <QWidget>

class Commrt;

// Shows and edits the controller's basic parameters and the live RC input.
class BasicSettingPage : public QWidget
{
    Q_OBJECT
public:
    BasicSettingPage(QWidget *parent, Commrt *commrt, quint8 language);
    ~BasicSettingPage() override;

    void updatePage();

public slots:
    void updateTelemetryInfo();

private:
    Commrt *commrt;
};

#endif
