/*
 * Builds a 25-pixel title bar for a frameless window. From left to right it holds a blue title, a
 * globe button with the word Language, a stretch, the word Help with its button, then feedback,
 * minimise and close. The buttons and the two words only emit signals, except close, which calls
 * the window's own close(). The event filter makes each word act like the button beside it. A
 * press left of the rightmost buttonAreaWidth pixels starts a drag that moves the top-level
 * window, and m_pressPos and m_isDragging carry that drag from press to move to release. A
 * double-click in the same area emits showMax.
 */
#include "titlewidget.h"
#include "sysbutton.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

// Creates a normal-weight Arial label with white text; it is parented to the bar, which deletes
// it.
QLabel *whiteLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setFont(QFont(QStringLiteral("Arial"), -1, QFont::Normal));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(pal);
    return label;
}

} // namespace

titleWidget::titleWidget(QWidget *parent) : QWidget(parent)
{
    setFixedHeight(25);

    // The spaces pad the name inside its blue box; the gradient has the same colour at both stops,
    // which gives flat blue.
    m_titleLabel = new QLabel(tr("    Kavrel IV  "), this);
    m_titleLabel->setFixedHeight(20);
    m_titleLabel->setFont(QFont(QStringLiteral("Arial"), -1, QFont::Bold));
    m_titleLabel->setContentsMargins(5, 0, 0, 0);
    m_titleLabel->setStyleSheet(
        QStringLiteral("QLabel {background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
                       "stop: 0 #0066cc, stop: 1 #0066cc);            border: 0px solid gray;"
                       "            border-radius: 2px;            color: #ffffff;}"));

    m_menuButton = new sysButton(QStringLiteral("title_bar_menu.png"), tr("Language"), this);
    m_languageLabel = whiteLabel(tr(" Language"), this);
    // The word opens the menu as the globe beside it does.
    m_languageLabel->setObjectName(QStringLiteral("languageLabel"));
    m_languageLabel->setCursor(Qt::PointingHandCursor);
    // The bar filters the label's events, so eventFilter sees presses and releases before the
    // label does.
    m_languageLabel->installEventFilter(this);
    m_helpLabel = whiteLabel(tr("Help "), this);
    // And the word Help as the ? beside it.
    m_helpLabel->setObjectName(QStringLiteral("helpLabel"));
    m_helpLabel->setCursor(Qt::PointingHandCursor);
    m_helpLabel->installEventFilter(this);
    m_helpButton = new sysButton(QStringLiteral("title_bar_help.png"), tr("Help"), this);
    m_feedbackButton =
        new sysButton(QStringLiteral("title_bar_feedback.png"), tr("Feedback"), this);
    m_minButton = new sysButton(QStringLiteral("sys_button_min.png"), tr("Min"), this);
    m_closeButton = new sysButton(QStringLiteral("sys_button_close.png"), tr("Close"), this);

    connect(m_menuButton, &QPushButton::clicked, this, &titleWidget::showMenu);
    connect(m_helpButton, &QPushButton::clicked, this, &titleWidget::showHelp);
    connect(m_feedbackButton, &QPushButton::clicked, this, &titleWidget::showFeedback);
    connect(m_minButton, &QPushButton::clicked, this, &titleWidget::showMin);
    // Through the window's own close, which may ask first.
    connect(m_closeButton, &QPushButton::clicked, this, [this] { window()->close(); });

    // A nested layout with a 20-pixel left margin sets the globe and its word apart from the
    // title.
    auto *languageBox = new QHBoxLayout;
    languageBox->setContentsMargins(20, 0, 0, 0);
    languageBox->addWidget(m_menuButton);
    languageBox->addWidget(m_languageLabel);

    auto *layout = new QHBoxLayout(this);
    // Zero spacing places the buttons at the right end against each other.
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_titleLabel, 0, Qt::AlignVCenter);
    layout->addLayout(languageBox);
    layout->addStretch();
    layout->addWidget(m_helpLabel);
    layout->addWidget(m_helpButton);
    layout->addWidget(m_feedbackButton);
    layout->addWidget(m_minButton);
    layout->addWidget(m_closeButton);
}

bool titleWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Events for any other watched object go to the base filter untouched.
    if (watched != m_languageLabel && watched != m_helpLabel)
        return QWidget::eventFilter(watched, event);
    // A press there is no drag; a release on the word, as with a button, does what its icon does.
    if (event->type() == QEvent::MouseButtonPress)
        return true;
    // Only a left-button release still inside the word counts as a click.
    if (event->type() == QEvent::MouseButtonRelease) {
        const auto *label = static_cast<QLabel *>(watched);
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A release with another button, or after the pointer has left the word, is swallowed and
        // emits nothing.
        if (mouse->button() != Qt::LeftButton ||
            !label->rect().contains(mouse->position().toPoint()))
            return true;
        // This emits the same signal as the button's connection, so listeners react the same way
        // to the word and the icon.
        if (label == m_languageLabel)
            emit showMenu();
        else
            emit showHelp();
        return true;
    }
    // Other event types, such as hover and enter, pass on, so the pointing-hand cursor still
    // shows.
    return QWidget::eventFilter(watched, event);
}

bool titleWidget::inDragArea(const QPoint &pos) const
{
    // For example, with a width of 800, x + 170 <= 799 holds up to x = 629. Presses at x 629 or
    // less can drag; from 630 onward they cannot.
    return pos.x() + buttonAreaWidth <= width() - 1;
}

void titleWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (inDragArea(pos)) {
        // The press point is kept in bar coordinates. A press in the button area leaves
        // m_isDragging as it was, which is false after any release.
        m_pressPos = pos;
        m_isDragging = true;
    }
}

void titleWidget::mouseReleaseEvent(QMouseEvent *)
{
    // Any release ends the drag, wherever the pointer is.
    m_isDragging = false;
}

void titleWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    // A double-click in the button area does nothing.
    if (inDragArea(event->position().toPoint()))
        emit showMax();
}

void titleWidget::mouseMoveEvent(QMouseEvent *event)
{
    // A move counts only if the press began in the drag area and the left button is still held.
    if (!m_isDragging || !(event->buttons() & Qt::LeftButton))
        return;
    QWidget *win = window();
    // The window moves by the pointer's offset from the press point, and the bar moves with it, so
    // the pressed spot stays under the pointer. For example, a press at (50,10) and a move to
    // (60,13) shift the window by (10,3).
    win->move(win->pos() + event->position().toPoint() - m_pressPos);
}
