#include "linksession.h"

#include "linkcodes.h"
#include "linkframe.h"
#include "recordcodec.h"

bool LinkSession::requestParameterWrite()
{
    if (!m_parametersRead)
        return false;
    m_hold = true;
    m_request = WriteParams;
    return true;
}

void LinkSession::forgetParameters()
{
    m_paramsTaken = false;
    m_parametersRead = false;
}

void LinkSession::restartReading()
{
    forgetParameters();
    m_connected = false;
    m_hold = true;
    m_request = ReadParams;
    m_action = Stop;
}

void LinkSession::connectStarted()
{
    m_lastGimbalState = 255;
    restartReading();
}

LinkSession::Events LinkSession::disconnected()
{
    forgetParameters();
    m_connected = false;
    m_hold = true;
    m_request = NoRequest;
    m_lastGimbalState = 255;
    Events events;
    events.add(EventKind::Status, StatusDisconnected);
    return events;
}

void LinkSession::linkClosed()
{
    forgetParameters();
    m_connected = false;
    m_hold = true;
    m_request = NoRequest;
}

LinkSession::Events LinkSession::buildFrame(quint8 *frame, const GimbalParam &params,
                                            const ExtParam &ext) const
{
    Events events;
    if (m_request == WriteParams)
        events.add(EventKind::Status, StatusParametersUploading);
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
    // the controller answers.
    if (m_connected) {
        ++m_statistics.linkLosses;
        events.add(EventKind::Status, StatusDisconnected);
        m_lastGimbalState = 255;
    }
    restartReading();
    return events;
}

LinkSession::Events LinkSession::handleReply(const quint8 *frame, GimbalParam &params,
                                             ExtParam &ext, GimbalTelemetry &telemetry)
{
    Events events;
    ++m_statistics.replies;
    if (!m_connected) {
        m_connected = true;
        events.add(EventKind::Status, StatusConnected);
    }
    m_missed = 0;

    // A result ends only the action it answers: the late result of an earlier action must not
    // drop the one the user has asked for since.
    const quint8 result = frame[LinkFrame::ActionOffset];
    const quint8 action = result & ~ActionFailed;
    const bool failed = result & ActionFailed;
    if (m_action != NoAction && action == m_action)
        m_action = NoAction;
    if ((action >= SaveFlash && action <= 6) || (failed && action >= Run && action <= 6))
        events.add(EventKind::Status, result);

    const quint8 state = frame[LinkFrame::StateOffset];
    if (state != m_lastGimbalState) {
        m_lastGimbalState = state;
        events.add(EventKind::GimbalState, state);
    }

    RecordCodec::takeStatus(frame, telemetry);
    m_deviceType = telemetry.deviceType;

    switch (frame[LinkFrame::CodeOffset]) {
    case WriteParams:
        events.add(EventKind::Status, StatusParametersUploaded);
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
        m_parametersRead = m_paramsTaken;
        events.add(EventKind::ParametersChanged);
        if (!m_hold)
            m_request = Telemetry;
        break;
    case Telemetry:
        RecordCodec::takeTelemetry(frame, telemetry);
        events.add(EventKind::TelemetryChanged);
        if (!m_hold)
            m_request = Telemetry;
        break;
    case TelemetryExtra:
        if (!m_hold)
            m_request = Telemetry;
        break;
    default:
        break;
    }
    return events;
}
