/*
 * Warning dialog built from its designer form; it owns and deletes the form object.
 */
#include "calibwarningdialog.h"
#include "ui_calibwarningdialog.h"

CalibWarningDialog::CalibWarningDialog(QWidget *parent)
    : QDialog(parent), ui(new Ui::CalibWarningDialog)
{
    ui->setupUi(this);
}

CalibWarningDialog::~CalibWarningDialog()
{
    delete ui;
}
