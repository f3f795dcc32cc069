/*
 * The controller side of the gimbal simulator. The constructor reads the command-line options into
 * fault settings, starting status and motion settings, and stores any bad value as an error
 * string. feed splits the incoming bytes into request frames and asks nextFault whether to stay
 * silent, drop or corrupt the reply. Except for silent requests, buildReply always runs, so
 * dropped requests still change state. Action handling is shared by act, finishActions and
 * buildReply through the busy action, the pending result and the last reported result, and
 * buildReply calls them in that order.
 */
#include "simcontroller.h"

#include "linkcodes.h"
#include "linkframe.h"
#include "parametertable.h"
#include "recordcodec.h"

#include <QCommandLineParser>

#include <climits>
#include <ctime>

namespace {

// These names are both the keys the parser looks values up by and the text after "--" in error
// messages.
const QString dropOption = QStringLiteral("drop-percent");
const QString corruptOption = QStringLiteral("corrupt-percent");
const QString silentAfterOption = QStringLiteral("silent-after");
const QString silentForOption = QStringLiteral("silent-for");
const QString rejectOption = QStringLiteral("reject-actions");
const QString ignoreActionsOption = QStringLiteral("ignore-actions");
const QString ignoreFieldOption = QStringLiteral("ignore-field");
const QString varyExtOption = QStringLiteral("vary-ext");
const QString deviceTypeOption = QStringLiteral("device-type");
const QString firmwareOption = QStringLiteral("firmware-version");
const QString seedOption = QStringLiteral("seed");
const QString traceOption = QStringLiteral("trace");
const QString vibrationOption = QStringLiteral("vibration");
const QString vibrationAmplitudeOption = QStringLiteral("vibration-amplitude");

// A parameter block as a freshly set-up gimbal carries it.
GimbalParam initialParams()
{
    // Zero-initialised, so any field not set below starts at 0.
    GimbalParam p = {};
    p.receiver_type = 1;  // SBUS
    p.default_gbmode = 1; // pan follow
    p.roll_ar_mode = 0;
    p.pitch_ar_mode = 0; // rate control
    p.roll_max_rate = 30;
    p.pitch_max_rate = 30;
    p.heading_max_rate = 45;
    p.roll_angle_max = 30;
    p.roll_angle_min = -30;
    p.pitch_angle_max = 45;
    p.pitch_angle_min = -90;
    p.heading_angle_max = 120;
    p.heading_angle_min = -120;
    p.roll_angle_zero = 0;
    p.pitch_angle_zero = 0;
    p.heading_angle_zero = 0;
    for (qint8 &d : p.dir)
        d = 1;
    // A zero index leaves a stick function unmapped in SimMotion, so all three functions start
    // mapped.
    p.index[0] = 2;
    p.index[1] = 5;
    p.index[2] = 4;
    p.motor_torque_roll = 50;
    p.motor_torque_tilt = 60;
    p.motor_torque_pan = 55;
    return p;
}

// How long an action keeps the controller busy before its result is reported, milliseconds.
qint64 actionDuration(quint8 action)
{
    // Any other code gives 0 ms, so such a busy action finishes on the very next reply, because
    // finishActions only needs elapsed >= m_busyUntil.
    switch (action) {
    case SaveFlash:
        return 200;
    case CalibAngles:
        return 500;
    case CalibSensors:
        return 2000;
    default:
        return 0;
    }
}

} // namespace

