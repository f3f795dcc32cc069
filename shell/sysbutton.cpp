#include "sysbutton.h"

#include <QMouseEvent>
#include <QPainter>

sysButton::sysButton(const QString &picName, const QString &tipText, QWidget *parent)
    : QPushButton(parent), m_sprite(QStringLiteral(":/images/sysButton/") + picName),
      m_spriteWidth(m_sprite.width() / 4), m_spriteHeight(m_sprite.height())
{
    setFlat(true);
    setFixedSize(m_spriteWidth, m_spriteHeight);
    setToolTip(tipText);
    setAccessibleName(tipText);
}

void sysButton::setSpriteState(int state)
{
    m_spriteState = state;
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
    painter.drawPixmap(
        rect(), m_sprite.copy(m_spriteState * m_spriteWidth, 0, m_spriteWidth, m_spriteHeight));
    // The pictures have no focus state: a frame shows where Tab has arrived.
    if (hasFocus()) {
        painter.setPen(QPen(focusColor(), 2));
        painter.drawRect(rect().adjusted(1, 1, -1, -1));
    }
}
