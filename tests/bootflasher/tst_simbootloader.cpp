/*
 * Drives SimBootloader directly, with no process or port. Each test builds its options with a
 * QCommandLineParser, feeds it frames and decodes the bytes it answers. feed() accepts any slice
 * of the line and returns all replies it produced, so exchange() keeps only the last answer of a
 * list of frames. The tests follow a session through Enter, Check, Erase, Load data, App head and
 * Go to app, then try state rules, injected faults and line faults. BootloaderProbe is checked
 * against the same simulator.
 */
#include "bootloaderprobe.h"
#include "bootprotocol.h"
#include "simbootloader.h"

#include <QCommandLineParser>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

std::unique_ptr<SimBootloader> makeBootloader(const QStringList &options)
{
    QCommandLineParser parser;
    SimBootloader::addOptions(parser);
    // The program name comes first because parse() takes the first entry as it. A parse error ends
    // the whole test binary.
    if (!parser.parse(QStringList{QStringLiteral("gimbal-sim")} + options))
        qFatal("%s", qPrintable(parser.errorText()));
    return std::make_unique<SimBootloader>(parser);
}

QByteArray enter()
{
    return BootProtocol::enterPayload(QByteArray::fromHex("01020304"));
}

QByteArray erase(quint32 length)
{
    return BootProtocol::eraseFlashPayload(length);
}

QByteArray block(BootProtocol::Command command, quint32 offset, int size)
{
    QByteArray data(size, Qt::Uninitialized);
    // Byte i is the low byte of offset + i, so consecutive loads join up into 0, 1, 2, and so on;
    // load(128, 16) carries 128 to 143.
    for (int i = 0; i < size; ++i)
        data[i] = char(offset + i);
    return BootProtocol::blockPayload(command, offset, data);
}

QByteArray load(quint32 offset, int size)
{
    return block(BootProtocol::LoadData, offset, size);
}

QByteArray command(BootProtocol::Command code)
{
    return BootProtocol::commandPayload(code);
}

// Feeds each payload as one frame; returns what the last one was answered with.
QByteArray exchange(SimBootloader &bootloader, const QList<QByteArray> &payloads)
{
    // Earlier replies are dropped; the result is empty when the last frame got no answer.
    QByteArray reply;
    for (const QByteArray &payload : payloads)
        reply = bootloader.feed(BootProtocol::frame(payload));
    return reply;
}

struct Reply
{
    quint8 code = 0;
    quint32 value = 0;
};

Reply decoded(const QByteArray &bytes)
{
    Reply reply;
    // Exactly one reply frame (11 bytes, as session() splits them), or qFatal ends the test binary
    // instead of failing a single row.
    if (bytes.size() != BootProtocol::ReplySize ||
        !BootProtocol::decodeReply(bytes, &reply.code, &reply.value))
        qFatal("not one reply frame: %s", bytes.toHex().constData());
    return reply;
}

} // namespace

class TestSimBootloader : public QObject
{
    Q_OBJECT
private slots:
    void session();
    void outsideBootloader();
    void bootloaderProbe();
    void commands_data();
    void commands();
    void lineFaults_data();
    void lineFaults();
};

void TestSimBootloader::session()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString imagePath = dir.filePath(QStringLiteral("image.bin"));
    const QString timingPath = dir.filePath(QStringLiteral("timing.txt"));
    auto bootloader = makeBootloader(
        {QStringLiteral("--boot-image"), imagePath, QStringLiteral("--boot-timing"), timingPath});

    // The line hands bytes over in pieces of any size.
    const QByteArray enterFrame = BootProtocol::frame(enter());
    QByteArray reply;
    // One byte per feed; the reply only appears once the frame is complete.
    for (const char byte : enterFrame)
        reply += bootloader->feed(QByteArray(1, byte));
    QCOMPARE(decoded(reply).code, quint8(BootProtocol::EnterAccepted));
    QCOMPARE(decoded(reply).value, quint32(11));
    QVERIFY(bootloader->active());

    // Two frames in one piece get two replies, in order.
    reply = bootloader->feed(BootProtocol::frame(block(BootProtocol::Check, 0, 128)) +
                             BootProtocol::frame(erase(144)));
    QCOMPARE(reply.size(), 2 * BootProtocol::ReplySize);
    QCOMPARE(decoded(reply.left(11)).code, quint8(BootProtocol::CheckPassed));
    QCOMPARE(decoded(reply.mid(11)).code, quint8(BootProtocol::FlashErased));

    const Reply first = decoded(exchange(*bootloader, {load(0, 128)}));
    QCOMPARE(first.code, quint8(BootProtocol::DataTaken));
    // The value is the number of bytes taken so far: 128, then 144.
    QCOMPARE(first.value, quint32(128));
    QCOMPARE(decoded(exchange(*bootloader, {load(128, 16)})).value, quint32(144));
    // Loaded data reaches the image file only with App head.
    QVERIFY(!QFile::exists(imagePath));
    QCOMPARE(decoded(exchange(*bootloader, {command(BootProtocol::AppHead)})).code,
             quint8(BootProtocol::AppHeadWritten));

    QFile image(imagePath);
    QVERIFY(image.open(QIODevice::ReadOnly));
    QByteArray expected;
    for (int i = 0; i < 144; ++i)
        expected.append(char(i));
    QCOMPARE(image.readAll(), expected);

    QCOMPARE(decoded(exchange(*bootloader, {command(BootProtocol::GoToApp)})).code,
             quint8(BootProtocol::AppStarting));
    // Go to app leaves the bootloader.
    QVERIFY(!bootloader->active());
    // The application acknowledges a Go to app whose reply went missing, and nothing else.
    QCOMPARE(decoded(exchange(*bootloader, {command(BootProtocol::GoToApp)})).code,
             quint8(BootProtocol::AppStarting));
    QVERIFY(exchange(*bootloader, {command(BootProtocol::AppHead)}).isEmpty());

    // One line per exchange of the session, ending with Go to app.
    QFile timing(timingPath);
    QVERIFY(timing.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = timing.readAll().trimmed().split('\n');
    // Seven exchanges: Enter, Check, Erase, two loads, App head and the first Go to app. The two
    // exchanges after leaving add no lines.
    QCOMPARE(lines.size(), 7);
    // Lines start with the command code: 01 opens the Enter payload, and Go to app's code is 06.
    QVERIFY(lines.first().startsWith("1 "));
    QVERIFY(lines.last().startsWith("6 "));
    QCOMPARE(lines.first().split(' ').size(), 3);
}

