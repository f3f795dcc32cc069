#ifndef BASICSETTINGPAGE_H
#define BASICSETTINGPAGE_H

#include <QList>
#include <QMutex>
#include <QPixmap>
#include <QUrl>
#include <QWidget>

class Commrt;
class QSpinBox;

namespace Ui {
class BasicSettingPage;
}

// Shows and edits the controller's basic parameters and the live RC input. Choices upload the
// whole parameter block at once; numbers typed into spin boxes go into the block at once but are
// uploaded only on Return or Enter, and their box stays yellow until then.
class BasicSettingPage : public QWidget
{
    Q_OBJECT
public:
    BasicSettingPage(QWidget *parent, Commrt *commrt, quint8 language);
    ~BasicSettingPage() override;

    // Loads every control from the parameter block without uploading or changing it.
    void updatePage();

public slots:
    void updateTelemetryInfo();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void onReceiverTypeChanged(int index);
    void onDefaultModeChanged(int index);
    void onPitchArModeChanged(int index);
    void onRollMaxRate(int value);
    void onPitchMaxRate(int value);
    void onHeadingMaxRate(int value);
    void onRollAngleZero(int value);
    void onPitchAngleZero(int value);
    void onHeadingAngleZero(int value);
    void onPitchAngleMin(int value);
    void onPitchAngleMax(int value);
    void onPanAngleMin(int value);
    void onPanAngleMax(int value);
    void onRevTiltClicked(bool checked);
    void onRevModeClicked(bool checked);
    void onRevPanClicked(bool checked);
    void onTiltChannelChanged(int index);
    void onPanChannelChanged(int index);
    void onModeChannelChanged(int index);
    void onMotorTorqueRoll(int value);
    void onMotorTorqueTilt(int value);
    void onMotorTorquePan(int value);

private:
    // Help pages; the numbers are those of the help files below, 8 and 12..14 are unused.
    enum HelpPage : quint8 {
        HelpSetting = 0,
        HelpReceiverType = 1,
        HelpDefaultMode = 2,
        HelpControlMode = 3,
        HelpMaxRotationSpeed = 4,
        HelpInitAngle = 5,
        HelpAngleLimit = 6,
        HelpChannelMapping = 7,
        HelpChannelTilt = 9,
        HelpChannelPan = 10,
        HelpChannelMode = 11,
        HelpMotorTorque = 15,
    };

    template <typename Field> void storeChoice(Field &field, int value);
    template <typename Field> void storeEdit(QSpinBox *box, Field &field, int value);
    void uploadEdits();
    void setSpinBoxStyle(const QString &style);
    quint8 helpPageAt(QObject *group, const QPoint &pos) const;
    void showHelpPage(quint8 page);

    Ui::BasicSettingPage *ui;
    Commrt *commrt;
    QUrl docBaseUrl;
    bool isUpdating;
    QMutex paramMutex;
    quint8 currentHelpPage;
    QString highlightStyle;
    QString normalStyle;
    QPixmap productPicture;
    QList<QSpinBox *> spinBoxes;
};

#endif
