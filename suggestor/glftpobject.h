#ifndef GLFTPOBJECT_H
#define GLFTPOBJECT_H

#include <QFile>
#include <QObject>
#include <QStringList>
#include <QUrl>

class FtpConnection;
class QThread;
class QTimer;

// Sends one feedback message to the feedback server: makes a fresh directory for it, stores the
// message text there as user_advice.txt (ASCII), then each attachment as 1.ext, 2.ext, ...
// (binary) one after another, and closes the connection, all over one control connection.
// The outcome is uploadFinished() or uploadError() with the code of the step that failed.
class GLFtpObject : public QObject
{
    Q_OBJECT
public:
    // uploadError() codes.
    enum ErrorCode : qint8 {
        ConnectError = 1,
        LoginError = 2,
        PutError = 3,
        MakeDirError = 4,
        WatchdogError = 100,
    };

    // The collector every upload goes to unless sys.ini names another ("Feedback/Server").
    static const char defaultServerHost[];

    explicit GLFtpObject(QObject *parent = nullptr);
    ~GLFtpObject() override;

    void setAdviceText(const QString &text) { adviceText = text; }
    void setUploadList(const QStringList &paths) { uploadList = paths; }
    // The server's host and port (scheme ftp); user name and password are the built-in ones.
    void setServerUrl(const QUrl &url);
    QUrl serverUrl() const { return server; }
    // The directory of the current or last upload, relative to the login folder.
    QString remoteDirectory() const { return remoteDir; }

    // Starts an upload of the current text and list; abandons an upload still running.
    void beginUpload();

    // The server given by "Feedback/Server" in the settings file at iniPath, when it holds a
    // usable ftp URL; otherwise the built-in collector.
    static QUrl serverFromSettings(const QString &iniPath);
    // The name attachment number is stored under: the number and the local file's extension.
    static QString remoteFileName(int number, const QString &localPath);

signals:
    void noticeStateDisplay(QString strText);
    void dataTransferProgress(qint64, qint64);
    void uploadError(qint8);
    void uploadFinished();

public slots:
    void timeoutControl();

private:
    enum class Stage { Connecting, LoggingIn, MakingDir, Putting };

    void putNextAttachment();
    void commandSent(const QByteArray &verb);
    void putFinished(int curlCode, const QString &errorText);
    void abandonConnection();
    void fail(qint8 code, const QString &errorText);
    qint8 errorCode() const;

    QString adviceText;
    FtpConnection *ftp = nullptr;
    QThread *ftpThread = nullptr;
    quint32 session = 0;
    QUrl server;
    QString remoteDir;
    QStringList uploadList;
    QFile uploadFile;
    QTimer *watchdog;
    qint32 idleTicks = 0;
    qint8 fileNumber = 0;
    Stage stage = Stage::Connecting;
    bool closing = false; // the running put ends the connection
};

#endif
