// manual-builder: joins the help pages of one language into the PDF manual. Run by the build;
// any problem with the pages makes it fail with a message, so the build stops.

#include "manualbuilder.h"

#include <QCommandLineParser>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Joins the help pages of one language into a PDF manual."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("contents"),
                                 QStringLiteral("The list of pages in manual order."));
    parser.addPositionalArgument(
        QStringLiteral("pages"),
        QStringLiteral("The folder of one language's pages, help.css and manual.html."));
    parser.addPositionalArgument(QStringLiteral("output"), QStringLiteral("The PDF to write."));
    parser.process(app);
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() != 3)
        parser.showHelp(2);

    ManualBuilder builder(arguments[0], arguments[1]);
    if (!builder.build(arguments[2])) {
        std::fprintf(stderr, "manual-builder: %s\n", qPrintable(builder.error()));
        return 1;
    }
    return 0;
}
