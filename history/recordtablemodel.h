#ifndef RECORDTABLEMODEL_H
#define RECORDTABLEMODEL_H

#include <QAbstractTableModel>
#include <QStringList>

// A read-only table of records, one a row, under column titles: the lists of the history say
// only how many rows they hold and what a cell shows.
class RecordTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

protected:
    RecordTableModel(const QStringList &titles, QObject *parent);
    void setTitles(const QStringList &titles) { m_titles = titles; }
    virtual int records() const = 0;
    // The text of a cell within the table.
    virtual QVariant cell(int row, int column) const = 0;
    // The tooltip of a cell within the table; none unless overridden.
    virtual QVariant toolTip(int row, int column) const;

private:
    QStringList m_titles;
};

#endif
