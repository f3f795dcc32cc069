#include "contentwidget.h"
#include "basicsettingpage.h"
#include "commrt.h"
#include "logcategories.h"
#include "toolsettingpage.h"
#include "updatesettingpage.h"

#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

contentWidget::contentWidget(QWidget *parent, Commrt *commrt, quint8 language)
    : QWidget(parent), m_commrt(commrt)
{
    QPalette pal = palette();
    pal.setBrush(backgroundRole(), QBrush(QPixmap(QStringLiteral("://images/bg.png"))));
    setPalette(pal);
    setAutoFillBackground(true);

    // The pages are built either way: without the style sheet they are plain but usable.
    QFile styleFile(QStringLiteral("://Kavrel.qss"));
    if (styleFile.open(QIODevice::ReadOnly)) {
        QByteArray style = styleFile.readAll();
        const int end = style.indexOf('\0');
        if (end >= 0)
            style.truncate(end);
        setStyleSheet(QString::fromLatin1(style));
    } else {
        qCWarning(lcApp) << "style sheet not found:" << styleFile.errorString();
    }

    // Made in the stack: moving them into it later would work out their style sheets again.
    stack = new QStackedWidget(this);
    basicPage = new BasicSettingPage(stack, m_commrt, language);
    toolPage = new ToolSettingPage(stack, m_commrt, language);
    upgradePage = new updatesettingpage(stack, m_commrt, language);
    stack->addWidget(basicPage);
    stack->addWidget(toolPage);
    stack->addWidget(upgradePage);

    // Below the pages' own size the window does not squeeze them: they scroll.
    auto *scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("pageScrollArea"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setWidget(stack);
    fitToCurrentPage();
    scroll->viewport()->setAutoFillBackground(false);
    stack->setAutoFillBackground(false);
    auto *row = new QHBoxLayout;
    row->addWidget(scroll, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);

    connect(toolPage, &ToolSettingPage::configurationLoaded, this,
            &contentWidget::configurationLoaded);
    connect(toolPage, &ToolSettingPage::noticeStatusChanged, this,
            &contentWidget::noticeStatusChanged);
    connect(basicPage, &BasicSettingPage::noticeStatusChanged, this,
            &contentWidget::noticeStatusChanged);
    connect(upgradePage, &updatesettingpage::displayCloseCOMPort, this,
            &contentWidget::displayCloseCOMPort);
    connect(upgradePage, &updatesettingpage::upgradeRunning, this,
            &contentWidget::upgradeRunningChanged);
    connect(upgradePage, &updatesettingpage::upgradeRunning, toolPage,
            &ToolSettingPage::setUpgradeRunning);
    // The link emits on this thread as each reply is handled, with that reply's record: every
    // sample is shown and recorded once.
    connect(m_commrt, &Commrt::telemetryChanged, basicPage, &BasicSettingPage::updateTelemetryInfo);
    connect(m_commrt, &Commrt::telemetryChanged, toolPage, &ToolSettingPage::updateTelemetryInfo);
}

void contentWidget::changePage(QListWidgetItem *current, QListWidgetItem *previous)
{
    QListWidgetItem *item = current ? current : previous;
    if (!item)
        return;
    stack->setCurrentIndex(item->listWidget()->row(item));
    fitToCurrentPage();
    updateAllPages();
}

void contentWidget::fitToCurrentPage()
{
    // The stack asks for the room of its largest page unless the others are ignored.
    for (int i = 0; i < stack->count(); ++i) {
        const auto policy =
            i == stack->currentIndex() ? QSizePolicy::Preferred : QSizePolicy::Ignored;
        stack->widget(i)->setSizePolicy(policy, policy);
    }
    stack->adjustSize();
}

bool contentWidget::upgradeRunning() const
{
    return upgradePage->isUpgradeRunning();
}

void contentWidget::stopUpgrade()
{
    upgradePage->cancelUpgrade();
}

void contentWidget::updateAllPages()
{
    basicPage->updatePage();
    upgradePage->refreshDeviceInfo();
}

void contentWidget::configurationLoaded()
{
    updateAllPages();
}
