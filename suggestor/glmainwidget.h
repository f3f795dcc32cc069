#ifndef GLMAINWIDGET_H
#define GLMAINWIDGET_H

#include <QWidget>

class GLSuggestorClient;
class GLUploadStatus;
class QVBoxLayout;

// The feedback client's window: the form, or the status page while and after a message is sent.
// Its language comes from "System/lang" in sys.ini, read once at start.
class GLMainWidget : public QWidget
{
    Q_OBJECT
public:
    // The language comes from sys.ini (ProgramFiles::readLanguage()).
    explicit GLMainWidget(QWidget *parent = nullptr);
    // A window in the given language (0 English, 1 Chinese, other values the source texts).
    explicit GLMainWidget(qint8 m_language, QWidget *parent = nullptr);

    GLSuggestorClient *client() const { return m_clientPage; }
    GLUploadStatus *status() const { return m_statusPage; }
    qint8 languageCode() const { return m_language; }

public slots:
    void goToClientWidget();
    void goToStatusWidget();
    void uploadError(qint8 error);
    void uploadFinished();

private:
    QVBoxLayout *m_mainLayout;
    GLSuggestorClient *m_clientPage;
    GLUploadStatus *m_statusPage;
    qint8 m_language;
};

#endif
