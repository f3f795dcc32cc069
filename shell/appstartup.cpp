/*
 * Starts the program once per instance key. A second start shows a notice and returns 0. The first
 * sets black window text, names the organization and application, shows the main window and runs
 * the event loop. The guard lives until exec returns, and its anotherStart signal brings the
 * window to the front.
 */
#include "appstartup.h"
#include "mainwidget.h"
#include "programfiles.h"
#include "singleinstanceguard.h"

#include <QApplication>
#include <QMessageBox>

int AppStartup::run(QApplication &app, const QString &instanceKey)
{
    SingleInstanceGuard guard(instanceKey);
    if (!guard.claim()) {
        QMessageBox::information(nullptr, QStringLiteral("Notice"),
                                 QString::fromLatin1(alreadyRunningText()));
        return 0;
    }

    QPalette pal = QApplication::palette();
    pal.setColor(QPalette::All, QPalette::WindowText, Qt::black);
    QApplication::setPalette(pal);
    // Names the history's folder in the user's data folder.
    QCoreApplication::setOrganizationName(ProgramFiles::makerName());
    QCoreApplication::setApplicationName(ProgramFiles::suiteName());

    mainWidget window;
    window.setWindowTitle(QStringLiteral("Kavrel IV"));
    window.show();
    QObject::connect(&guard, &SingleInstanceGuard::anotherStart, &window,
                     [&window] { SingleInstanceGuard::bringToFront(&window); });
    return app.exec();
}
