#include "gluploadstatus.h"
#include "ui_gluploadstatus.h"

#include <QMovie>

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

void GLUploadStatus::showFailure()
{
    showResult(QStringLiteral(":/images/images/cry.png"), ui->labelText2);
}

void GLUploadStatus::showResult(const QString &picture, QLabel *text)
{
    stopWaiting();
    resultPixmap = QPixmap(picture);
    ui->labelPic->setPixmap(resultPixmap);
    ui->labelPic->setFixedSize(resultPixmap.size());
    ui->labelPic->show();
    for (QLabel *label : {ui->labelText1, ui->labelText2, ui->labelText3})
        label->setVisible(label == text);
}
