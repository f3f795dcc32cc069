#include "mainwidget.h"
#include "commrt.h"
#include "contentwidget.h"
#include "programfiles.h"
#include "settingsfile.h"
#include "statuswidget.h"
#include "titlewidget.h"
#include "toolwidget.h"

#include <QApplication>
#include <QBitmap>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTranslator>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString langKey = QStringLiteral("System/lang");
const QString portKey = QStringLiteral("System/Port");

} // namespace

mainWidget::mainWidget(QWidget *parent) : QWidget(parent)
{
    QSettings settings(SettingsFile::path(), QSettings::IniFormat);
    language = ProgramFiles::readLanguage(settings.fileName());

    // A file that does not load leaves the English source texts in place.
    auto *translator = new QTranslator(this);
    const QString translation =
        ProgramFiles::translationFile(ProgramFiles::Program::Kavrel, language);
    if (!translation.isEmpty())
        (void)translator->load(translation);
    QCoreApplication::installTranslator(translator);

    setFixedSize(850, 600);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    picName = QStringLiteral("://images/frame.png");

    titleBar = new titleWidget(this);
    connect(titleBar, &titleWidget::showMin, this, &mainWidget::showMin);
    connect(titleBar, &titleWidget::showMenu, this, &mainWidget::showLanguage);
    connect(titleBar, &titleWidget::showFeedback, this, &mainWidget::showFeedback);
    connect(titleBar, &titleWidget::showHelp, this, &mainWidget::showHelp);

    toolBar = new toolWidget(this);
    toolBar->setFocus();

    statusBar = new statusWidget(this);
    QPalette statusPalette = statusBar->palette();
    statusPalette.setColor(QPalette::WindowText, Qt::white);
    statusBar->setPalette(statusPalette);

    commrt = new Commrt;
    content = new contentWidget(this, commrt, language);

    qRegisterMetaType<StringList>("StringList");
    connect(toolBar, &toolWidget::askCommrtThreadUpdateDevices, commrt, &Commrt::refreshDevices,
            Qt::QueuedConnection);
    connect(commrt, &Commrt::updatePortNames, toolBar, &toolWidget::updatePortCombo,
            Qt::QueuedConnection);
    connect(toolBar, &toolWidget::serialConnect, commrt, &Commrt::connectCom, Qt::QueuedConnection);
    connect(toolBar, &toolWidget::serialDisconnect, commrt, &Commrt::disconnectCom,
            Qt::QueuedConnection);
    connect(toolBar->portComboBox, &QComboBox::currentTextChanged, commrt, &Commrt::portNameChanged,
            Qt::QueuedConnection);
    connect(commrt, &Commrt::statusChangedText, statusBar,
            qOverload<quint16>(&statusWidget::statusTextChanged), Qt::QueuedConnection);
    connect(commrt, &Commrt::gimbalStateChanged, statusBar, &statusWidget::rightStateTextChanged,
            Qt::QueuedConnection);
    connect(commrt, &Commrt::portOpenFailed, statusBar, &statusWidget::onPortOpenFailed,
            Qt::QueuedConnection);
    connect(toolBar, &toolWidget::writeFlash, this, &mainWidget::onWriteFlash);
    connect(toolBar, &toolWidget::runGimbal, this, &mainWidget::onRunGimbal);
    connect(toolBar, &toolWidget::stopGimbal, this, &mainWidget::onStopGimbal);

    commrt->start(QThread::InheritPriority);

    const QStringList ports = commrt->enumeratePorts();
    toolBar->updatePortCombo(ports);
    const int savedIndex = savedPortIndex(ports, settings.value(portKey).toString());
    if (savedIndex >= 0) {
        toolBar->portComboBox->setCurrentIndex(savedIndex);
        commrt->setPortName(settings.value(portKey).toString());
    }

    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    content->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(titleBar);
    layout->addWidget(toolBar);
    layout->addWidget(content);
    layout->addWidget(statusBar);

    connect(commrt, &Commrt::parametersChanged, content, &contentWidget::updateAllPages,
            Qt::QueuedConnection);
    connect(toolBar->pageList, &QListWidget::currentItemChanged, content,
            &contentWidget::changePage);
    connect(content, &contentWidget::noticeStatusChanged, statusBar,
            qOverload<const QString &>(&statusWidget::statusTextChanged));
    connect(content, &contentWidget::displayCloseCOMPort, toolBar,
            &toolWidget::onDisplayCloseCOMPort);
    connect(content, &contentWidget::displayCloseCOMPort, statusBar,
            &statusWidget::onDisplayCloseCOMPort);
}

// The event loop has ended by now, so the link is deleted here rather than scheduled for
// deletion: its destructor joins the send loop and closes the port. The pages go first since
// they hold the link.
mainWidget::~mainWidget()
{
    {
        QSettings settings(SettingsFile::path(), QSettings::IniFormat);
        settings.setValue(portKey, commrt->portName());
    }
    commrt->stop();
    delete content;
    delete commrt;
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

void mainWidget::paintEvent(QPaintEvent *)
{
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
        framePainter.setBrush(QBrush(QPixmap(picName)));
        framePainter.setPen(QPen(Qt::black));
        framePainter.drawRoundedRect(frame.rect(), 5.0, 5.0, Qt::AbsoluteSize);
    }
    QPainter(this).drawPixmap(rect(), frame);
}

void mainWidget::closeEvent(QCloseEvent *event)
{
    if (content->upgradeRunning()) {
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
        content->stopUpgrade();
    }
    event->accept();
}

void mainWidget::showHelp()
{
    const QString path = ProgramFiles::manual(language);
    if (!path.isEmpty())
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

void mainWidget::showMin()
{
    showMinimized();
}

QMenu *mainWidget::createLanguageMenu()
{
    auto *menu = new QMenu(this);
    QAction *english = menu->addAction(tr("English"));
    QAction *chinese = menu->addAction(tr("Chinese"));
    english->setCheckable(true);
    chinese->setCheckable(true);
    english->setChecked(language == ProgramFiles::English);
    chinese->setChecked(language == ProgramFiles::Chinese);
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
    process.startDetached();
}

void mainWidget::storeLanguage(ProgramFiles::Language code, const QString &notice)
{
    {
        QSettings settings(SettingsFile::path(), QSettings::IniFormat);
        settings.setValue(langKey, QString::number(code));
    }
    QMessageBox box(QMessageBox::Information, tr("Info"), notice);
    box.setTextFormat(Qt::RichText);
    box.exec();
}

void mainWidget::langChangeToEn()
{
    storeLanguage(ProgramFiles::English,
                  tr("<font color = 'black'>Please restart the application!</font>"));
}

void mainWidget::langChangeToZh()
{
    storeLanguage(ProgramFiles::Chinese,
                  QStringLiteral("<font color = 'red'>请重启应用程序!</font>"));
}

void mainWidget::requestAction(quint8 code)
{
    if (commrt->isConnected())
        commrt->setAction(code);
}

void mainWidget::onWriteFlash()
{
    if (!commrt->isConnected())
        return;
    commrt->setAction(SaveFlash);
    statusBar->statusTextChanged(tr("Write flash now..."));
}

void mainWidget::onRunGimbal()
{
    requestAction(Run);
}

void mainWidget::onStopGimbal()
{
    requestAction(Stop);
}
