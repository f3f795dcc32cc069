#ifndef TITLEWIDGET_H
#define TITLEWIDGET_H

#include <QPoint>
#include <QWidget>

class QLabel;
class sysButton;

// The frameless window's title bar: program name, language, help, feedback, minimise and close
// buttons; dragging it outside the buttons moves the window.
class titleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit titleWidget(QWidget *parent = nullptr);

    // The right-most part of the bar, where the buttons sit, never starts a drag.
    static constexpr int buttonAreaWidth = 170;

signals:
    void showMin();
    void showMax();
    void showMenu();
    void showFeedback();
    void showHelp();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    bool inDragArea(const QPoint &pos) const;

    QPoint m_pressPos;
    bool m_isDragging = false;
    sysButton *m_menuButton;
    sysButton *m_minButton;
    sysButton *m_closeButton;
    sysButton *m_feedbackButton;
    sysButton *m_helpButton;
    QLabel *m_titleLabel;
    QLabel *m_languageLabel;
    QLabel *m_helpLabel;
};

#endif
