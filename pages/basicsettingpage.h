#ifndef BASICSETTINGPAGE_H
#define BASICSETTINGPAGE_H

#include "commrt.h"

#include <QList>
#include <QPixmap>
#include <QUrl>
#include <QWidget>

class QComboBox;
class QSpinBox;
struct ParameterField;

namespace Ui {
class BasicSettingPage;
}

// Shows and edits the controller's basic parameters and the live RC input. Choices upload the
// whole parameter block at once; numbers typed into spin boxes go into the block at once but are
// uploaded only on Return or Enter, and their box stays yellow until then. Every change goes
// through the link, which refuses it until the controller's parameters have been read; the page
// then shows the block as it is and says why. A minimum above its maximum is not uploaded.
class BasicSettingPage : public QWidget
{
    Q_OBJECT
public:
    BasicSettingPage(QWidget *parent, Commrt *commrt, quint8 language);
    ~BasicSettingPage() override;

    // Loads every control from the parameter block without uploading or changing it.
    void updatePage();

signals:
    // A short notice for the status bar: why a change was not uploaded.
    void noticeStatusChanged(const QString &text);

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

    struct SpinControl
    {
        QSpinBox *box;
        const ParameterField *field;
    };
    struct ChoiceControl
    {
        QComboBox *box;
        const ParameterField *field;
    };

    void storeChoice(const char *fieldName, int value);
    void storeEdit(const char *fieldName, int value);
    void uploadEdits();
    // False when the block would have a minimum above its maximum; the pair is then marked and
    // the reason shown.
    bool limitsInOrder(const GimbalParam &candidate);
    // Shows a refused change: the controls go back to the block as it is.
    bool accepted(Commrt::WriteResult result);
    void setSpinBoxStyle(const QString &style);
    QSpinBox *spinBoxOf(const ParameterField &field) const;
    quint8 helpPageAt(QObject *group, const QPoint &pos) const;
    void showHelpPage(quint8 page);

    Ui::BasicSettingPage *ui;
    Commrt *m_commrt;
    QUrl m_docBaseUrl;
    bool m_isUpdating;
    quint8 m_currentHelpPage;
    QString m_highlightStyle;
    QString m_normalStyle;
    QString m_errorStyle;
    QPixmap m_productPicture;
    QList<SpinControl> m_spinControls;
    QList<ChoiceControl> m_choiceControls;
};

#endif
