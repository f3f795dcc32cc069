#include "telemetryrecorder.h"

#include "telemetryfields.h"

using namespace TelemetryFields;

TelemetryRecorder::TelemetryRecorder(QObject *parent) : QObject(parent) {}

TelemetryRecorder::~TelemetryRecorder()
{
    stop();
}

QByteArray TelemetryRecorder::header()
{
    QByteArray line = "time_ms";
    for (int field = 0; field < Count; ++field) {
        if (const char *column = describe(Field(field)).column)
            line += ',' + QByteArray(column);
    }
    return line + '\n';
}

QByteArray TelemetryRecorder::row(qint64 elapsedMs, const GimbalTelemetry &telemetry)
{
    QByteArray line = QByteArray::number(elapsedMs);
    for (int field = 0; field < Count; ++field) {
        const Description &d = describe(Field(field));
        if (d.column)
            line += ',' + QByteArray::number(value(telemetry, Field(field)), 'f', d.decimals);
    }
    return line + '\n';
}

bool TelemetryRecorder::start(const QString &fileName)
{
    stop();
    m_rows = 0;
    m_written = 0;
    m_lastElapsed = 0;
    m_error.clear();
    m_file.setFileName(fileName);
    // Unbuffered: a row is on its way to the disk once append() returns, and a failing write
    // shows at the row that caused it.
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered)) {
        m_error = m_file.errorString();
        return false;
    }
    m_clock.start();
    if (!writeWhole(header())) {
        stop();
        return false;
    }
    return true;
}

void TelemetryRecorder::stop()
{
    if (!m_file.isOpen())
        return;
    m_lastElapsed = m_clock.elapsed();
    m_file.close();
}

void TelemetryRecorder::append(const GimbalTelemetry &telemetry)
{
    if (!isRecording())
        return;
    const QByteArray line = row(m_clock.elapsed(), telemetry);
    // Writing to a removed file succeeds and loses everything; say so at once instead.
    if (!QFile::exists(m_file.fileName()))
        m_error = tr("the file was removed or renamed");
    if (!m_error.isEmpty() || !writeWhole(line)) {
        const QString name = m_file.fileName();
        stop();
        emit failed(name, m_error);
        return;
    }
    ++m_rows;
}

bool TelemetryRecorder::writeWhole(const QByteArray &bytes)
{
    // A disk that fills takes part of a write without an error; writing the rest gives the
    // system's reason.
    qint64 done = 0;
    qint64 count = 0;
    while (done < bytes.size() &&
           (count = m_file.write(bytes.constData() + done, bytes.size() - done)) > 0)
        done += count;
    if (done == bytes.size()) {
        m_written += bytes.size();
        return true;
    }
    m_error = m_file.errorString();
    m_file.resize(m_written);
    return false;
}
