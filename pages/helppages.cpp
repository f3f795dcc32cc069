#include "helppages.h"
#include "programfiles.h"

#include <QEvent>
#include <QTextBrowser>

namespace {

// Gives a help view its page when the view is first shown.
class FirstShowLoader : public QObject
{
    Q_OBJECT
public:
    explicit FirstShowLoader(QTextBrowser *view) : QObject(view), m_view(view)
    {
        view->installEventFilter(this);
    }

    QUrl page;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_view && event->type() == QEvent::Show) {
            m_view->removeEventFilter(this);
            m_view->setSource(page);
            delete this;
            return false;
        }
        return QObject::eventFilter(watched, event);
    }

private:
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
    auto *pending = view->findChild<FirstShowLoader *>(QString(), Qt::FindDirectChildrenOnly);
    if (view->isVisible()) {
        delete pending;
        view->setSource(page);
        return;
    }
    if (!pending)
        pending = new FirstShowLoader(view);
    pending->page = page;
}

#include "helppages.moc"
