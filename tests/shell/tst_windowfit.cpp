#include "basicsettingpage.h"
#include "contentwidget.h"
#include "languagefiles.h"
#include "mainwidget.h"
#include "settingsfile.h"
#include "statuswidget.h"
#include "sysbutton.h"
#include "titlewidget.h"
#include "toolsettingpage.h"
#include "toolwidget.h"

#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QSignalSpy>
#include <QSizeGrip>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QtTest>

// Run once for each screen the CTest entries set up (the offscreen platform's screen and
// QT_SCALE_FACTOR): the window must fit and work from the keyboard on every one of them.
class TstWindowFit : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void windowAndBarsFitTheScreen_data();
    void windowAndBarsFitTheScreen();
    void placeIsRememberedWithinTheScreen();
    void tabReachesEveryBarControlAndShowsIt();
    void keysPressButtonsAndChoosePages();
    void iconOnlyButtonsExplainThemselves();
};

namespace {

// The window's controls a user must reach: everything in the title, tool and status bars.
QList<QWidget *> barControls(mainWidget &window)
{
    QList<QWidget *> controls;
    for (QWidget *bar : {static_cast<QWidget *>(window.titleBarWidget()),
                         static_cast<QWidget *>(window.toolBarWidget()),
                         static_cast<QWidget *>(window.statusBarWidget())}) {
        for (QWidget *child : bar->findChildren<QWidget *>()) {
            if (qobject_cast<QAbstractButton *>(child) || qobject_cast<QComboBox *>(child) ||
                qobject_cast<QListWidget *>(child) || qobject_cast<QSizeGrip *>(child))
                controls << child;
        }
    }
    return controls;
}

QRect globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

// Shown, active, and with the start-up's second half (the pages not shown first among it) done.
bool showWindow(mainWidget &window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window) &&
           QTest::qWaitFor([&window] { return window.isReady(); });
}

} // namespace

void TstWindowFit::initTestCase()
{
    // The parameter history of these windows goes to Qt's test folders.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(copyLanguageFiles());
}

void TstWindowFit::init()
{
    QFile::remove(SettingsFile::path());
}

void TstWindowFit::cleanupTestCase()
{
    QFile::remove(SettingsFile::path());
}

void TstWindowFit::windowAndBarsFitTheScreen_data()
{
    QTest::addColumn<int>("language");
    QTest::newRow("English") << 0;
    QTest::newRow("Chinese") << 1;
}

