#ifndef PARAMETERDIFFMODEL_H
#define PARAMETERDIFFMODEL_H

#include "gimbalrecords.h"
#include "recordtablemodel.h"

#include <QList>

struct ParameterField;

// The fields in which two parameter blocks differ, one row each: the field as the pages name it,
// its value in the first block and in the second. Fields that are equal are left out; a marked
// field's new value is flagged as lying outside its range.
class ParameterDiffModel : public RecordTableModel
{
    Q_OBJECT
public:
    enum Column { FieldColumn, FromColumn, ToColumn };

    explicit ParameterDiffModel(QObject *parent = nullptr);

    // `fromTitle` and `toTitle` head the value columns, e.g. "Controller" and "File".
    void setBlocks(const GimbalParam &from, const GimbalParam &to, const QString &fromTitle,
                   const QString &toTitle, const QList<const ParameterField *> &marked = {});
    void clear();
    int changedCount() const { return int(m_fields.size()); }
    // A line that says how many fields differ.
    QString summary() const;

protected:
    int records() const override { return changedCount(); }
    QVariant cell(int row, int column) const override;
    // What the field does.
    QVariant toolTip(int row, int column) const override;

private:
    QList<const ParameterField *> m_fields;
    QList<const ParameterField *> m_marked;
    GimbalParam m_from = {};
    GimbalParam m_to = {};
};

#endif
