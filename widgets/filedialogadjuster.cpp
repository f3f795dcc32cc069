#include "filedialogadjuster.h"
#include "filedialogmodel.h"

#include <QApplication>
#include <QEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QScreen>
#include <QTreeView>

namespace {

// Room for the four columns and a long file name, where the screen has it.
const QSize leastSize(780, 460);

} // namespace

FileDialogAdjuster::FileDialogAdjuster(QObject *parent) : QObject(parent)
{
    qApp->installEventFilter(this);
}

FileDialogAdjuster::~FileDialogAdjuster()
{
    qApp->removeEventFilter(this);
}

void FileDialogAdjuster::adjust(QFileDialog *dialog)
{
    auto *details = dialog->findChild<QTreeView *>(QStringLiteral("treeView"));
    if (!details || qobject_cast<FileDialogModel *>(dialog->proxyModel()))
        return;
    auto *model = new FileDialogModel(dialog);
    dialog->setProxyModel(model);

    if (const QScreen *screen = dialog->screen())
        dialog->resize(
            dialog->size().expandedTo(leastSize).boundedTo(screen->availableGeometry().size()));
    // Sizes, types and dates as wide as those listed need, never narrower than the user left
    // them: the widths are kept for the next dialog.
    const auto fitColumns = [details] {
        for (int column :
             {FileDialogModel::Size, FileDialogModel::Type, FileDialogModel::DateModified}) {
            // QTreeView hides the size hint that QAbstractItemView gives.
            const int needed = static_cast<QAbstractItemView *>(details)->sizeHintForColumn(column);
            if (details->header()->sectionSize(column) < needed)
                details->header()->resizeSection(column, needed);
        }
    };
    fitColumns();
    if (auto *files = qobject_cast<QFileSystemModel *>(model->sourceModel()))
        connect(files, &QFileSystemModel::directoryLoaded, details, fitColumns);
}

bool FileDialogAdjuster::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show) {
        if (auto *dialog = qobject_cast<QFileDialog *>(watched))
            adjust(dialog);
    }
    return QObject::eventFilter(watched, event);
}
