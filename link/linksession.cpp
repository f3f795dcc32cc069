#include "linksession.h"

#include "actionresult.h"
#include "linkcodes.h"
#include "linkframe.h"
#include "recordcodec.h"

void LinkSession::setAction(quint8 code)
{
    m_action = code;
    m_actionFrames = 0;
}

bool LinkSession::requestParameterWrite(ParameterSource source)
{
    if (!m_parametersRead)
        return false;
    m_hold = true;
    m_request = WriteParams;
    // A new request supersedes one already on the wire: only an answer to a frame that carries
    // the block as it is now ends it.
    m_uploadSent = false;
    m_uploadPending = true;
    m_upload.source = source;
    return true;
}

void LinkSession::forgetParameters(Events &events)
{
    m_paramsTaken = false;
    m_parametersRead = false;
    if (m_uploadPending && m_uploadSent) {
        m_lastUpload = m_upload;
        m_lastUpload.before = m_controllerParams;
        m_lastUpload.confirmed = false;
        events.add(EventKind::ParametersUploaded);
    }
    m_uploadPending = false;
    m_uploadSent = false;
}

void LinkSession::restartReading(Events &events)
{
    forgetParameters(events);
    m_connected = false;
    m_hold = true;
    m_request = ReadParams;
    setAction(Stop);
}

LinkSession::Events LinkSession::connectStarted()
{
    Events events;
    // A new connection owes nothing to the silence of the last one.
    m_missed = 0;
    m_silenceReported = false;
    m_lastGimbalState.reset();
    m_actionsSent = 0;
    restartReading(events);
    return events;
}

LinkSession::Events LinkSession::disconnected()
{
    Events events;
    events.add(EventKind::Status, StatusDisconnected);
    forgetParameters(events);
    m_connected = false;
    m_hold = true;
    m_request = NoRequest;
    m_lastGimbalState.reset();
    return events;
}

LinkSession::Events LinkSession::linkClosed()
{
    Events events;
    forgetParameters(events);
    m_connected = false;
    m_hold = true;
    m_request = NoRequest;
    return events;
}

LinkSession::Events LinkSession::portLost()
{
    Events events;
    if (m_connected) {
        ++m_statistics.linkLosses;
        events.add(EventKind::Status, StatusDisconnected);
    }
    forgetParameters(events);
    m_connected = false;
    m_hold = true;
    m_request = NoRequest;
    m_lastGimbalState.reset();
    return events;
}

LinkSession::Events LinkSession::buildFrame(quint8 *frame, const GimbalParam &params,
                                            const ExtParam &ext)
{
    Events events;
    if (m_action != NoAction) {
        if (m_actionFrames >= ActionTimeoutFrames) {
            // Nothing answered it: it stops going out, and a result that still comes is shown.
            events.add(EventKind::Status,
                       ActionResult(m_action, ActionResult::Outcome::Unconfirmed).statusCode());
            m_action = NoAction;
        } else {
            ++m_actionFrames;
            m_actionsSent |= 1u << (m_action & 31);
        }
    }
    if (m_request == WriteParams) {
        events.add(EventKind::Status, StatusParametersUploading);
        m_uploadSent = true;
        m_upload.after = params;
        m_upload.ext = ext;
    }
    LinkFrame::buildRequest(frame, m_action, m_request, params, ext);
    return events;
}

LinkSession::Events LinkSession::frameSent()
{
    Events events;
    ++m_statistics.framesSent;
    if (m_missed > 0)
        ++m_statistics.missedReplies;
    if (m_missed <= MaxMissed) {
        ++m_missed;
        return events;
    }
    // Lost: from now on every period asks for the parameters again, with a stop command, until
    // the controller answers. A controller that never answered on this port is reported once
    // the same way, so that the silence does not go unsaid.
    if (m_connected)
        ++m_statistics.linkLosses;
    if (!m_silenceReported) {
        events.add(EventKind::Status, StatusDisconnected);
        m_silenceReported = true;
        m_lastGimbalState.reset();
    }
    restartReading(events);
    return events;
}

LinkSession::Events LinkSession::handleReply(const quint8 *frame, GimbalParam &params,
                                             ExtParam &ext, GimbalTelemetry &telemetry)
{
    Events events;
    ++m_statistics.replies;
    m_silenceReported = false;
    if (!m_connected) {
        m_connected = true;
        events.add(EventKind::Status, StatusConnected);
    }
    m_missed = 0;

    // A result ends the action it answers; the late result of an earlier action must not drop
    // the one the user has asked for since. A result that answers no action sent on this
    // connection (the controller may report 6, which the program never sends) ends the pending
    // one as well: nothing else would.
    const ActionResult result = ActionResult::fromReply(frame[LinkFrame::ActionOffset]);
    const quint8 action = result.action();
    const bool sentBefore = action < 32 && (m_actionsSent & (1u << action));
    if (m_action != NoAction && result.outcome() != ActionResult::Outcome::None &&
        (action == m_action || !sentBefore))
        m_action = NoAction;
    if (result.reported())
        events.add(EventKind::Status, result.statusCode());

    const auto state = GimbalState(frame[LinkFrame::StateOffset]);
    if (state != m_lastGimbalState) {
        m_lastGimbalState = state;
        events.add(EventKind::GimbalState, quint16(state));
    }

    RecordCodec::takeStatus(frame, telemetry);
    m_deviceType = telemetry.deviceType;

    const quint8 code = frame[LinkFrame::CodeOffset];
    if (code == Telemetry) {
        RecordCodec::takeTelemetry(frame, telemetry);
        events.add(EventKind::TelemetryChanged);
    }
    // Only the reply to the request under way moves the exchange on. A reply to an earlier one
    // (sent again before its answer came, or left in the port's buffer by the last connection)
    // must neither skip the read nor start a write on a connection that has not read yet.
    if (code != m_request)
        return events;
    switch (code) {
    case WriteParams:
        // An upload asked for again before its first frame left is not answered yet.
        if (!m_uploadSent)
            break;
        events.add(EventKind::Status, StatusParametersUploaded);
        m_lastUpload = m_upload;
        m_lastUpload.before = m_controllerParams;
        m_lastUpload.confirmed = true;
        m_controllerParams = m_upload.after;
        m_uploadPending = false;
        m_uploadSent = false;
        events.add(EventKind::ParametersUploaded);
        m_hold = false;
        m_request = WriteExtParams;
        break;
    case WriteExtParams:
        m_request = Telemetry;
        break;
    case ReadParams:
        m_hold = false;
        RecordCodec::takeParams(frame, params);
        m_paramsTaken = true;
        m_request = ReadExtParams;
        break;
    case ReadExtParams:
        RecordCodec::takeExtParams(frame, ext);
        if (m_paramsTaken && !m_parametersRead)
            m_controllerParams = params;
        m_parametersRead = m_paramsTaken;
        events.add(EventKind::ParametersChanged);
        if (!m_hold)
            m_request = Telemetry;
        break;
    default:
        break;
    }
    return events;
}
