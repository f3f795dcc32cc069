#ifndef WIDGETTESTING_H
#define WIDGETTESTING_H

#include <QApplication>
#include <QEnterEvent>
#include <QTimer>
#include <QWidget>

namespace WidgetTesting {

inline void sendEnter(QWidget *widget)
{
    QEnterEvent event(QPointF(1, 1), QPointF(1, 1), QPointF(widget->mapToGlobal(QPoint(1, 1))));
    QCoreApplication::sendEvent(widget, &event);
}

inline void sendLeave(QWidget *widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &event);
}

// Answers the next modal dialog of type T once it is up, again until it has closed: a file
// dialog that is still settling can refuse its first accept().
template <typename T, typename Answer> void answerNextDialog(Answer answer)
{
    auto *timer = new QTimer;
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answer(dialog);
        if (!dialog->isVisible()) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

} // namespace WidgetTesting

#endif
