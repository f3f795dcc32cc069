// The program's start-up under a test's own instance key. A notice box that start-up shows is
// printed (title, then text) on standard output and closed, as a user would close it. The main
// window, once shown, is minimised ("minimized" printed); "raised" is printed when it comes back.
#include "appstartup.h"

#include <QApplication>
#include <QMessageBox>
#include <QTextStream>
#include <QTimer>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;

    QTimer closer;
    bool minimised = false;
    bool raised = false;
    QObject::connect(&closer, &QTimer::timeout, [&minimised, &raised] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->inherits("mainWidget") || !window->isVisible())
                continue;
            if (!minimised) {
                window->showMinimized();
                minimised = true;
                QTextStream(stdout) << "minimized" << Qt::endl;
            } else if (!raised && !window->isMinimized()) {
                raised = true;
                QTextStream(stdout) << "raised" << Qt::endl;
            }
        }
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        QTextStream(stdout) << box->windowTitle() << '\n' << box->text() << Qt::endl;
        box->accept();
    });
    closer.start(20);
    return AppStartup::run(app, QString::fromLocal8Bit(argv[1]));
}
