#include "helppages.h"

#include <QFile>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

class TestHelpPages : public QObject
{
    Q_OBJECT

private slots:
    void pageIsReadWhenItsViewIsShown();
};

// The tools page's help sits on a page of the window's stack that is hidden at start: it is read
// when the user first opens that page, just after the page first appears, and from then on at
// once.
void TestHelpPages::pageIsReadWhenItsViewIsShown()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    for (const char *name : {"first", "second", "third"}) {
        QFile file(dir.filePath(QString::fromLatin1(name) + ".html"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("<p>") + name + " page</p>");
    }
    const auto page = [&dir](const char *name) {
        return QUrl::fromLocalFile(dir.filePath(QString::fromLatin1(name) + ".html"));
    };

    QStackedWidget window;
    window.addWidget(new QWidget);
    auto *view = new QTextBrowser;
    window.addWidget(view);

    HelpPages::load(view, page("first"));
    HelpPages::load(view, page("second"));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(view->source().isEmpty());
    QVERIFY(view->toPlainText().isEmpty());

    // Read right after the view's first paint, which the window does not wait for.
    window.setCurrentIndex(1);
    QVERIFY(view->source().isEmpty());
    QTRY_COMPARE(view->source(), page("second"));
    QCOMPARE(view->toPlainText(), QString("second page"));

    HelpPages::load(view, page("third"));
    QCOMPARE(view->toPlainText(), QString("third page"));
}

QTEST_MAIN(TestHelpPages)
#include "tst_helppages.moc"