void SimController::addOptions(QCommandLineParser &parser)
{
    // The third element names the value and the fourth is its default. vary-ext takes no value.
    parser.addOptions({
        {dropOption, QStringLiteral("Lose <percent> of the replies."), QStringLiteral("percent")},
        {corruptOption, QStringLiteral("Send <percent> of the replies with one byte changed."),
         QStringLiteral("percent")},
        {silentAfterOption,
         QStringLiteral("Go silent after <n> replies, as if unplugged: requests are ignored."),
         QStringLiteral("n")},
        {silentForOption,
         QStringLiteral("Stay silent for <n> requests, then answer again (default: for good)."),
         QStringLiteral("n")},
        {rejectOption,
         QStringLiteral("Refuse the actions <list> (codes 1..6, comma-separated, or \"all\"): "
                        "they are answered with their code plus 0x80."),
         QStringLiteral("list")},
        {ignoreActionsOption,
         QStringLiteral("Never answer the actions <list> (codes 1..6, comma-separated, or "
                        "\"all\"): no result comes back and nothing is done."),
         QStringLiteral("list")},
        {ignoreFieldOption,
         QStringLiteral("Keep the field <name> (a parameter file key without \"Kavrel_\") as it "
                        "is when the PC writes the parameters, acknowledging the write all the "
                        "same."),
         QStringLiteral("name")},
        {varyExtOption,
         QStringLiteral("Change the opaque block at the start of every parameter read after the "
                        "first, so that each connection reads another one.")},
        {deviceTypeOption, QStringLiteral("Report device type <n> (default 27)."),
         QStringLiteral("n"), QStringLiteral("27")},
        {firmwareOption, QStringLiteral("Report firmware version <n> tenths (default 12)."),
         QStringLiteral("n"), QStringLiteral("12")},
        {seedOption,
         QStringLiteral("Seed of the random faults and the sensor noise (default: the time)."),
         QStringLiteral("n")},
        {vibrationOption,
         QStringLiteral("Shake the gimbal at <hz> (0.1..1000): the accelerometer and the "
                        "gyroscope see a vibration of that frequency."),
         QStringLiteral("hz")},
        {vibrationAmplitudeOption,
         QStringLiteral("Peak acceleration of the vibration in m/s^2 (0..50, default 1); the "
                        "gyroscope sees 5 degrees per second per m/s^2."),
         QStringLiteral("m/s^2"), QStringLiteral("1")},
        {traceOption,
         QStringLiteral("Write a line per frame to <file> (\"-\" standard output): \"REQ <ns> "
                        "<hex>\" for each request, \"RSP <ns> <hex>\" for each reply sent, "
                        "\"DROP <ns>\" and \"BAD <ns> <hex>\" for faults; <ns> is the "
                        "monotonic clock."),
         QStringLiteral("file")},
    });
}

// The opaque block starts from these fixed bytes. vary-ext only ever changes the first one.
SimController::SimController(const QCommandLineParser &parser)
    : m_params(initialParams()), m_ext{{0x0A, 0x14, 0x1E, 0x28, 0x03, 0x00, 0xE8, 0x03, 0x64, 0x00,
                                        0x01, 0x00}}
{
    m_clock.start();
    // If the option is absent, `out` keeps its default. A bad value is still stored in `out` and
    // only sets m_error, and a later bad option replaces the message, so callers must check
    // error() before use.
    const auto number = [&](const QString &option, int low, int high, qint64 &out) {
        if (!parser.isSet(option))
            return;
        bool ok = false;
        out = parser.value(option).toLongLong(&ok);
        if (!ok || out < low || out > high)
            m_error =
                QStringLiteral("--%1 takes a number from %2 to %3").arg(option).arg(low).arg(high);
    };
    // The seed defaults to the current time, but an explicit --seed must be in 0..INT_MAX.
    qint64 drop = 0, corrupt = 0, deviceType = 27, firmware = 12, seed = time(nullptr);
    number(dropOption, 0, 100, drop);
    number(corruptOption, 0, 100, corrupt);
    // Without these options both stay -1, which nextFault reads as "never silent" and "silent for
    // good".
    number(silentAfterOption, 0, INT_MAX, m_silentAfter);
    number(silentForOption, 0, INT_MAX, m_silentFor);
    number(deviceTypeOption, 0, 255, deviceType);
    number(firmwareOption, 0, 255, firmware);
    number(seedOption, 0, INT_MAX, seed);
    m_dropPercent = int(drop);
    m_corruptPercent = int(corrupt);
    m_status.deviceType = quint8(deviceType);
    m_status.firmwareVersion = quint8(firmware);
    m_status.gimbalState = GimbalState::Run;
    // The same seed also seeds the sensor noise (see configure below).
    m_random.seed(quint32(seed));

    const auto decimal = [&](const QString &option, double low, double high, double &out) {
        if (!parser.isSet(option))
            return;
        bool ok = false;
        out = parser.value(option).toDouble(&ok);
        if (!ok || out < low || out > high)
            m_error =
                QStringLiteral("--%1 takes a number from %2 to %3").arg(option).arg(low).arg(high);
    };
    // Without --vibration the frequency stays 0, which SimMotion::shake treats as no vibration.
    SimMotion::Vibration vibration;
    vibration.amplitude = 1;
    decimal(vibrationOption, 0.1, 1000, vibration.frequency);
    decimal(vibrationAmplitudeOption, 0, 50, vibration.amplitude);
    m_motion.configure(quint32(seed), vibration);

    // "all" sets every bit. The split loop then meets "all" as a non-number, and the list != "all"
    // test keeps that from counting as an error. Each code sets bit `code`, so "2,5" gives
    // 0b100100 = 36 and bit 0 is never used.
    const auto actions = [&](const QString &option, quint32 &mask) {
        if (!parser.isSet(option))
            return;
        const QString list = parser.value(option);
        if (list == QLatin1String("all"))
            mask = ~0u;
        for (const QString &item : list.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int code = item.trimmed().toInt(&ok);
            if (ok && code >= 1 && code <= 6)
                mask |= 1u << code;
            else if (list != QLatin1String("all"))
                m_error = QStringLiteral("--%1 takes action codes 1..6 or \"all\"").arg(option);
        }
    };
    actions(rejectOption, m_rejected);
    actions(ignoreActionsOption, m_ignoredActions);
    if (parser.isSet(ignoreFieldOption)) {
        // The name must match a table entry that the controller holds. Otherwise the constructor
        // records an error.
        m_ignoredField = ParameterTable::find(parser.value(ignoreFieldOption));
        if (!m_ignoredField || !m_ignoredField->heldByController())
            m_error = QStringLiteral("--%1 takes the name of a field the controller holds")
                          .arg(ignoreFieldOption);
    }
    m_varyExt = parser.isSet(varyExtOption);

    if (parser.isSet(traceOption)) {
        const QString file = parser.value(traceOption);
        // "-" means standard output, which the destructor leaves open. Line buffering makes each
        // trace line reach the file as it is written.
        m_trace = file == QLatin1String("-") ? stdout : fopen(file.toLocal8Bit().constData(), "w");
        if (!m_trace)
            m_error = QStringLiteral("cannot write the trace file %1").arg(file);
        else
            setvbuf(m_trace, nullptr, _IOLBF, 0);
    }
}

