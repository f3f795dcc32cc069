/*
 * Checks the boot protocol's byte-level parts without a port: BootFlasherLib's CRC-16 and its
 * frame scanner recvDataProc, and BootProtocol's payload builders, frame() and decodeReply(). The
 * expected bytes show the frame layout: two sync bytes, the payload length written twice, the
 * payload, then a 2-byte CRC. A reply frame's 5-byte payload is a code and a little-endian 32-bit
 * value. hex() and bytes() only adapt test data to the pointer-based calls.
 */
#include "bootflasherlib.h"
#include "bootprotocol.h"

#include <QtTest>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

const quint8 *bytes(const QByteArray &data)
{
    return reinterpret_cast<const quint8 *>(data.constData());
}

} // namespace

class TestBootProtocol : public QObject
{
    Q_OBJECT
private slots:
    void crc();
    void enterFrame();
    void blockFrames();
    void recvDataProc_data();
    void recvDataProc();
    void decodeReply_data();
    void decodeReply();
};

void TestBootProtocol::crc()
{
    const QByteArray digits("123456789");
    QCOMPARE(BootFlasherLib::calculateCrc16(bytes(digits), 9), quint16(0x31C3));
    // An empty input gives 0, which is why a frame with an empty payload carries 0000 as its CRC
    // (see recvDataProc).
    QCOMPARE(BootFlasherLib::calculateCrc16(nullptr, 0), quint16(0));
    // The frame check relies on a payload followed by its own CRC summing to zero.
    const quint16 crc = BootFlasherLib::calculateCrc16(bytes(digits), 9);
    // High byte first, then low; in that order the CRC over the data plus its CRC comes out 0.
    const QByteArray withCrc = digits + char(crc >> 8) + char(crc & 0xFF);
    QCOMPARE(BootFlasherLib::calculateCrc16(bytes(withCrc), quint32(withCrc.size())), quint16(0));
}

void TestBootProtocol::enterFrame()
{
    const QByteArray payload = BootProtocol::enterPayload(hex("01020304"));
    QCOMPARE(payload, hex("01404b41562401020304"));
    // eb90, then 0a twice (the 10-byte payload length), the payload, and a 2-byte CRC: 16 bytes.
    QCOMPARE(BootProtocol::frame(payload), hex("eb900a0a01404b41562401020304"
                                               "04aa"));
}

void TestBootProtocol::blockFrames()
{
    // A final block of 16 bytes: code, 32-bit little-endian offset, the block.
    const QByteArray block(16, char(0x5A));
    const QByteArray last =
        BootProtocol::frame(BootProtocol::blockPayload(BootProtocol::LoadData, 0x01020304, block));
    // 2 sync + 2 length + 21 payload (1 code + 4 offset + 16 data) + 2 CRC = 27; the length bytes
    // are 0x15 = 21.
    QCOMPARE(last.size(), 27);
    // The offset 0x01020304 goes out as 04 03 02 01.
    QCOMPARE(last.left(9), hex("eb90151504"
                               "04030201"));
    QCOMPARE(last.mid(9, 16), block);

    const QByteArray full = BootProtocol::frame(
        BootProtocol::blockPayload(BootProtocol::Check, 0, QByteArray(128, char(0xFF))));
    // 128 data bytes give a 133-byte (0x85) payload and a 139-byte frame.
    QCOMPARE(full.size(), 139);
    QCOMPARE(full.left(9), hex("eb90858502"
                               "00000000"));

    // A 5-byte erase payload: code 03 and the length 0xA700 as four little-endian bytes.
    QCOMPARE(BootProtocol::frame(BootProtocol::eraseFlashPayload(0xA700)).mid(2, 7),
             hex("0505"
                 "0300a70000"));
    // A bare command is a 1-byte payload, so both length bytes are 01.
    QCOMPARE(BootProtocol::frame(BootProtocol::commandPayload(BootProtocol::GoToApp)).left(5),
             hex("eb90010106"));
}

