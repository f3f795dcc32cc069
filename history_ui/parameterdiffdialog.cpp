/*
 * Sets up the confirm dialog: the question on top, the diff view filled with both blocks and the
 * marked fields, and the notes below. Ok accepts and Cancel rejects, so exec() returns the user's
 * answer.
 */
#include "parameterdiffdialog.h"
#include "ui_parameterdiffdialog.h"

#include <QPushButton>

ParameterDiffDialog::ParameterDiffDialog(QWidget *parent, const QString &question,
                                         const GimbalParam &from, const GimbalParam &to,
                                         const QString &fromTitle, const QString &toTitle,
                                         const QList<const ParameterField *> &marked,
                                         const QStringList &notes)
    : QDialog(parent), m_ui(new Ui::ParameterDiffDialog)
{
    m_ui->setupUi(this);
    m_ui->labelQuestion->setText(question);
    m_ui->diffView->setBlocks(from, to, fromTitle, toTitle, marked);
    // Notes are joined one to a line, and the label is hidden when there are none.
    m_ui->labelNotes->setText(notes.join(QLatin1Char('\n')));
    m_ui->labelNotes->setVisible(!notes.isEmpty());
    // A fixed object name lets findChild reach the Ok button whatever its translated text.
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("okButton"));
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

ParameterDiffDialog::~ParameterDiffDialog()
{
    // The generated form is owned here; its widgets belong to the dialog.
    delete m_ui;
}
