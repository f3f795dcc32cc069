#ifndef SIMCONTROLLER_H
#define SIMCONTROLLER_H

#include "frameparser.h"
#include "gimbalrecords.h"
#include "simmotion.h"

struct ParameterField;
#include <QByteArray>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QString>

#include <cstdio>

class QCommandLineParser;

// The controller's link side: answers every request frame with one reply, keeps the parameter
// block and the opaque block, carries out actions and reports their results, and produces live
// telemetry. Options inject faults: lost or corrupted replies, a silent stretch, refused or
// unanswered actions, a field a write leaves alone, an opaque block that changes.
class SimController
{
public:
    static void addOptions(QCommandLineParser &parser);
    explicit SimController(const QCommandLineParser &parser);
    ~SimController();
    SimController(const SimController &) = delete;
    SimController &operator=(const SimController &) = delete;

    // Empty when the options were fine.
    QString error() const { return m_error; }

    // Consumes bytes from the PC and returns the replies to send back.
    QByteArray feed(const QByteArray &fromPc);

private:
    enum class Fault { None, Silent, Dropped, Corrupted };

    Fault nextFault();
    void act(quint8 action);
    void finishActions();
    void buildReply(const quint8 *request, quint8 *reply);
    void trace(const char *kind, const quint8 *frame);

    FrameParser m_parser = FrameParser::forRequests();
    GimbalParam m_params;
    ExtParam m_ext;
    GimbalTelemetry m_status = {};
    SimMotion m_motion;
    QElapsedTimer m_clock;

    // The action being carried out (0 none), when it is done, and results not yet reported.
    quint8 m_busyAction = 0;
    qint64 m_busyUntil = 0;
    GimbalState m_stateBeforeBusy = GimbalState::Stop;
    quint8 m_pendingResult = 0;
    // The action whose result went out in the last reply: the PC may repeat it once more
    // before it has read that reply.
    quint8 m_lastReported = 0;

    int m_dropPercent = 0;
    int m_corruptPercent = 0;
    qint64 m_silentAfter = -1;
    qint64 m_silentFor = -1;
    quint32 m_rejected = 0;                         // bit n: action n is refused
    quint32 m_ignoredActions = 0;                   // bit n: action n is never answered
    const ParameterField *m_ignoredField = nullptr; // kept when the PC writes the parameters
    bool m_varyExt = false;
    quint8 m_lastCode = 0; // of the last request answered
    qint64 m_replies = 0;
    qint64 m_ignored = 0;
    QRandomGenerator m_random;
    FILE *m_trace = nullptr;
    QString m_error;
};

#endif
