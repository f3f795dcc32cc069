/*
 * A blue label that emits clicked() on each mouse release and underlines its text while the
 * pointer is over it.
 */
#include "clickedlabel.h"

#include <QPalette>

ClickedLabel::ClickedLabel(QWidget *parent) : QLabel(parent)
{
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 255));
    setPalette(pal);
}

void ClickedLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    emit clicked();
}

void ClickedLabel::enterEvent(QEnterEvent *event)
{
    // Kept so leaveEvent can restore the text without the added underline tags.
    m_savedText = text();
    setText(QStringLiteral("<u>") + m_savedText + QStringLiteral("</u>"));
    QLabel::enterEvent(event);
}

void ClickedLabel::leaveEvent(QEvent *event)
{
    setText(m_savedText);
    QLabel::leaveEvent(event);
}
