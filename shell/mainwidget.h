#ifndef MAINWIDGET_H
#define MAINWIDGET_H

#include "portnaming.h"
#include "programfiles.h"

#include <QWidget>

class Commrt;
class HistoryRecorder;
class UnsavedFlashGuard;
class QMenu;
class ConnectionKeeper;
class contentWidget;
class statusWidget;
class titleWidget;
class toolWidget;

// The program's one window: frameless, painted from a frame picture, holding the title bar, the
// tool bar, the pages and the status bar. It owns the link and wires it to the widgets.
class mainWidget : public QWidget
{
    Q_OBJECT
public:
    explicit mainWidget(QWidget *parent = nullptr);
    ~mainWidget() override;

    // The row of the port list to select for a port saved in an earlier run, -1 for none. When
    // several names hold the saved one, the last of them wins.
    static int savedPortIndex(const QStringList &ports, const QString &saved,
                              PortNaming::Rules rules = PortNaming::nativeRules());

    quint8 languageCode() const { return m_language; }
    Commrt *link() const { return m_commrt; }
    // The start-up's second half, which the window's first paint does not wait for, has run:
    // the link's thread, the connection keeper with its port list and the history are there.
    bool isReady() const { return m_ready; }
    // Null until ready.
    ConnectionKeeper *connectionKeeper() const { return m_keeper; }
    titleWidget *titleBarWidget() const { return m_titleBar; }
    toolWidget *toolBarWidget() const { return m_toolBar; }
    statusWidget *statusBarWidget() const { return m_statusBar; }
    contentWidget *pageContainer() const { return m_content; }
    // Null until ready.
    HistoryRecorder *history() const { return m_history; }
    // The language menu as showLanguage() pops it up; the caller owns it.
    QMenu *createLanguageMenu();

signals:
    // The start-up's second half has run; emitted once.
    void ready();

protected:
    // The first paint queues the start-up's second half.
    void paintEvent(QPaintEvent *event) override;
    // Until ready, the user's first click or key runs the start-up's second half before it is
    // handled, so that it finds the link, the keeper and the history there.
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Return and Enter press the focused button, as Space does.
    void keyPressEvent(QKeyEvent *event) override;
    // Asks first while a firmware upgrade runs, and while changes wait for the flash.
    void closeEvent(QCloseEvent *event) override;

private slots:
    void showHelp();
    void showMin();
    void showLanguage();
    void showFeedback();
    void langChangeToEn();
    void langChangeToZh();
    void onWriteFlash();
    void onRunGimbal();
    void onStopGimbal();
    void showLinkStatus(quint16 code);

private:
    void storeLanguage(ProgramFiles::Language code, const QString &title, const QString &notice);
    // Ctrl+1, Ctrl+2, Ctrl+3 choose the pages.
    void setUpKeys();
    // The size and place of the last run, kept inside the screen; the drawn size the first time.
    void restoreWindowPlace();
    void storeWindowPlace();
    // Sends the command, or says in the status bar that there is no link to send it on; true
    // when it went out.
    bool requestAction(quint8 code);
    void setUpHistory();
    // What the window does not need to be seen: the link's thread, the connection keeper and
    // the port list, the history. Runs once; later calls return at once.
    void finishStartUp();

    QString m_picName;
    Commrt *m_commrt;
    ConnectionKeeper *m_keeper = nullptr;
    quint8 m_language;
    toolWidget *m_toolBar;
    statusWidget *m_statusBar;
    contentWidget *m_content;
    titleWidget *m_titleBar;
    HistoryRecorder *m_history = nullptr;
    UnsavedFlashGuard *m_flashGuard = nullptr;
    bool m_startUpQueued = false;
    bool m_ready = false;
};

#endif
