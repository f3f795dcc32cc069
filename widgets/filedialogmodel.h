#ifndef FILEDIALOGMODEL_H
#define FILEDIALOGMODEL_H

#include <QIdentityProxyModel>

// What Qt's own file dialog lists, in the program's language. The file system model gives sizes
// and dates in the system's locale and a folder's type in a text that Qt's Chinese translation
// lacks; here they follow the default locale (QLocale::setDefault) and the program's own
// translation. Anything else passes through.
class FileDialogModel : public QIdentityProxyModel
{
    Q_OBJECT
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // The columns of QFileSystemModel.
    enum Column { Name, Size, Type, DateModified };

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
};

#endif
