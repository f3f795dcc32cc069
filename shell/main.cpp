#include "appstartup.h"
#include "kavrelversion.h"
#include "logfile.h"
#include "singleinstanceguard.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(KAVREL_VERSION_TEXT));

    // Answered before anything else: --version and --help open no window and need no lock.
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Kavrel IV: configures the Kavrel IV gimbal controller."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.process(app);

    LogFile::install(QStringLiteral("KavrelIV"));
    return AppStartup::run(app, SingleInstanceGuard::defaultKey());
}
