#include "mainwidget.h"
#include "commrt.h"
#include "connectionkeeper.h"
#include "contentwidget.h"
#include "feedbacksnapshot.h"
#include "filedialogadjuster.h"
#include "historyrecorder.h"
#include "linklogger.h"
#include "programfiles.h"
#include "settingsfile.h"
#include "statuswidget.h"
#include "titlewidget.h"
#include "toolsettingpage.h"
#include "toolwidget.h"
#include "unsavedflashguard.h"
#include "updatesettingpage.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString langKey = QStringLiteral("System/lang");
const QString portKey = QStringLiteral("System/Port");
const QString geometryKey = QStringLiteral("Window/Geometry");
const QString maximizedKey = QStringLiteral("Window/Maximized");
// The size the window is drawn for; smaller screens get less, and the pages scroll.
const QSize designSize(850, 600);

} // namespace

mainWidget::mainWidget(QWidget *parent) : QWidget(parent)
{
    QSettings settings(SettingsFile::path(), QSettings::IniFormat);
    m_language = ProgramFiles::readLanguage(settings.fileName());

    // A file that does not load leaves the English source texts in place.
    (void)ProgramFiles::installTranslations(ProgramFiles::Program::Kavrel, m_language, this);
    // Dates, times and numbers follow the chosen language, not the system's.
    QLocale::setDefault(
        QLocale(m_language == ProgramFiles::Chinese ? QLocale::Chinese : QLocale::English));
    // Qt's own file dialogs too.
    new FileDialogAdjuster(this);

    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    m_picName = QStringLiteral("://images/frame.png");

    m_titleBar = new titleWidget(this);
    connect(m_titleBar, &titleWidget::showMin, this, &mainWidget::showMin);
    connect(m_titleBar, &titleWidget::showMenu, this, &mainWidget::showLanguage);
    connect(m_titleBar, &titleWidget::showFeedback, this, &mainWidget::showFeedback);
    connect(m_titleBar, &titleWidget::showHelp, this, &mainWidget::showHelp);
    connect(m_titleBar, &titleWidget::showMax, this,
            [this] { isMaximized() ? showNormal() : showMaximized(); });

    m_toolBar = new toolWidget(this);
    m_toolBar->setFocus();

    m_statusBar = new statusWidget(this);
    QPalette statusPalette = m_statusBar->palette();
    statusPalette.setColor(QPalette::WindowText, Qt::white);
    m_statusBar->setPalette(statusPalette);

    m_commrt = new Commrt;
    m_content = new contentWidget(this, m_commrt, m_language);

    connect(m_toolBar, &toolWidget::portChosen, m_commrt, &Commrt::portNameChanged,
            Qt::QueuedConnection);
    connect(m_commrt, &Commrt::statusChangedText, this, &mainWidget::showLinkStatus,
            Qt::QueuedConnection);
    connect(m_commrt, &Commrt::gimbalStateChanged, m_statusBar,
            &statusWidget::rightStateTextChanged, Qt::QueuedConnection);
    connect(m_commrt, &Commrt::bootloaderWaiting, m_statusBar, &statusWidget::showBootloaderWaiting,
            Qt::QueuedConnection);
    connect(m_toolBar, &toolWidget::writeFlash, this, &mainWidget::onWriteFlash);
    connect(m_toolBar, &toolWidget::runGimbal, this, &mainWidget::onRunGimbal);
    connect(m_toolBar, &toolWidget::stopGimbal, this, &mainWidget::onStopGimbal);

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    m_content->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_titleBar);
    layout->addWidget(m_toolBar);
    layout->addWidget(m_content);
    layout->addWidget(m_statusBar);
    setUpKeys();
    restoreWindowPlace();

    connect(m_commrt, &Commrt::parametersChanged, m_content, &contentWidget::updateAllPages,
            Qt::QueuedConnection);
    connect(m_toolBar->pageList, &QListWidget::currentItemChanged, m_content,
            &contentWidget::changePage);
    connect(m_content, &contentWidget::noticeStatusChanged, m_statusBar,
            qOverload<const QString &>(&statusWidget::statusTextChanged));
    connect(m_content, &contentWidget::displayCloseCOMPort, m_statusBar,
            &statusWidget::onDisplayCloseCOMPort);
    connect(m_content, &contentWidget::upgradeRunningChanged, m_toolBar,
            &toolWidget::setUpgradeRunning);
    // A click or key before the first paint has queued the rest finds it done.
    qApp->installEventFilter(this);
}

// The event loop has ended by now, so the link is deleted here rather than scheduled for
// deletion: its destructor joins the send loop and closes the port. The pages go first since
// they hold the link.
mainWidget::~mainWidget()
{
    // Before the start-up's second half the saved port was not even looked at.
    if (m_ready) {
        QSettings settings(SettingsFile::path(), QSettings::IniFormat);
        settings.setValue(portKey, m_commrt->portName());
    }
    delete m_keeper;
    m_commrt->stop();
    delete m_content;
    delete m_commrt;
}

