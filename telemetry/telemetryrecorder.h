#ifndef TELEMETRYRECORDER_H
#define TELEMETRYRECORDER_H

#include "gimbalrecords.h"

#include <QElapsedTimer>
#include <QFile>
#include <QObject>

// Writes telemetry records to a CSV file: a header row, then one row per record with the time
// in milliseconds since the start. Each row goes out in one write and a row that could not be
// written whole is cut off again, so the file always ends with complete rows.
class TelemetryRecorder : public QObject
{
    Q_OBJECT
public:
    explicit TelemetryRecorder(QObject *parent = nullptr);
    ~TelemetryRecorder() override;

    // Creates or replaces the file and writes the header. On failure nothing is recording and
    // errorString() says why.
    bool start(const QString &fileName);
    void stop();
    // Writes one row; a failure stops the recording and emits failed().
    void append(const GimbalTelemetry &telemetry);

    bool isRecording() const { return m_file.isOpen(); }
    QString fileName() const { return m_file.fileName(); }
    QString errorString() const { return m_error; }
    qint64 rows() const { return m_rows; }
    qint64 elapsedMs() const { return isRecording() ? m_clock.elapsed() : m_lastElapsed; }

    static QByteArray header();
    // One CSV row, newline included.
    static QByteArray row(qint64 elapsedMs, const GimbalTelemetry &telemetry);

signals:
    void failed(const QString &fileName, const QString &reason);

private:
    // Writes `bytes` whole or, failing that, cuts the file back to what it held before.
    bool writeWhole(const QByteArray &bytes);

    QFile m_file;
    QElapsedTimer m_clock;
    qint64 m_lastElapsed = 0;
    qint64 m_rows = 0;
    qint64 m_written = 0; // bytes of complete rows
    QString m_error;
};

#endif
