#ifndef GLSUGGESTORCLIENT_H
#define GLSUGGESTORCLIENT_H

#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

class GLFtpObject;
class QLabel;
class QPushButton;
class QGroupBox;

namespace Ui {
class GLSuggestorClient;
}

// The feedback form: a message, a contact, up to three pictures and three other files within
// fixed size limits. Submit hands the composed text and the attachments to the uploader it owns
// and passes the uploader's outcome on.
class GLSuggestorClient : public QWidget
{
    Q_OBJECT
public:
    // Why an attachment was turned away.
    enum class Refusal {
        None,
        TooManyPictures,
        TooManyFiles,
        PictureTooLarge,
        TotalTooLarge,
        AlreadyAdded,
    };

    static const int maxPictures = 3;
    static const int maxFiles = 3;
    static const qint64 maxPictureBytes = 1048576;
    static const qint64 maxTotalBytes = 5242880;

    explicit GLSuggestorClient(QWidget *parent = nullptr);
    ~GLSuggestorClient() override;

    // Attach a chosen path, as the add buttons do after their file dialog, without telling the
    // user about a refusal.
    Refusal attachPicture(const QString &path);
    Refusal attachFile(const QString &path);

    // What Kavrel IV wrote about the controller for the diagnostic information.
    void setSnapshotPath(const QString &path) { m_snapshotPath = path; }
    // Where the diagnostic information is written when the user asks for it to be attached.
    QString diagnosticsPath() const;

    QStringList pictures() const { return picList; }
    QStringList files() const { return fileList; }
    qint64 attachedSize() const { return attachedBytes; }
    GLFtpObject *uploader() const { return uploadSession; }
    // The text the uploader stores as user_advice.txt.
    QString composedText() const;

    // "(1.50 MB)", "(12.34KB)", "(512 B)".
    static QString sizeText(qint64 bytes);

signals:
    void startUpload();
    void uploadError(qint8);
    void uploadFinished();

public slots:
    void submitFeedback();
    void addFiles();
    void addPics();
    void deleteFile1() { removeFile(0); }
    void deleteFile2() { removeFile(1); }
    void deleteFile3() { removeFile(2); }
    void deletePic1() { removePicture(0); }
    void deletePic2() { removePicture(1); }
    void deletePic3() { removePicture(2); }
    void attachDiagnostics(bool attach);
    void viewDiagnostics();
    void textEditChanged();
    void lineEditChanged(QString contact);

private:
    Refusal checkAttachment(const QString &path, qint64 size) const;
    void notify(Refusal refusal, QPushButton *button);
    void removeFile(int index);
    void removePicture(int index);
    void refreshPictures();
    void refreshFiles();
    void enableSubmit(const QString &contact);
    void showDiagnosticsAttached(bool attached);

    Ui::GLSuggestorClient *ui;
    GLFtpObject *uploadSession;
    QStringList fileList;
    QStringList picList;
    // Each entry's size as it was added, so a removal takes back exactly what the add counted.
    QList<qint64> fileSizes;
    QList<qint64> picSizes;
    qint64 attachedBytes = 0;
    QList<QGroupBox *> picBoxes;
    QList<QLabel *> picLabels;
    QList<QPushButton *> picDeleteButtons;
    QList<QLabel *> fileLabels;
    QList<QPushButton *> fileDeleteButtons;
    QString m_snapshotPath;
    QTemporaryDir m_diagnosticsDir;
};

#endif