int mainWidget::savedPortIndex(const QStringList &ports, const QString &saved,
                               PortNaming::Rules rules)
{
    if (!PortNaming::isRestorable(saved, rules))
        return -1;
    int index = -1;
    for (int i = 0; i < ports.size(); ++i) {
        if (ports.at(i).contains(saved))
            index = i;
    }
    return index;
}

void mainWidget::finishStartUp()
{
    if (m_ready)
        return;
    m_ready = true;
    qApp->removeEventFilter(this);
    m_content->addHiddenPages();

    qRegisterMetaType<StringList>("StringList");
    // The keeper decides everything about the connection and keeps the port list; the bars
    // show what it decided.
    m_keeper = new ConnectionKeeper(m_commrt, this);
    connect(m_keeper, &ConnectionKeeper::portsChanged, m_toolBar, &toolWidget::showPorts);
    connect(m_toolBar, &toolWidget::askCommrtThreadUpdateDevices, m_keeper,
            &ConnectionKeeper::refreshPorts);
    connect(m_keeper, &ConnectionKeeper::stateChanged, m_toolBar,
            [this] { m_toolBar->showConnectionWanted(m_keeper->wantsConnection()); });
    connect(m_keeper, &ConnectionKeeper::connecting, m_toolBar, &toolWidget::selectPort);
    connect(m_keeper, &ConnectionKeeper::reconnecting, m_statusBar,
            &statusWidget::showReconnecting);
    connect(m_keeper, &ConnectionKeeper::connectFailed, m_statusBar,
            &statusWidget::onPortOpenFailed);
    connect(m_toolBar, &toolWidget::serialConnect, m_keeper, &ConnectionKeeper::userConnect,
            Qt::QueuedConnection);
    connect(m_toolBar, &toolWidget::serialDisconnect, m_keeper, &ConnectionKeeper::userDisconnect,
            Qt::QueuedConnection);
    // Queued after the link's own handling, so that no record of the closed link follows.
    connect(m_toolBar, &toolWidget::serialDisconnect, m_content->toolPage,
            &ToolSettingPage::linkClosed, Qt::QueuedConnection);
    auto *linkLogger = new LinkLogger(m_commrt, this);
    connect(m_keeper, &ConnectionKeeper::connecting, linkLogger, &LinkLogger::portOpening);
    // The upgrade takes the port from the keeper before its run opens it, and gives it back at
    // the end; after a good upgrade the link connects again by itself and reads before it
    // writes.
    updatesettingpage *upgradePage = m_content->upgradePage;
    connect(upgradePage, &updatesettingpage::displayCloseCOMPort, m_keeper,
            &ConnectionKeeper::takePort);
    connect(upgradePage, &updatesettingpage::upgradeSucceeded, m_keeper,
            [this] { m_keeper->givePortBack(true); });
    connect(upgradePage, &updatesettingpage::upgradeRunning, m_keeper, [this](bool running) {
        if (!running)
            m_keeper->givePortBack(false);
    });
    setUpHistory();

    m_commrt->start(QThread::InheritPriority);

    const QList<PortEntry> available = PortList::available();
    m_toolBar->showPorts(available);
    const QStringList ports = PortList::names(available);
    const QString saved =
        QSettings(SettingsFile::path(), QSettings::IniFormat).value(portKey).toString();
    const int savedIndex = savedPortIndex(ports, saved);
    if (savedIndex >= 0) {
        m_toolBar->portComboBox->setCurrentIndex(savedIndex);
        m_commrt->setPortName(saved);
    }
    emit ready();
}

bool mainWidget::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::ContextMenu:
        finishStartUp();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void mainWidget::setUpHistory()
{
    auto *store = new HistoryStore(HistoryStore::defaultPath(), this);
    // Said once and without waiting for an answer: nothing the user does is held up.
    connect(store, &HistoryStore::notice, this, [this](const QString &text) {
        auto *box =
            new QMessageBox(QMessageBox::Information, tr("Notice"), text, QMessageBox::Ok, this);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->setModal(false);
        box->show();
    });
    store->open();
    m_history = new HistoryRecorder(m_commrt, store, this);
    m_flashGuard = new UnsavedFlashGuard(m_commrt, m_history, this);
    // Direct, so that it comes before the link opens the port.
    connect(m_keeper, &ConnectionKeeper::connecting, m_history,
            &HistoryRecorder::connectionStarting);
    connect(m_history, &HistoryRecorder::unsavedChangesChanged, m_toolBar,
            &toolWidget::setWriteFlashHighlighted);
    connect(m_history, &HistoryRecorder::unsavedChangesChanged, m_statusBar,
            &statusWidget::setUnsavedChanges);
    m_toolBar->setDisconnectCheck(
        [this] { return m_flashGuard->settle(tr("Disconnect from the controller?")); });
    m_content->toolPage->setHistory(m_history);
    m_content->upgradePage->setBackupHook([this] { return m_history->backupBeforeUpgrade(); });
}

