#ifndef PARAMETERDIFFDIALOG_H
#define PARAMETERDIFFDIALOG_H

#include "gimbalrecords.h"

#include <QDialog>

namespace Ui {
class ParameterDiffDialog;
}

// Asks before a whole block is sent: the question above the fields that would change.
class ParameterDiffDialog : public QDialog
{
    Q_OBJECT
public:
    ParameterDiffDialog(QWidget *parent, const QString &question, const GimbalParam &from,
                        const GimbalParam &to, const QString &fromTitle, const QString &toTitle);
    ~ParameterDiffDialog() override;

private:
    Ui::ParameterDiffDialog *m_ui;
};

#endif
