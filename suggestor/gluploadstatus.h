#ifndef GLUPLOADSTATUS_H
#define GLUPLOADSTATUS_H

#include <QPixmap>
#include <QWidget>

class QLabel;
class QMovie;

namespace Ui {
class GLUploadStatus;
}

// The page shown while a feedback message is sent: a waiting animation, then a success or a
// failure picture with its text. Return is usable in every display.
class GLUploadStatus : public QWidget
{
    Q_OBJECT
public:
    explicit GLUploadStatus(QWidget *parent = nullptr);
    ~GLUploadStatus() override;

    void showWaiting();
    void stopWaiting();
    void showSuccess();
    // Says what went wrong, by the uploader's error code (GLFtpObject::ErrorCode).
    void showFailure(qint8 code);
    static QString failureText(qint8 code);

signals:
    void returnToClient();

private:
    void showResult(const QString &picture, QLabel *text);

    Ui::GLUploadStatus *ui;
    QMovie *movie;
    QPixmap resultPixmap;
};

#endif