SimController::~SimController()
{
    if (m_trace && m_trace != stdout)
        fclose(m_trace);
}

// Bytes of an unfinished frame stay in m_parser between calls. Each complete request adds at most
// one LinkFrame::Size reply.
QByteArray SimController::feed(const QByteArray &fromPc)
{
    QByteArray replies;
    for (char byte : fromPc) {
        if (!m_parser.push(quint8(byte)))
            continue;
        const quint8 *request = m_parser.frame();
        trace("REQ", request);
        // The fault is chosen before the reply is built. A silent request never reaches
        // buildReply, so it changes nothing. A dropped request still applies writes and actions
        // and uses up the pending result; only the reply is withheld.
        const Fault fault = nextFault();
        if (fault == Fault::Silent)
            continue;
        quint8 reply[LinkFrame::Size];
        buildReply(request, reply);
        if (fault == Fault::Dropped) {
            trace("DROP", nullptr);
            continue;
        }
        if (fault == Fault::Corrupted) {
            // XORs 0x5A into one byte in [PayloadOffset, CrcOffset), after seal has already
            // computed the CRC, so the header and CRC bytes themselves stay as they were.
            reply[LinkFrame::PayloadOffset +
                  m_random.bounded(LinkFrame::CrcOffset - LinkFrame::PayloadOffset)] ^= 0x5A;
            trace("BAD", reply);
        } else {
            trace("RSP", reply);
        }
        replies.append(reinterpret_cast<const char *>(reply), LinkFrame::Size);
    }
    return replies;
}

// Silence begins once m_replies reaches m_silentAfter and lasts m_silentFor requests. With
// silent-after 3 and silent-for 2, requests 1–3 are answered, 4 and 5 are ignored, and 6 is
// answered again. Random numbers are drawn only for nonzero percentages, so enabling drops shifts
// the corruption draws.
SimController::Fault SimController::nextFault()
{
    if (m_silentAfter >= 0 && m_replies >= m_silentAfter &&
        (m_silentFor < 0 || m_ignored < m_silentFor)) {
        ++m_ignored;
        return Fault::Silent;
    }
    ++m_replies;
    if (m_dropPercent > 0 && int(m_random.bounded(100)) < m_dropPercent)
        return Fault::Dropped;
    if (m_corruptPercent > 0 && int(m_random.bounded(100)) < m_corruptPercent)
        return Fault::Corrupted;
    return Fault::None;
}

