/*
 * Reads, parses, writes and describes the INI parameter files. read first calls readLimited, which
 * refuses folders, pipes, devices and oversized files both before and after opening. It then hands
 * the bytes to parse. parse fills a copy of the caller's block and commits it only when every
 * table key was found with a value the field can hold; otherwise it returns the first problem with
 * its line. write builds the text in table order and replaces the file through QSaveFile.
 */
#include "parameterfile.h"

#include "parametertable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Only status and reason are set; every other Result member keeps its default.
ParameterFile::Result failure(ParameterFile::Status status, const QString &reason = QString())
{
    ParameterFile::Result result;
    result.status = status;
    result.reason = reason;
    return result;
}

// Text from the file for a message: control characters (a NUL above all) made visible.
QString printable(const QByteArray &bytes)
{
    QString text;
    for (const QChar c : QString::fromUtf8(bytes)) {
        // Each control character becomes \x and two hex digits, so a NUL shows as \x00 and a tab
        // as \x09.
        if (c.unicode() < 0x20 || c.unicode() == 0x7F)
            text += QStringLiteral("\\x%1").arg(int(c.unicode()), 2, 16, QLatin1Char('0'));
        else
            text += c;
    }
    return text;
}

bool isBlank(char c)
{
    // Newline is not a blank: lines are split on it before trimming, so only the CR of a CRLF
    // ending is left to strip here.
    return c == ' ' || c == '\t' || c == '\r';
}

QByteArray trimmedBlanks(const QByteArray &text)
{
    // Trims both ends, so " \t5\r" gives "5"; an all-blank text gives an empty array because begin
    // reaches end.
    qsizetype begin = 0, end = text.size();
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

// Why a file is refused before it is opened, or an empty text.
QString notAFileReason(bool isRegular, bool isFolder, qint64 size)
{
    // Checked in this order, so a folder is never called non-regular and size matters only for
    // regular files.
    if (isFolder)
        return ParameterFile::tr("it is a folder");
    if (!isRegular)
        return ParameterFile::tr("it is not a regular file (a pipe, a device or a socket)");
    // The limit is shown in whole KiB, rounded down by integer division.
    if (size > ParameterFile::MaxSize)
        return ParameterFile::tr("it is larger than %1 KiB, far more than a parameter file")
            .arg(ParameterFile::MaxSize / 1024);
    return QString();
}

// Reads a regular file of at most MaxSize bytes without ever waiting on a pipe or device.
ParameterFile::Result readLimited(const QString &fileName, QByteArray *text)
{
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(fileName);
    struct stat info;
    if (::stat(path.constData(), &info) != 0)
        return failure(ParameterFile::CannotRead, qt_error_string(errno));
    // The first check, by name, refuses a folder or an oversized file before any open is tried.
    QString refusal = notAFileReason(S_ISREG(info.st_mode), S_ISDIR(info.st_mode), info.st_size);
    if (!refusal.isEmpty())
        return failure(ParameterFile::NotAFile, refusal);
    // Checked again on what was opened, in case the name was swapped meanwhile; O_NONBLOCK keeps
    // a pipe put there from blocking the open.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return failure(ParameterFile::CannotRead, qt_error_string(errno));
    if (::fstat(fd, &info) != 0) {
        // Saved before close, which may change errno.
        const int error = errno;
        ::close(fd);
        return failure(ParameterFile::CannotRead, qt_error_string(error));
    }
    // The same checks on the opened descriptor, so a pipe or device put under the name after stat
    // is refused before any read.
    refusal = notAFileReason(S_ISREG(info.st_mode), S_ISDIR(info.st_mode), info.st_size);
    if (!refusal.isEmpty()) {
        ::close(fd);
        return failure(ParameterFile::NotAFile, refusal);
    }
    // One byte more than the limit is asked for, so a file that grew past MaxSize fails the size
    // check below instead of being cut short.
    text->resize(ParameterFile::MaxSize + 1);
    qsizetype got = 0;
    while (got < text->size()) {
        const ssize_t n = ::read(fd, text->data() + got, size_t(text->size() - got));
        // A read interrupted by a signal is retried rather than reported.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            const int error = errno;
            ::close(fd);
            return failure(ParameterFile::CannotRead, qt_error_string(error));
        }
        // Zero means end of file; short reads otherwise go on until the buffer is full.
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    text->resize(got);
#else
    // Here refusal rests on QFileInfo by name only, and a missing file gets the system's
    // no-such-file message.
    const QFileInfo info(fileName);
    if (!info.exists())
        return failure(ParameterFile::CannotRead, qt_error_string(ENOENT));
    const QString refusal = notAFileReason(info.isFile(), info.isDir(), info.size());
    if (!refusal.isEmpty())
        return failure(ParameterFile::NotAFile, refusal);
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return failure(ParameterFile::CannotRead, file.errorString());
    *text = file.read(ParameterFile::MaxSize + 1);
#endif
    // Grown since it was looked at.
    if (text->size() > ParameterFile::MaxSize)
        return failure(ParameterFile::NotAFile, notAFileReason(true, false, text->size()));
    return ParameterFile::Result();
}

} // namespace

