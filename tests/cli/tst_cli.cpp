/*
 * Drives the command-line tool end to end against a simulated controller: most rows run a
 * CliSession in-process, while others start the built program as its own process so exit codes,
 * standard streams and signals are real. Each test starts a SimProcess, which offers a serial port
 * path and, with --trace -, records each request (REQ) and response (RSP) frame as hex that the
 * helpers parse. Firmware images, parameter files and reports are built in a per-test
 * QTemporaryDir, and %port, %dir and %pid in row data are substituted once the simulator and
 * folder exist. Station tests read the JSON-lines report back and check each board's verdict,
 * steps and backups.
 */
#include "clisession.h"
#include "exitstatus.h"
#include "linkcodes.h"
#include "linkframe.h"
#include "linksession.h"
#include "parameterfile.h"
#include "parametertable.h"
#include "portnaming.h"
#include "recordcodec.h"
#include "simprocess.h"
#include "smalldisk.h"
#include "stationreport.h"
#include "stationroster.h"
#include "stationrun.h"
#include "telemetryrecorder.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <csignal>
#include <memory>

namespace {

// Generous: the tests also run on a loaded machine.
const QString answerTimeout = QStringLiteral("5000");

// One command line run through the session, as main() runs it.
struct SessionRun
{
    int status = -1;
    // Everything the session wrote to its output stream, such as parameter text or report lines.
    QString output;
    // Everything written to its message stream, where errors and progress go; tests search it for
    // expected wording.
    QString messages;
};

// The first argument is taken as the program name, as in argv, so one is prepended; both streams
// are flushed after run so the strings hold all their text before the run is returned.
SessionRun runSession(QStringList arguments)
{
    SessionRun run;
    QTextStream output(&run.output);
    QTextStream messages(&run.messages);
    CliSession session(output, messages);
    arguments.prepend(QStringLiteral("kavrel-cli"));
    run.status = session.run(arguments);
    output.flush();
    messages.flush();
    return run;
}

// The frames the simulator traced of one kind ("REQ", "RSP") carrying request code `code`.
QList<QByteArray> tracedFrames(SimProcess &sim, const QString &kind, quint8 code)
{
    QList<QByteArray> frames;
    // A trace line must split on spaces into exactly three parts, the kind first and the hex frame
    // last; other lines, and frames whose length is not LinkFrame::Size, are skipped, so a short
    // frame never matches.
    for (const QString &line : sim.lines()) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() != 3 || parts[0] != kind)
            continue;
        const QByteArray frame = QByteArray::fromHex(parts[2].toLatin1());
        if (frame.size() == LinkFrame::Size && quint8(frame[LinkFrame::CodeOffset]) == code)
            frames << frame;
    }
    return frames;
}

// Byte 2 of every frame the simulator traced of one kind: actions sent, or results answered.
QList<quint8> tracedActions(SimProcess &sim, const QString &kind)
{
    // Unlike tracedFrames, this takes every frame of the kind whatever its request code, reading
    // only the byte at LinkFrame::ActionOffset.
    QList<quint8> actions;
    for (const QString &line : sim.lines()) {
        const QStringList parts = line.split(QLatin1Char(' '));
        if (parts.size() == 3 && parts[0] == kind)
            actions << quint8(QByteArray::fromHex(parts[2].toLatin1()).at(LinkFrame::ActionOffset));
    }
    return actions;
}

GimbalParam paramsOf(const QByteArray &frame)
{
    // Zero-filled first, so any field takeParams leaves alone compares as zero; decoding starts at
    // the frame's first byte.
    GimbalParam params = {};
    RecordCodec::takeParams(reinterpret_cast<const quint8 *>(frame.constData()), params);
    return params;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so callers comparing contents see a missing
    // file the same as an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    // Truncate replaces earlier contents; the write must take every byte.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(contents), contents.size());
}

QByteArray firmwareImage()
{
    // A fixed 8192-byte pattern, so what the simulated bootloader receives can be compared byte
    // for byte: byte 0 is 3, byte 1 is 10, and byte 256 is (1792 + 1 + 3) & 0xFF = 4.
    QByteArray image(8192, Qt::Uninitialized);
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 7 + i / 256 + 3) & 0xFF);
    return image;
}

// Prefixed to the image in every firmware file written here; received.bin is compared with the
// image alone, so only the bytes after this header reach the simulator's stored image.
const QByteArray headerWord = QByteArray::fromHex("78563412");

// A parameter file holding the simulator's defaults with one line replaced.
QByteArray parameterFile(const QByteArray &from, const QByteArray &to)
{
    // Each field stores 0 pulled into its own range, so a field spanning 5 to 90 would hold 5 and
    // one spanning -90 to 90 would hold 0.
    GimbalParam params = {};
    for (const ParameterField &field : ParameterTable::fields())
        field.store(params, qBound(int(field.minimum), 0, int(field.maximum)));
    // Written through ParameterFile::write and read back as text, so rows edit the very lines the
    // program writes; the folder is removed on return, after its text was read.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.conf"));
    ParameterFile::write(path, params);
    QByteArray text = readFile(path);
    // An empty from returns the text untouched; otherwise every occurrence is replaced, so from
    // must spell key and value exactly as the written file does, or nothing changes.
    return from.isEmpty() ? text : text.replace(from, to);
}

// The report's lines, each parsed; an empty object for a line that is no JSON object.
QList<QJsonObject> reportLines(const QByteArray &text)
{
    QList<QJsonObject> lines;
    // Splitting on '\n' leaves an empty piece after the final newline, which is skipped; a line
    // that is no object still adds an empty object, so counts stay line for line.
    for (const QByteArray &line : text.split('\n')) {
        if (!line.isEmpty())
            lines << QJsonDocument::fromJson(line).object();
    }
    return lines;
}

QStringList stepNames(const QJsonObject &line)
{
    QStringList names;
    // Names keep the order of the steps array; a step without a "step" string adds an empty name.
    for (const QJsonValue &step : line.value(QStringLiteral("steps")).toArray())
        names << step.toObject().value(QStringLiteral("step")).toString();
    return names;
}

QString sha256Of(const QString &path)
{
    // Lower-case hex of the file's SHA-256, the form the report lines are compared with; an
    // unreadable file hashes as empty data.
    return QString::fromLatin1(
        QCryptographicHash::hash(readFile(path), QCryptographicHash::Sha256).toHex());
}

} // namespace

// Slots ending in _data feed their twin one row at a time; the tests that need real exit codes,
// streams or signals start the built program, whose path is compiled in, instead of a CliSession.
class tst_Cli : public QObject
{
    Q_OBJECT
private slots:
    void commands_data();
    void commands();
    void readWriteRoundTrip();
    void program_data();
    void program();
    void interruptedFlash();
    void portLostDuringFlash();
    void parallelFlashBackups();
    void stationCases_data();
    void stationCases();
    void stationBoards();
    void stationWatch();
    void stationRoster_data();
    void stationRoster();
    void stationReportOnFullDisk();
    void stationRunUsbIds();
};

// What else a row checks beyond its exit status and message.
enum Check {
    // Only the exit status and message are checked.
    NoCheck,
    // No WriteParams request was traced.
    NothingWritten,
    // At least one WriteParams request was traced.
    Written,
    // The save action appears both among the requests sent and among the results answered.
    SavedToFlash, // after the write
    // Counted against LinkSession::ActionTimeoutFrames.
    SaveStopped,  // the last frames carry no save action any more
    // received.bin equals the image, and the single backup equals the controller's first parameter
    // reply.
    ImageReceived,
    // Output starts with the telemetry header and holds at least five rows.
    MonitorRows,
    // The simulator traced no request at all.
    PortUntouched,
    // The image arrived, no parameter file was left, and a later read succeeds.
    Recovered
};

