#ifndef MAINWIDGET_H
#define MAINWIDGET_H

#include "portnaming.h"
#include "programfiles.h"

#include <QWidget>

class Commrt;
class QMenu;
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

    quint8 languageCode() const { return language; }
    Commrt *link() const { return commrt; }
    titleWidget *titleBarWidget() const { return titleBar; }
    toolWidget *toolBarWidget() const { return toolBar; }
    statusWidget *statusBarWidget() const { return statusBar; }
    contentWidget *pageContainer() const { return content; }
    // The language menu as showLanguage() pops it up; the caller owns it.
    QMenu *createLanguageMenu();

protected:
    void paintEvent(QPaintEvent *event) override;
    // Asks first while a firmware upgrade runs.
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

private:
    void storeLanguage(ProgramFiles::Language code, const QString &notice);
    void requestAction(quint8 code);

    QString picName;
    Commrt *commrt;
    quint8 language;
    toolWidget *toolBar;
    statusWidget *statusBar;
    contentWidget *content;
    titleWidget *titleBar;
};

#endif
