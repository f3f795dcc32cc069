#ifndef GLFTPOBJECT_H
#define GLFTPOBJECT_H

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

    // The collector every upload goes to unless sys.ini names another ("Feedback/Server"). Only
    // it is sent the built-in feedback account.
    static const char defaultServerHost[];

    explicit GLFtpObject(QObject *parent = nullptr);
    ~GLFtpObject() override;

    void setAdviceText(const QString &text) { m_adviceText = text; }
    void setUploadList(const QStringList &paths) { m_uploadList = paths; }
    // The server (scheme ftp) with the user name and password written in the URL; without a
    // user name the login is anonymous.
    void setServerUrl(const QUrl &url);
    QUrl serverUrl() const { return m_server; }
    // The directory of the current or last upload, relative to the login folder.
    QString remoteDirectory() const { return m_remoteDir; }

    // Starts an upload of the current text and list; abandons an upload still running.
    void beginUpload();

    // The server given by "Feedback/Server" in the settings file at iniPath, when it holds a
    // usable ftp URL, with the user name and password written in it or none; otherwise the
    // built-in collector with the built-in account.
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

    QString m_adviceText;
    FtpConnection *m_ftp = nullptr;
    QThread *m_ftpThread = nullptr;
    quint32 m_session = 0;
    QUrl m_server;
    QString m_remoteDir;
    QStringList m_uploadList;
    QTimer *m_watchdog;
    qint32 m_idleTicks = 0;
    qint8 m_fileNumber = 0;
    Stage m_stage = Stage::Connecting;
    bool m_closing = false; // the running put ends the connection
};

#endif