void SimController::act(quint8 action)
{
    // The PC repeats an action in every frame until it has read the result.
    if (action == NoAction || action == m_busyAction || action == m_lastReported ||
        (action <= 6 && (m_ignoredActions & (1u << action))))
        return;
    // The ignore check above runs first, so an action that is both ignored and rejected is never
    // answered. Codes above 6 always fail with ActionFailed set.
    if (action > 6 || (m_rejected & (1u << action))) {
        m_pendingResult = action | ActionFailed;
        return;
    }
    switch (action) {
    case Run:
        m_status.gimbalState = GimbalState::Run;
        m_pendingResult = action;
        return;
    case Stop:
        m_status.gimbalState = GimbalState::Stop;
        m_pendingResult = action;
        return;
    default:
        // The new action fails at once, and the running one carries on to its own result.
        if (m_busyAction != 0) {
            // One long job at a time.
            m_pendingResult = action | ActionFailed;
            return;
        }
        m_busyAction = action;
        // Milliseconds on m_clock, for example CalibSensors ends 2000 ms after this request.
        m_busyUntil = m_clock.elapsed() + actionDuration(action);
        // The gimbal holds still while it calibrates.
        m_stateBeforeBusy = m_status.gimbalState;
        // SaveFlash leaves the gimbal state as it was. The calibrations pause the motion until
        // finishActions restores the saved state.
        if (action != SaveFlash)
            m_status.gimbalState = GimbalState::Pause;
    }
}

void SimController::finishActions()
{
    // A completed action waits while another result, such as a refusal, is still unreported, so
    // one result never overwrites another.
    if (m_busyAction == 0 || m_clock.elapsed() < m_busyUntil || m_pendingResult != 0)
        return;
    m_pendingResult = m_busyAction;
    if (m_busyAction != SaveFlash)
        m_status.gimbalState = m_stateBeforeBusy;
    m_busyAction = 0;
}

// act runs before finishActions so that a zero-length action can report in this same reply. The
// motion model is advanced afterwards, so a state change made by the action already applies to
// this reply.
void SimController::buildReply(const quint8 *request, quint8 *reply)
{
    const quint8 code = request[LinkFrame::CodeOffset];
    act(request[LinkFrame::ActionOffset]);
    finishActions();

    // The model is advanced to the seconds elapsed since the constructor started m_clock.
    m_motion.advance(m_clock.nsecsElapsed() / 1e9, m_status.gimbalState, m_params);
    m_motion.fill(m_status, m_params);

    LinkFrame::startReply(reply);
    reply[LinkFrame::ActionOffset] = m_pendingResult;
    // The failure flag is stripped, so a PC repeating a refused action is not refused twice. The
    // next reply without a result resets this to 0. Clearing m_pendingResult means each result is
    // reported once, and a dropped reply loses it.
    m_lastReported = m_pendingResult & ~ActionFailed;
    m_pendingResult = 0;
    RecordCodec::putStatus(reply, m_status);
    reply[LinkFrame::CodeOffset] = code;
    switch (code) {
    case WriteParams: {
        // The field is read before takeParams overwrites the whole block and stored back
        // afterwards, so the write is acknowledged but the field is unchanged.
        const int kept = m_ignoredField ? m_ignoredField->value(m_params) : 0;
        RecordCodec::takeParams(request, m_params);
        if (m_ignoredField)
            m_ignoredField->store(m_params, kept);
        break;
    }
    case WriteExtParams:
        RecordCodec::takeExtParams(request, m_ext);
        break;
    case ReadParams:
        // A read that follows other requests starts a new connection, or a recovery.
        if (m_varyExt && m_lastCode != ReadParams && m_lastCode != NoRequest)
            ++m_ext.data[0];
        RecordCodec::putParams(reply, m_params);
        break;
    case ReadExtParams:
        RecordCodec::putExtParams(reply, m_ext);
        break;
    case Telemetry:
        RecordCodec::putTelemetry(reply, m_status);
        break;
    default:
        break;
    }
    // This is set for every built reply, including dropped ones, so a dropped read still counts as
    // the previous code.
    m_lastCode = code;
    // seal runs last so it covers the result, status and payload written above.
    LinkFrame::seal(reply);
}

// Timestamps come from CLOCK_MONOTONIC in nanoseconds. A silent request leaves only its REQ line,
// and a dropped one a REQ followed by a DROP.
void SimController::trace(const char *kind, const quint8 *frame)
{
    if (!m_trace)
        return;
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    const qint64 ns = qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
    if (frame) {
        const QByteArray hex =
            QByteArray(reinterpret_cast<const char *>(frame), LinkFrame::Size).toHex();
        fprintf(m_trace, "%s %lld %s\n", kind, static_cast<long long>(ns), hex.constData());
    } else {
        fprintf(m_trace, "%s %lld\n", kind, static_cast<long long>(ns));
    }
}
