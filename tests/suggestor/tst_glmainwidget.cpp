#include "ftptestserver.h"
#include "glftpobject.h"
#include "glmainwidget.h"
#include "glsuggestorclient.h"
#include "gluploadstatus.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

namespace {
template <typename T> T *child(const QWidget *parent, const char *name)
{
    T *widget = parent->findChild<T *>(name);
    if (!widget)
        qFatal("no widget %s", name);
    return widget;
}

// Which of the status page's parts are on screen, as "wait text1 pic" and so on.
QString display(const GLUploadStatus *page)
{
    QStringList shown;
    for (const char *name : {"labelWait", "labelText1", "labelPic", "labelText2", "labelText3"})
        if (child<QLabel>(page, name)->isVisible())
            shown << QString(name).mid(5).toLower();
    return shown.join(' ');
}

void fillForm(GLMainWidget &window)
{
    child<QTextEdit>(window.client(), "textEdit")->setPlainText("Hi");
    child<QLineEdit>(window.client(), "lineEdit")->setText("123");
}

void click(const QWidget *parent, const char *button)
{
    QTest::mouseClick(child<QPushButton>(parent, button), Qt::LeftButton);
}
} // namespace

class TestGLMainWidget : public QObject
{
    Q_OBJECT
private slots:
    void successThenFailure();
    void returnWhileWaiting();
    void failureSaysWhatHappened_data();
    void failureSaysWhatHappened();
    void iconButtonsExplainedAndEscapeCloses();
    void languages_data();
    void languages();
};

void TestGLMainWidget::successThenFailure()
{
    auto server = std::make_unique<FtpTestServer>();
    QVERIFY(server->isRunning());
    GLMainWidget window(qint8(0));
    window.show();
    window.client()->uploader()->setServerUrl(server->url());
    fillForm(window);
    GLUploadStatus *status = window.status();

    click(window.client(), "pushButtonSubmit");
    QVERIFY(status->isVisible());
    QVERIFY(!window.client()->isVisible());
    QCOMPARE(display(status), "wait text1");
    QTRY_COMPARE_WITH_TIMEOUT(display(status), "pic text3", 30000);
    QCOMPARE(child<QLabel>(status, "labelPic")->size(), QSize(125, 125));

    click(status, "pushButtonReturn");
    QVERIFY(window.client()->isVisible());
    QVERIFY(!status->isVisible());
    QCOMPARE(child<QTextEdit>(window.client(), "textEdit")->toPlainText(), "Hi");

    server.reset(); // nothing listens there any more
    click(window.client(), "pushButtonSubmit");
    QCOMPARE(display(status), "wait text1");
    QTRY_COMPARE_WITH_TIMEOUT(display(status), "pic text2", 15000);
}

void TestGLMainWidget::returnWhileWaiting()
{
    FtpTestServer silent("silent");
    QVERIFY(silent.isRunning());
    GLMainWidget window(qint8(0));
    window.show();
    window.client()->uploader()->setServerUrl(silent.url());
    fillForm(window);
    GLUploadStatus *status = window.status();

    click(window.client(), "pushButtonSubmit");
    QCOMPARE(display(status), "wait text1");
    click(status, "pushButtonReturn");
    QVERIFY(window.client()->isVisible());
    QVERIFY(!status->isVisible());
    QCOMPARE(child<QLineEdit>(window.client(), "lineEdit")->text(), "123");

    // An outcome that arrives while the form is shown changes only the hidden page...
    window.uploadFinished();
    QVERIFY(window.client()->isVisible());
    QVERIFY(!status->isVisible());
    // ...and the next submission starts from the waiting display.
    click(window.client(), "pushButtonSubmit");
    QVERIFY(status->isVisible());
    QCOMPARE(display(status), "wait text1");
}

void TestGLMainWidget::failureSaysWhatHappened_data()
{
    QTest::addColumn<QString>("server"); // "none": nothing listens; "": no upload, a silent end
    QTest::addColumn<QString>("password");
    QTest::addColumn<QString>("said");
    QTest::addColumn<QString>("saidInChinese");
    const QString right = FtpTestServer::password;
    QTest::newRow("connection refused")
        << "none" << right << "could not be reached" << QString::fromUtf8("无法连接");
    QTest::newRow("wrong password") << "normal"
                                    << "other"
                                    << "refused the login" << QString::fromUtf8("拒绝了登录");
    // The watchdog's own timing is the uploader's test; here only what it makes the page say.
    QTest::newRow("no sign of life")
        << "" << right << "stopped answering" << QString::fromUtf8("停止了响应");
}

void TestGLMainWidget::failureSaysWhatHappened()
{
    QFETCH(QString, server);
    QFETCH(QString, password);
    QFETCH(QString, said);
    QFETCH(QString, saidInChinese);
    for (const int language : {0, 1}) {
        GLMainWidget window{qint8(language)};
        window.show();
        fillForm(window);
        GLUploadStatus *status = window.status();
        if (server.isEmpty()) {
            window.goToStatusWidget();
            window.uploadError(GLFtpObject::WatchdogError);
        } else {
            auto ftpServer =
                std::make_unique<FtpTestServer>(server == "none" ? "normal" : server, password);
            QVERIFY(ftpServer->isRunning());
            window.client()->uploader()->setServerUrl(ftpServer->url());
            if (server == "none")
                ftpServer.reset(); // its port is closed now
            click(window.client(), "pushButtonSubmit");
            QTRY_COMPARE_WITH_TIMEOUT(display(status), "pic text2", 15000);
        }
        QCOMPARE(display(status), "pic text2");
        const QString text = child<QLabel>(status, "labelText2")->text();
        QVERIFY2(text.contains(language == 0 ? said : saidInChinese), qPrintable(text));
    }
}

void TestGLMainWidget::iconButtonsExplainedAndEscapeCloses()
{
    GLMainWidget window(qint8(0));
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (const QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
        if (!button->text().isEmpty())
            continue;
        QVERIFY2(!button->toolTip().isEmpty(), qPrintable(button->objectName()));
        QVERIFY2(!button->accessibleName().isEmpty(), qPrintable(button->objectName()));
        QVERIFY2(button->focusPolicy() & Qt::TabFocus, qPrintable(button->objectName()));
    }
    QTest::keyClick(child<QTextEdit>(window.client(), "textEdit"), Qt::Key_Escape);
    QTRY_VERIFY(!window.isVisible());
}

void TestGLMainWidget::languages_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("submit");
    QTest::addColumn<QString>("back");
    QTest::newRow("English") << 0 << "Feedback"
                             << "Submit"
                             << "Return";
    QTest::newRow("Chinese") << 1 << QString::fromUtf8("意见反馈") << QString::fromUtf8("提交")
                             << QString::fromUtf8("返回");
    QTest::newRow("other value: source texts") << 2 << "Feedback"
                                               << "Submit"
                                               << "Return";
}

void TestGLMainWidget::languages()
{
    QFETCH(int, language);
    QFETCH(QString, title);
    QFETCH(QString, submit);
    QFETCH(QString, back);

    GLMainWidget window{qint8(language)};
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(child<QPushButton>(window.client(), "pushButtonSubmit")->text(), submit);
    QCOMPARE(child<QPushButton>(window.status(), "pushButtonReturn")->text(), back);
}

QTEST_MAIN(TestGLMainWidget)
#include "tst_glmainwidget.moc"