void tst_Cli::commands_data()
{
    // Extra simulator arguments, before --trace - is appended; %dir is replaced so the simulator
    // can store received.bin in the test's folder.
    QTest::addColumn<QStringList>("simArguments");
    QTest::addColumn<QStringList>("arguments"); // %port, %dir are replaced
    QTest::addColumn<QByteArray>("paramFile");  // written to %dir/p.conf when not empty
    // The expected ExitStatus as an int; message must appear in the session's messages, and an
    // empty message matches any text.
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    // A Check value stored as int and cast back in commands().
    QTest::addColumn<int>("check");

    // The file exactly as written, for rows that test the command rather than the file's contents.
    const QByteArray valid = parameterFile({}, {});
    // 999 exceeds what the field can hold at all (0 to 255), so the file is refused before any
    // write.
    QTest::newRow("write beyond the field")
        << QStringList() << QStringList{"write", "--port", "%port", "%dir/p.conf"}
        << parameterFile("Kavrel_roll_max_rate=0", "Kavrel_roll_max_rate=999")
        << int(ExitStatus::InvalidFile)
        << "Max Rotation Speed – Roll (Kavrel_roll_max_rate) holds 999, which the field cannot "
           "hold (0 to 255)"
        << int(NothingWritten);
    // "+41" is refused: a leading sign is not taken as part of a whole number.
    QTest::newRow("write strict value")
        << QStringList() << QStringList{"write", "--port", "%port", "%dir/p.conf"}
        << parameterFile("Kavrel_roll_max_rate=0", "Kavrel_roll_max_rate=+41")
        << int(ExitStatus::InvalidFile) << "holds \"+41\", which is not a whole number"
        << int(NothingWritten);
    // 2 fits the field but is outside the choices the page offers, so it is refused; the next row
    // shows --force lifting this.
    QTest::newRow("write outside the page's range")
        << QStringList() << QStringList{"write", "--port", "%port", "%dir/p.conf"}
        << parameterFile("Kavrel_receiver_type=0", "Kavrel_receiver_type=2")
        << int(ExitStatus::InvalidFile)
        << "Receiver Type (Kavrel_receiver_type) would be 2, outside its range 0 Conventional, 1 "
           "SBUS."
        << int(NothingWritten);
    // --force writes the out-of-range value; without --save, success still tells the value was not
    // saved to flash.
    QTest::newRow("write forced")
        << QStringList() << QStringList{"write", "--force", "--port", "%port", "%dir/p.conf"}
        << parameterFile("Kavrel_receiver_type=0", "Kavrel_receiver_type=2")
        << int(ExitStatus::Success) << "not saved to flash" << int(Written);
    // /dev/null exists but is not a regular file, so it is refused before anything is written.
    QTest::newRow("write a device")
        << QStringList() << QStringList{"write", "--port", "%port", "/dev/null"} << QByteArray()
        << int(ExitStatus::InvalidFile) << "not a regular file" << int(NothingWritten);
    // An unknown key only warns; the known fields are still written.
    QTest::newRow("write unknown key")
        << QStringList() << QStringList{"write", "--port", "%port", "%dir/p.conf"}
        << parameterFile("[General]\n", "[General]\nKavrel_extra=1\n") << int(ExitStatus::Success)
        << "Warning: The parameter file" << int(Written);
    // Fields kept only in files are listed by name and value, and the write still succeeds.
    QTest::newRow("write fields no controller holds")
        << QStringList() << QStringList{"write", "--port", "%port", "%dir/p.conf"}
        << parameterFile("Kavrel_dir5=0", "Kavrel_dir5=1") << int(ExitStatus::Success)
        << "Kept in no controller, as these fields exist only in parameter files: Kavrel_dir5=1."
        << int(Written);
    QTest::newRow("write and save")
        << QStringList() << QStringList{"write", "--save", "--port", "%port", "%dir/p.conf"}
        << valid << int(ExitStatus::Success) << "Written, verified and saved to flash."
        << int(SavedToFlash);
    // The write still goes out, but the session reports the refused save and exits with Failed.
    QTest::newRow("write, save refused")
        << QStringList{"--reject-actions", "3"}
        << QStringList{"write", "--save", "--port", "%port", "%dir/p.conf"} << valid
        << int(ExitStatus::Failed) << "refused to save to flash" << int(Written);
    // Renaming one key leaves the file without it; the message names the field by its label and
    // key.
    QTest::newRow("write missing key")
        << QStringList() << QStringList{"write", "--port", "%port", "%dir/p.conf"}
        << parameterFile("Kavrel_dir0=", "Kavrel_dirX=") << int(ExitStatus::InvalidFile)
        << "lacks the key RC Mapping – TILT Rev. (Kavrel_dir0)" << int(NothingWritten);
    // A dry run checks the file and sends no WriteParams request; success prints no message.
    QTest::newRow("write dry run")
        << QStringList() << QStringList{"write", "--dry-run", "--port", "%port", "%dir/p.conf"}
        << valid << int(ExitStatus::Success) << QString() << int(NothingWritten);
    // set takes both the short and the full key forms, as the rows below mix them; 201 is beyond
    // the range 0 to 200.
    QTest::newRow("set out of range")
        << QStringList() << QStringList{"set", "--port", "%port", "pitch_max_rate=201"}
        << QByteArray() << int(ExitStatus::InvalidFile)
        << "would be 201, outside its range 0 to 200" << int(NothingWritten);
    // --force lifts the range check, so 201 is written and read back.
    QTest::newRow("set out of range forced")
        << QStringList() << QStringList{"set", "--force", "--port", "%port", "pitch_max_rate=201"}
        << QByteArray() << int(ExitStatus::Success) << "Written and verified" << int(Written);
    // 256 exceeds the field itself, which --force does not lift.
    QTest::newRow("set beyond the field")
        << QStringList() << QStringList{"set", "--force", "--port", "%port", "pitch_max_rate=256"}
        << QByteArray() << int(ExitStatus::InvalidFile) << "from 0 to 255, not \"256\""
        << int(NothingWritten);
    // A minimum set above its maximum is refused, and the message names the minimum.
    QTest::newRow("set inverted limits")
        << QStringList()
        << QStringList{"set", "--port", "%port", "Kavrel_pitch_angle_min=50", "pitch_angle_max=-50"}
        << QByteArray() << int(ExitStatus::InvalidFile)
        << "Angle Limit – Tilt Min (Kavrel_pitch_angle_min) would be 50, above"
        << int(NothingWritten);
    // Only the minimum changes here, yet 31 lies above the maximum it is paired with; --force does
    // not lift this check either.
    QTest::newRow("set inverted roll limits")
        << QStringList() << QStringList{"set", "--force", "--port", "%port", "roll_angle_min=31"}
        << QByteArray() << int(ExitStatus::InvalidFile) << "would be 31, above"
        << int(NothingWritten);
    QTest::newRow("set a field no controller holds")
        << QStringList() << QStringList{"set", "--port", "%port", "Kavrel_dir5=1"} << QByteArray()
        << int(ExitStatus::InvalidFile) << "exists only in parameter files" << int(NothingWritten);
    // The simulator ignores writes to this field, so the read-back gives the earlier 30 and the
    // session exits with VerifyMismatch after writing.
    QTest::newRow("set, a field not taken")
        << QStringList{"--ignore-field", "pitch_max_rate"}
        << QStringList{"set", "--port", "%port", "pitch_max_rate=77"} << QByteArray()
        << int(ExitStatus::VerifyMismatch)
        << "Max Rotation Speed – Tilt (Kavrel_pitch_max_rate) reads back 30, not 77"
        << int(Written);
    QTest::newRow("set unknown field")
        << QStringList() << QStringList{"set", "--port", "%port", "no_such_field=1"} << QByteArray()
        << int(ExitStatus::BadUsage) << "names no parameter" << int(NothingWritten);
    // A refused action fails with Failed; nothing else is checked.
    QTest::newRow("action refused")
        << QStringList{"--reject-actions", "3"} << QStringList{"action", "--port", "%port", "save"}
        << QByteArray() << int(ExitStatus::Failed) << "refused" << int(NoCheck);
    // When the action is never answered, the session stops sending it after a bounded number of
    // frames and reports NoAnswer.
    QTest::newRow("action never answered")
        << QStringList{"--ignore-actions", "3"} << QStringList{"action", "--port", "%port", "save"}
        << QByteArray() << int(ExitStatus::NoAnswer) << "did not confirm the action"
        << int(SaveStopped);
    QTest::newRow("action calibrate angles")
        << QStringList() << QStringList{"action", "--port", "%port", "calibrate-angles"}
        << QByteArray() << int(ExitStatus::Success) << QString() << int(NoCheck);
    // --boot-image makes the simulator store the image it receives, which ImageReceived compares.
    QTest::newRow("flash") << QStringList{"--boot-image", "%dir/received.bin"}
                           << QStringList{"flash", "--port", "%port", "%dir/firmware.syaf2"}
                           << QByteArray() << int(ExitStatus::Success) << "backed up to"
                           << int(ImageReceived);
    // An error injected by the simulator comes out as the bootloader's code and text, with exit
    // FirmwareError.
    QTest::newRow("flash erase fault")
        << QStringList{"--boot-fault", "erase:17"}
        << QStringList{"flash", "--port", "%port", "%dir/firmware.syaf2"} << QByteArray()
        << int(ExitStatus::FirmwareError) << "BootFlasher code 18 (Erase Error)" << int(NoCheck);
    QTest::newRow("flash program fault")
        << QStringList{"--boot-fault", "load:21"}
        << QStringList{"flash", "--port", "%port", "%dir/firmware.syaf2"} << QByteArray()
        << int(ExitStatus::FirmwareError) << "BootFlasher code 24 (Flash Error)" << int(NoCheck);
    // A missing file is refused before any request reaches the port.
    QTest::newRow("flash missing file")
        << QStringList() << QStringList{"flash", "--port", "%port", "%dir/none.syaf2"}
        << QByteArray() << int(ExitStatus::InvalidFile) << "does not exist" << int(PortUntouched);
    // Files the bootloader would refuse are refused before the controller is even read.
    for (const char *name : {"empty", "header", "conf", "odd"})
        QTest::addRow("flash bad file %s", name)
            << QStringList()
            << QStringList{"flash", "--port", "%port", QStringLiteral("%dir/%1.syaf2").arg(name)}
            << QByteArray() << int(ExitStatus::InvalidFile) << "Nothing was sent."
            << int(PortUntouched);
    // Without --no-backup, no backup means no flash.
    QTest::newRow("flash without its backup")
        << QStringList{"--silent-after", "0", "--boot-image", "%dir/received.bin"}
        << QStringList{"flash", "--timeout", "300", "--port", "%port", "%dir/firmware.syaf2"}
        << QByteArray() << int(ExitStatus::NoAnswer) << "nothing was flashed" << int(NoCheck);
    // A controller found in its bootloader cannot be read, and the message says its firmware is
    // missing.
    QTest::newRow("read from the bootloader")
        << QStringList{"--start-in-bootloader"} << QStringList{"read", "--port", "%port"}
        << QByteArray() << int(ExitStatus::NoAnswer)
        << "waits in its bootloader: its firmware is missing" << int(NoCheck);
    // flash still proceeds from the bootloader, telling that no backup can be made.
    QTest::newRow("flash recovers the bootloader")
        << QStringList{"--start-in-bootloader", "--boot-image", "%dir/received.bin"}
        << QStringList{"flash", "--port", "%port", "%dir/firmware.syaf2"} << QByteArray()
        << int(ExitStatus::Success) << "cannot be backed up" << int(Recovered);
    // Monitor for one second; MonitorRows checks the header and the row count.
    QTest::newRow("monitor") << QStringList()
                             << QStringList{"monitor", "--port", "%port", "--seconds", "1"}
                             << QByteArray() << int(ExitStatus::Success) << QString()
                             << int(MonitorRows);
    // With the simulator silent from the start, a read gives up after its 300 ms timeout.
    QTest::newRow("silent controller")
        << QStringList{"--silent-after", "0"}
        << QStringList{"read", "--timeout", "300", "--port", "%port"} << QByteArray()
        << int(ExitStatus::NoAnswer) << "No answer" << int(NoCheck);
    // A port path that does not exist gives PortUnavailable.
    QTest::newRow("missing port") << QStringList()
                                  << QStringList{"read", "--port", "/dev/kavrel-no-such-port"}
                                  << QByteArray() << int(ExitStatus::PortUnavailable)
                                  << "cannot be opened" << int(NoCheck);
    // An unknown command is a usage error.
    QTest::newRow("unknown command")
        << QStringList() << QStringList{"erase"} << QByteArray() << int(ExitStatus::BadUsage)
        << "Unknown command" << int(NoCheck);
}