void TstWindowFit::windowAndBarsFitTheScreen()
{
    QFETCH(int, language);
    QSettings(SettingsFile::path(), QSettings::IniFormat)
        .setValue(QStringLiteral("System/lang"), QString::number(language));
    mainWidget window;
    QCOMPARE(window.toolBarWidget()->connectButton->text(),
             language == 1 ? QStringLiteral("连接") : QStringLiteral("Connect"));
    QVERIFY(showWindow(window));
    const QRect screen = window.screen()->availableGeometry();
    qInfo() << "screen" << screen << "scale" << qgetenv("QT_SCALE_FACTOR") << "window"
            << window.frameGeometry();
    QVERIFY(screen.contains(window.frameGeometry()));
    // The drawn size where there is room for it.
    if (screen.width() >= 850 && screen.height() >= 600)
        QCOMPARE(window.size(), QSize(850, 600));

    // The status bar's light text stays on a dark ground in a window of any height.
    QWidget *statusBar = window.statusBarWidget();
    const QImage picture = window.grab().toImage();
    const QColor ground = picture.pixelColor(statusBar->mapTo(&window, statusBar->rect().center()) *
                                             picture.devicePixelRatio());
    QVERIFY2(ground.lightness() < 80, qPrintable(ground.name()));

    const QList<QWidget *> controls = barControls(window);
    QVERIFY(controls.contains(window.toolBarWidget()->connectButton));
    for (QWidget *control : controls) {
        QVERIFY2(control->isVisible(), qPrintable(control->objectName()));
        QVERIFY2(screen.contains(globalRect(control)),
                 qPrintable(QStringLiteral("%1 %2 at %3,%4 %5x%6")
                                .arg(QLatin1String(control->metaObject()->className()),
                                     control->accessibleName())
                                .arg(globalRect(control).x())
                                .arg(globalRect(control).y())
                                .arg(control->width())
                                .arg(control->height())));
        // Not squeezed below what its text needs (the title bar's pictures have their own size).
        if (control->minimumWidth() != control->maximumWidth())
            QVERIFY2(control->width() >= control->minimumSizeHint().width(),
                     qPrintable(control->accessibleName()));
    }

    // The pages keep their own size and scroll instead; their last group can be scrolled to.
    contentWidget *content = window.pageContainer();
    QCOMPARE(content->stack->count(), 3);
    for (int i = content->stack->count() - 1; i >= 0; --i) {
        window.toolBarWidget()->pageList->setCurrentRow(i);
        QWidget *page = content->stack->currentWidget();
        QTRY_VERIFY(page->isVisible());
        const QSize least = page->minimumSizeHint();
        QVERIFY2(page->width() >= least.width() && page->height() >= least.height(),
                 qPrintable(QStringLiteral("page %1: %2x%3, needs %4x%5")
                                .arg(i)
                                .arg(page->width())
                                .arg(page->height())
                                .arg(least.width())
                                .arg(least.height())));
    }
    auto *scroll = content->findChild<QScrollArea *>(QStringLiteral("pageScrollArea"));
    QVERIFY(scroll);
    if (window.size() == QSize(850, 600)) {
        // At the drawn size the pages look as they always did: nothing to scroll.
        for (int i = 0; i < content->stack->count(); ++i) {
            window.toolBarWidget()->pageList->setCurrentRow(i);
            QTRY_VERIFY(content->stack->currentWidget()->isVisible());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
            QCOMPARE(scroll->verticalScrollBar()->maximum(), 0);
        }
    }
    auto *rcMapping =
        content->basicPage->findChild<QGroupBox *>(QStringLiteral("groupBoxRCMapping"));
    QVERIFY(rcMapping);
    scroll->ensureWidgetVisible(rcMapping, 0, 0);
    const QRect shown(scroll->viewport()->mapToGlobal(QPoint(0, 0)), scroll->viewport()->size());
    const QRect groupRect = globalRect(rcMapping);
    QVERIFY(shown.intersects(groupRect));
    QVERIFY(screen.contains(shown));
    // What is smaller than the view is shown whole once scrolled to.
    if (groupRect.width() <= shown.width() && groupRect.height() <= shown.height())
        QVERIFY(shown.contains(groupRect));

    // So does the history window the tool page opens.
    auto *historyButton = content->toolPage->findChild<QPushButton *>("pushButtonHistory");
    QVERIFY(historyButton);
    QTRY_VERIFY(historyButton->isEnabled());
    historyButton->click();
    QDialog *history = nullptr;
    QTRY_VERIFY((history = content->toolPage->findChild<QDialog *>("HistoryWindow")) &&
                history->isVisible());
    QVERIFY2(screen.contains(history->frameGeometry()),
             qPrintable(QStringLiteral("history window %1x%2")
                            .arg(history->frameGeometry().width())
                            .arg(history->frameGeometry().height())));
    history->close();
}

void TstWindowFit::placeIsRememberedWithinTheScreen()
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize smaller(qMin(screen.width() - 40, 600), qMin(screen.height() - 40, 420));
    {
        mainWidget window;
        QVERIFY(showWindow(window));
        window.resize(smaller);
        window.move(screen.topLeft() + QPoint(20, 10));
        QTRY_COMPARE(window.size(), smaller);
        QVERIFY(window.close());
    }
    {
        mainWidget window;
        QVERIFY(showWindow(window));
        QCOMPARE(window.size(), smaller);
        QCOMPARE(window.pos(), screen.topLeft() + QPoint(20, 10));
        // Left partly beyond the screen's right edge, as after a change of screens.
        window.move(screen.right() - 100, screen.top());
        QVERIFY(window.close());
    }
    mainWidget window;
    QVERIFY(showWindow(window));
    QVERIFY(screen.contains(window.frameGeometry()));
    QCOMPARE(window.size(), smaller);
}

