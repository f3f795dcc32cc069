/*
 * Checks the gimbal link's wire layer without a device: how request frames are built, how replies
 * are found in a byte stream and decoded into records, and how LinkSession steps through its
 * requests. reply() builds a sealed 64-byte reply with a chosen code, result, state and payload
 * bytes. Link wraps one LinkSession with its own parameter, extra-parameter and telemetry records,
 * so a test can feed replies, build frames and mark them sent, and get each call's events back as
 * (kind, value) pairs. Session tests call in the link's order: connectStarted first, then
 * buildFrame and frameSent for each outgoing frame, with handleReply for each reply in between.
 */
#include "actionresult.h"
#include "frameparser.h"
#include "linkcodes.h"
#include "linkframe.h"
#include "linksession.h"
#include "recordcodec.h"

#include <QtTest>

#include <cstring>

namespace {

using Frame = QByteArray;

// Builds a reply as the controller sends it. startReply writes the reply header; result, gimbal
// state, device type and code go to their offsets; each (offset, value) pair in `bytes` overwrites
// one payload byte. seal runs after every write, so a byte changed after sealing (as in
// parser_data's corrupted frame) makes the parser drop the frame.
Frame reply(quint8 code, quint8 result = 0, quint8 state = 2,
            const QList<QPair<int, quint8>> &bytes = {})
{
    quint8 frame[LinkFrame::Size];
    LinkFrame::startReply(frame);
    frame[LinkFrame::ActionOffset] = result;
    frame[LinkFrame::StateOffset] = state;
    // Device type 27 is the value connectSequence reads back through deviceType().
    frame[LinkFrame::DeviceTypeOffset] = 27;
    frame[LinkFrame::CodeOffset] = code;
    for (const auto &b : bytes)
        frame[b.first] = b.second;
    LinkFrame::seal(frame);
    return Frame(reinterpret_cast<const char *>(frame), LinkFrame::Size);
}

// Reinterprets the array's bytes as unsigned, so the pointer is valid only while `frame` lives and
// is unchanged.
const quint8 *bytesOf(const Frame &frame)
{
    return reinterpret_cast<const quint8 *>(frame.constData());
}

// The reply codes of the frames the parser accepts from `stream`, in order.
QList<int> acceptedCodes(FrameParser &parser, const QByteArray &stream)
{
    QList<int> codes;
    // Feeds one byte at a time, as a serial read would. push is true only on the byte that
    // completes a frame, and frame() is read right then for that frame.
    for (char byte : stream) {
        if (parser.push(quint8(byte)))
            codes << parser.frame()[LinkFrame::CodeOffset];
    }
    return codes;
}

using Kind = LinkSession::EventKind;
using EventList = QList<QPair<Kind, int>>;

// Keeps only each event's kind and value, widened to int, so whole lists compare with QCOMPARE.
EventList listOf(const LinkSession::Events &events)
{
    EventList list;
    for (const LinkSession::Event &e : events)
        list << qMakePair(e.kind, int(e.value));
    return list;
}

// A request state machine with records of its own.
struct Link
{
    // All three records start zeroed and go by reference to every session call, so a test can set
    // a field such as pitch_max_rate and find it in the next built frame.
    LinkSession session;
    GimbalParam params = {};
    ExtParam ext = {};
    GimbalTelemetry telemetry = {};
    // Holds the last frame built; tests read its action byte at offset 2 and its request code at
    // offset 12.
    quint8 frame[LinkFrame::Size] = {};

    EventList receive(const Frame &reply)
    {
        return listOf(session.handleReply(bytesOf(reply), params, ext, telemetry));
    }
    EventList build() { return listOf(session.buildFrame(frame, params, ext)); }
    // Marks the last built frame as sent. This call counts unanswered frames, so a link loss
    // appears among its events.
    EventList sent() { return listOf(session.frameSent()); }
    // Connected, both parameter blocks read, the gimbal in `state`.
    void connect(quint8 state = 2)
    {
        // Uploads are refused until both blocks are answered, and the replies come in the
        // session's read order: ReadParams, then ReadExtParams.
        session.connectStarted();
        receive(reply(ReadParams, 0, state));
        receive(reply(ReadExtParams, 0, state));
    }
};

} // namespace

class TestLinkCodec : public QObject
{
    Q_OBJECT
private slots:
    void requestFrames_data();
    void requestFrames();
    void writeParamsCarriesOnlyWireFields();
    void parser_data();
    void parser();
    void parserWaitsForTheLastByte();
    void readParamsPlacement();
    void decoding_data();
    void decoding();
    void telemetryRoundTrip();

    void connectSequence();
    void linkLossAfter52UnansweredFrames();
    void uploadHoldsAgainstLateReplies();
    void noUploadBeforeBothBlocksAreRead();
    void lateRepliesSkipNoStep();
    void uploadsEndConfirmedOrCutOff();
    void actionResults_data();
    void actionResults();
    void unansweredActionEnds();
    void statusCodesOfActions_data();
    void statusCodesOfActions();
    void disconnectAlwaysReports();
};

