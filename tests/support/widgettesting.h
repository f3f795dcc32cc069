#ifndef WIDGETTESTING_H
#define WIDGETTESTING_H

#include <QApplication>
#include <QEnterEvent>
#include <QTest>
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
// dialog that is still settling can refuse its first accept(). The answer belongs to the test
// function (and data row) that asked for it: when that ended first, say because a check failed
// before the dialog came, the answer is dropped instead of answering a later test's dialog with
// references to locals that are gone.
template <typename T, typename Answer> void answerNextDialog(Answer answer)
{
    auto *timer = new QTimer;
    timer->setInterval(20);
    const QByteArray function = QTest::currentTestFunction();
    const QByteArray row = QTest::currentDataTag();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, answer, function, row] {
        if (function != QTest::currentTestFunction() || row != QTest::currentDataTag()) {
            timer->deleteLater();
            return;
        }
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
