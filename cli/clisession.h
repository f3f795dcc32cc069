#ifndef CLISESSION_H
#define CLISESSION_H

#include "clilink.h"
#include "exitstatus.h"
#include "gimbalrecords.h"

#include <QCommandLineOption>
#include <QObject>
#include <QStringList>

#include <functional>

class CliFlash;
class Station;
class QCommandLineParser;
class QTextStream;

// Runs one kavrel-cli command line: data goes to `output`, messages to `messages`, and the
// return value is the exit status. Widget-free, so tests drive it directly.
class CliSession : public QObject
{
    Q_OBJECT
public:
    CliSession(QTextStream &output, QTextStream &messages, QObject *parent = nullptr);
    ~CliSession() override;

    // Colour and the redrawn progress bar only where a person reads.
    void setTerminal(bool outputIsTerminal, bool messagesAreTerminal);

    // arguments[0] is the program's name.
    int run(const QStringList &arguments);

public slots:
    // Ctrl+C: stops a firmware upgrade the way Cancel does, ends a wait or a monitor.
    void interrupt();

private:
    struct Command
    {
        const char *name;
        QString synopsis; // positional arguments after the options
        QString summary;
        bool usesPort;
        QList<QCommandLineOption> options; // besides --help, and --port and --timeout with usesPort
        std::function<int(CliSession &, QCommandLineParser &)> body;
    };
    static const QList<Command> &commands();

    QString overviewHelp() const;
    int runCommand(const Command &command, const QStringList &arguments);

    int ports(QCommandLineParser &parser);
    int read(QCommandLineParser &parser);
    int write(QCommandLineParser &parser);
    int set(QCommandLineParser &parser);
    int action(QCommandLineParser &parser);
    int flash(QCommandLineParser &parser);
    int monitor(QCommandLineParser &parser);
    int station(QCommandLineParser &parser);

    // Opens the link and reads the parameters; on failure reports it and returns its status.
    int openLink(CliLink &link, const QString &portName);
    int linkFailure(const CliLink &link, CliLink::Outcome outcome);
    // Checks target against what the link read, shows the fields that differ, writes the fields
    // the controller holds unless --dry-run, verifies them and, with --save, saves to flash.
    int applyParameters(CliLink &link, const GimbalParam &target, const QCommandLineParser &parser);
    int fail(int status, const QString &message);
    void note(const QString &message);

    QTextStream &m_output;
    QTextStream &m_messages;
    bool m_outputIsTerminal = false;
    bool m_messagesAreTerminal = false;
    int m_answerTimeoutMs = 3000;
    QString m_portName;
    CliLink *m_link = nullptr;   // while a command waits on the link
    CliFlash *m_flash = nullptr; // while a firmware upgrade runs
    Station *m_station = nullptr; // while the station runs
    bool m_interrupted = false;
};

#endif