void tst_Cli::commands()
{
    QFETCH(QStringList, simArguments);
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, paramFile);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(int, check);

    // Every row gets the same files: a valid firmware, an empty one, a header alone, a parameter
    // file under a firmware name, and one whose image is cut to 20 bytes; rows pick one by name.
    QTemporaryDir dir;
    const QByteArray image = firmwareImage();
    writeFile(dir.filePath(QStringLiteral("firmware.syaf2")), headerWord + image);
    writeFile(dir.filePath(QStringLiteral("empty.syaf2")), {});
    writeFile(dir.filePath(QStringLiteral("header.syaf2")), headerWord);
    writeFile(dir.filePath(QStringLiteral("conf.syaf2")), parameterFile({}, {}));
    writeFile(dir.filePath(QStringLiteral("odd.syaf2")), headerWord + image.left(20));
    if (!paramFile.isEmpty())
        writeFile(dir.filePath(QStringLiteral("p.conf")), paramFile);
    // %dir is replaced before the simulator starts, as its arguments are fixed once it runs.
    simArguments.replaceInStrings(QStringLiteral("%dir"), dir.path());
    // --trace - makes the simulator record each frame, which tracedFrames and tracedActions read
    // back.
    SimProcess sim(simArguments + QStringList{QStringLiteral("--trace"), QStringLiteral("-")});
    QVERIFY(!sim.portPath().isEmpty());
    arguments.replaceInStrings(QStringLiteral("%port"), sim.portPath());
    arguments.replaceInStrings(QStringLiteral("%dir"), dir.path());
    // A default timeout is added only to port commands without one, so rows that set a short
    // timeout keep it.
    if (arguments.contains(QStringLiteral("--port")) &&
        !arguments.contains(QStringLiteral("--timeout")))
        arguments << QStringLiteral("--timeout") << answerTimeout;

    const SessionRun run = runSession(arguments);
    // QVERIFY2 rather than QCOMPARE so a failure prints the session's messages.
    QVERIFY2(run.status == status, qPrintable(run.messages));
    QVERIFY2(run.messages.contains(message), qPrintable(run.messages));

    switch (Check(check)) {
    case NothingWritten:
        QVERIFY(tracedFrames(sim, QStringLiteral("REQ"), WriteParams).isEmpty());
        break;
    case Written:
        QVERIFY(!tracedFrames(sim, QStringLiteral("REQ"), WriteParams).isEmpty());
        break;
    case SavedToFlash:
        // The save went out after the verifying read, and the controller reported it done.
        QVERIFY(tracedActions(sim, QStringLiteral("REQ")).contains(SaveFlash));
        QVERIFY(tracedActions(sim, QStringLiteral("RSP")).contains(SaveFlash));
        break;
    case SaveStopped:
        // The link gave up after its bound rather than sending the action for good.
        QTRY_COMPARE(tracedActions(sim, QStringLiteral("REQ")).count(SaveFlash),
                     LinkSession::ActionTimeoutFrames);
        break;
    case ImageReceived: {
        const QString received = dir.filePath(QStringLiteral("received.bin"));
        // QTRY waits, since the simulator may finish writing received.bin after the session
        // returns.
        QTRY_VERIFY(QFileInfo::exists(received));
        QCOMPARE(readFile(received), image);
        // The backup holds what the controller answered before the upgrade.
        const QStringList backups =
            QDir(dir.path()).entryList({QStringLiteral("firmware-parameters-*.conf")});
        QCOMPARE(backups.size(), 1);
        GimbalParam backedUp = {};
        QCOMPARE(ParameterFile::read(dir.filePath(backups.first()), &backedUp).status,
                 ParameterFile::Ok);
        // The first ReadParams reply is the one answered before the upgrade; the backup must equal
        // it byte for byte, compared as raw structs.
        const auto replies = tracedFrames(sim, QStringLiteral("RSP"), ReadParams);
        QVERIFY(!replies.isEmpty());
        const GimbalParam answered = paramsOf(replies.first());
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&backedUp), sizeof backedUp),
                 QByteArray(reinterpret_cast<const char *>(&answered), sizeof answered));
        break;
    }
    case PortUntouched:
        // Not a single request reached the controller: it was not even stopped for a read.
        QVERIFY(std::none_of(sim.lines().begin(), sim.lines().end(),
                             [](const QString &line) { return line.startsWith("REQ"); }));
        break;
    case Recovered: {
        // The same image check as ImageReceived, but no file with "parameters" in its name may
        // exist, since nothing could be read to back up.
        QTRY_COMPARE(readFile(dir.filePath(QStringLiteral("received.bin"))), image);
        QVERIFY(QDir(dir.path()).entryList({QStringLiteral("*-parameters-*")}).isEmpty());
        // The controller runs its firmware again and answers the link.
        const SessionRun read =
            runSession({"read", "--port", sim.portPath(), "--timeout", answerTimeout});
        QVERIFY2(read.status == ExitStatus::Success, qPrintable(read.messages));
        break;
    }
    case MonitorRows: {
        // The first row must equal the recorder's header, whose text ends in the newline the split
        // removed.
        const QStringList rows = run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows.first() + QLatin1Char('\n'),
                 QString::fromLatin1(TelemetryRecorder::header()));
        // At least five data rows after the header in a one-second run.
        QVERIFY2(rows.size() - 1 >= 5, qPrintable(QString::number(rows.size())));
        break;
    }
    case NoCheck:
        break;
    }
}

