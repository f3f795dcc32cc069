/*
 * Rewrites the displayed size, type and date of a file system model's entries using the default
 * locale and the program's translation; other roles, other source models and invalid indexes pass
 * to the base proxy.
 */
#include "filedialogmodel.h"

#include <QFileSystemModel>
#include <QLocale>

QVariant FileDialogModel::data(const QModelIndex &index, int role) const
{
    const auto *files = qobject_cast<const QFileSystemModel *>(sourceModel());
    if (role != Qt::DisplayRole || !files || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    // Drives and the file system's root keep the names Qt gives them.
    const bool folder = files->isDir(source) && !files->fileInfo(source).isRoot();
    switch (index.column()) {
    case Size:
        // Folders get no size here and keep the base text.
        if (!files->isDir(source))
            return QLocale().formattedDataSize(files->size(source));
        break;
    case Type:
        if (folder)
            return tr("Folder");
        break;
    case DateModified:
        // Dates follow the default locale's short format for files and folders alike.
        return QLocale().toString(files->lastModified(source), QLocale::ShortFormat);
    default:
        break;
    }
    return QIdentityProxyModel::data(index, role);
}