// Compares two requests byte for byte with hand-built frames, so a change to any header byte,
// offset or trailing byte fails the test.
void TestLinkCodec::requestFrames_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("request");
    QTest::addColumn<QByteArray>("expected");

    QByteArray telemetry(64, '\0');
    telemetry[0] = 0x5D;
    telemetry[1] = 0x6F;
    telemetry[12] = 0x21;
    telemetry[62] = 0x37;
    telemetry[63] = 0x4D;
    QTest::newRow("telemetry, no action") << 0 << int(Telemetry) << telemetry;

    QByteArray connect(64, '\0');
    connect[0] = 0x5D;
    connect[1] = 0x6F;
    connect[2] = 0x02;
    connect[12] = 0x11;
    connect[62] = 0x08;
    connect[63] = 0x31;
    QTest::newRow("first frame after connecting") << int(Stop) << int(ReadParams) << connect;
}

void TestLinkCodec::requestFrames()
{
    QFETCH(int, action);
    QFETCH(int, request);
    QFETCH(QByteArray, expected);
    // Blocks full of bytes must not leak into requests that carry no payload.
    GimbalParam params;
    // Every byte of both blocks is set to a marker, so a block byte leaking into a request without
    // payload differs from the expected zeros.
    memset(&params, 0x33, sizeof params);
    ExtParam ext;
    memset(&ext, 0x44, sizeof ext);
    quint8 frame[LinkFrame::Size];
    // The frame is prefilled as well, so any byte the builder leaves unwritten shows up as 0xEE.
    memset(frame, 0xEE, sizeof frame);
    // Per the rows: Telemetry with no action, and ReadParams with Stop, which is the first request
    // after connectStarted (see connectSequence).
    LinkFrame::buildRequest(frame, quint8(action), quint8(request), params, ext);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(frame), LinkFrame::Size).toHex(' '),
             expected.toHex(' '));
}

// WriteParams copies payload bytes 13..61 from the parameter block except offsets 17, 36..40 and
// 44 onward, which stay zero even though params is all 0xAA.
void TestLinkCodec::writeParamsCarriesOnlyWireFields()
{
    GimbalParam params;
    memset(&params, 0xAA, sizeof params);
    ExtParam ext;
    // Distinct bytes 0x60..0x6B, so a shifted or partial copy fails the comparison.
    for (int i = 0; i < 12; ++i)
        ext.data[i] = quint8(0x60 + i);

    quint8 frame[LinkFrame::Size];
    LinkFrame::buildRequest(frame, 0, WriteParams, params, ext);
    QVERIFY(LinkFrame::crcMatches(frame));
    for (int i = 13; i <= 61; ++i) {
        // These zero offsets are the same gaps that readParamsPlacement finds on the read side.
        const bool unused = i == 17 || (i >= 36 && i <= 40) || i >= 44;
        QCOMPARE(frame[i], quint8(unused ? 0 : 0xAA));
    }

    // WriteExtParams carries the twelve bytes unchanged at 13..24, and the byte after them is
    // zero.
    LinkFrame::buildRequest(frame, 0, WriteExtParams, params, ext);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(frame + 13), 12),
             QByteArray(reinterpret_cast<const char *>(ext.data), 12));
    QCOMPARE(frame[25], quint8(0));
}

// Each row is a byte stream and the reply codes, in order, that the parser must accept from it.
void TestLinkCodec::parser_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<QList<int>>("codes");

    const Frame a = reply(Telemetry);
    const Frame b = reply(ReadParams);
    // The reply without its first two bytes; rows put their own two-byte starts in front to see
    // which starts the parser syncs on.
    const QByteArray body = a.mid(2);
    Frame corrupted = a;
    // Flipping one bit at offset 40 after sealing makes the whole frame fail its check, so the row
    // accepts nothing.
    corrupted[40] = char(corrupted[40] ^ 0x01);

    // A run of repeated first bytes before the second still starts a frame, at the last of them.
    QTest::newRow("two first header bytes")
        << QByteArray::fromHex("6f6f80") + body << QList<int>{Telemetry};
    QTest::newRow("run of first header bytes")
        << QByteArray::fromHex("6f6f6f80") + body << QList<int>{Telemetry};
    QTest::newRow("stray 80") << QByteArray::fromHex("80") + body + b << QList<int>{ReadParams};
    // The two start bytes must be adjacent; with a byte between them, `body` is skipped as noise
    // and only b is found.
    QTest::newRow("6F 00 80 starts nothing")
        << QByteArray::fromHex("6f0080") + body + b << QList<int>{ReadParams};
    // Two whole replies in one read yield two frames, so the parser resets after each frame it
    // accepts.
    QTest::newRow("two replies in one read") << a + b << QList<int>{Telemetry, ReadParams};
    QTest::newRow("one changed byte") << corrupted << QList<int>{};
    QTest::newRow("corrupted reply does not hide the next")
        << corrupted + b << QList<int>{ReadParams};
    // A false header swallows 62 bytes, part of the real reply among them; the parser does
    // not step back into them.
    QTest::newRow("false header swallows a reply")
        << QByteArray::fromHex("6f8001020304") + a + b << QList<int>{ReadParams};
}