void mainWidget::setUpKeys()
{
    for (int page = 0; page < m_toolBar->pageList->count(); ++page) {
        auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key(Qt::Key_1 + page)), this);
        connect(shortcut, &QShortcut::activated, m_toolBar->pageList,
                [this, page] { m_toolBar->pageList->setCurrentRow(page); });
    }
}

void mainWidget::keyPressEvent(QKeyEvent *event)
{
    // Buttons outside dialogs take only Space; Return and Enter reach here unhandled.
    QWidget *focus = focusWidget();
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier &&
        (qobject_cast<QPushButton *>(focus) || qobject_cast<QToolButton *>(focus))) {
        auto *button = static_cast<QAbstractButton *>(focus);
        if (button->isEnabled()) {
            button->animateClick();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

void mainWidget::restoreWindowPlace()
{
    const QSettings settings(SettingsFile::path(), QSettings::IniFormat);
    const QRect saved = settings.value(geometryKey).toRect();
    // The screen it was on, while there is one there; it may have become smaller since.
    const QScreen *screen = saved.isValid() ? QGuiApplication::screenAt(saved.center()) : nullptr;
    if (!screen)
        screen = this->screen();
    const QRect available = screen->availableGeometry();
    QRect place = saved.isValid() ? saved : QRect(QPoint(), designSize);
    place.setSize(place.size().boundedTo(available.size()));
    if (!saved.isValid())
        place.moveCenter(available.center());
    place.moveLeft(qBound(available.left(), place.left(), available.right() - place.width() + 1));
    place.moveTop(qBound(available.top(), place.top(), available.bottom() - place.height() + 1));
    setGeometry(place);
    if (settings.value(maximizedKey).toBool())
        setWindowState(Qt::WindowMaximized);
}

void mainWidget::storeWindowPlace()
{
    QSettings settings(SettingsFile::path(), QSettings::IniFormat);
    settings.setValue(geometryKey, normalGeometry());
    settings.setValue(maximizedKey, isMaximized());
}

void mainWidget::paintEvent(QPaintEvent *)
{
    // The window is on the screen: what it needs in order to be seen is done.
    if (!m_startUpQueued) {
        m_startUpQueued = true;
        QMetaObject::invokeMethod(this, &mainWidget::finishStartUp, Qt::QueuedConnection);
    }

    QBitmap mask(size());
    mask.fill(Qt::white);
    {
        QPainter maskPainter(&mask);
        maskPainter.setPen(Qt::NoPen);
        maskPainter.setBrush(Qt::black);
        maskPainter.drawRoundedRect(mask.rect(), 5.0, 5.0, Qt::AbsoluteSize);
    }
    setMask(mask);

    QPixmap frame(size());
    frame.fill(Qt::white);
    {
        QPainter framePainter(&frame);
        framePainter.setRenderHint(QPainter::Antialiasing);
        const QPixmap picture(m_picName);
        framePainter.setBrush(QBrush(picture));
        framePainter.setPen(Qt::NoPen);
        framePainter.drawRoundedRect(frame.rect(), 5.0, 5.0, Qt::AbsoluteSize);
        // The picture's dark foot stays under the status bar however tall the window is: its
        // light text would vanish on the picture's middle in a window shorter than the picture.
        const int foot = m_statusBar->height();
        framePainter.drawPixmap(QRect(0, height() - foot, width(), foot), picture,
                                QRect(0, picture.height() - foot, picture.width(), foot));
        framePainter.setPen(QPen(Qt::black));
        framePainter.setBrush(Qt::NoBrush);
        framePainter.drawRoundedRect(frame.rect(), 5.0, 5.0, Qt::AbsoluteSize);
    }
    QPainter(this).drawPixmap(rect(), frame);
}

void mainWidget::closeEvent(QCloseEvent *event)
{
    if (m_content->upgradeRunning()) {
        QMessageBox box(QMessageBox::Warning, tr("Firmware upgrade running"),
                        tr("A firmware upgrade is running. Stopping it now leaves the controller "
                           "without working firmware until an upgrade completes.\n\n"
                           "Stop the upgrade and close Kavrel IV?"),
                        QMessageBox::NoButton, this);
        QPushButton *carryOn = box.addButton(tr("Carry on upgrading"), QMessageBox::RejectRole);
        QPushButton *stop = box.addButton(tr("Stop and close"), QMessageBox::DestructiveRole);
        box.setDefaultButton(carryOn);
        box.setEscapeButton(carryOn);
        box.exec();
        if (box.clickedButton() != stop) {
            event->ignore();
            return;
        }
        m_content->stopUpgrade();
    } else if (m_flashGuard && !m_flashGuard->settle(tr("Close Kavrel IV?"))) {
        event->ignore();
        return;
    }
    storeWindowPlace();
    event->accept();
}

void mainWidget::showHelp()
{
    const QString path = ProgramFiles::manual(m_language);
    const QFileInfo manual(path);
    if (path.isEmpty() || !manual.isFile()) {
        QMessageBox::information(
            this, tr("Help"),
            tr("The manual was not found at %1. The help pages of each page "
               "stay available beside its settings.")
                .arg(QDir::toNativeSeparators(path.isEmpty() ? ProgramFiles::programDir() : path)));
        return;
    }
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(manual.absoluteFilePath())))
        return;
    // No program to show PDF files: the user opens it from its folder with whatever they have.
    QMessageBox::information(
        this, tr("Help"),
        tr("No program to show the manual was found. The manual is %1; its folder opens now.")
            .arg(QDir::toNativeSeparators(manual.absoluteFilePath())));
    QDesktopServices::openUrl(QUrl::fromLocalFile(manual.absolutePath()));
}

