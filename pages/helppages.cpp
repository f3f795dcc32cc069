/*
 * Finds the help folder, styles help views and defers a help page until its view first paints.
 * load either sets the source at once or attaches a FirstPaintLoader child to the view, whose page
 * field a later call overwrites; the loader watches the viewport's paint events, queues loadPage,
 * then sets the source and deletes itself.
 */
#include "helppages.h"
#include "programfiles.h"

#include <QEvent>
#include <QTextBrowser>

namespace {

// Gives a help view its page right after the view's first paint, so that the window it is in
// appears without waiting for the file.
class FirstPaintLoader : public QObject
{
    Q_OBJECT
public:
    explicit FirstPaintLoader(QTextBrowser *view) : QObject(view), m_view(view)
    {
        view->viewport()->installEventFilter(this);
    }

    QUrl page;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_view->viewport() && event->type() == QEvent::Paint) {
            m_view->viewport()->removeEventFilter(this);
            // Queued, so the file is read after this paint has finished rather than inside it.
            QMetaObject::invokeMethod(this, &FirstPaintLoader::loadPage, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void loadPage()
    {
        m_view->setSource(page);
        // Deleting removes the loader from the view's children, so a later load finds no pending
        // loader.
        delete this;
    }

    QTextBrowser *m_view;
};

} // namespace

QUrl HelpPages::folder(quint8 language)
{
    const QString path = ProgramFiles::helpFolder(language);
    return QUrl::fromLocalFile(path.isEmpty() ? ProgramFiles::programDir() + QLatin1Char('/')
                                              : path);
}

void HelpPages::prepareView(QTextBrowser *view)
{
    view->setStyleSheet(QStringLiteral("background-color:transparent"));
    QFont font = view->font();
    font.setFamily(QStringLiteral("Arial"));
    view->document()->setDefaultFont(font);
}

void HelpPages::load(QTextBrowser *view, const QUrl &page)
{
    // A visible view deletes the pending loader, so a deferred load cannot later replace the page
    // set here.
    auto *pending = view->findChild<FirstPaintLoader *>(QString(), Qt::FindDirectChildrenOnly);
    if (view->isVisible()) {
        delete pending;
        view->setSource(page);
        return;
    }
    if (!pending)
        pending = new FirstPaintLoader(view);
    pending->page = page;
}

#include "helppages.moc"
