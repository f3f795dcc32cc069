#include "sysbutton.h"

#include <QMouseEvent>
#include <QPainter>

sysButton::sysButton(const QString &picName, const QString &tipText, QWidget *parent)
    : QPushButton(parent), sprite(QStringLiteral(":/images/sysButton/") + picName),
      spriteWidth(sprite.width() / 4), spriteHeight(sprite.height())
{
    setFlat(true);
    setFixedSize(spriteWidth, spriteHeight);
    setToolTip(tipText);
}

void sysButton::setSpriteState(int state)
{
    spriteState = state;
    update();
}

void sysButton::mousePressEvent(QMouseEvent *)
{
    setSpriteState(Pressed);
}

// As with any button, a press released outside it is no click: the way to change one's mind.
void sysButton::mouseReleaseEvent(QMouseEvent *event)
{
    const bool inside = rect().contains(event->position().toPoint());
    setSpriteState(inside ? Hover : Normal);
    if (inside)
        emit clicked(false);
}

void sysButton::enterEvent(QEnterEvent *)
{
    setSpriteState(Hover);
}

void sysButton::leaveEvent(QEvent *)
{
    setSpriteState(Normal);
}

void sysButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.drawPixmap(rect(),
                       sprite.copy(spriteState * spriteWidth, 0, spriteWidth, spriteHeight));
}