void mainWidget::showMin()
{
    showMinimized();
}

QMenu *mainWidget::createLanguageMenu()
{
    auto *menu = new QMenu(this);
    // Each language by its own name, so that it is found whatever is shown now.
    QAction *english = menu->addAction(QStringLiteral("English"));
    QAction *chinese = menu->addAction(QStringLiteral("中文"));
    english->setCheckable(true);
    chinese->setCheckable(true);
    english->setChecked(m_language == ProgramFiles::English);
    chinese->setChecked(m_language == ProgramFiles::Chinese);
    connect(english, &QAction::triggered, this, &mainWidget::langChangeToEn);
    connect(chinese, &QAction::triggered, this, &mainWidget::langChangeToZh);
    return menu;
}

void mainWidget::showLanguage()
{
    QMenu *menu = createLanguageMenu();
    menu->exec(mapToGlobal(QPoint(78, 30)));
    menu->deleteLater();
}

void mainWidget::showFeedback()
{
    // Started detached: the process object can go at once without ending the program.
    QProcess process;
    process.setProgram(ProgramFiles::sibling(QStringLiteral("Suggestor")));
    process.setWorkingDirectory(ProgramFiles::programDir());
    const QString snapshot = FeedbackSnapshot::write(*m_commrt);
    if (!snapshot.isEmpty())
        process.setArguments({QStringLiteral("--snapshot"), snapshot});
    process.startDetached();
}

void mainWidget::storeLanguage(ProgramFiles::Language code, const QString &title,
                               const QString &notice)
{
    {
        QSettings settings(SettingsFile::path(), QSettings::IniFormat);
        settings.setValue(langKey, QString::number(code));
    }
    QMessageBox box(QMessageBox::Information, title, notice, QMessageBox::Ok, this);
    box.setTextFormat(Qt::RichText);
    box.exec();
}

void mainWidget::langChangeToEn()
{
    // Said in the language chosen, title and all.
    storeLanguage(ProgramFiles::English, QStringLiteral("Info"),
                  QStringLiteral("<font color = 'black'>Please restart the application!</font>"));
}

void mainWidget::langChangeToZh()
{
    storeLanguage(ProgramFiles::Chinese, QStringLiteral("信息"),
                  QStringLiteral("<font color = 'red'>请重启应用程序!</font>"));
}

bool mainWidget::requestAction(quint8 code)
{
    if (!m_commrt->isConnected()) {
        m_statusBar->statusTextChanged(
            tr("Not connected to the controller: connect first, then try again."));
        return false;
    }
    m_commrt->setAction(code);
    return true;
}

void mainWidget::onWriteFlash()
{
    if (requestAction(SaveFlash))
        m_statusBar->statusTextChanged(tr("Write flash now..."));
}

void mainWidget::onRunGimbal()
{
    requestAction(Run);
}

void mainWidget::onStopGimbal()
{
    requestAction(Stop);
}

void mainWidget::showLinkStatus(quint16 code)
{
    // The link reports a loss the same way as the user's own Disconnect; only the keeper's wish
    // for the link tells that the controller has stopped answering, or that its device went
    // away and is waited for.
    if (code != StatusDisconnected || !m_keeper->wantsConnection())
        m_statusBar->statusTextChanged(code);
    else if (m_keeper->state() == ConnectionKeeper::State::Waiting)
        m_statusBar->showReconnecting(m_commrt->portName());
    else
        m_statusBar->showNoAnswer(m_commrt->portName());
}