void TestBootProtocol::recvDataProc_data()
{
    QTest::addColumn<QByteArray>("source");
    QTest::addColumn<int>("size"); // -1: the whole source
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QByteArray>("stored"); // leading bytes of the destination afterwards

    // An 11-byte reply: sync, length 5 twice, code 01 with value 11, then the CRC.
    const QByteArray reply = hex("eb90050501"
                                 "0b000000"
                                 "b44e");
    const QByteArray progress = BootProtocol::reply(BootProtocol::DataTaken, 0x80);
    // A valid frame leaves its payload and its two CRC bytes in the destination, 7 bytes here.
    QTest::newRow("reply") << reply << -1 << true << hex("010b000000b44e");
    QTest::newRow("repeated first sync") << hex("eb") + reply << -1 << true << hex("010b");
    // Bytes before a full sync pair are skipped, and scanning starts again from the next sync
    // byte.
    QTest::newRow("noise before") << hex("00eb0090eb") + reply << -1 << true << hex("010b");
    QTest::newRow("length copy differs") << hex("eb90050601"
                                                "0b000000"
                                                "b44e")
                                         << -1 << false << QByteArray();
    QTest::newRow("bad crc") << hex("eb90050501"
                                    "0b000000"
                                    "b44f")
                             << -1 << false << QByteArray();
    // The later valid frame overwrites the earlier one, so the last frame wins.
    QTest::newRow("second frame is kept") << reply + progress << -1 << true << hex("0480");
    // The result is true from the first frame, even though the trailing header's first payload
    // byte has already been written at the start of the destination.
    QTest::newRow("valid then broken") << reply + hex("eb900505ff") << -1 << true << hex("ff");
    // A frame cut off after its header takes the next frame's bytes as its own body.
    QTest::newRow("cut-off frame swallows the next")
        << hex("eb90050501") + reply << -1 << false << QByteArray();
    // A zero-length payload with CRC 0000 is valid; the destination then holds just the two CRC
    // bytes.
    QTest::newRow("empty payload") << hex("eb9000000000") << -1 << true << hex("0000");
    QTest::newRow("cut short") << reply << 10 << false << QByteArray();
    QTest::newRow("no bytes") << reply << 0 << false << QByteArray();
    QTest::newRow("negative count") << reply << -5 << false << QByteArray();
}

void TestBootProtocol::recvDataProc()
{
    QFETCH(QByteArray, source);
    QFETCH(int, size);
    QFETCH(bool, valid);
    QFETCH(QByteArray, stored);

    // 257 bytes of 0xCC, so the leading bytes show what was written; rows expecting nothing leave
    // the check empty.
    QByteArray destination(257, char(0xCC));
    const qint32 count = size == -1 ? qint32(source.size()) : size;
    QCOMPARE(BootFlasherLib::recvDataProc(count, bytes(source),
                                          reinterpret_cast<quint8 *>(destination.data())),
             valid);
    QCOMPARE(destination.left(stored.size()), stored);
}

void TestBootProtocol::decodeReply_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<int>("code");
    QTest::addColumn<quint32>("value");

    QTest::newRow("enter accepted") << hex("eb90050501"
                                           "0b000000"
                                           "b44e")
                                    << true << 1 << quint32(11);
    QTest::newRow("little-endian value")
        << BootProtocol::reply(4, 0x12345678) << true << 4 << quint32(0x12345678);
    // The flash loader treats these like its own verdicts.
    QTest::newRow("device says invalid") << BootProtocol::reply(23, 0) << true << 23 << quint32(0);
    // The last CRC byte is missing.
    QTest::newRow("ten bytes") << hex("eb90050501"
                                      "0b000000"
                                      "b4")
                               << false << 0 << quint32(0);
    // One value byte changed, so the CRC no longer matches.
    QTest::newRow("wrong crc") << hex("eb90050501"
                                      "0b000001"
                                      "b44e")
                               << false << 0 << quint32(0);
    // Valid frames without a 5-byte payload carry no reply code or value.
    QTest::newRow("empty frame") << hex("eb9000000000"
                                        "0104000000")
                                 << false << 0 << quint32(0);
    // A 10-byte frame with a 4-byte payload plus one pad byte: the size of a reply, but the
    // payload is not 5 bytes.
    QTest::newRow("short frame") << BootProtocol::frame(hex("01020304")) + hex("00") << false << 0
                                 << quint32(0);
}

void TestBootProtocol::decodeReply()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(int, code);
    QFETCH(quint32, value);

    quint8 decodedCode = 0;
    quint32 decodedValue = 0;
    QCOMPARE(BootProtocol::decodeReply(bytes, &decodedCode, &decodedValue), ok);
    // Code and value are only meaningful, and only checked, when decoding succeeded.
    if (ok) {
        QCOMPARE(int(decodedCode), code);
        QCOMPARE(decodedValue, value);
    }
}

QTEST_GUILESS_MAIN(TestBootProtocol)
#include "tst_bootprotocol.moc"
