#include "clisession.h"
#include "interruptwatch.h"
#include "programfiles.h"

#include <QCoreApplication>
#include <QLocale>
#include <QLoggingCategory>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("kavrel-cli"));
    // The libraries' log lines are the program's diary, not messages for a script's reader.
    QLoggingCategory::setFilterRules(QStringLiteral("kavrel.*.info=false"));
    // A command-line program speaks the language of the shell it runs in.
    const auto language = QLocale::system().language() == QLocale::Chinese ? ProgramFiles::Chinese
                                                                           : ProgramFiles::English;
    (void)ProgramFiles::installTranslations(ProgramFiles::Program::Kavrel, language, &app);
    QTextStream output(stdout);
    QTextStream messages(stderr);
    CliSession session(output, messages);
    session.setTerminal(isatty(STDOUT_FILENO), isatty(STDERR_FILENO));
    InterruptWatch interrupts;
    QObject::connect(&interrupts, &InterruptWatch::interrupted, &session, &CliSession::interrupt);
    return session.run(QCoreApplication::arguments());
}
