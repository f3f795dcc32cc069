#ifndef STATIONDISPLAY_H
#define STATIONDISPLAY_H

#include <QCoreApplication>
#include <QList>
#include <QString>

class QTextStream;

// What the station shows while it works. On a terminal: one line per board, redrawn in place
// (port, step, progress, result in colour). Elsewhere (a log file, a pipe): one line per event,
// progress in steps of ten percent, so that a log stays readable.
class StationDisplay
{
    Q_DECLARE_TR_FUNCTIONS(StationDisplay)

public:
    enum class State { Working, Passed, Failed, Left };

    // `columns`: the terminal's width; a board's line is cut to it, so that redrawing in place
    // never meets a wrapped line.
    StationDisplay(QTextStream &stream, bool terminal, int columns = 80);

    // The board on `port` has reached `step` (a step name of the report); percent < 0: none.
    void showStep(const QString &port, const QString &step, int percent = -1);
    // The board's run has ended; `detail` says why it failed or was left alone.
    void showEnd(const QString &port, State state, const QString &detail = QString());
    // The port has gone away.
    void showGone(const QString &port);
    // A line of its own below the boards.
    void note(const QString &text);

    // The step name as shown: "flash" -> "flashing".
    static QString stepTitle(const QString &step);

private:
    struct Row
    {
        QString port;
        QString text;
        State state = State::Working;
        int lastTenth = -1; // of the last progress line without a terminal
    };
    Row &row(const QString &port);
    void update(Row &row, const QString &text, State state);
    void redraw();

    QTextStream &m_stream;
    bool m_terminal;
    int m_columns;
    QList<Row> m_rows;
    int m_drawnRows = 0; // lines of the board table on the terminal now
};

#endif
