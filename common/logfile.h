#ifndef LOGFILE_H
#define LOGFILE_H

#include <QFile>
#include <QMutex>
#include <QString>
#include <QStringList>

// A program's log: lines appended to <name>.log in the user's state folder, which turns into
// <name>.log.1 once it holds about maxBytes, the older files moving up to .2, .3 and so on until
// the oldest is dropped. The files are for their owner only. Safe to write from any thread.
class LogFile
{
public:
    static constexpr qint64 defaultMaxBytes = 1024 * 1024;
    static constexpr int defaultKeptFiles = 3;

    explicit LogFile(const QString &path, qint64 maxBytes = defaultMaxBytes,
                     int keptFiles = defaultKeptFiles);

    QString path() const { return m_path; }
    void write(const QString &line);

    // The user's state folder for both programs ($XDG_STATE_HOME or ~/.local/state on Linux,
    // the local application data folder elsewhere), under fixed names so that the feedback
    // client finds the main program's files.
    static QString folder();
    static QString pathFor(const QString &programName);
    // The last `count` lines of the log at path, reaching into the rotated file before it when
    // the current one is shorter.
    static QStringList tail(const QString &path, int count);
    // One log line: time, level, category and message.
    static QString format(QtMsgType type, const char *category, const QString &message);

    // Sends the program's messages, every URL in them without its user information, to
    // pathFor(programName) from now on. Debug detail is logged
    // when KAVREL_DEBUG is set to a non-zero number or sys.ini has Log/Debug=true; warnings (and,
    // with debug detail, everything) also still reach the standard error stream.
    static void install(const QString &programName);

private:
    // Writes to another file from now on.
    void moveTo(const QString &path);
    void rotate();

    QMutex m_mutex;
    QString m_path;
    QFile m_file;
    qint64 m_maxBytes;
    int m_keptFiles;
};

#endif
