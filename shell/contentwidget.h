#ifndef CONTENTWIDGET_H
#define CONTENTWIDGET_H

#include <QWidget>

class BasicSettingPage;
class Commrt;
class QListWidgetItem;
class QStackedWidget;
class ToolSettingPage;
class updatesettingpage;

// The page area below the tool bar: the basic settings, tools and firmware upgrade pages in a
// stack, in the order of the tool bar's page list. Only the basic settings page, the one shown
// first, is made with the area; the others follow in addHiddenPages().
class contentWidget : public QWidget
{
    Q_OBJECT
public:
    contentWidget(QWidget *parent, Commrt *m_commrt, quint8 language);

    // Makes the tools and upgrade pages; later calls do nothing.
    void addHiddenPages();

    QStackedWidget *stack;
    BasicSettingPage *basicPage;
    // Null until addHiddenPages().
    ToolSettingPage *toolPage = nullptr;
    updatesettingpage *upgradePage = nullptr;

    // A firmware upgrade is running on the upgrade page.
    bool upgradeRunning() const;
    // Stops it as its Cancel button does.
    void stopUpgrade();

signals:
    void noticeStatusChanged(const QString &text);
    void displayCloseCOMPort();
    // Forwarded from the upgrade page: a run has begun (true) or ended (false).
    void upgradeRunningChanged(bool running);

public slots:
    void changePage(QListWidgetItem *current, QListWidgetItem *previous);
    void updateAllPages();
    void configurationLoaded();

private:
    // Only the shown page's size counts: a small page does not scroll for a larger hidden one.
    void fitToCurrentPage();

    Commrt *m_commrt;
    quint8 m_language;
};

#endif
