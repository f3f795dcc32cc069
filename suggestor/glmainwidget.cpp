/*
 * Provides the fixed-size feedback window, centred on the primary screen, which holds one page at
 * a time in a single layout: the client page or the upload status page. The client's startUpload
 * swaps to the status page and starts its waiting display, and returnToClient swaps back. The
 * client's upload outcomes are passed to the status page as a failure code or as success.
 */
#include "glmainwidget.h"

#include "glsuggestorclient.h"
#include "gluploadstatus.h"
#include "logcategories.h"
#include "programfiles.h"
#include "settingsfile.h"

#include <QApplication>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace {
const QSize windowSize(602, 342);
}

// Delegates with the language read from the program files.
GLMainWidget::GLMainWidget(QWidget *parent)
    : GLMainWidget(qint8(ProgramFiles::readLanguage()), parent)
{
}

GLMainWidget::GLMainWidget(qint8 language, QWidget *parent) : QWidget(parent), m_language(language)
{
    // Installed before any page exists, so every page is built with translated texts.
    if (!ProgramFiles::installTranslations(ProgramFiles::Program::Suggestor, quint8(m_language),
                                           this))
        qCWarning(lcApp) << "translation not loaded:"
                         << ProgramFiles::translationFile(ProgramFiles::Program::Suggestor,
                                                          quint8(m_language));

    setWindowTitle(tr("Feedback"));
    setFixedSize(windowSize);
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        // Centres the window. For example, on a 1920×1080 screen at the origin, x = 960 − 301 =
        // 659 and y = 540 − 171 = 369.
        move(area.x() + area.width() / 2 - windowSize.width() / 2,
             area.y() + area.height() / 2 - windowSize.height() / 2);
    }

    m_clientPage = new GLSuggestorClient(this);
    m_statusPage = new GLUploadStatus(this);
    // Kept out of the layout and hidden until an upload starts.
    m_statusPage->hide();

    m_mainLayout = new QVBoxLayout;
    m_mainLayout->setSpacing(0);
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    m_mainLayout->addWidget(m_clientPage);
    setLayout(m_mainLayout);

    connect(m_clientPage, &GLSuggestorClient::startUpload, this, &GLMainWidget::goToStatusWidget);
    connect(m_statusPage, &GLUploadStatus::returnToClient, this, &GLMainWidget::goToClientWidget);
    connect(m_clientPage, &GLSuggestorClient::uploadError, this, &GLMainWidget::uploadError);
    connect(m_clientPage, &GLSuggestorClient::uploadFinished, this, &GLMainWidget::uploadFinished);
    // As a dialog would.
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &QWidget::close);
}

void GLMainWidget::goToStatusWidget()
{
    // Only one page sits in the layout at a time, so the client page is removed before the status
    // page is added.
    m_mainLayout->removeWidget(m_clientPage);
    m_mainLayout->addWidget(m_statusPage);
    m_statusPage->show();
    m_statusPage->showWaiting();
    m_clientPage->hide();
}

void GLMainWidget::goToClientWidget()
{
    m_mainLayout->removeWidget(m_statusPage);
    m_mainLayout->addWidget(m_clientPage);
    m_statusPage->hide();
    // Stops the waiting display once the page is hidden, so it does not keep running behind the
    // client page.
    m_statusPage->stopWaiting();
    m_clientPage->show();
}

void GLMainWidget::uploadError(qint8 error)
{
    // The error code from the client page is passed on unchanged.
    m_statusPage->showFailure(error);
}

void GLMainWidget::uploadFinished()
{
    m_statusPage->showSuccess();
}
