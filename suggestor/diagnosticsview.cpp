/*
 * Shows the given report in a fixed-width font in a dialog built from its generated Ui class,
 * which the dialog deletes. text() returns the editor's current content.
 */
#include "diagnosticsview.h"
#include "ui_diagnosticsview.h"

#include <QFontDatabase>

DiagnosticsView::DiagnosticsView(const QString &text, QWidget *parent)
    : QDialog(parent), m_ui(new Ui::DiagnosticsView)
{
    m_ui->setupUi(this);
    m_ui->plainTextEdit->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_ui->plainTextEdit->setPlainText(text);
}

DiagnosticsView::~DiagnosticsView()
{
    delete m_ui;
}

QString DiagnosticsView::text() const
{
    return m_ui->plainTextEdit->toPlainText();
}
