#ifndef CLIFLASH_H
#define CLIFLASH_H

#include <QObject>
#include <QString>
#include <QTimer>

class BootFlasherLib;
class QEventLoop;
class QTextStream;

// One firmware upgrade through BootFlasher, as the upgrade page runs it, reporting to a stream:
// a progress bar that redraws itself on a terminal, a line per percent otherwise. Without a
// stream it reports through progressChanged() alone.
class CliFlash : public QObject
{
    Q_OBJECT
public:
    struct Result
    {
        bool succeeded = false;
        bool stopped = false;     // ended by stop()
        int failureCode = 0;      // the status that ended a failed run
        bool imageErased = false; // the controller's flash was erased: its application is gone
        bool stalled = false;     // stopped after the bootloader stayed silent too long
        bool portLost = false;    // the port hung up or went away during the run
    };

    // The bootloader answers every step within a second; this long without one means it is gone.
    static constexpr int DefaultStallTimeoutMs = 15000;

    // A run stopped after `stallTimeoutMs` without any step is reported as stalled.
    CliFlash(QTextStream *messages, bool terminal, int stallTimeoutMs, QObject *parent = nullptr);
    ~CliFlash() override;

    // Runs until the upgrade has ended.
    Result run(const QString &portName, const QString &firmwarePath);
    // The last run's outcome in words, for the message on standard error.
    static QString describe(const Result &result);

signals:
    // The image's share written so far, 0..100, each value once.
    void progressChanged(int percent);

public slots:
    // Stops the run the way the page's Cancel does; run() returns once it has ended.
    void stop();

protected:
    bool event(QEvent *event) override;

private:
    void showProgress(int percent);
    // Ends the progress bar's line, if one is drawn.
    void closeBar();

    QTextStream *m_messages; // null: no text output
    bool m_terminal;
    BootFlasherLib *m_flasher;
    QEventLoop *m_loop = nullptr;
    QTimer m_stallTimer;
    Result m_result;
    QString m_portName;
    int m_shownPercent = -1;
    bool m_barOpen = false;
};

#endif