void tst_Cli::readWriteRoundTrip()
{
    QTemporaryDir dir;
    SimProcess sim({QStringLiteral("--trace"), QStringLiteral("-")});
    QVERIFY(!sim.portPath().isEmpty());
    // The controller holds a value no control of the page offers.
    const SessionRun forced = runSession(
        {QStringLiteral("set"), QStringLiteral("--force"), QStringLiteral("--port"), sim.portPath(),
         QStringLiteral("--timeout"), answerTimeout, QStringLiteral("receiver_type=2")});
    QVERIFY2(forced.status == ExitStatus::Success, qPrintable(forced.messages));
    const QString file = dir.filePath(QStringLiteral("read.conf"));
    const SessionRun readBack =
        runSession({QStringLiteral("read"), QStringLiteral("--port"), sim.portPath(),
                    QStringLiteral("--timeout"), answerTimeout});
    QVERIFY2(readBack.status == ExitStatus::Success, qPrintable(readBack.messages));
    // read without --output prints the parameter file on standard output; it is saved to compare
    // with the --output form.
    writeFile(file, readBack.output.toLatin1());
    const QString saved = dir.filePath(QStringLiteral("saved.conf"));
    const SessionRun readToFile =
        runSession({QStringLiteral("read"), QStringLiteral("--port"), sim.portPath(),
                    QStringLiteral("--timeout"), answerTimeout, QStringLiteral("--output"), saved});
    QVERIFY2(readToFile.status == ExitStatus::Success, qPrintable(readToFile.messages));
    // With --output the file receives the text and standard output stays empty.
    QVERIFY(readToFile.output.isEmpty());
    QCOMPARE(readFile(saved), readFile(file));

    // What read printed is what Export writes.
    GimbalParam fromFile = {};
    QCOMPARE(ParameterFile::read(file, &fromFile).status, ParameterFile::Ok);
    QCOMPARE(fromFile.receiver_type, quint8(2));
    const QString exported = dir.filePath(QStringLiteral("exported.conf"));
    // Writing the parsed values back out must reproduce the bytes that read printed.
    QCOMPARE(ParameterFile::write(exported, fromFile).status, ParameterFile::Ok);
    QCOMPARE(readFile(file), readFile(exported));

    // Writing the file back to the controller it came from must print no differences.
    const SessionRun written =
        runSession({QStringLiteral("write"), QStringLiteral("--port"), sim.portPath(),
                    QStringLiteral("--timeout"), answerTimeout, file});
    QVERIFY2(written.status == ExitStatus::Success, qPrintable(written.messages));
    QVERIFY2(written.output.isEmpty(), qPrintable(written.output)); // no differences

    const auto replies = tracedFrames(sim, QStringLiteral("RSP"), ReadParams);
    const auto writes = tracedFrames(sim, QStringLiteral("REQ"), WriteParams);
    QVERIFY(!replies.isEmpty());
    QVERIFY(!writes.isEmpty());
    // Each field with a frame position must carry the same byte in the last write request as in
    // the last read reply; fields with a negative frameByte have no place in the frame.
    for (const ParameterField &field : ParameterTable::fields()) {
        if (field.frameByte < 0)
            continue;
        QCOMPARE(writes.last().at(field.frameByte), replies.last().at(field.frameByte));
    }
}

