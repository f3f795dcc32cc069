#ifndef CALIBWARNINGDIALOG_H
#define CALIBWARNINGDIALOG_H

#include <QDialog>

namespace Ui {
class CalibWarningDialog;
}

// Asks the user to confirm a sensor calibration: exec() returns Accepted only for Yes. No is the
// default and has the focus, so that Enter does not start a calibration.
class CalibWarningDialog : public QDialog
{
    Q_OBJECT
public:
    explicit CalibWarningDialog(QWidget *parent = nullptr);
    ~CalibWarningDialog() override;

private:
    Ui::CalibWarningDialog *m_ui;
};

#endif