void TestSimBootloader::outsideBootloader()
{
    auto bootloader = makeBootloader({});
    // Link traffic, commands before Enter, an Enter without its key and a frame with a bad
    // checksum all go unanswered and leave the bootloader asleep.
    QByteArray linkFrame(64, 0);
    linkFrame[0] = char(0x5D);
    linkFrame[1] = char(0x6F);
    QVERIFY(bootloader->feed(linkFrame).isEmpty());
    // Check and Erase before Enter get no answer.
    QVERIFY(exchange(*bootloader, {block(BootProtocol::Check, 0, 16), erase(16)}).isEmpty());
    QByteArray wrongKey = enter();
    // Changes one byte of the key that follows the code.
    wrongKey[4] = 'X';
    QVERIFY(exchange(*bootloader, {wrongKey}).isEmpty());
    QByteArray badCrc = BootProtocol::frame(enter());
    // Flips the lowest bit of the last CRC byte.
    badCrc[badCrc.size() - 1] = char(badCrc.back() ^ 1);
    QVERIFY(bootloader->feed(badCrc).isEmpty());
    QVERIFY(!bootloader->active());

    // Inside, a bad checksum is answered.
    QVERIFY(!exchange(*bootloader, {enter()}).isEmpty());
    // The same damaged frame, once inside the bootloader, is answered with DeviceCrcError.
    QCOMPARE(decoded(bootloader->feed(badCrc)).code, quint8(BootProtocol::DeviceCrcError));
}

// The probe a Connect sends: a running controller's bootloader lets it pass, one that waits for a
// firmware answers "bad CRC" and carries nothing out.
void TestSimBootloader::bootloaderProbe()
{
    auto running = makeBootloader({});
    QVERIFY(running->feed(BootloaderProbe::request()).isEmpty());
    QVERIFY(!running->active());

    auto waiting = makeBootloader({QStringLiteral("--start-in-bootloader")});
    QVERIFY(waiting->active());
    const QByteArray answer = waiting->feed(BootloaderProbe::request());
    QCOMPARE(decoded(answer).code, quint8(BootProtocol::DeviceCrcError));
    QVERIFY(waiting->active());
    // Nothing was started: Load data still wants an erase first.
    QCOMPARE(decoded(exchange(*waiting, {load(0, 16)})).code, quint8(BootProtocol::WrongState));

    // The answer is found among link bytes and in pieces; other replies are not taken for it.
    BootloaderProbe probe;
    // A valid reply with another code is not taken for the probe's answer.
    QVERIFY(!probe.feed(BootProtocol::reply(BootProtocol::EnterAccepted, 11)));
    // Link bytes, then only the first 5 bytes of the answer: not yet complete.
    QVERIFY(!probe.feed(QByteArray::fromHex("6f80010203") + answer.left(5)));
    QVERIFY(probe.feed(answer.mid(5)));
    QVERIFY(probe.answered());
    // reset() clears the answer for the next probe.
    probe.reset();
    QVERIFY(!probe.answered());
}

