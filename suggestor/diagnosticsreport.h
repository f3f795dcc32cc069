#ifndef DIAGNOSTICSREPORT_H
#define DIAGNOSTICSREPORT_H

#include <QString>

// The diagnostic information a user may attach to feedback: versions, the system, the serial
// ports, what Kavrel IV wrote about the controller (its snapshot: the controller, the link's
// counts, the parameters) and the end of Kavrel IV's log. It holds nothing the user did not see
// in the program: no message text, no attachment, no account, and the home folder only as "~".
class DiagnosticsReport
{
public:
    static constexpr int logLines = 300;
    // A snapshot larger than this is not Kavrel IV's.
    static constexpr qint64 maxSnapshotBytes = 256 * 1024;

    // snapshotPath may be empty (the client was started on its own) or name a missing file.
    static QString compose(const QString &snapshotPath, const QString &logPath);
    // Kavrel IV's log.
    static QString mainLogPath();

private:
    static QString snapshotText(const QString &snapshotPath);
    static QString portsText();
};

#endif
