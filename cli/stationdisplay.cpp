/*
 * Shows each board's latest state as one row per port. On a terminal the table is redrawn in
 * place: the cursor moves up over the rows drawn last time, every row is cleared and rewritten,
 * and notes are printed above the table. Without a terminal, each change is a plain "port: text"
 * line.
 */
#include "stationdisplay.h"

#include <QTextStream>

namespace {

const char *colour(StationDisplay::State state)
{
    switch (state) {
    case StationDisplay::State::Passed:
        return "\x1b[32m";
    case StationDisplay::State::Failed:
        return "\x1b[31m";
    case StationDisplay::State::Left:
        return "\x1b[2m";
    case StationDisplay::State::Working:
        break;
    }
    return "";
}

} // namespace

// Fewer than 20 columns are raised to 20, so the text keeps some room.
StationDisplay::StationDisplay(QTextStream &stream, bool terminal, int columns)
    : m_stream(stream), m_terminal(terminal), m_columns(qMax(columns, 20))
{
}

QString StationDisplay::stepTitle(const QString &step)
{
    struct Title
    {
        const char *step;
        const char *title;
    };
    static const Title titles[] = {
        {"connect", QT_TR_NOOP("connecting")}, {"backup", QT_TR_NOOP("backing up")},
        {"flash", QT_TR_NOOP("flashing")},     {"reconnect", QT_TR_NOOP("reconnecting")},
        {"write", QT_TR_NOOP("writing")},      {"verify", QT_TR_NOOP("verifying")},
        {"save", QT_TR_NOOP("saving")},
    };
    for (const Title &title : titles) {
        if (step == QLatin1String(title.step))
            return tr(title.title);
    }
    // An unknown step name is shown as it stands.
    return step;
}

void StationDisplay::showStep(const QString &port, const QString &step, int percent)
{
    Row &board = row(port);
    const QString title = stepTitle(step);
    // A step without a percentage resets lastTenth, so the next percentage always prints. Without
    // a terminal, 12% and then 17% share tenth 1, so only 12% prints, and 20% prints again.
    if (percent < 0) {
        board.lastTenth = -1;
        update(board, title, State::Working);
        return;
    }
    // Without a terminal, a line per ten percent.
    if (!m_terminal && percent / 10 == board.lastTenth)
        return;
    board.lastTenth = percent / 10;
    update(board, QStringLiteral("%1 %2%").arg(title).arg(percent), State::Working);
}

void StationDisplay::showEnd(const QString &port, State state, const QString &detail)
{
    QString text = state == State::Passed   ? tr("passed")
                   : state == State::Failed ? tr("FAILED")
                                            : tr("left alone");
    if (!detail.isEmpty())
        text += QStringLiteral(": ") + detail;
    update(row(port), text, state);
}

void StationDisplay::showGone(const QString &port)
{
    Row &board = row(port);
    // On a terminal the board's last result stays in view; the log tells of every unplug.
    if (m_terminal && board.state != State::Working)
        return;
    update(board, tr("unplugged"), board.state);
}

void StationDisplay::note(const QString &text)
{
    if (!m_terminal) {
        m_stream << text << Qt::endl;
        return;
    }
    // Above the table, which is drawn again below it.
    if (m_drawnRows > 0)
        m_stream << QStringLiteral("\x1b[%1A").arg(m_drawnRows);
    // Clears from the cursor to the end of the screen, erasing the old table, then prints the note
    // and draws every row beneath it.
    m_stream << "\r\x1b[J" << text << '\n';
    m_drawnRows = 0;
    redraw();
}

StationDisplay::Row &StationDisplay::row(const QString &port)
{
    for (Row &row : m_rows) {
        if (row.port == port)
            return row;
    }
    // A port seen for the first time gets a new row at the bottom, in the Working state, with no
    // tenth yet.
    m_rows.append({port, QString(), State::Working, -1});
    return m_rows.last();
}

void StationDisplay::update(Row &row, const QString &text, State state)
{
    row.text = text;
    row.state = state;
    if (m_terminal)
        redraw();
    else
        m_stream << row.port << QStringLiteral(": ") << text << Qt::endl;
}

void StationDisplay::redraw()
{
    // Moves up over the rows drawn last time so that they are overwritten rather than repeated.
    if (m_drawnRows > 0)
        m_stream << QStringLiteral("\x1b[%1A").arg(m_drawnRows);
    qsizetype width = 0;
    for (const Row &row : m_rows)
        width = qMax(width, row.port.size());
    for (const Row &row : m_rows) {
        const QString port = row.port.leftJustified(width + 2);
        // The last column stays free: some terminals wrap as soon as it is written.
        const QString text = row.text.left(qMax(0, m_columns - 1 - int(port.size())));
        // With 80 columns and a port padded to 10, the text is cut to 69 characters. The colour
        // reset follows only rows that were given a colour.
        m_stream << "\r\x1b[2K" << port << colour(row.state) << text
                 << (row.state == State::Working ? "" : "\x1b[0m") << '\n';
    }
    // Kept so that the next redraw or note knows how far to move up.
    m_drawnRows = int(m_rows.size());
    m_stream << Qt::flush;
}
