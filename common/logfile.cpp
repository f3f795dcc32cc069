#include "logfile.h"

#include "logcategories.h"
#include "privatetext.h"
#include "programfiles.h"
#include "settingsfile.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QSettings>
#include <QStandardPaths>

namespace {

LogFile *installedLog = nullptr;
QtMessageHandler previousHandler = nullptr;
bool debugDetail = false;
// A message raised while a message is being written (a file error) must not recurse.
thread_local bool writing = false;

const char *levelName(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return "debug";
    case QtInfoMsg:
        return "info";
    case QtWarningMsg:
        return "warning";
    case QtCriticalMsg:
        return "critical";
    case QtFatalMsg:
        return "fatal";
    }
    return "?";
}

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // A server's URL may carry its account.
    const QString text = PrivateText::withoutUserInfo(message);
    if (!writing) {
        writing = true;
        installedLog->write(LogFile::format(type, context.category, text));
        writing = false;
    }
    const bool quiet = type == QtDebugMsg || type == QtInfoMsg;
    if ((debugDetail || !quiet) && previousHandler)
        previousHandler(type, context, text);
}

QString rotatedName(const QString &path, int number)
{
    return path + QLatin1Char('.') + QString::number(number);
}

} // namespace

LogFile::LogFile(const QString &path, qint64 maxBytes, int keptFiles)
    : m_path(path), m_file(path), m_maxBytes(maxBytes), m_keptFiles(keptFiles)
{
}

void LogFile::write(const QString &line)
{
    QMutexLocker lock(&m_mutex);
    if (!m_file.isOpen()) {
        QDir().mkpath(QFileInfo(m_path).absolutePath());
        // For the user's eyes only, a log made by an older version too: it tells what the user
        // did and where.
        const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
        if (!m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text, ownerOnly))
            return;
        m_file.setPermissions(ownerOnly);
    }
    m_file.write(line.toUtf8() + '\n');
    m_file.flush();
    if (m_file.size() >= m_maxBytes)
        rotate();
}

void LogFile::moveTo(const QString &path)
{
    QMutexLocker lock(&m_mutex);
    m_file.close();
    m_path = path;
    m_file.setFileName(path);
}

void LogFile::rotate()
{
    m_file.close();
    QFile::remove(rotatedName(m_path, m_keptFiles));
    for (int number = m_keptFiles - 1; number >= 1; --number)
        QFile::rename(rotatedName(m_path, number), rotatedName(m_path, number + 1));
    QFile::rename(m_path, rotatedName(m_path, 1));
}

QString LogFile::folder()
{
    QString base;
#ifdef Q_OS_LINUX
    base = qEnvironmentVariable("XDG_STATE_HOME");
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QLatin1String("/.local/state");
#else
    // With the fixed names below this is the local application data folder of both programs.
    base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
#endif
    return base + QLatin1Char('/') + ProgramFiles::sharedFolder();
}

QString LogFile::pathFor(const QString &programName)
{
    return folder() + QLatin1Char('/') + programName + QLatin1String(".log");
}

QStringList LogFile::tail(const QString &path, int count)
{
    QStringList lines;
    for (const QString &name : {path, rotatedName(path, 1)}) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            break;
        QStringList older = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        if (!older.isEmpty() && older.constLast().isEmpty())
            older.removeLast();
        lines = older + lines;
        if (lines.size() >= count)
            break;
    }
    return lines.mid(qMax(0, int(lines.size()) - count));
}

QString LogFile::format(QtMsgType type, const char *category, const QString &message)
{
    return QDateTime::currentDateTime().toString(Qt::ISODateWithMs) + QLatin1Char(' ') +
           QLatin1String(levelName(type)) + QLatin1Char(' ') +
           QLatin1String(category ? category : "default") + QLatin1String(": ") + message;
}

void LogFile::install(const QString &programName)
{
    debugDetail = qEnvironmentVariableIntValue("KAVREL_DEBUG") != 0 ||
                  QSettings(SettingsFile::path(), QSettings::IniFormat)
                      .value(QStringLiteral("Log/Debug"), false)
                      .toBool();
    if (debugDetail)
        QLoggingCategory::setFilterRules(QStringLiteral("kavrel.*.debug=true"));
    // Lives until the program ends: messages may come until the very last moment. A second
    // call (tests) moves the log to a new file and keeps the one handler.
    if (installedLog)
        installedLog->moveTo(pathFor(programName));
    else
        installedLog = new LogFile(pathFor(programName));
    static const QtMessageHandler previous = qInstallMessageHandler(handleMessage);
    previousHandler = previous;

    // Where sys.ini is, without the folder's name: it may name the user.
    const bool besidePrograms =
        QFileInfo(SettingsFile::path()).absolutePath() == QCoreApplication::applicationDirPath();
    qCInfo(lcApp).noquote() << programName << QCoreApplication::applicationVersion()
                            << "started; sys.ini"
                            << (besidePrograms ? "beside the programs" : "in the user's folder")
                            << (debugDetail ? "; debug detail on" : "");
}