void TestLinkCodec::parser()
{
    QFETCH(QByteArray, stream);
    QFETCH(QList<int>, codes);
    // forReplies and forRequests build parsers for the two directions; these rows use the reply
    // one.
    FrameParser parser = FrameParser::forReplies();
    QCOMPARE(acceptedCodes(parser, stream), codes);
}

void TestLinkCodec::parserWaitsForTheLastByte()
{
    // A reply split over reads, even over two connections, completes with its 64th byte.
    FrameParser parser = FrameParser::forReplies();
    const Frame a = reply(ReadExtParams);
    QCOMPARE(acceptedCodes(parser, a.left(1)), QList<int>{});
    QCOMPARE(acceptedCodes(parser, a.mid(1, 40)), QList<int>{});
    // Bytes 0, 1..40 and 41..62 complete nothing, and the lone byte 63 completes the frame: the
    // parser keeps its partial frame between push calls.
    QCOMPARE(acceptedCodes(parser, a.mid(41, 22)), QList<int>{});
    QCOMPARE(acceptedCodes(parser, a.right(1)), QList<int>{ReadExtParams});

    // The simulator's parser finds requests the same way.
    FrameParser requests = FrameParser::forRequests();
    quint8 frame[LinkFrame::Size];
    // Empty blocks are enough for a Telemetry request, which carries none of their bytes (see
    // requestFrames).
    LinkFrame::buildRequest(frame, 0, Telemetry, {}, {});
    // The request's own first byte comes twice more in front, so the request parser must also sync
    // past repeated first bytes.
    const QByteArray request =
        QByteArray::fromHex("5d5d") + QByteArray(reinterpret_cast<const char *>(frame), 64);
    QCOMPARE(acceptedCodes(requests, request), QList<int>{Telemetry});
}

void TestLinkCodec::readParamsPlacement()
{
    // Each payload byte holds its own offset, so every field shows where it was taken from.
    QList<QPair<int, quint8>> bytes;
    // Byte i holds the value i, so each decoded field equals the offset it was read from.
    for (int i = 13; i <= 61; ++i)
        bytes << qMakePair(i, quint8(i));
    const Frame frame = reply(ReadParams, 0, 0, bytes);

    GimbalParam p;
    // 0x77 marks the bytes that takeParams must leave alone.
    memset(&p, 0x77, sizeof p);
    RecordCodec::takeParams(bytesOf(frame), p);
    const QList<int> got = {p.receiver_type,
                            p.default_gbmode,
                            p.roll_ar_mode,
                            p.pitch_ar_mode,
                            p.roll_max_rate,
                            p.pitch_max_rate,
                            p.heading_max_rate,
                            p.roll_angle_max,
                            p.roll_angle_min,
                            p.pitch_angle_max,
                            p.pitch_angle_min,
                            p.heading_angle_max,
                            p.heading_angle_min,
                            p.roll_angle_zero,
                            p.pitch_angle_zero,
                            p.heading_angle_zero,
                            p.motor_torque_roll,
                            p.motor_torque_tilt,
                            p.motor_torque_pan,
                            p.dir[0],
                            p.dir[1],
                            p.dir[2],
                            p.index[0],
                            p.index[1],
                            p.index[2]};
    // Offsets 17 and 36..40 are missing: takeParams reads nothing there. dir[0..2] come from
    // 33..35 and index[0..2] from 41..43.
    const QList<int> expected = {13, 14, 15, 16, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                 27, 28, 29, 30, 31, 32, 33, 34, 35, 41, 42, 43};
    QCOMPARE(got, expected);
    // Functions 3..7 live only on the PC.
    for (int i = 3; i < 8; ++i) {
        QCOMPARE(p.dir[i], qint8(0x77));
        QCOMPARE(p.index[i], quint8(0x77));
    }
}

