#ifndef STATIONREPORT_H
#define STATIONREPORT_H

#include <QCoreApplication>
#include <QJsonObject>
#include <QString>

// The station's report: one JSON object a line, one line per board. The file is opened for
// appending (O_APPEND) and never truncated, and every line goes out in a single write that is
// flushed to the disk before append() returns: a crash of the program or the machine loses no
// line written before it, and never leaves half a line behind a complete one. Used from one
// thread.
class StationReport
{
    Q_DECLARE_TR_FUNCTIONS(StationReport)

public:
    StationReport() = default;
    ~StationReport();
    StationReport(const StationReport &) = delete;
    StationReport &operator=(const StationReport &) = delete;

    // Creates the file if it is missing; false with errorString() when it cannot be opened.
    bool open(const QString &path);
    // False with errorString() when the line could not be written whole.
    bool append(const QJsonObject &line);
    QString errorString() const { return m_error; }

    // The object as one line of the report, without its line break.
    static QByteArray line(const QJsonObject &object);

private:
    int m_fd = -1;
    QString m_path;
    QString m_error;
};

#endif