// The program itself, as a script runs it.
void tst_Cli::program_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("withSim");
    QTest::addColumn<bool>("holdPort"); // another program holds the port
    QTest::addColumn<int>("status");
    // Text that must appear in standard output; %port becomes the simulator's path.
    QTest::addColumn<QString>("output");
    // Text that must appear in standard error; %pid becomes this test's own process id, since the
    // holding port is opened in this process.
    QTest::addColumn<QString>("messages");

    // Help prints the exit statuses and succeeds; a command's help lists its options.
    QTest::newRow("help") << QStringList{"--help"} << false << false << int(ExitStatus::Success)
                          << "Exit statuses:" << QString();
    QTest::newRow("command help") << QStringList{"flash", "--help"} << false << false
                                  << int(ExitStatus::Success) << "--port" << QString();
    // No command prints the command list but exits with BadUsage.
    QTest::newRow("no command") << QStringList() << false << false << int(ExitStatus::BadUsage)
                                << "Commands:" << QString();
    QTest::newRow("missing port") << QStringList{"read", "--port", "/dev/kavrel-no-such-port"}
                                  << false << false << int(ExitStatus::PortUnavailable) << QString()
                                  << "cannot be opened";
    QTest::newRow("json") << QStringList{"read", "--format", "json", "--port", "%port"} << true
                          << false << int(ExitStatus::Success) << "\"Kavrel_receiver_type\""
                          << QString();
    // ports must list the simulator's path; program() skips this row where no announcement folder
    // exists.
    QTest::newRow("ports") << QStringList{"ports"} << true << false << int(ExitStatus::Success)
                           << "%port" << QString();
    // A port held by another process is refused, naming that program and its pid.
    QTest::newRow("port held") << QStringList{"read", "--port", "%port"} << true << true
                               << int(ExitStatus::PortUnavailable) << QString()
                               << "%port is in use by tst_cli (process %pid)";
}

void tst_Cli::program()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, withSim);
    QFETCH(bool, holdPort);
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, messages);

    // The simulator's port is listed only where it can announce it.
    if (output == QLatin1String("%port") && PortNaming::announcementFolder().isEmpty())
        QSKIP("no private runtime folder to announce the simulator's port in");
    // Declared before the process, so the simulator and the holding port stay alive until it has
    // finished.
    std::unique_ptr<SimProcess> sim;
    QSerialPort holder;
    if (withSim) {
        sim = std::make_unique<SimProcess>();
        QVERIFY(!sim->portPath().isEmpty());
        arguments.replaceInStrings(QStringLiteral("%port"), sim->portPath());
        output.replace(QStringLiteral("%port"), sim->portPath());
        messages.replace(QStringLiteral("%port"), sim->portPath());
        messages.replace(QStringLiteral("%pid"),
                         QString::number(QCoreApplication::applicationPid()));
        // Only port commands get the timeout.
        if (arguments.contains(QStringLiteral("--port")))
            arguments << QStringLiteral("--timeout") << answerTimeout;
        if (holdPort) {
            holder.setPortName(sim->portPath());
            QVERIFY(holder.open(QIODevice::ReadWrite));
        }
    }
    // The built program runs as its own process, so exit code and streams are real and neither
    // stream is a terminal.
    QProcess process;
    process.start(QStringLiteral(KAVREL_CLI_PATH), arguments);
    QVERIFY(process.waitForFinished(60000));
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QVERIFY2(process.exitCode() == status, qPrintable(err));
    QVERIFY2(out.contains(output), qPrintable(out));
    QVERIFY2(err.contains(messages), qPrintable(err));
    // Neither stream is a terminal: no colour, no redrawn bar.
    QVERIFY(!err.contains(QLatin1Char('\x1b')) && !out.contains(QLatin1Char('\x1b')));
    // With --format json the object's keys must be exactly ParameterFile::keys();
    // QJsonObject::keys() returns them sorted, so the expected list is sorted too.
    if (arguments.contains(QStringLiteral("json"))) {
        const QJsonObject object = QJsonDocument::fromJson(out.toUtf8()).object();
        QCOMPARE(object.keys(), [] {
            QStringList keys = ParameterFile::keys();
            keys.sort();
            return keys;
        }());
    }
}

// Ctrl+C in the middle of the image: the run stops as Cancel stops it, and the message says the
// old application is gone.
void tst_Cli::interruptedFlash()
{
    QTemporaryDir dir;
    const QString firmware = dir.filePath(QStringLiteral("firmware.syaf2"));
    writeFile(firmware, headerWord + firmwareImage());
    // The signal is sent only once stderr shows "progress", so it lands while the image is being
    // sent.
    SimProcess sim({QStringLiteral("--boot-late"), QStringLiteral("load:200")});
    QVERIFY(!sim.portPath().isEmpty());
    QProcess process;
    process.start(QStringLiteral(KAVREL_CLI_PATH),
                  {QStringLiteral("flash"), QStringLiteral("--port"), sim.portPath(),
                   QStringLiteral("--timeout"), answerTimeout, firmware});
    QByteArray err;
    // Each read drains the stream, so err accumulates every chunk; the wait ends when "progress"
    // first appears.
    QTRY_VERIFY_WITH_TIMEOUT((err += process.readAllStandardError()).contains("progress"), 60000);
    ::kill(pid_t(process.processId()), SIGINT);
    QVERIFY(process.waitForFinished(60000));
    err += process.readAllStandardError();
    // A normal exit with the Interrupted code shows SIGINT was handled by the program rather than
    // ending it.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == ExitStatus::Interrupted, err.constData());
    QVERIFY2(err.contains("stopped") && err.contains("erased"), err.constData());
}

// The simulator ends in the middle of the image: flash notices at once and says to run it again.
void tst_Cli::portLostDuringFlash()
{
    QTemporaryDir dir;
    const QString firmware = dir.filePath(QStringLiteral("firmware.syaf2"));
    // Three copies of the image make the file three times as long, so the flash is still running
    // when the simulator is stopped.
    writeFile(firmware, headerWord + firmwareImage() + firmwareImage() + firmwareImage());
    SimProcess sim({QStringLiteral("--line-timing")});
    QVERIFY(!sim.portPath().isEmpty());
    QProcess process;
    // --no-backup skips the parameter backup before the flash.
    process.start(QStringLiteral(KAVREL_CLI_PATH),
                  {QStringLiteral("flash"), QStringLiteral("--no-backup"), QStringLiteral("--port"),
                   sim.portPath(), firmware});
    QByteArray err;
    QTRY_VERIFY_WITH_TIMEOUT((err += process.readAllStandardError()).contains("progress"), 60000);
    // Stopping the simulator removes the port mid-flash; the timer measures how soon the program
    // notices and exits.
    sim.stop();
    QElapsedTimer sinceGone;
    sinceGone.start();
    QVERIFY(process.waitForFinished(60000));
    // Far below the time the bootloader is given to answer before it counts as stalled.
    QVERIFY2(sinceGone.elapsed() < 5000, qPrintable(QString::number(sinceGone.elapsed())));
    err += process.readAllStandardError();
    QVERIFY2(process.exitCode() == ExitStatus::FirmwareError, err.constData());
    QVERIFY2(err.contains("was lost during the upgrade") &&
                 err.contains("run kavrel-cli flash again"),
             err.constData());
}