void TstWindowFit::tabReachesEveryBarControlAndShowsIt()
{
    mainWidget window;
    QVERIFY(showWindow(window));
    toolWidget *bar = window.toolBarWidget();
    bar->pageList->setFocus();
    QTRY_VERIFY(bar->pageList->hasFocus());

    // Round once, back to the start; a help view may keep the focus for a few Tabs (its links).
    QList<QWidget *> visited{bar->pageList};
    for (int step = 0; step < 400; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (focus == bar->pageList)
            break;
        if (!visited.contains(focus))
            visited << focus;
    }
    QCOMPARE(QApplication::focusWidget(), bar->pageList);
    const QList<QWidget *> inOrder = {bar->pageList,     bar->runButton,     bar->stopButton,
                                      bar->portComboBox, bar->refreshButton, bar->writeFlashButton,
                                      bar->connectButton};
    // The tool bar reads left to right, then top to bottom.
    QCOMPARE(visited.mid(0, inOrder.size()), inOrder);
    // Every control of the bars is a Tab stop, the pages' controls too, and all come round.
    for (QWidget *control : barControls(window)) {
        if (!qobject_cast<QSizeGrip *>(control))
            QVERIFY2(visited.contains(control), qPrintable(control->accessibleName()));
    }
    QVERIFY(std::any_of(visited.cbegin(), visited.cend(), [&window](QWidget *w) {
        return window.pageContainer()->basicPage->isAncestorOf(w);
    }));

    // Focus shows: each bar stop looks different with the focus than without it.
    for (QWidget *control : barControls(window)) {
        if (!visited.contains(control))
            continue;
        control->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(control->hasFocus());
        const QImage focused = control->grab().toImage();
        window.pageContainer()->basicPage->setFocus();
        window.setFocus();
        QTRY_VERIFY(!control->hasFocus());
        QVERIFY2(control->grab().toImage() != focused, qPrintable(control->accessibleName()));
    }
}

void TstWindowFit::keysPressButtonsAndChoosePages()
{
    mainWidget window;
    QVERIFY(showWindow(window));
    toolWidget *bar = window.toolBarWidget();
    QStackedWidget *stack = window.pageContainer()->stack;

    // Only the presses are wanted here, no link to whatever port the machine has.
    QObject::disconnect(bar, &toolWidget::serialConnect, nullptr, nullptr);
    QObject::disconnect(bar, &toolWidget::writeFlash, nullptr, nullptr);
    QSignalSpy flash(bar, &toolWidget::writeFlash);
    QSignalSpy connecting(bar, &toolWidget::serialConnect);
    const struct
    {
        QPushButton *button;
        QSignalSpy *spy;
        Qt::Key key;
    } presses[] = {{bar->writeFlashButton, &flash, Qt::Key_Return},
                   {bar->writeFlashButton, &flash, Qt::Key_Enter},
                   {bar->connectButton, &connecting, Qt::Key_Return}};
    int expected[2] = {0, 0};
    for (const auto &press : presses) {
        press.button->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(press.button->hasFocus());
        QTest::keyClick(press.button, press.key);
        ++expected[press.spy == &connecting];
        QTRY_COMPARE(press.spy->count(), expected[press.spy == &connecting]);
    }

    for (int page : {2, 1, 0}) {
        QTest::keyClick(&window, Qt::Key(Qt::Key_1 + page), Qt::ControlModifier);
        QCOMPARE(stack->currentIndex(), page);
    }
    // With the focus on the page list, the arrow keys go through the pages.
    bar->pageList->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(bar->pageList->hasFocus());
    QTest::keyClick(bar->pageList, Qt::Key_Right);
    QCOMPARE(stack->currentIndex(), 1);
}

void TstWindowFit::iconOnlyButtonsExplainThemselves()
{
    mainWidget window;
    int iconOnly = 0;
    for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (!button->text().isEmpty())
            continue;
        ++iconOnly;
        QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
        QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->objectName()));
    }
    // The five title bar buttons and the port list's refresh button at least.
    QVERIFY(iconOnly >= 6);
    for (QWidget *control : barControls(window))
        QVERIFY2(!control->accessibleName().isEmpty() ||
                     !control->property("text").toString().isEmpty(),
                 control->metaObject()->className());
}

QTEST_MAIN(TstWindowFit)
#include "tst_windowfit.moc"