// Each row places bytes at one offset of a reply and names the field and the value expected, which
// fixes the field's scale, sign and width.
void TestLinkCodec::decoding_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("value");

    // A single 0xFF reads as -1 in the signed dir and angle fields, but as 255 in the unsigned
    // rate.
    QTest::newRow("dir[0] reversed")
        << int(ReadParams) << 33 << QByteArray::fromHex("ff") << "dir0" << -1.0;
    QTest::newRow("roll_angle_max signed")
        << int(ReadParams) << 21 << QByteArray::fromHex("ff") << "roll_angle_max" << -1.0;
    QTest::newRow("roll_max_rate unsigned")
        << int(ReadParams) << 18 << QByteArray::fromHex("ff") << "roll_max_rate" << 255.0;
    // Wider values are little-endian and gyro is in tenths: 2C 01 is 300, so 30.0; F6 FF is -10,
    // so -1.0.
    QTest::newRow("gyro X") << int(Telemetry) << 38 << QByteArray::fromHex("2c01") << "gyro0"
                            << 30.0;
    QTest::newRow("gyro Z") << int(Telemetry) << 42 << QByteArray::fromHex("f6ff") << "gyro2"
                            << -1.0;
    // Acceleration is in hundredths: 1A FF is -230, so -2.3, and D5 03 is 981, so 9.81. The
    // expected values are floats widened to double, matching the float fields.
    QTest::newRow("acc X") << int(Telemetry) << 32 << QByteArray::fromHex("1aff") << "acc0"
                           << double(-2.3f);
    QTest::newRow("acc Z") << int(Telemetry) << 36 << QByteArray::fromHex("d503") << "acc2"
                           << double(9.81f);
    // Roll is in hundredths: 10 27 is 10000, so 100.0, and F0 D8 is -10000, so -100.0.
    QTest::newRow("roll positive")
        << int(Telemetry) << 6 << QByteArray::fromHex("1027") << "roll" << 100.0;
    QTest::newRow("roll negative")
        << int(Telemetry) << 6 << QByteArray::fromHex("f0d8") << "roll" << -100.0;
    // Heading is decoded from a ReadExtParams reply too: B4 FF is -76, so -0.76.
    QTest::newRow("heading in any reply")
        << int(ReadExtParams) << 10 << QByteArray::fromHex("b4ff") << "heading" << double(-0.76f);
    QTest::newRow("rcTilt negative")
        << int(Telemetry) << 18 << QByteArray::fromHex("9cff") << "rcTilt" << -100.0;
    // rcTilt is one signed byte: from 2C 01 only 0x2C counts, giving 44; 9C FF likewise gives
    // -100.
    QTest::newRow("rcTilt low byte only")
        << int(Telemetry) << 18 << QByteArray::fromHex("2c01") << "rcTilt" << 44.0;
    QTest::newRow("rcPan") << int(Telemetry) << 22 << QByteArray::fromHex("3200") << "rcPan"
                           << 50.0;
}

void TestLinkCodec::decoding()
{
    QFETCH(int, code);
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, field);
    QFETCH(double, value);

    QList<QPair<int, quint8>> placed;
    for (int i = 0; i < bytes.size(); ++i)
        placed << qMakePair(offset + i, quint8(bytes[i]));
    const Frame frame = reply(quint8(code), 0, 2, placed);

    // Decoded the way the link does for a reply of this code.
    GimbalParam params = {};
    ExtParam ext = {};
    GimbalTelemetry telemetry = {};
    // A new session after connectStarted decodes the reply into whichever record its code selects,
    // the same way a running link does.
    LinkSession session;
    session.connectStarted();
    session.handleReply(bytesOf(frame), params, ext, telemetry);

    // Fields are looked up by the row's name and widened to double; an unknown name fails on
    // contains instead of comparing a default 0.
    const QMap<QString, double> fields = {
        {"dir0", params.dir[0]},
        {"roll_angle_max", params.roll_angle_max},
        {"roll_max_rate", params.roll_max_rate},
        {"gyro0", telemetry.gyro[0]},
        {"gyro2", telemetry.gyro[2]},
        {"acc0", telemetry.acc[0]},
        {"acc2", telemetry.acc[2]},
        {"roll", telemetry.roll},
        {"heading", telemetry.heading},
        {"rcTilt", telemetry.rcTilt},
        {"rcPan", telemetry.rcPan},
    };
    QVERIFY(fields.contains(field));
    QCOMPARE(fields.value(field), value);
}

void TestLinkCodec::telemetryRoundTrip()
{
    // The simulator's encoding rounds to the wire's resolution and keeps the sign.
    GimbalTelemetry in = {};
    in.gimbalState = GimbalState::UnusualStop;
    in.deviceType = 27;
    in.firmwareVersion = 12;
    in.roll = -12.345f;
    in.pitch = 45.0f;
    in.heading = 179.99f;
    in.rcTilt = -100;
    in.rcMode = 0;
    in.rcPan = 100;
    in.acc[0] = -9.81f;
    in.gyro[1] = 123.44f;
    quint8 frame[LinkFrame::Size];
    LinkFrame::startReply(frame);
    RecordCodec::putStatus(frame, in);
    RecordCodec::putTelemetry(frame, in);

    GimbalTelemetry out = {};
    RecordCodec::takeStatus(frame, out);
    RecordCodec::takeTelemetry(frame, out);
    QCOMPARE(out.gimbalState, GimbalState::UnusualStop);
    QCOMPARE(out.firmwareVersion, quint8(12));
    // Traced: roll -12.345 goes out in hundredths and reads back equal to -1235 / 100; heading
    // 179.99 reads back as 179.99; the gyro's 123.44 goes out in tenths and reads back as 123.4.
    QCOMPARE(out.roll, float(-1235 / 100.0));
    QCOMPARE(out.heading, float(17999 / 100.0));
    QCOMPARE(out.rcTilt, qint8(-100));
    QCOMPARE(out.rcPan, qint8(100));
    QCOMPARE(out.acc[0], float(-981 / 100.0));
    QCOMPARE(out.gyro[1], float(1234 / 10.0));
}

