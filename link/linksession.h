#ifndef LINKSESSION_H
#define LINKSESSION_H

#include "gimbalrecords.h"
#include "linkstatistics.h"
#include "parameterupload.h"

#include <QtGlobal>

#include <optional>

// The link's request state and what replies and sent frames do to it, without ports, threads
// or signals: Commrt keeps one under its lock and emits the events each step returns.
class LinkSession
{
public:
    enum class EventKind : quint8 {
        Status,            // statusChangedText(value)
        GimbalState,       // gimbalStateChanged(value)
        ParametersChanged, // both parameter blocks have been read
        TelemetryChanged,
        ParametersUploaded, // an upload ended; lastUpload() tells how
    };
    struct Event
    {
        EventKind kind;
        quint16 value;
        bool operator==(const Event &other) const
        {
            return kind == other.kind && value == other.value;
        }
    };
    // The events of one step, in the order they are to be emitted.
    class Events
    {
    public:
        void add(EventKind kind, quint16 value = 0)
        {
            Q_ASSERT(m_count < Capacity);
            m_items[m_count++] = {kind, value};
        }
        int size() const { return m_count; }
        const Event *begin() const { return m_items; }
        const Event *end() const { return m_items + m_count; }

    private:
        static constexpr int Capacity = 6;
        Event m_items[Capacity] = {};
        int m_count = 0;
    };

    // More unanswered frames than this and the link is lost.
    static constexpr quint16 MaxMissed = 50;
    // Frames an action rides in before the link stops waiting for its result: 30 s at one frame
    // every 50 ms. Calibrations report their outcome when done and the protocol gives them no
    // duration; the slowest the simulator models, the sensor calibration, takes 2 s, and a real
    // one a few seconds more, so this leaves a wide margin while still ending a forgotten one.
    static constexpr int ActionTimeoutFrames = 600;

    bool isConnected() const { return m_connected; }
    // Whether this connection's first complete read (both parameter blocks) has been handled.
    // Until then the block holds nothing of this controller's and no upload may leave.
    bool parametersRead() const { return m_parametersRead; }
    quint8 deviceType() const { return m_deviceType; }
    quint8 action() const { return m_action; }
    quint8 request() const { return m_request; }
    bool hold() const { return m_hold; }
    quint16 missed() const { return m_missed; }
    // Counts of frames and replies; crcFailures is the parser's and stays 0 here.
    const LinkStatistics &statistics() const { return m_statistics; }

    // The action goes out with every frame until its result, another action, a connect or
    // ActionTimeoutFrames frames end it; the last reports StatusActionUnconfirmed + code.
    void setAction(quint8 code);
    // Refused (false) until the parameters have been read.
    bool requestParameterWrite(ParameterSource source = ParameterSource::Edit);
    // The block the controller holds as far as this connection knows: read, or acknowledged
    // since. Meaningful once parametersRead().
    const GimbalParam &controllerParams() const { return m_controllerParams; }
    // The upload that ended with the latest ParametersUploaded event.
    const ParameterUpload &lastUpload() const { return m_lastUpload; }

    // A connect always starts by reading the parameters with a stop command, with no frame
    // counted as missed.
    Events connectStarted();
    // The user closed the link: status 0xFF.
    Events disconnected();
    // The port was given up for a firmware upgrade: no status.
    Events linkClosed();
    // The device went away (unplugged): a link loss at once, status 0xFF when it was connected.
    Events portLost();

    // Builds the next request frame (status 0xFB for a parameter upload).
    Events buildFrame(quint8 *frame, const GimbalParam &params, const ExtParam &ext);
    // Counts a sent frame as unanswered; past MaxMissed the link is lost (status 0xFF once, also
    // when the controller never answered since the connect).
    Events frameSent();
    // Acts on a reply frame whose CRC matched, filling the records.
    Events handleReply(const quint8 *frame, GimbalParam &params, ExtParam &ext,
                       GimbalTelemetry &telemetry);

private:
    void restartReading(Events &events);
    // An upload still waiting for its acknowledgement ends unconfirmed.
    void forgetParameters(Events &events);

    quint8 m_action = 0;
    int m_actionFrames = 0;    // frames m_action has gone out in
    quint32 m_actionsSent = 0; // bit n: action n went out on this connection
    quint8 m_request = 0;
    bool m_hold = false;
    bool m_connected = false;
    bool m_silenceReported = false; // status 0xFF went out since the last reply
    bool m_paramsTaken = false;     // the ReadParams reply of this connection has been handled
    bool m_parametersRead = false;
    quint16 m_missed = 0;
    quint8 m_deviceType = 0;
    std::optional<GimbalState> m_lastGimbalState; // none: the next state reported is news
    LinkStatistics m_statistics;
    // The controller's block as last read or acknowledged, and the upload under way.
    GimbalParam m_controllerParams = {};
    bool m_uploadSent = false; // a WriteParams frame of it has left
    bool m_uploadPending = false;
    ParameterUpload m_upload;
    ParameterUpload m_lastUpload;
};

#endif
