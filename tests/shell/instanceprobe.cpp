// The program's start-up under a test's own instance key. A notice box that start-up shows is
// printed (title, then text) on standard output and closed, as a user would close it.
#include "appstartup.h"

#include <QApplication>
#include <QMessageBox>
#include <QTextStream>
#include <QTimer>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;

    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        QTextStream(stdout) << box->windowTitle() << '\n' << box->text() << Qt::endl;
        box->accept();
    });
    closer.start(20);
    return AppStartup::run(app, QString::fromLocal8Bit(argv[1]));
}
