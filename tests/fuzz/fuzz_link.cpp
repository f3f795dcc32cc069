// Feeds arbitrary bytes to the reply parser and hands every frame it accepts to the reply
// handling, with request frames built and counted in between, and checks what must always hold.
// Inputs whose first byte is odd are cut into 62-byte pieces that are sealed as replies first,
// so that the reply handling sees far more than the rare frame whose CRC happens to match.
#include "frameparser.h"
#include "linkcodes.h"
#include "linkframe.h"
#include "linksession.h"

#include <QtGlobal>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void silence(QtMsgType, const QMessageLogContext &, const QString &) {}

bool knownRequest(quint8 code)
{
    switch (code) {
    case NoRequest:
    case WriteParams:
    case WriteExtParams:
    case ReadParams:
    case ReadExtParams:
    case Telemetry:
        return true;
    default:
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler(silence);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    const bool sealed = data[0] & 1;
    FrameParser parser = FrameParser::forReplies();
    LinkSession session;
    GimbalParam params = {};
    ExtParam ext = {};
    GimbalTelemetry telemetry = {};
    quint8 frame[LinkFrame::Size];
    const quint8 control = data[0];
    session.connectStarted();
    if (control & 2)
        session.requestParameterWrite();
    session.setAction(quint8(control >> 5));

    const auto sendOne = [&] {
        session.buildFrame(frame, params, ext);
        if (!LinkFrame::crcMatches(frame) || frame[0] != 0x5D || frame[1] != 0x6F)
            abort();
        session.frameSent();
    };
    const auto feed = [&](const quint8 *bytes, size_t count) {
        for (size_t i = 0; i < count; ++i) {
            if (!parser.push(bytes[i]))
                continue;
            const quint8 *reply = parser.frame();
            if (!LinkFrame::crcMatches(reply) || reply[0] != 0x6F || reply[1] != 0x80)
                abort();
            session.handleReply(reply, params, ext, telemetry);
            if (!session.isConnected() || session.missed() != 0 || !knownRequest(session.request()))
                abort();
        }
    };

    size_t offset = 1;
    while (offset < size) {
        const size_t piece = qMin<size_t>(size - offset, LinkFrame::Size - 2);
        if (sealed) {
            LinkFrame::startReply(frame);
            memcpy(frame + 2, data + offset, piece);
            LinkFrame::seal(frame);
            feed(frame, LinkFrame::Size);
        } else {
            feed(data + offset, piece);
        }
        offset += piece;
        sendOne();
    }
    return 0;
}
