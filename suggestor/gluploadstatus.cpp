/*
 * Drives the page shown while feedback is sent. showWaiting plays the loading animation with the
 * first text. showSuccess or showFailure stop the animation and switch to a result picture with
 * exactly one of the three texts. failureText turns the uploader's error codes into the message
 * that showFailure shows.
 */
#include "gluploadstatus.h"
#include "ui_gluploadstatus.h"

#include "glftpobject.h"

#include <QMovie>

// The movie is parented to the page, so it is deleted with it. The three texts start hidden until
// a show call picks one.
GLUploadStatus::GLUploadStatus(QWidget *parent)
    : QWidget(parent), ui(new Ui::GLUploadStatus),
      movie(new QMovie(QStringLiteral(":/images/images/loading.gif"), QByteArray(), this))
{
    ui->setupUi(this);
    connect(ui->pushButtonReturn, &QPushButton::clicked, this, &GLUploadStatus::returnToClient);
    ui->labelWait->setContentsMargins(0, 0, 0, 0);
    ui->labelWait->setMovie(movie);
    ui->labelText1->hide();
    ui->labelText2->hide();
    ui->labelText3->hide();
}

GLUploadStatus::~GLUploadStatus()
{
    delete ui;
}

void GLUploadStatus::showWaiting()
{
    movie->start();
    ui->labelWait->show();
    ui->labelPic->hide();
    ui->labelText1->show();
    ui->labelText2->hide();
    ui->labelText3->hide();
}

void GLUploadStatus::stopWaiting()
{
    movie->stop();
    ui->labelWait->hide();
}

void GLUploadStatus::showSuccess()
{
    showResult(QStringLiteral(":/images/images/smile.png"), ui->labelText3);
}

QString GLUploadStatus::failureText(qint8 code)
{
    switch (code) {
    case GLFtpObject::ConnectError:
        return tr("Not sent: the feedback server could not be reached. Please check your "
                  "network and try again later.");
    case GLFtpObject::LoginError:
        return tr("Not sent: the feedback server refused the login. Please try again later.");
    case GLFtpObject::WatchdogError:
        return tr("Not sent: the feedback server stopped answering. Please try again later.");
    default:
        return tr("Not sent: the feedback server did not take the message. Please try again "
                  "later.");
    }
}

void GLUploadStatus::showFailure(qint8 code)
{
    // The text is HTML-escaped before it goes into the red span, so characters in a translation
    // cannot break the markup.
    ui->labelText2->setText(
        QStringLiteral("<span style=\"font-size:12pt; font-weight:600; color:#ff0000;\">%1</span>")
            .arg(failureText(code).toHtmlEscaped()));
    showResult(QStringLiteral(":/images/images/cry.png"), ui->labelText2);
}

void GLUploadStatus::showResult(const QString &picture, QLabel *text)
{
    stopWaiting();
    resultPixmap = QPixmap(picture);
    ui->labelPic->setPixmap(resultPixmap);
    // Fixed to the pixmap's size, so the label neither stretches nor crops the picture.
    ui->labelPic->setFixedSize(resultPixmap.size());
    ui->labelPic->show();
    // Only the given label is shown and the other two are hidden, whatever was displayed before.
    for (QLabel *label : {ui->labelText1, ui->labelText2, ui->labelText3})
        label->setVisible(label == text);
}
