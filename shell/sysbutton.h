#ifndef SYSBUTTON_H
#define SYSBUTTON_H

#include <QPixmap>
#include <QPushButton>

// A title bar button drawn from a strip of equal state pictures: normal, under the pointer,
// pressed.
class sysButton : public QPushButton
{
    Q_OBJECT
public:
    enum SpriteState { Normal = 0, Hover = 1, Pressed = 2 };

    sysButton(const QString &picName, const QString &tipText, QWidget *parent = nullptr);

    int state() const { return m_spriteState; }
    // The frame drawn around the button that has the keyboard focus.
    static QColor focusColor() { return QColor(0xff, 0x8c, 0x00); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setSpriteState(int state);

    int m_spriteState = Normal;
    QPixmap m_sprite;
    int m_spriteWidth;
    int m_spriteHeight;
};

#endif
