/*
 * Starts the feedback client. It reads an optional controller snapshot file from the command line,
 * installs logging, and exits at once if another instance already holds the guard. Otherwise it
 * opens the main window, passes the snapshot path to its form, and raises that window whenever the
 * guard reports another start.
 */
#include "glmainwidget.h"
#include "glsuggestorclient.h"
#include "kavrelversion.h"
#include "logfile.h"
#include "singleinstanceguard.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStyleFactory>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(KAVREL_VERSION_TEXT));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Suggestor: sends feedback about Kavrel IV to its maker."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption snapshot(
        QStringLiteral("snapshot"),
        QStringLiteral("Controller state written by Kavrel IV, for the diagnostic information."),
        QStringLiteral("file"));
    parser.addOption(snapshot);
    // process() handles --help and --version itself and exits there. Without --snapshot, value()
    // gives an empty path.
    parser.process(app);

    LogFile::install(QStringLiteral("Suggestor"));
    // One feedback window at a time: a later start brings the open one to the front.
    SingleInstanceGuard guard(SingleInstanceGuard::defaultKey(QStringLiteral("Suggestor")));
    if (!guard.claim())
        return 0;
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    GLMainWidget window;
    window.client()->setSnapshotPath(parser.value(snapshot));
    window.show();
    QObject::connect(&guard, &SingleInstanceGuard::anotherStart, &window,
                     [&window] { SingleInstanceGuard::bringToFront(&window); });
    return app.exec();
}
