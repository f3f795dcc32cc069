#ifndef BASICSETTINGPAGE_H
#define BASICSETTINGPAGE_H

#include "commrt.h"
#include "gimbalrecords.h"

#include <QList>
#include <QPixmap>
#include <QUrl>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QSpinBox;
struct ParameterField;
struct ParameterUpload;

namespace Ui {
class BasicSettingPage;
}

// Shows and edits the controller's basic parameters and the live RC input. Choices upload the
// whole parameter block at once; numbers typed into spin boxes (or stepped by the arrows and the
// wheel) go into the block at once but are uploaded only on Return or Enter, and their box stays
// yellow until then. What a box shows is what is sent: a box left empty or unfinished is never
// sent but shows the controller's value again, Escape takes a box back to the value it had when
// it took the focus, and an acknowledged upload shows the values the controller took. Every
// change goes through the link, which refuses it until the controller's parameters have been
// read; the page then shows the block as it is and says why. A minimum above its maximum is not
// uploaded. Until this connection has read the parameters the controls take no input: before the
// first read they show no value, later the last values read, and their tooltips say why.
class BasicSettingPage : public QWidget
{
    Q_OBJECT
public:
    BasicSettingPage(QWidget *parent, Commrt *commrt, quint8 language);
    ~BasicSettingPage() override;

    // Loads every control from the parameter block without uploading or changing it; without
    // parameters read on this connection, shows the controls as not live instead.
    void updatePage();

signals:
    // A short notice for the status bar: why a change was not uploaded.
    void noticeStatusChanged(const QString &text);

public slots:
    void updateTelemetryInfo(const GimbalTelemetry &telemetry);
    // What a change of one control does; the controls themselves are connected to the same
    // handling through the page's control lists.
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

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    // This connection read the controller's parameters: they are the controller's values now.
    void onParametersRead();
    void onParametersUploaded(const ParameterUpload &upload);
    // Shows the controls as not live once the link has lost its parameters.
    void followLink();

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
        bool pending = false;        // holds an edit not yet uploaded
        int editStart = 0;           // the value when the box took the focus, for Escape
        bool pendingAtStart = false; // whether that value was pending
    };
    struct ChoiceControl
    {
        QComboBox *box;
        const ParameterField *field;
    };
    struct ReverseControl
    {
        QCheckBox *box;
        const ParameterField *field;
    };

    // Connects every control to the handling of its kind and gives it its tooltip and
    // accessible name from the parameter table.
    void setUpControls();
    // The field that control edits.
    const ParameterField &fieldOf(const QWidget *control) const;
    void storeChoice(const ParameterField &field, int value);
    void storeReverse(const ParameterField &field, bool checked);
    void storeEdit(const ParameterField &field, int value);
    void uploadEdits();
    // Boxes left empty or unfinished show the controller's value again, and the block holds it.
    void putBackUnfinished();
    void putBack(SpinControl &control, int value, bool pending);
    // Shows params in the controls; boxes with a pending edit are left as they are when
    // keepPending is set.
    void showBlock(const GimbalParam &params, bool keepPending);
    // Controls that take no input, with the last values read or, before the first read, none.
    void showNotLive();
    void setInputsLive(bool live, const QString &toolTip);
    void clearPending();
    // False when the block would have a minimum above its maximum; the pair is then marked and
    // the reason shown.
    bool limitsInOrder(const GimbalParam &candidate);
    // Shows a refused change: the controls go back to the block as it is.
    bool accepted(Commrt::WriteResult result);
    void setSpinBoxStyle(const QString &style);
    SpinControl &spinControlOf(const ParameterField &field);
    SpinControl *spinControlOf(const QObject *box);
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
    QList<ReverseControl> m_reverseControls; // tilt, mode, pan
    // Every control that edits the block, with its tooltip while live.
    QList<QPair<QWidget *, QString>> m_inputs;
    bool m_live = false;     // the controls show this connection's parameters and take input
    bool m_readOnce = false; // some connection read the parameters since the page was built
    // The controller's block as last read or acknowledged.
    GimbalParam m_controllerParams = {};
};

#endif
