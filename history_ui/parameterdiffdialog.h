#ifndef PARAMETERDIFFDIALOG_H
#define PARAMETERDIFFDIALOG_H

#include "gimbalrecords.h"

#include <QDialog>
#include <QList>
#include <QStringList>

namespace Ui {
class ParameterDiffDialog;
}

struct ParameterField;

// Asks before a whole block is sent: the question above the fields that would change, with the
// fields in `marked` flagged, and `notes` (warnings, one a line) below them.
class ParameterDiffDialog : public QDialog
{
    Q_OBJECT
public:
    ParameterDiffDialog(QWidget *parent, const QString &question, const GimbalParam &from,
                        const GimbalParam &to, const QString &fromTitle, const QString &toTitle,
                        const QList<const ParameterField *> &marked = {},
                        const QStringList &notes = {});
    ~ParameterDiffDialog() override;

private:
    Ui::ParameterDiffDialog *m_ui;
};

#endif
