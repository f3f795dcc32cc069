#include "glmainwidget.h"

#include "glsuggestorclient.h"
#include "gluploadstatus.h"
#include "logcategories.h"
#include "settingsfile.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QTranslator>
#include <QVBoxLayout>

namespace {
const QSize windowSize(602, 342);
}

GLMainWidget::GLMainWidget(QWidget *parent)
    : GLMainWidget(readLanguage(SettingsFile::path()), parent)
{
}

GLMainWidget::GLMainWidget(qint8 language, QWidget *parent) : QWidget(parent), language(language)
{
    // Installed before any page exists, so every page is built with translated texts.
    auto *translator = new QTranslator(this);
    const QString file = translationFile(language, QCoreApplication::applicationDirPath());
    if (!file.isEmpty() && !translator->load(file))
        qCWarning(lcApp) << "translation not loaded:" << file;
    QCoreApplication::installTranslator(translator);

    setWindowTitle(tr("Feedback"));
    setFixedSize(windowSize);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        move(area.x() + area.width() / 2 - windowSize.width() / 2,
             area.y() + area.height() / 2 - windowSize.height() / 2);
    }

    clientPage = new GLSuggestorClient(this);
    statusPage = new GLUploadStatus(this);
    statusPage->hide();

    mainLayout = new QVBoxLayout;
    mainLayout->setSpacing(0);
    mainLayout->setContentsMargins(0, 0, 0, 0);
    mainLayout->addWidget(clientPage);
    setLayout(mainLayout);

    connect(clientPage, &GLSuggestorClient::startUpload, this, &GLMainWidget::goToStatusWidget);
    connect(statusPage, &GLUploadStatus::returnToClient, this, &GLMainWidget::goToClientWidget);
    connect(clientPage, &GLSuggestorClient::uploadError, this, &GLMainWidget::uploadError);
    connect(clientPage, &GLSuggestorClient::uploadFinished, this, &GLMainWidget::uploadFinished);
}

qint8 GLMainWidget::readLanguage(const QString &iniPath)
{
    // A missing file or a value that is no number reads as 0, English.
    return qint8(
        QSettings(iniPath, QSettings::IniFormat).value(QStringLiteral("System/lang")).toInt());
}

QString GLMainWidget::translationFile(qint8 language, const QString &programDir)
{
    switch (language) {
    case 0:
        return programDir + QLatin1String("/language/kavsuggestor_en.qm");
    case 1:
        return programDir + QLatin1String("/language/kavsuggestor_zh.qm");
    default:
        return {};
    }
}

void GLMainWidget::goToStatusWidget()
{
    mainLayout->removeWidget(clientPage);
    mainLayout->addWidget(statusPage);
    statusPage->show();
    statusPage->showWaiting();
    clientPage->hide();
}

void GLMainWidget::goToClientWidget()
{
    mainLayout->removeWidget(statusPage);
    mainLayout->addWidget(clientPage);
    statusPage->hide();
    statusPage->stopWaiting();
    clientPage->show();
}

void GLMainWidget::uploadError(qint8)
{
    // Every failure looks the same to the user.
    statusPage->showFailure();
}

void GLMainWidget::uploadFinished()
{
    statusPage->showSuccess();
}