// The read order: the first frame is Stop with ReadParams. Its reply reports Connected and the
// gimbal state, clears the action and moves on to ReadExtParams. That reply reports
// ParametersChanged and moves on to Telemetry, whose replies report TelemetryChanged.
void TestLinkCodec::connectSequence()
{
    Link link;
    link.session.connectStarted();
    // The first frame after connecting produces no events of its own.
    QCOMPARE(link.build(), EventList{});
    QCOMPARE(link.frame[2], quint8(Stop));
    QCOMPARE(link.frame[12], quint8(ReadParams));

    // Byte 19 of the reply lands in pitch_max_rate, as readParamsPlacement also shows.
    QCOMPARE(link.receive(reply(ReadParams, Stop, 0, {{19, 30}})),
             (EventList{{Kind::Status, StatusConnected}, {Kind::GimbalState, 0}}));
    QCOMPARE(link.params.pitch_max_rate, quint8(30));
    QCOMPARE(link.session.request(), quint8(ReadExtParams));
    QCOMPARE(link.session.action(), quint8(NoAction));
    QCOMPARE(link.session.deviceType(), quint8(27));

    // The extra block is copied as raw bytes: offset 13 becomes data[0] and offset 24 becomes
    // data[11].
    QCOMPARE(link.receive(reply(ReadExtParams, 0, 0, {{13, 0xAB}, {24, 0xCD}})),
             (EventList{{Kind::ParametersChanged, 0}}));
    QCOMPARE(link.ext.data[0], quint8(0xAB));
    QCOMPARE(link.ext.data[11], quint8(0xCD));
    QCOMPARE(link.session.request(), quint8(Telemetry));

    QCOMPARE(link.receive(reply(Telemetry, 0, 0)), (EventList{{Kind::TelemetryChanged, 0}}));
}

void TestLinkCodec::linkLossAfter52UnansweredFrames()
{
    Link link;
    link.connect(2);
    // Run is left pending so the test can see the loss replace it with Stop.
    link.session.setAction(Run);

    // Frames 1 to 51 go out with no reply and report nothing, and each still asks for telemetry.
    // The 52nd sent frame reports the loss.
    for (int sent = 1; sent <= 51; ++sent) {
        link.build();
        QCOMPARE(link.frame[12], quint8(Telemetry));
        QCOMPARE(link.sent(), EventList{});
    }
    link.build();
    QCOMPARE(link.sent(), (EventList{{Kind::Status, StatusDisconnected}}));
    QVERIFY(!link.session.isConnected());

    // From now on the parameters are asked for, with a stop command, and the loss is not
    // reported again.
    for (int i = 0; i < 3; ++i) {
        link.build();
        QCOMPARE(link.frame[2], quint8(Stop));
        QCOMPARE(link.frame[12], quint8(ReadParams));
        QCOMPARE(link.sent(), EventList{});
    }

    // A controller that never answers is reported once as well.
    LinkSession silent;
    silent.connectStarted();
    int reports = 0;
    for (int i = 0; i < 120; ++i)
        reports += listOf(silent.frameSent()).count({Kind::Status, StatusDisconnected});
    QCOMPARE(reports, 1);
    // This session never received a reply, so its Disconnected report leaves linkLosses at 0.
    QCOMPARE(silent.statistics().linkLosses, quint64(0));

    // The same gimbal state as before the loss is reported again.
    QCOMPARE(link.receive(reply(ReadParams, 0, 2)),
             (EventList{{Kind::Status, StatusConnected}, {Kind::GimbalState, 2}}));
    // The first reply after the loss also clears the count of unanswered frames.
    QCOMPARE(link.session.missed(), quint16(0));
}

