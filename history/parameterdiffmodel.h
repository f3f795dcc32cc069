#ifndef PARAMETERDIFFMODEL_H
#define PARAMETERDIFFMODEL_H

#include "gimbalrecords.h"

#include <QAbstractTableModel>
#include <QList>

struct ParameterField;

// The fields in which two parameter blocks differ, one row each: the field as the pages name it,
// its value in the first block and in the second. Fields that are equal are left out.
class ParameterDiffModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column { FieldColumn, FromColumn, ToColumn, ColumnCount };

    explicit ParameterDiffModel(QObject *parent = nullptr);

    // `fromTitle` and `toTitle` head the value columns, e.g. "Controller" and "File".
    void setBlocks(const GimbalParam &from, const GimbalParam &to, const QString &fromTitle,
                   const QString &toTitle);
    void clear();
    int changedCount() const { return int(m_fields.size()); }
    // A line that says how many fields differ.
    QString summary() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    QList<const ParameterField *> m_fields;
    GimbalParam m_from = {};
    GimbalParam m_to = {};
    QString m_fromTitle;
    QString m_toTitle;
};

#endif