// Three boards flashed side by side with the same file within the same second: three backups,
// each holding its own board's parameters, each named in its flash's message.
void tst_Cli::parallelFlashBackups()
{
    QTemporaryDir dir;
    const QString firmware = dir.filePath(QStringLiteral("firmware.syaf2"));
    writeFile(firmware, headerWord + firmwareImage());
    std::vector<std::unique_ptr<SimProcess>> sims;
    // Each board first gets its own pitch_max_rate, so a backup's contents show which board it
    // came from.
    const QList<int> rates{11, 22, 33};
    for (const int rate : rates) {
        sims.push_back(std::make_unique<SimProcess>());
        const QString port = sims.back()->portPath();
        QVERIFY(!port.isEmpty());
        const SessionRun set = runSession({"set", "--port", port, "--timeout", answerTimeout,
                                           QStringLiteral("pitch_max_rate=%1").arg(rate)});
        QVERIFY2(set.status == ExitStatus::Success, qPrintable(set.messages));
    }
    std::vector<std::unique_ptr<QProcess>> flashes;
    // All three flashes start before any is waited on, so they run side by side.
    for (const auto &sim : sims) {
        flashes.push_back(std::make_unique<QProcess>());
        flashes.back()->start(
            QStringLiteral(KAVREL_CLI_PATH),
            {"flash", "--port", sim->portPath(), "--timeout", answerTimeout, firmware});
    }
    QStringList named;
    for (qsizetype i = 0; i < qsizetype(flashes.size()); ++i) {
        QProcess &flash = *flashes[size_t(i)];
        QVERIFY(flash.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(flash.readAllStandardError());
        QVERIFY2(flash.exitCode() == ExitStatus::Success, qPrintable(err));
        // The backup path is taken from each program's message, and the file must hold that
        // board's rate, matched by index since flashes and rates share order.
        const QRegularExpressionMatch match =
            QRegularExpression("Parameters backed up to (.*\\.conf)").match(err);
        QVERIFY2(match.hasMatch(), qPrintable(err));
        GimbalParam backedUp = {};
        QCOMPARE(ParameterFile::read(match.captured(1), &backedUp).status, ParameterFile::Ok);
        QCOMPARE(int(backedUp.pitch_max_rate), rates.at(i));
        named << match.captured(1);
    }
    // Still three names after removing duplicates shows no two flashes named the same backup;
    // three files in the folder shows none replaced another.
    named.removeDuplicates();
    QCOMPARE(named.size(), 3);
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("firmware-parameters-*.conf")}).size(), 3);
}

// What the station refuses before it touches a port, and the boards found in their bootloader.
void tst_Cli::stationCases_data()
{
    QTest::addColumn<QStringList>("simArguments");
    QTest::addColumn<QStringList>("arguments"); // %port, %dir are replaced
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("verdict"); // of the one report line; empty: no line, no request

    // The firmware and config options most rows share, appended after the port.
    const QStringList files{"--firmware", "%dir/firmware.syaf2", "--config", "%dir/p.conf"};
    // Without --recover, a board in its bootloader fails at connect and is left as it is.
    QTest::newRow("in its bootloader")
        << QStringList{"--start-in-bootloader", "--boot-image", "%dir/received.bin"}
        << QStringList{"station", "--ports", "%port"} + files << int(ExitStatus::BoardsFailed)
        << "waits in its bootloader, its firmware missing; --recover"
        << "failed";
    // --recover flashes such a board and then writes the config, so it passes.
    QTest::newRow("recovered") << QStringList{"--start-in-bootloader", "--boot-image",
                                              "%dir/received.bin"}
                               << QStringList{"station", "--recover", "--ports", "%port"} + files
                               << int(ExitStatus::Success) << "Boards: 1 passed, 0 failed."
                               << "passed";
    // Files are checked before any port: an invalid config, or a parameter file given as firmware,
    // stops the run with InvalidFile and no report line.
    QTest::newRow("bad parameter file")
        << QStringList() << QStringList{"station", "--ports", "%port", "--config", "%dir/bad.conf"}
        << int(ExitStatus::InvalidFile) << "No board was touched." << QString();
    QTest::newRow("bad firmware file")
        << QStringList() << QStringList{"station", "--ports", "%port", "--firmware", "%dir/p.conf"}
        << int(ExitStatus::InvalidFile) << "No board was touched." << QString();
    // A report in a folder that does not exist cannot be opened for appending, which also stops
    // the run before any board.
    QTest::newRow("report not writable")
        << QStringList()
        << QStringList{"station", "--ports", "%port", "--report", "%dir/none/r.jsonl"} + files
        << int(ExitStatus::Failed) << "cannot be opened for appending" << QString();
    QTest::newRow("neither ports nor all")
        << QStringList() << QStringList{"station"} + files << int(ExitStatus::BadUsage)
        << "either --ports or --all" << QString();
    // Ports with neither firmware nor config leave nothing to do.
    QTest::newRow("nothing to do")
        << QStringList() << QStringList{"station", "--ports", "%port"} << int(ExitStatus::BadUsage)
        << "--firmware, --config" << QString();
}

void tst_Cli::stationCases()
{
    QFETCH(QStringList, simArguments);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, message);
    QFETCH(QString, verdict);

    QTemporaryDir dir;
    const QByteArray image = firmwareImage();
    writeFile(dir.filePath(QStringLiteral("firmware.syaf2")), headerWord + image);
    writeFile(dir.filePath(QStringLiteral("p.conf")), parameterFile({}, {}));
    writeFile(dir.filePath(QStringLiteral("bad.conf")),
              parameterFile("Kavrel_roll_max_rate=0", "Kavrel_roll_max_rate=999"));
    simArguments.replaceInStrings(QStringLiteral("%dir"), dir.path());
    SimProcess sim(simArguments + QStringList{QStringLiteral("--trace"), QStringLiteral("-")});
    QVERIFY(!sim.portPath().isEmpty());
    arguments.replaceInStrings(QStringLiteral("%port"), sim.portPath());
    arguments.replaceInStrings(QStringLiteral("%dir"), dir.path());
    // Every row gets the timeout, which does no harm to rows refused before any port is opened.
    arguments << QStringLiteral("--timeout") << answerTimeout;

    // Without --report the lines go to standard output.
    const SessionRun run = runSession(arguments);
    QVERIFY2(run.status == status, qPrintable(run.messages));
    QVERIFY2(run.messages.contains(message), qPrintable(run.messages));
    const QList<QJsonObject> lines = reportLines(run.output.toUtf8());
    // An empty verdict means the run must stop before any board: no report line and no request
    // traced.
    if (verdict.isEmpty()) {
        QVERIFY(lines.isEmpty());
        QVERIFY(std::none_of(sim.lines().begin(), sim.lines().end(),
                             [](const QString &line) { return line.startsWith("REQ"); }));
        return;
    }
    QCOMPARE(lines.size(), 1);
    const QJsonObject &line = lines.first();
    QCOMPARE(line.value("verdict").toString(), verdict);
    QCOMPARE(line.value("port").toString(), sim.portPath());
    // Either way no backup could be made, and the line says so.
    QVERIFY(line.value("backup").isNull());
    QVERIFY(line.value("backupNote").toString().contains("no backup was possible"));
    // A failed board stops after connect, and no image was received.
    if (verdict == QLatin1String("failed")) {
        QCOMPARE(stepNames(line), QStringList{"connect"});
        QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("received.bin"))));
        return;
    }
    // A recovered board goes through every step except save, as --save is not given here; what is
    // read back must equal what was written.
    QCOMPARE(stepNames(line),
             (QStringList{"connect", "backup", "flash", "reconnect", "write", "verify"}));
    QCOMPARE(readFile(dir.filePath(QStringLiteral("received.bin"))), image);
    QCOMPARE(line.value("readBack").toObject(), line.value("written").toObject());
}