// With both blocks read, the upload repeats WriteParams on every build and reports Uploading each
// time. Replies with other codes leave it in place; only a WriteParams reply ends it. After that,
// WriteExtParams goes out once and the session returns to Telemetry.
void TestLinkCodec::uploadHoldsAgainstLateReplies()
{
    Link link;
    link.session.connectStarted();
    link.receive(reply(ReadParams));
    link.receive(reply(ReadExtParams, 0, 2, {{13, 0x5A}}));
    link.params.pitch_max_rate = 77;

    link.session.requestParameterWrite();
    for (int i = 0; i < 2; ++i) {
        QCOMPARE(link.build(), (EventList{{Kind::Status, StatusParametersUploading}}));
        QCOMPARE(link.frame[12], quint8(WriteParams));
        // Byte 19 of the request carries the pitch_max_rate that was set just before the upload
        // was asked for.
        QCOMPARE(link.frame[19], quint8(77));
        // Replies to requests sent before the upload began do not end it.
        link.receive(reply(Telemetry));
        link.receive(reply(ReadExtParams, 0, 2, {{13, 0x5A}}));
        link.receive(reply(TelemetryExtra));
        QCOMPARE(link.session.request(), quint8(WriteParams));
    }

    QCOMPARE(link.receive(reply(WriteParams)),
             (EventList{{Kind::Status, StatusParametersUploaded}, {Kind::ParametersUploaded, 0}}));
    // The extra block goes out after the acknowledgement and reports nothing itself; it carries
    // the 0x5A that was read earlier.
    QCOMPARE(link.build(), EventList{});
    QCOMPARE(link.frame[12], quint8(WriteExtParams));
    QCOMPARE(link.frame[13], quint8(0x5A));
    link.receive(reply(WriteExtParams));
    QCOMPARE(link.session.request(), quint8(Telemetry));
}

void TestLinkCodec::noUploadBeforeBothBlocksAreRead()
{
    // Before the first read, after the parameter block alone, and after a link loss: the block
    // holds nothing of this controller's, so an upload is refused and the read goes on.
    Link link;
    QVERIFY(!link.session.requestParameterWrite());
    link.session.connectStarted();
    QVERIFY(!link.session.requestParameterWrite());
    link.receive(reply(ReadParams));
    QVERIFY(!link.session.parametersRead());
    QVERIFY(!link.session.requestParameterWrite());
    QCOMPARE(link.build(), EventList{});
    QCOMPARE(link.frame[12], quint8(ReadExtParams));
    link.receive(reply(ReadExtParams));
    QVERIFY(link.session.parametersRead());

    // 60 sent frames with no reply pass the 52-frame loss bound. That clears parametersRead and
    // restarts the read at ReadParams.
    for (int i = 0; i < 60; ++i)
        link.sent();
    QVERIFY(!link.session.parametersRead());
    QVERIFY(!link.session.requestParameterWrite());
    QCOMPARE(link.build(), EventList{});
    QCOMPARE(link.frame[12], quint8(ReadParams));

    // A late ReadExtParams reply of the lost connection does not count as the new read.
    link.receive(reply(ReadExtParams));
    QVERIFY(!link.session.requestParameterWrite());
    link.receive(reply(ReadParams));
    link.receive(reply(ReadExtParams));
    QVERIFY(link.session.requestParameterWrite());

    // disconnected() also bars uploads until both blocks have been read again.
    link.session.disconnected();
    QVERIFY(!link.session.requestParameterWrite());
}

void TestLinkCodec::lateRepliesSkipNoStep()
{
    // A reconnect right after an upload: the old connection's acknowledgement and telemetry
    // arrive while the new one reads. They must not end the read or send the opaque block.
    Link link;
    link.connect();
    link.params.pitch_max_rate = 77;
    QVERIFY(link.session.requestParameterWrite());
    link.build();
    link.sent();
    // connectStarted, right after the upload frame went out, begins a new read while that frame's
    // replies are still due.
    link.session.connectStarted();
    // After each of these late replies, including ReadExtParams, the next request is still
    // ReadParams.
    for (quint8 late : {WriteParams, WriteExtParams, Telemetry, TelemetryExtra, ReadExtParams}) {
        link.receive(reply(late));
        link.build();
        QCOMPARE(link.frame[12], quint8(ReadParams));
    }
    // Once the new ReadParams reply arrives, the session waits for ReadExtParams; other codes,
    // even a second ReadParams, leave it waiting.
    link.receive(reply(ReadParams, 0, 2, {{19, 30}}));
    for (quint8 late : {WriteParams, Telemetry, ReadParams}) {
        link.receive(reply(late));
        QCOMPARE(link.session.request(), quint8(ReadExtParams));
    }
    QVERIFY(!link.session.parametersRead());
    link.receive(reply(ReadExtParams));
    QVERIFY(link.session.parametersRead());
    // controllerParams keeps the 30 from the reply, not the 77 that was set locally before the
    // reconnect.
    QCOMPARE(link.session.controllerParams().pitch_max_rate, quint8(30));

    // An acknowledgement of an earlier frame does not end an upload whose frame has not left.
    link.params.pitch_max_rate = 55;
    QVERIFY(link.session.requestParameterWrite());
    QCOMPARE(link.receive(reply(WriteParams)), EventList{});
    link.build();
    QCOMPARE(link.frame[12], quint8(WriteParams));
    QCOMPARE(link.frame[19], quint8(55));
}

