#ifndef CHANGELISTMODEL_H
#define CHANGELISTMODEL_H

#include "historystore.h"
#include "recordtablemodel.h"

// The journal, newest first: time, field with its unit, old → new, source and whether the
// controller acknowledged it.
class ChangeListModel : public RecordTableModel
{
    Q_OBJECT
public:
    enum Column { TimeColumn, FieldColumn, ValuesColumn, SourceColumn, ConfirmedColumn };

    explicit ChangeListModel(QObject *parent = nullptr);

    void setChanges(const QList<ChangeRecord> &changes);
    // Puts rows newer than all shown, newest first, on top.
    void prependChanges(const QList<ChangeRecord> &newer);
    // The id of the newest row shown, 0 when there is none.
    qint64 newestId() const { return m_changes.isEmpty() ? 0 : m_changes.first().id; }
    static QString sourceText(ParameterSource source);

protected:
    int records() const override { return int(m_changes.size()); }
    QVariant cell(int row, int column) const override;

private:
    QList<ChangeRecord> m_changes;
};

#endif
