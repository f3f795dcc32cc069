#include "mainwidget.h"
#include "commrt.h"
#include "contentwidget.h"
#include "feedbacksnapshot.h"
#include "linklogger.h"
#include "settingsfile.h"
#include "statuswidget.h"
#include "titlewidget.h"
#include "toolwidget.h"

#include <QApplication>
#include <QBitmap>
#include <QComboBox>
#include <QDesktopServices>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QTranslator>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString langKey = QStringLiteral("System/lang");
const QString portKey = QStringLiteral("System/Port");

mainWidget::Language languageFromSetting(int value)
{
    if (value == mainWidget::English || value == mainWidget::Chinese)
        return static_cast<mainWidget::Language>(value);
    return mainWidget::Untranslated;
}

QString besideProgram(const QString &relativePath)
{
    return QCoreApplication::applicationDirPath() + relativePath;
}

} // namespace

mainWidget::mainWidget(QWidget *parent) : QWidget(parent)
{
    QSettings settings(SettingsFile::path(), QSettings::IniFormat);
    language = languageFromSetting(settings.value(langKey, 0).toInt());

    // A file that does not load leaves the English source texts in place.
    auto *translator = new QTranslator(this);
    if (language == English)
        (void)translator->load(besideProgram(QStringLiteral("/language/Kavrel_en.qm")));
    else if (language == Chinese)
        (void)translator->load(besideProgram(QStringLiteral("/language/Kavrel_zh.qm")));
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
    auto *linkLogger = new LinkLogger(commrt, this);
    connect(toolBar, &toolWidget::serialConnect, linkLogger, &LinkLogger::portOpening);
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

QString mainWidget::manualPath(quint8 language)
{
    if (language == English)
        return besideProgram(QStringLiteral("/Manual/Kavrel-IV-en.pdf"));
    if (language == Chinese)
        return besideProgram(QStringLiteral("/Manual/Kavrel-IV-cn.pdf"));
    return {};
}

QString mainWidget::feedbackProgramPath()
{
#ifdef Q_OS_WIN
    return besideProgram(QStringLiteral("/Suggestor.exe"));
#else
    return besideProgram(QStringLiteral("/Suggestor"));
#endif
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

void mainWidget::showHelp()
{
    const QString path = manualPath(language);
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
    english->setChecked(language == English);
    chinese->setChecked(language == Chinese);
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
    process.setProgram(feedbackProgramPath());
    process.setWorkingDirectory(QCoreApplication::applicationDirPath());
    const QString snapshot = FeedbackSnapshot::write(*commrt);
    if (!snapshot.isEmpty())
        process.setArguments({QStringLiteral("--snapshot"), snapshot});
    process.startDetached();
}

void mainWidget::storeLanguage(Language code, const QString &notice)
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
    storeLanguage(English, tr("<font color = 'black'>Please restart the application!</font>"));
}

void mainWidget::langChangeToZh()
{
    storeLanguage(Chinese, QStringLiteral("<font color = 'red'>请重启应用程序!</font>"));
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