// Three boards, one of them failing in its erase stage: two pass, one fails, each on its own
// parameters and its own backup; the report gains three lines, and a second run appends.
void tst_Cli::stationBoards()
{
    QTemporaryDir dir;
    const QString firmware = dir.filePath(QStringLiteral("firmware.syaf2"));
    const QByteArray image = firmwareImage();
    writeFile(firmware, headerWord + image);
    const QString config = dir.filePath(QStringLiteral("golden.conf"));
    // The golden config differs from the written defaults in one field, set to 77, so written
    // values can be told from what the boards held.
    writeFile(config, parameterFile("Kavrel_motor_torque_pan=0", "Kavrel_motor_torque_pan=77"));
    const QString report = dir.filePath(QStringLiteral("report.jsonl"));

    const QList<int> rates{11, 22, 33};
    std::vector<std::unique_ptr<SimProcess>> sims;
    QStringList ports;
    for (int i = 0; i < 3; ++i) {
        QStringList arguments{"--boot-image",
                              dir.filePath(QStringLiteral("received%1.bin").arg(i))};
        // Only board 1 gets the injected erase error.
        if (i == 1)
            arguments << "--boot-fault"
                      << "erase:17";
        sims.push_back(std::make_unique<SimProcess>(arguments));
        ports << sims.back()->portPath();
        QVERIFY(!ports.last().isEmpty());
        // Each board starts with its own rate, checked later in parametersBefore and in its
        // backup.
        const SessionRun set =
            runSession({"set", "--port", ports.last(), "--timeout", answerTimeout,
                        QStringLiteral("pitch_max_rate=%1").arg(rates.at(i))});
        QVERIFY2(set.status == ExitStatus::Success, qPrintable(set.messages));
    }

    QProcess station;
    station.start(QStringLiteral(KAVREL_CLI_PATH),
                  {"station", "--ports", ports.join(QLatin1Char(',')), "--firmware", firmware,
                   "--config", config, "--save", "--report", report, "--timeout", answerTimeout});
    QVERIFY(station.waitForFinished(120000));
    const QString err = QString::fromUtf8(station.readAllStandardError());
    // One failed board makes the whole station exit BoardsFailed; the failure is named by port and
    // step.
    QVERIFY2(station.exitCode() == ExitStatus::BoardsFailed, qPrintable(err));
    QVERIFY2(err.contains("Boards: 2 passed, 1 failed.") &&
                 err.contains(QStringLiteral("Failed: %1 (flash: ").arg(ports[1])),
             qPrintable(err));
    // With --report, nothing goes to standard output.
    QVERIFY(station.readAllStandardOutput().isEmpty());

    const QByteArray firstRun = readFile(report);
    const QList<QJsonObject> lines = reportLines(firstRun);
    QCOMPARE(lines.size(), 3);
    QStringList backups;
    for (const QJsonObject &line : lines) {
        // Each line is matched to its board by port, so the order of the lines does not matter.
        const qsizetype board = ports.indexOf(line.value("port").toString());
        QVERIFY2(board >= 0, qPrintable(line.value("port").toString()));
        QCOMPARE(line.value("firmware").toObject().value("sha256").toString(), sha256Of(firmware));
        QCOMPARE(line.value("config").toObject().value("sha256").toString(), sha256Of(config));
        QVERIFY(!line.value("time").toString().isEmpty());
        QVERIFY(!line.value("firmwareBefore").toString().isEmpty());
        QCOMPARE(line.value("parametersBefore").toObject().value("Kavrel_pitch_max_rate").toInt(),
                 rates.at(board));
        // Each board's backup holds its own parameters.
        const QString backup = line.value("backup").toString();
        GimbalParam backedUp = {};
        QCOMPARE(ParameterFile::read(backup, &backedUp).status, ParameterFile::Ok);
        QCOMPARE(int(backedUp.pitch_max_rate), rates.at(board));
        backups << backup;
        const QJsonArray steps = line.value("steps").toArray();
        // toInteger(-1) turns a missing ms into -1, so every step must carry a duration.
        for (const QJsonValue &step : steps)
            QVERIFY(step.toObject().value("ms").toInteger(-1) >= 0);
        // The failing board has a backup but stops at flash, and its line holds no written values.
        if (board == 1) {
            QCOMPARE(line.value("verdict").toString(), QStringLiteral("failed"));
            QCOMPARE(stepNames(line), (QStringList{"connect", "backup", "flash"}));
            QCOMPARE(steps.last().toObject().value("result").toString(), QStringLiteral("failed"));
            QVERIFY(line.value("failure").toString().contains("Erase Error"));
            QVERIFY(!line.contains("written"));
            continue;
        }
        // --save adds the save step after verify.
        QCOMPARE(line.value("verdict").toString(), QStringLiteral("passed"));
        QCOMPARE(stepNames(line), (QStringList{"connect", "backup", "flash", "reconnect", "write",
                                               "verify", "save"}));
        QCOMPARE(readFile(dir.filePath(QStringLiteral("received%1.bin").arg(board))), image);
        const QJsonObject written = line.value("written").toObject();
        QCOMPARE(written.value("Kavrel_motor_torque_pan").toInt(), 77);
        QCOMPARE(line.value("readBack").toObject(), written);
        QVERIFY(!line.value("firmwareAfter").toString().isEmpty());
    }
    // Three distinct backup paths, one per board.
    backups.removeDuplicates();
    QCOMPARE(backups.size(), 3);

    // A second run appends its line; the lines before it stay as they were.
    const SessionRun again = runSession({"station", "--ports", ports[0], "--config", config,
                                         "--report", report, "--timeout", answerTimeout});
    QVERIFY2(again.status == ExitStatus::Success, qPrintable(again.messages));
    const QByteArray secondRun = readFile(report);
    // startsWith shows the earlier lines were kept byte for byte.
    QVERIFY(secondRun.startsWith(firstRun));
    const QList<QJsonObject> appended = reportLines(secondRun.mid(firstRun.size()));
    QCOMPARE(appended.size(), 1);
    // Without --firmware the steps skip flash and reconnect, and firmwareAfter equals
    // firmwareBefore.
    QCOMPARE(stepNames(appended.first()), (QStringList{"connect", "backup", "write", "verify"}));
    QCOMPARE(appended.first().value("firmwareAfter"), appended.first().value("firmwareBefore"));
}

// Watching every port: the board there at the start, one plugged in later and the first one
// plugged in again are each taken on once; a serial device that is no controller is left alone.
void tst_Cli::stationWatch()
{
    // A runtime folder of this test's own: the simulators it starts are the only ones announced.
    QTemporaryDir runtime;
    // The scope guard restores the old value on every exit path, QSKIP included.
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
    const auto restore = qScopeGuard([&] { qputenv("XDG_RUNTIME_DIR", oldRuntime); });
    if (PortNaming::announcementFolder().isEmpty())
        QSKIP("no private runtime folder to announce the simulators' ports in");

    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("golden.conf"));
    writeFile(config, parameterFile({}, {}));
    const QString report = dir.filePath(QStringLiteral("report.jsonl"));
    const QString boardA = dir.filePath(QStringLiteral("boardA"));
    // --link gives the simulator's port a fixed path, so the same board plugged in again is
    // reported under the same name.
    auto simA = std::make_unique<SimProcess>(QStringList{"--link", boardA});
    QVERIFY(!simA->portPath().isEmpty());

    QProcess station;
    // --all --watch keeps the station running and taking on ports as they appear, until SIGINT
    // ends it.
    station.start(QStringLiteral(KAVREL_CLI_PATH),
                  {"station", "--all", "--watch", "--config", config, "--report", report,
                   "--timeout", answerTimeout});
    QByteArray err;
    // Each poll also drains stderr into err, so text read while waiting is kept for the later
    // "unplugged" search; the result is one "port verdict" string per report line.
    const auto reportedPorts = [&] {
        err += station.readAllStandardError();
        QStringList ports;
        for (const QJsonObject &line : reportLines(readFile(report)))
            ports << line.value("port").toString() + QLatin1Char(' ') +
                         line.value("verdict").toString();
        return ports;
    };
    const QString passedA = boardA + QStringLiteral(" passed");
    QTRY_COMPARE_WITH_TIMEOUT(reportedPorts(), QStringList{passedA}, 60000);

    SimProcess simB;
    QVERIFY(!simB.portPath().isEmpty());
    const QString passedB = simB.portPath() + QStringLiteral(" passed");
    QTRY_COMPARE_WITH_TIMEOUT(reportedPorts(), (QStringList{passedA, passedB}), 60000);

    // Unplugged, and plugged in again once the station has seen it go.
    simA.reset();
    QTRY_VERIFY_WITH_TIMEOUT(
        (err += station.readAllStandardError()).contains(boardA.toUtf8() + ": unplugged"), 60000);
    // The new simulator takes boardA's path again, and the station must take it on a second time.
    simA = std::make_unique<SimProcess>(QStringList{"--link", boardA});
    QVERIFY(!simA->portPath().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(reportedPorts(), (QStringList{passedA, passedB, passedA}), 60000);

    ::kill(pid_t(station.processId()), SIGINT);
    QVERIFY(station.waitForFinished(60000));
    err += station.readAllStandardError();
    // SIGINT ends the watch with Success, as every board passed.
    QVERIFY2(station.exitCode() == ExitStatus::Success, err.constData());
    QVERIFY2(err.contains("Boards: 3 passed, 0 failed."), err.constData());
    // Nothing else was taken on while the boards stayed plugged in.
    QCOMPARE(reportLines(readFile(report)).size(), 3);
}

