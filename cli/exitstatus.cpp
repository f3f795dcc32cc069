/*
 * Pairs each exit status with its translated meaning and formats the list as the --help section.
 * helpText() builds its lines from all(), so every status listed in all() also appears in the help
 * text.
 */
#include "exitstatus.h"

QList<ExitStatus::Entry> ExitStatus::all()
{
    return {
        {Success, tr("success")},
        {Failed, tr("the controller refused the action, or an output file could not be written")},
        {BadUsage, tr("bad usage: unknown command, option or field, or a missing argument")},
        {PortUnavailable, tr("the port cannot be opened: missing, or held by another program")},
        {NoAnswer, tr("no answer from the controller in time")},
        {InvalidFile, tr("invalid parameter file, firmware file or value")},
        {VerifyMismatch, tr("the values read back differ from those written")},
        {FirmwareError,
         tr("firmware upgrade failed or lost its port; the message says how to recover")},
        {BoardsFailed, tr("station: one board or more failed; the summary names them")},
        {Interrupted, tr("interrupted with Ctrl+C")},
    };
}

QString ExitStatus::helpText()
{
    QString text = tr("Exit statuses:") + QLatin1Char('\n');
    // The code is right-aligned in three places so that 0 and 130 line up, as in "    0  success"
    // and "  130  interrupted with Ctrl+C".
    for (const Entry &entry : all())
        text += QStringLiteral("  %1  %2\n").arg(entry.code, 3).arg(entry.meaning);
    return text;
}
