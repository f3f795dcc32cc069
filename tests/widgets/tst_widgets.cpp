/*
 * Checks two widgets with Qt Test: a clickable label's colours, its underline on hover and its
 * clicked signal, and a calibration warning dialog's size, texts and the result each way of
 * answering gives. The dialog cases are data-driven. Each row names an answer and the result that
 * exec() must return, and the answer is delivered from inside the event loop that exec() runs.
 */
#include "calibwarningdialog.h"
#include "clickedlabel.h"
#include "widgettesting.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

using WidgetTesting::sendEnter;
using WidgetTesting::sendLeave;

class TstWidgets : public QObject
{
    Q_OBJECT
private slots:
    void clickedLabel();
    void calibrationDialogAnswers_data();
    void calibrationDialogAnswers();
};

void TstWidgets::clickedLabel()
{
    ClickedLabel label;
    // The disabled colour group is checked too, so the label is expected to keep the same blue
    // when it is disabled.
    QCOMPARE(label.palette().color(QPalette::Active, QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(label.palette().color(QPalette::Disabled, QPalette::WindowText), QColor(0, 0, 255));
    label.setText(QStringLiteral("Software Updating"));
    QSignalSpy clicks(&label, &ClickedLabel::clicked);

    // Entering wraps the text in an underline tag, and leaving must give back exactly the plain
    // text, so the label has to keep its unformatted text.
    sendEnter(&label);
    QCOMPARE(label.text(), QStringLiteral("<u>Software Updating</u>"));
    sendLeave(&label);
    QCOMPARE(label.text(), QStringLiteral("Software Updating"));
    // A release alone, of the right button and with no button still held, is expected to give
    // exactly one clicked signal; no press is sent first.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1),
                        QPointF(label.mapToGlobal(QPoint(1, 1))), Qt::RightButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&label, &release);
    QCOMPARE(clicks.count(), 1);
}

void TstWidgets::calibrationDialogAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("result");
    // An answer is either a button's object name, which is clicked directly, or one of the
    // keywords the test handles; results are stored as int because exec() returns int.
    QTest::newRow("Yes") << "pushButtonYes" << int(QDialog::Accepted);
    QTest::newRow("No") << "pushButtonNo" << int(QDialog::Rejected);
    QTest::newRow("Escape") << "escape" << int(QDialog::Rejected);
    QTest::newRow("window closed") << "close" << int(QDialog::Rejected);
    // Keys go to the dialog as the user presses them, to whatever has the focus.
    QTest::newRow("Enter") << "enter" << int(QDialog::Rejected);
    QTest::newRow("Return") << "return" << int(QDialog::Rejected);
    QTest::newRow("Space") << "space" << int(QDialog::Rejected);
}

void TstWidgets::calibrationDialogAnswers()
{
    QFETCH(QString, answer);
    QFETCH(int, result);

    CalibWarningDialog dialog;
    QCOMPARE(dialog.size(), QSize(320, 126));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Notice"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label"))->text(),
             QStringLiteral("Are you sure you want to calibrate sensors right now?"));
    // The answer must arrive after exec() has started its own event loop; a zero-delay timer
    // queued now fires inside that loop.
    QTimer::singleShot(0, &dialog, [&] {
        // A key nothing took leaves the dialog open: end it with a result no row expects.
        QTimer::singleShot(0, &dialog, [&] {
            // Without this, a dialog left open would keep exec() from ever returning and the test
            // would hang.
            if (dialog.isVisible())
                dialog.done(-1);
        });
        // Keys go where the user's would: to the focus of the active dialog.
        QApplication::setActiveWindow(&dialog);
        QWidget *focused = QApplication::focusWidget();
        // If nothing had the focus, the keys would go nowhere; a failed QVERIFY only leaves this
        // lambda, and the inner timer still ends the dialog.
        QVERIFY(focused);
        if (answer == QLatin1String("escape"))
            QTest::keyClick(focused, Qt::Key_Escape);
        else if (answer == QLatin1String("enter"))
            QTest::keyClick(focused, Qt::Key_Enter, Qt::KeypadModifier);
        else if (answer == QLatin1String("return"))
            QTest::keyClick(focused, Qt::Key_Return);
        else if (answer == QLatin1String("space"))
            QTest::keyClick(focused, Qt::Key_Space);
        else if (answer == QLatin1String("close"))
            dialog.close();
        else
            dialog.findChild<QPushButton *>(answer)->click();
    });
    QCOMPARE(dialog.exec(), result);
}

QTEST_MAIN(TstWidgets)
#include "tst_widgets.moc"