QStringList ParameterFile::keys()
{
    QStringList list;
    for (const ParameterField &field : ParameterTable::fields())
        list << field.key();
    return list;
}

// Case-insensitive: "a.CONF" is kept as it is and "a" becomes "a.conf".
QString ParameterFile::withSuffix(const QString &fileName)
{
    const QString suffix = QStringLiteral(".conf");
    if (fileName.right(suffix.size()).toLower() == suffix)
        return fileName;
    return fileName + suffix;
}

QByteArray ParameterFile::text(const GimbalParam &param)
{
    // INI form written by hand rather than through QSettings, which would sort the keys and
    // hide the reason of a failed write.
    QByteArray text = "[General]\n";
    // One line per table field in table order, the value in decimal, e.g.
    // Kavrel_roll_angle_max=-30.
    for (const ParameterField &field : ParameterTable::fields())
        text += field.key().toLatin1() + '=' + QByteArray::number(field.value(param)) + '\n';
    return text;
}

ParameterFile::Result ParameterFile::write(const QString &fileName, const GimbalParam &param)
{
    const QByteArray text = ParameterFile::text(param);
    QSaveFile file(fileName);
    // QSaveFile replaces the target only on commit, so a failed or short write leaves the old file
    // as it was; every failure reports the file's error string.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
        return failure(CannotWrite, file.errorString());
    return Result();
}

ParameterFile::Result ParameterFile::read(const QString &fileName, GimbalParam *param)
{
    QByteArray text;
    // A refusal or read error is returned unchanged, and no parsing happens.
    const Result opened = readLimited(fileName, &text);
    if (opened.status != Ok)
        return opened;
    return parse(text, param);
}

ParameterFile::Result ParameterFile::parse(const QByteArray &text, GimbalParam *param)
{
    // The INI text QSettings writes and reads: a [General] section (or none) holding KEY=VALUE
    // lines, comment lines starting with ';' or '#', LF or CRLF line ends. Keys of other
    // sections are nobody's.
    GimbalParam loaded = *param;
    // The line of each key's first occurrence, which the DuplicateKey result reports.
    QHash<QString, int> seen; // key -> line
    QList<const ParameterField *> found;
    Result result;
    QString section;
    // A leading UTF-8 byte order mark is dropped so that it does not become part of the first key.
    const QByteArray bom("\xEF\xBB\xBF");
    const QList<QByteArray> lines =
        (text.startsWith(bom) ? text.mid(bom.size()) : text).split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const int lineNumber = i + 1;
        const QByteArray line = trimmedBlanks(lines.at(i));
        // A comment is recognised only at the start of a trimmed line, so "Kavrel_x=1 ;c" keeps "1
        // ;c" as its value and fails as a bad value.
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        // "[General]" and "[]" bring back plain keys; any other name prefixes the keys that
        // follow.
        if (line.startsWith('[') && line.endsWith(']')) {
            section = printable(line.mid(1, line.size() - 2));
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        Result problem;
        problem.line = lineNumber;
        // No '=' at all (-1) or an '=' first (0, as in "=5") makes a bad line and ends parsing.
        if (equals <= 0) {
            problem.status = BadLine;
            problem.value = printable(line);
            return problem;
        }
        QString key = printable(trimmedBlanks(line.left(equals)));
        // After "[Other]", "Kavrel_x=1" becomes the key "Other/Kavrel_x". That key matches no
        // field, so it ends up among the unknown keys.
        if (!section.isEmpty() && section != QLatin1String("General"))
            key = section + QLatin1Char('/') + key;
        problem.key = key;
        // Duplicates are checked on the full key, unknown keys included, and the first repeat ends
        // parsing.
        if (seen.contains(key)) {
            problem.status = DuplicateKey;
            problem.otherLine = seen.value(key);
            return problem;
        }
        seen.insert(key, lineNumber);
        const QString prefix = QStringLiteral("Kavrel_");
        // Only keys that start with the prefix are looked up, by the name after it.
        const ParameterField *field =
            key.startsWith(prefix) ? ParameterTable::find(key.mid(prefix.size())) : nullptr;
        // Unknown keys are collected with their line and skipped; they never fail the file.
        if (!field) {
            result.unknownKeys << tr("%1 (line %2)").arg(key).arg(lineNumber);
            continue;
        }
        const QByteArray value = trimmedBlanks(line.mid(equals + 1));
        problem.value = printable(value);
        // Filled in before the checks so that an OutOfRange result carries the field's limits.
        problem.minimum = field->lowest();
        problem.maximum = field->highest();
        int number = 0;
        if (!parseValue(value, &number)) {
            problem.status = BadValue;
            return problem;
        }
        // A value the field cannot hold ends parsing, so no field ever receives a truncated
        // number.
        if (!field->canHold(number)) {
            problem.status = OutOfRange;
            return problem;
        }
        // Stored only in the copy; the caller's block changes at the end, and only when nothing
        // failed.
        field->store(loaded, number);
        found << field;
    }
    // Every table field must appear. The first one missing, in table order, is reported; that
    // result carries no line.
    for (const ParameterField &field : ParameterTable::fields()) {
        if (!found.contains(&field)) {
            Result missing;
            missing.status = MissingKey;
            missing.key = field.key();
            return missing;
        }
    }
    *param = loaded;
    // Problems have all returned early, so this result carries only the unknown keys gathered.
    return result;
}

