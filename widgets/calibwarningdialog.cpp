/*
 * Builds the calibration confirmation from its form and gives No the focus.
 */
#include "calibwarningdialog.h"
#include "ui_calibwarningdialog.h"

#include <QPushButton>

CalibWarningDialog::CalibWarningDialog(QWidget *parent)
    : QDialog(parent), m_ui(new Ui::CalibWarningDialog)
{
    m_ui->setupUi(this);
    m_ui->pushButtonNo->setFocus();
}

CalibWarningDialog::~CalibWarningDialog()
{
    delete m_ui;
}