// lastUpload records each upload as it ends: its source, the controller's values before it, the
// values sent, and whether a WriteParams reply confirmed it.
void TestLinkCodec::uploadsEndConfirmedOrCutOff()
{
    const auto uploaded = [](const EventList &events) {
        return events.count({Kind::ParametersUploaded, 0});
    };
    Link link;
    link.session.connectStarted();
    link.receive(reply(ReadParams, 0, 2, {{19, 30}}));
    link.receive(reply(ReadExtParams));

    link.params.pitch_max_rate = 77;
    QVERIFY(link.session.requestParameterWrite(ParameterSource::Import));
    link.build();
    link.sent();
    link.build(); // the controller has not answered yet: the frame goes again
    link.sent();
    // Two frames went out, but the first acknowledgement ends the upload, and it ends only once.
    QCOMPARE(uploaded(link.receive(reply(WriteParams))), 1);
    ParameterUpload upload = link.session.lastUpload();
    QVERIFY(upload.confirmed);
    QCOMPARE(upload.source, ParameterSource::Import);
    QCOMPARE(upload.before.pitch_max_rate, quint8(30));
    QCOMPARE(upload.after.pitch_max_rate, quint8(77));
    // The repeated frame's acknowledgement ends nothing more.
    QCOMPARE(uploaded(link.receive(reply(WriteParams))), 0);
    link.receive(reply(WriteExtParams));

    // An upload cut off by a link loss ends unconfirmed, from what the controller has.
    link.params.pitch_max_rate = 90;
    QVERIFY(link.session.requestParameterWrite(ParameterSource::Undo));
    link.build();
    int ended = 0;
    // The loss within these 60 sent frames ends the upload exactly once, unconfirmed.
    for (int i = 0; i < 60; ++i)
        ended += uploaded(link.sent());
    QCOMPARE(ended, 1);
    upload = link.session.lastUpload();
    QVERIFY(!upload.confirmed);
    QCOMPARE(upload.source, ParameterSource::Undo);
    // before is the 77 confirmed by the last upload, not the 30 first read from the controller.
    QCOMPARE(upload.before.pitch_max_rate, quint8(77));
    QCOMPARE(upload.after.pitch_max_rate, quint8(90));

    // One asked for but never sent leaves no trace.
    link.receive(reply(ReadParams, 0, 2, {{19, 77}}));
    link.receive(reply(ReadExtParams));
    QVERIFY(link.session.requestParameterWrite());
    QCOMPARE(uploaded(listOf(link.session.disconnected())), 0);
}

void TestLinkCodec::actionResults_data()
{
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<bool>("cleared");

    // Run, stop and save went out before the pending angle calibration. Its own result ends it;
    // a late result of an earlier action does not; a result that answers no action sent on
    // this connection does, as nothing else would.
    QTest::newRow("angles calibrated") << 4 << QList<int>{4} << true;
    QTest::newRow("angle calibration failed") << 0x84 << QList<int>{0x84} << true;
    QTest::newRow("run done") << 1 << QList<int>{} << false;
    QTest::newRow("stop done") << 2 << QList<int>{} << false;
    QTest::newRow("save done") << 3 << QList<int>{3} << false;
    QTest::newRow("run failed") << 0x81 << QList<int>{0x81} << false;
    QTest::newRow("sensors calibrated, never sent") << 5 << QList<int>{5} << true;
    QTest::newRow("6 done") << 6 << QList<int>{6} << true;
    QTest::newRow("6 failed") << 0x86 << QList<int>{0x86} << true;
    QTest::newRow("nothing") << 0 << QList<int>{} << false;
    QTest::newRow("7 reports nothing") << 7 << QList<int>{} << true;
    QTest::newRow("0x80 reports nothing") << 0x80 << QList<int>{} << true;
    QTest::newRow("0x87 reports nothing") << 0x87 << QList<int>{} << true;
}

void TestLinkCodec::actionResults()
{
    QFETCH(int, result);
    QFETCH(QList<int>, statuses);
    QFETCH(bool, cleared);

    Link link;
    link.connect();
    // Each setAction replaces the pending action and each build sends it, so CalibAngles is
    // pending when the reply arrives.
    for (quint8 action : {Run, Stop, SaveFlash, CalibAngles}) {
        link.session.setAction(action);
        link.build();
    }
    QList<int> got;
    // Only Status events are kept; each row lists which result codes appear as a status.
    for (const auto &e : link.receive(reply(Telemetry, quint8(result), 2))) {
        if (e.first == Kind::Status)
            got << e.second;
    }
    QCOMPARE(got, statuses);
    // Result 0, and the results of Run, Stop, SaveFlash and failed Run, leave CalibAngles pending;
    // every other row clears it.
    QCOMPARE(link.session.action(), quint8(cleared ? NoAction : CalibAngles));
}

