#include "titlewidget.h"
#include "sysbutton.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>

namespace {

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

    titleLabel = new QLabel(tr("    Kavrel IV  "), this);
    titleLabel->setFixedHeight(20);
    titleLabel->setFont(QFont(QStringLiteral("Arial"), -1, QFont::Bold));
    titleLabel->setContentsMargins(5, 0, 0, 0);
    titleLabel->setStyleSheet(
        QStringLiteral("QLabel {background-color: qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1,"
                       "stop: 0 #0066cc, stop: 1 #0066cc);            border: 0px solid gray;"
                       "            border-radius: 2px;            color: #ffffff;}"));

    menuButton = new sysButton(QStringLiteral("title_bar_menu.png"), tr("Language"), this);
    languageLabel = whiteLabel(tr(" Language"), this);
    helpLabel = whiteLabel(tr("Help "), this);
    helpButton = new sysButton(QStringLiteral("title_bar_help.png"), tr("Help"), this);
    feedbackButton = new sysButton(QStringLiteral("title_bar_feedback.png"), tr("Feedback"), this);
    minButton = new sysButton(QStringLiteral("sys_button_min.png"), tr("Min"), this);
    closeButton = new sysButton(QStringLiteral("sys_button_close.png"), tr("Close"), this);

    connect(menuButton, &QPushButton::clicked, this, &titleWidget::showMenu);
    connect(helpButton, &QPushButton::clicked, this, &titleWidget::showHelp);
    connect(feedbackButton, &QPushButton::clicked, this, &titleWidget::showFeedback);
    connect(minButton, &QPushButton::clicked, this, &titleWidget::showMin);
    // Through the window's own close, which may ask first.
    connect(closeButton, &QPushButton::clicked, this, [this] { window()->close(); });

    auto *languageBox = new QHBoxLayout;
    languageBox->setContentsMargins(20, 0, 0, 0);
    languageBox->addWidget(menuButton);
    languageBox->addWidget(languageLabel);

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titleLabel, 0, Qt::AlignVCenter);
    layout->addLayout(languageBox);
    layout->addStretch();
    layout->addWidget(helpLabel);
    layout->addWidget(helpButton);
    layout->addWidget(feedbackButton);
    layout->addWidget(minButton);
    layout->addWidget(closeButton);
}

bool titleWidget::inDragArea(const QPoint &pos) const
{
    return pos.x() + buttonAreaWidth <= width() - 1;
}

void titleWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (inDragArea(pos)) {
        pressPos = pos;
        isDragging = true;
    }
}

void titleWidget::mouseReleaseEvent(QMouseEvent *)
{
    isDragging = false;
}

void titleWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (inDragArea(event->position().toPoint()))
        emit showMax();
}

void titleWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (!isDragging || !(event->buttons() & Qt::LeftButton))
        return;
    QWidget *win = window();
    win->move(win->pos() + event->position().toPoint() - pressPos);
}
