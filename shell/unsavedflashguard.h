#ifndef UNSAVEDFLASHGUARD_H
#define UNSAVEDFLASHGUARD_H

#include <QObject>

class Commrt;
class HistoryRecorder;
class QWidget;

// Asks before the link goes while acknowledged changes are not in the controller's flash yet:
// save them (Write Flash, waiting for its result), leave them out, or stay.
class UnsavedFlashGuard : public QObject
{
    Q_OBJECT
public:
    UnsavedFlashGuard(Commrt *link, HistoryRecorder *recorder, QWidget *window);

    // Whether the caller may go on; `question` says what is about to happen.
    bool settle(const QString &question);

    // How long a Write Flash may take before the answer counts as lost.
    static constexpr int FlashTimeoutMs = 15000;

private:
    // Sends Write Flash and waits for the controller's answer; false after telling why not.
    bool saveToFlash();

    Commrt *m_link;
    HistoryRecorder *m_recorder;
    QWidget *m_window;
};

#endif
