/*
 * Turns what the link knows into a plain-text report with three sections: the controller's
 * identity and connection, the link's counts, and the controller's parameters. write() saves that
 * text to a file in the log folder so another process can pick it up by path.
 */
#include "feedbacksnapshot.h"

#include "commrt.h"
#include "firmwareversion.h"
#include "gimbalrecords.h"
#include "linklogger.h"
#include "logcategories.h"
#include "logfile.h"
#include "parameterfile.h"

#include <QDir>
#include <QSaveFile>

QString FeedbackSnapshot::text(const Commrt &link)
{
    const LinkStatistics statistics = link.statistics();
    QString text = QStringLiteral("[Controller]\n");
    text += QStringLiteral("device type: %1\n").arg(link.deviceType());
    // A firmware version of zero is printed as "not reported" rather than decoded.
    const quint16 firmware = link.gimbalTelemetry().firmwareVersion;
    text +=
        QStringLiteral("firmware version: %1\n")
            .arg(firmware > 0 ? FirmwareVersion::text(firmware) : QStringLiteral("not reported"));
    text += QStringLiteral("port: %1\n").arg(link.portName());
    text += QStringLiteral("connected: %1\n")
                .arg(link.isConnected() ? QStringLiteral("yes") : QStringLiteral("no"));

    text += QStringLiteral("\n[Link statistics]\n");
    // Uses the same names and order as the log's statistics line, so the report and the log read
    // alike.
    for (const auto &field : LinkLogger::statisticsFields(statistics))
        text +=
            field.first + QLatin1String(": ") + QString::number(field.second) + QLatin1Char('\n');

    text += QStringLiteral("\n[Parameters]\n");
    // Only what a controller has sent: before that the records hold no one's settings.
    if (statistics.replies > 0)
        text += parametersText(link);
    else
        text += QStringLiteral("not read from a controller since the program started\n");
    return text;
}

QString FeedbackSnapshot::parametersText(const Commrt &link)
{
    // The parameter file's form, as Export writes it.
    return QString::fromLatin1(ParameterFile::text(link.gimbalParam()));
}

QString FeedbackSnapshot::write(const Commrt &link)
{
    const QString path = LogFile::folder() + QLatin1String("/feedback-snapshot.txt");
    // The folder may not exist yet, and the file cannot be opened inside a missing folder.
    QDir().mkpath(LogFile::folder());
    QSaveFile file(path);
    const QByteArray bytes = text(link).toUtf8();
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves any earlier snapshot whole. The empty return tells the caller to pass no
    // path.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        qCWarning(lcFeedback).noquote() << "snapshot not written:" << file.errorString();
        return {};
    }
    return path;
}
