#ifndef PARAMETERDIFFVIEW_H
#define PARAMETERDIFFVIEW_H

#include "gimbalrecords.h"

#include <QWidget>

class ParameterDiffModel;
struct ParameterField;
class QLabel;
class QTableView;

// The fields two parameter blocks differ in, as a table, with a line counting them.
class ParameterDiffView : public QWidget
{
    Q_OBJECT
public:
    explicit ParameterDiffView(QWidget *parent = nullptr);

    void setBlocks(const GimbalParam &from, const GimbalParam &to, const QString &fromTitle,
                   const QString &toTitle, const QList<const ParameterField *> &marked = {});
    // Shows no table, only `text`.
    void clear(const QString &text);
    const ParameterDiffModel *model() const { return m_model; }
    QString summary() const;

private:
    ParameterDiffModel *m_model;
    QTableView *m_table;
    QLabel *m_summary;
};

#endif