// Done codes 1 and 6 and Failed codes 0x81 and 0x86 name actions 1 and 6, and 0x103 is an
// unconfirmed save. The codes 0, 7, 0x80, 0x87, 0x100, 0x107, 0x203 and the link's own statuses
// give None.
void TestLinkCodec::statusCodesOfActions_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("outcome");

    using Outcome = ActionResult::Outcome;
    const int none = int(Outcome::None);
    const int done = int(Outcome::Done);
    const int failed = int(Outcome::Failed);
    const int unconfirmed = int(Outcome::Unconfirmed);
    QTest::newRow("0") << 0 << 0 << none;
    QTest::newRow("run done") << 1 << 1 << done;
    QTest::newRow("6 done") << 6 << 6 << done;
    QTest::newRow("7") << 7 << 0 << none;
    QTest::newRow("0x80") << 0x80 << 0 << none;
    QTest::newRow("run failed") << 0x81 << 1 << failed;
    QTest::newRow("6 failed") << 0x86 << 6 << failed;
    QTest::newRow("0x87") << 0x87 << 0 << none;
    QTest::newRow("uploading") << int(StatusParametersUploading) << 0 << none;
    QTest::newRow("connected") << int(StatusConnected) << 0 << none;
    QTest::newRow("disconnected") << int(StatusDisconnected) << 0 << none;
    QTest::newRow("0x100") << 0x100 << 0 << none;
    QTest::newRow("save unconfirmed") << 0x103 << 3 << unconfirmed;
    QTest::newRow("0x107") << 0x107 << 0 << none;
    QTest::newRow("0x203") << 0x203 << 0 << none;
}

void TestLinkCodec::statusCodesOfActions()
{
    QFETCH(int, code);
    QFETCH(int, action);
    QFETCH(int, outcome);

    // statusCode is checked only for results with an outcome, since None results carry no code to
    // restore.
    const ActionResult result = ActionResult::fromStatus(quint16(code));
    QCOMPARE(int(result.action()), action);
    QCOMPARE(int(result.outcome()), outcome);
    // What the link reports reads back as the same result.
    if (result.outcome() != ActionResult::Outcome::None)
        QCOMPARE(int(result.statusCode()), code);
}

// A pending action rides in ActionTimeoutFrames frames. If no reply carries its result by then,
// the action ends with a single StatusActionUnconfirmed + action status and is cleared.
void TestLinkCodec::unansweredActionEnds()
{
    Link link;
    link.connect();
    link.session.setAction(SaveFlash);
    const EventList unconfirmed{{Kind::Status, StatusActionUnconfirmed + SaveFlash}};
    int carried = 0;
    EventList events;
    for (int i = 0; i < LinkSession::ActionTimeoutFrames + 5; ++i) {
        events += link.build();
        // Counts the frames whose action byte still carries SaveFlash.
        carried += link.frame[LinkFrame::ActionOffset] == SaveFlash;
        // The controller answers every frame, but never the action.
        link.receive(reply(Telemetry, NoAction, 2));
    }
    QCOMPARE(carried, LinkSession::ActionTimeoutFrames);
    QCOMPARE(events, unconfirmed);
    QCOMPARE(link.session.action(), quint8(NoAction));

    // A result that comes after all is still shown, and ends no newer action.
    link.session.setAction(CalibAngles);
    // The first CalibAngles frame goes out before the late SaveFlash result arrives.
    link.build();
    QCOMPARE(link.receive(reply(Telemetry, SaveFlash, 2)).first(),
             qMakePair(Kind::Status, int(SaveFlash)));
    QCOMPARE(link.session.action(), quint8(CalibAngles));
    // The newer action's frames are counted afresh.
    for (int i = 1; i < LinkSession::ActionTimeoutFrames; ++i)
        QVERIFY(link.build().size() == 0);
    // The late result did not end CalibAngles, so its report comes on the build after its
    // ActionTimeoutFrames carrying frames: one here plus the loop's ActionTimeoutFrames - 1.
    QCOMPARE(link.build(), (EventList{{Kind::Status, StatusActionUnconfirmed + CalibAngles}}));
}

// A session that never connected still reports Disconnected, leaves no request, and hold() is
// true.
void TestLinkCodec::disconnectAlwaysReports()
{
    LinkSession session;
    QCOMPARE(listOf(session.disconnected()), (EventList{{Kind::Status, StatusDisconnected}}));
    QCOMPARE(session.request(), quint8(NoRequest));
    QVERIFY(session.hold());
}

QTEST_GUILESS_MAIN(TestLinkCodec)
#include "tst_linkcodec.moc"