// Accepts an optional leading '-' followed by decimal digits only. "+5", "5.0", "0x10", "-" and ""
// are refused, and "-0" gives 0.
bool ParameterFile::parseValue(const QByteArray &text, int *value)
{
    const QByteArray number = trimmedBlanks(text);
    const bool negative = number.startsWith('-');
    const QByteArray digits = negative ? number.mid(1) : number;
    if (digits.isEmpty())
        return false;
    int magnitude = 0;
    // The running value stays at or below 100000, so magnitude * 10 + 9 cannot overflow an int;
    // "9999999" yields 100000.
    for (char c : digits) {
        if (c < '0' || c > '9')
            return false;
        // Capped so that long numbers cannot overflow; they are out of every field's range.
        magnitude = qMin(magnitude * 10 + (c - '0'), 100000);
    }
    *value = negative ? -magnitude : magnitude;
    return true;
}

QString ParameterFile::describeReadFailure(const Result &result, const QString &fileName)
{
    // Native separators, e.g. backslashes on Windows.
    const QString file = QDir::toNativeSeparators(fileName);
    // The key with the label the settings page shows, where the key is one of the table's.
    const auto named = [&result] {
        // 7 is the length of "Kavrel_". The lookup takes the bare name. The full-key comparison
        // then makes a sectioned or unprefixed key fall back to its raw text.
        const ParameterField *field = ParameterTable::find(result.key.mid(7));
        return field && field->key() == result.key ? field->title() : result.key;
    };
    switch (result.status) {
    case CannotRead:
        return tr("The parameter file %1 cannot be read: %2").arg(file, result.reason);
    case NotAFile:
        return tr("%1 was not read: %2.").arg(file, result.reason);
    case BadLine:
        // Each arg call fills the lowest placeholder left, so file, line and value fill %1, %2 and
        // %3 in that order.
        return tr("Line %2 of the parameter file %1 is not KEY=VALUE: \"%3\".")
            .arg(file)
            .arg(result.line)
            .arg(result.value);
    case MissingKey:
        return tr("The parameter file %1 lacks the key %2.").arg(file, named());
    case BadValue:
        return tr("Line %2 of the parameter file %1: %3 holds \"%4\", which is not a whole "
                  "number.")
            .arg(file)
            .arg(result.line)
            .arg(named(), result.value);
    case OutOfRange:
        return tr("Line %2 of the parameter file %1: %3 holds %4, which the field cannot hold "
                  "(%5 to %6).")
            .arg(file)
            .arg(result.line)
            .arg(named(), result.value)
            .arg(result.minimum)
            .arg(result.maximum);
    case DuplicateKey:
        return tr("The parameter file %1 gives the key %2 twice, on lines %3 and %4.")
            .arg(file, result.key)
            .arg(result.otherLine)
            .arg(result.line);
    // Success and write failures have no read message and give an empty string.
    case Ok:
    case CannotWrite:
        break;
    }
    return {};
}

QString ParameterFile::describeUnknownKeys(const Result &result, const QString &fileName)
{
    // An empty text when nothing was ignored, so a caller can skip the message.
    if (result.unknownKeys.isEmpty())
        return QString();
    // Each entry already reads "key (line n)"; they are joined with commas.
    return tr("The parameter file %1 holds keys this program does not know; they were ignored: "
              "%2.")
        .arg(QDir::toNativeSeparators(fileName), result.unknownKeys.join(QStringLiteral(", ")));
}