// Which boards a watching station takes on. A script step is "ports A B#7 => A" (the port list,
// B with USB serial number 7, and the boards it must take on) or "done A" (A's turn ended).
void tst_Cli::stationRoster_data()
{
    QTest::addColumn<QStringList>("names"); // --ports; empty: every port
    QTest::addColumn<QStringList>("script");

    // A board that stays plugged in is taken on once; adding B brings only B, and reordering the
    // list brings nothing.
    QTest::newRow("stays plugged in")
        << QStringList()
        << QStringList{"ports A => A", "done A", "ports A => ", "ports A B => B", "ports B A => "};
    // A board unplugged after its turn and plugged in again is taken on again.
    QTest::newRow("plugged in again")
        << QStringList() << QStringList{"ports A => A", "done A", "ports => ", "ports A => A"};
    // A board that vanishes and returns during its turn is not taken on again, nor after its turn
    // ends while it stays plugged in.
    QTest::newRow("restarts during its turn")
        << QStringList()
        << QStringList{"ports A => A", "ports => ", "ports A => ", "done A", "ports A => "};
    // The serial number follows the board: B#7 during A#7's turn counts as the same board, and
    // stays so after that turn ends.
    QTest::newRow("comes back on another port during its turn")
        << QStringList()
        << QStringList{"ports A#7 => A#7", "ports B#7 => ", "done A#7", "ports B#7 => "};
    // Two ports present together with one serial number are both taken on, so the number alone
    // does not merge them.
    QTest::newRow("one adapter's ports share a serial number")
        << QStringList()
        << QStringList{"ports A#7 B#7 => A#7 B#7", "done A#7", "ports A#7 B#7 => "};
    // With names given, A is never taken on, even when it appears.
    QTest::newRow("only the ports named")
        << QStringList{"B"}
        << QStringList{"ports A B => B", "done B", "ports A => ", "ports A B => B"};
}

void tst_Cli::stationRoster()
{
    QFETCH(QStringList, names);
    QFETCH(QStringList, script);
    // "A#7" becomes a PortEntry named A with serial number 7; a name without '#' has no serial
    // number.
    const auto entry = [](const QString &text) {
        const QStringList parts = text.split(QLatin1Char('#'));
        PortEntry port;
        port.name = parts.first();
        if (parts.size() > 1)
            port.serialNumber = parts.last();
        return port;
    };
    // label undoes entry, so the arrivals compare as text against the script.
    const auto label = [](const PortEntry &port) {
        return port.serialNumber.isEmpty() ? port.name : port.name + '#' + port.serialNumber;
    };
    StationRoster roster(names);
    for (const QString &step : script) {
        // "done " is five characters, so mid(5) is the port whose turn finished ends.
        if (step.startsWith(QLatin1String("done "))) {
            roster.finished(entry(step.mid(5)));
            continue;
        }
        // "ports " is six characters; the rest splits at "=>" into the port list and the expected
        // arrivals, whose order must match.
        const QStringList sides = step.mid(6).split(QStringLiteral("=>"));
        QList<PortEntry> ports;
        for (const QString &port : sides.first().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            ports << entry(port);
        QStringList arrived;
        for (const PortEntry &port : roster.arrivals(ports))
            arrived << label(port);
        QCOMPARE(arrived.join(QLatin1Char(' ')), sides.last().trimmed());
    }
}

// A line that does not fit on the disk is refused whole: the lines before it stay readable and
// nothing of it is left to spoil the next.
void tst_Cli::stationReportOnFullDisk()
{
    SmallDisk disk;
    // SmallDisk mounts a small filesystem, which needs root; without it the test is skipped.
    if (!disk.isMounted())
        QSKIP("mounting a small disk needs root");
    const QString path = disk.filePath(QStringLiteral("report.jsonl"));
    StationReport report;
    QVERIFY(report.open(path));
    const QJsonObject first{{"port", "ttyUSB0"}, {"verdict", "passed"}};
    QVERIFY2(report.append(first), qPrintable(report.errorString()));
    // After fill, the big line below cannot fit in the space left.
    QVERIFY(disk.fill(0));
    // Far more than the room left in the file's last page.
    const QJsonObject big{{"port", "ttyUSB1"}, {"padding", QString(20000, QLatin1Char('x'))}};
    QVERIFY(!report.append(big));
    QVERIFY2(report.errorString().contains(path), qPrintable(report.errorString()));
    // Only the first line and its newline remain; the refused line left no partial bytes.
    QCOMPARE(readFile(path), StationReport::line(first) + '\n');
}

// A board behind a USB adapter is reported with the adapter's ids and serial number.
void tst_Cli::stationRunUsbIds()
{
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("golden.conf"));
    writeFile(config, parameterFile({}, {}));
    SimProcess sim;
    QVERIFY(!sim.portPath().isEmpty());
    // One job built by hand, with USB ids set as for a port behind an adapter.
    StationRun::Job job;
    job.port.name = sim.portPath();
    job.port.vendorId = 0x10c4;
    job.port.productId = 0xea60;
    job.port.serialNumber = QStringLiteral("0001");
    job.config.path = config;
    QCOMPARE(ParameterFile::read(config, &job.configuration).status, ParameterFile::Ok);
    job.answerTimeoutMs = answerTimeout.toInt();
    // run() is called directly and the slot stores the report line; the checks rely on finished
    // being emitted before run() returns.
    StationRun run(job);
    QJsonObject report;
    connect(&run, &StationRun::finished, this,
            [&report](const PortEntry &, StationRun::Verdict, const QJsonObject &line,
                      const QString &) { report = line; });
    run.run();
    QCOMPARE(report.value("verdict").toString(), QStringLiteral("passed"));
    // The ids come out as upper-case hex without a prefix: 0x10c4 becomes "10C4".
    QCOMPARE(report.value("usb").toObject(),
             (QJsonObject{{"vendorId", "10C4"}, {"productId", "EA60"}, {"serialNumber", "0001"}}));
}

QTEST_GUILESS_MAIN(tst_Cli)
#include "tst_cli.moc"