void TestSimBootloader::commands_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QList<QByteArray>>("payloads");
    QTest::addColumn<int>("code"); // -1: no reply
    QTest::addColumn<quint32>("value");

    const QStringList none;
    // 129 data bytes, one more than a full 128-byte block.
    const QByteArray loadTooLong = command(BootProtocol::LoadData) + QByteArray(4 + 129, 0);

    QTest::newRow("other version")
        << QStringList{"--boot-version", "12"} << QList<QByteArray>{enter()} << 1 << quint32(12);
    QTest::newRow("check elsewhere than 0")
        << none << QList<QByteArray>{enter(), block(BootProtocol::Check, 16, 16)} << 25
        << quint32(0);
    QTest::newRow("image larger than the flash")
        << QStringList{"--boot-flash-size", "256"} << QList<QByteArray>{enter(), erase(272)} << 19
        << quint32(272);
    // An image exactly the size of the flash is accepted.
    QTest::newRow("image as large as the flash")
        << QStringList{"--boot-flash-size", "256"} << QList<QByteArray>{enter(), erase(256)} << 3
        << quint32(0);
    QTest::newRow("load before erase")
        << none << QList<QByteArray>{enter(), load(0, 16)} << 28 << quint32(0);
    QTest::newRow("load at a wrong offset")
        << none << QList<QByteArray>{enter(), erase(64), load(0, 16), load(32, 16)} << 25
        << quint32(16);
    // The same offset again is taken without advancing, so the value stays 16.
    QTest::newRow("load repeated after a lost reply")
        << none << QList<QByteArray>{enter(), erase(64), load(0, 16), load(0, 16)} << 4
        << quint32(16);
    QTest::newRow("load past the erased length")
        << none << QList<QByteArray>{enter(), erase(16), load(0, 32)} << 25 << quint32(0);
    QTest::newRow("load block too long")
        << none << QList<QByteArray>{enter(), erase(256), loadTooLong} << 20 << quint32(0);
    QTest::newRow("app head before the image is complete")
        << none
        << QList<QByteArray>{enter(), erase(32), load(0, 16), command(BootProtocol::AppHead)} << 24
        << quint32(16);
    QTest::newRow("go to app before app head")
        << none << QList<QByteArray>{enter(), command(BootProtocol::GoToApp)} << 27 << quint32(0);
    QTest::newRow("fault answers its stage")
        << QStringList{"--boot-fault", "erase:17"} << QList<QByteArray>{enter(), erase(16)} << 17
        << quint32(0);
    // The count 1 faults only the first Enter; the second is answered with version 11.
    QTest::newRow("counted fault") << QStringList{"--boot-fault", "enter:22:1"}
                                   << QList<QByteArray>{enter(), enter()} << 1 << quint32(11);
    // The faulted load was answered but not stored, so offset 16 is out of turn.
    QTest::newRow("data fault does not advance")
        << QStringList{"--boot-fault", "load:4:1"}
        << QList<QByteArray>{enter(), erase(32), load(0, 16), load(16, 16)} << 25 << quint32(0);
    QTest::newRow("data taken after the fault")
        << QStringList{"--boot-fault", "load:4:1"}
        << QList<QByteArray>{enter(), erase(32), load(0, 16), load(0, 16)} << 4 << quint32(16);
    // With no count, App head is always left unanswered.
    QTest::newRow("silent fault") << QStringList{"--boot-fault", "apphead:0"}
                                  << QList<QByteArray>{enter(), command(BootProtocol::AppHead)}
                                  << -1 << quint32(0);
}

void TestSimBootloader::commands()
{
    QFETCH(QStringList, options);
    QFETCH(QList<QByteArray>, payloads);
    QFETCH(int, code);
    QFETCH(quint32, value);

    auto bootloader = makeBootloader(options);
    const QByteArray reply = exchange(*bootloader, payloads);
    // -1 means the last frame must get no reply at all.
    if (code < 0) {
        QVERIFY(reply.isEmpty());
        return;
    }
    QCOMPARE(int(decoded(reply).code), code);
    QCOMPARE(decoded(reply).value, value);
}

void TestSimBootloader::lineFaults_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("drop") << "--boot-drop"
                          << "none";
    QTest::newRow("corrupt") << "--boot-corrupt"
                             << "invalid";
    QTest::newRow("bad crc") << "--boot-bad-crc"
                             << "22";
}

void TestSimBootloader::lineFaults()
{
    QFETCH(QString, option);
    QFETCH(QString, outcome);

    // A rate of 1 applies the fault to every reply.
    auto bootloader = makeBootloader({option, QStringLiteral("1")});
    // Twenty exchanges, so the fault has to hit every one, not only the first.
    for (int i = 0; i < 20; ++i) {
        const QByteArray reply = exchange(*bootloader, {enter()});
        if (outcome == QLatin1String("none")) {
            QVERIFY(reply.isEmpty());
        } else if (outcome == QLatin1String("invalid")) {
            quint8 code = 0;
            quint32 value = 0;
            QCOMPARE(reply.size(), BootProtocol::ReplySize);
            // Eleven bytes arrive, but they do not decode as a reply.
            QVERIFY(!BootProtocol::decodeReply(reply, &code, &value));
        } else {
            QCOMPARE(decoded(reply).code, quint8(BootProtocol::DeviceCrcError));
            // The command was not carried out.
            QVERIFY(!bootloader->active());
        }
    }
}

QTEST_GUILESS_MAIN(TestSimBootloader)
#include "tst_simbootloader.moc"
