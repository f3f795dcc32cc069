/*
 * Puts a ParameterDiffModel in a read-only table above a summary label. setBlocks fills the model
 * and copies its count line into the label; clear empties the model and shows a caller's text
 * instead.
 */
#include "parameterdiffview.h"

#include "parameterdiffmodel.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

ParameterDiffView::ParameterDiffView(QWidget *parent)
    : QWidget(parent), m_model(new ParameterDiffModel(this)), m_table(new QTableView(this)),
      m_summary(new QLabel(this))
{
    m_table->setModel(m_model);
    m_table->setObjectName(QStringLiteral("diffTable"));
    // The table is display only: no row numbers and no selection.
    m_table->verticalHeader()->hide();
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    // The field column takes the spare width, and the value columns keep their size.
    m_table->horizontalHeader()->setSectionResizeMode(ParameterDiffModel::FieldColumn,
                                                      QHeaderView::Stretch);
    m_summary->setObjectName(QStringLiteral("diffSummary"));
    m_summary->setWordWrap(true);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    layout->addWidget(m_summary);
}

void ParameterDiffView::setBlocks(const GimbalParam &from, const GimbalParam &to,
                                  const QString &fromTitle, const QString &toTitle,
                                  const QList<const ParameterField *> &marked)
{
    m_model->setBlocks(from, to, fromTitle, toTitle, marked);
    // Must follow the model's update, since summary() counts the new list.
    m_summary->setText(m_model->summary());
}

void ParameterDiffView::clear(const QString &text)
{
    m_model->clear();
    // Replaces the count line, so summary() returns this text until the next setBlocks.
    m_summary->setText(text);
}

QString ParameterDiffView::summary() const
{
    // Whatever the label shows: the count line or the text passed to clear.
    return m_summary->text();
}
