#include "clisession.h"
#include "exitstatus.h"
#include "linkcodes.h"
#include "linkframe.h"
#include "parameterfile.h"
#include "parametertable.h"
#include "portnaming.h"
#include "recordcodec.h"
#include "simprocess.h"
#include "telemetryrecorder.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSerialPort>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

#include <csignal>

namespace {

// Generous: the tests also run on a loaded machine.
const QString answerTimeout = QStringLiteral("5000");

// One command line run through the session, as main() runs it.
struct SessionRun
{
    int status = -1;
    QString output;
    QString messages;
};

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

GimbalParam paramsOf(const QByteArray &frame)
{
    GimbalParam params = {};
    RecordCodec::takeParams(reinterpret_cast<const quint8 *>(frame.constData()), params);
    return params;
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &contents)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(contents), contents.size());
}

QByteArray firmwareImage()
{
    QByteArray image(8192, Qt::Uninitialized);
    for (int i = 0; i < image.size(); ++i)
        image[i] = char((i * 7 + i / 256 + 3) & 0xFF);
    return image;
}

const QByteArray headerWord = QByteArray::fromHex("78563412");

// A parameter file holding the simulator's defaults with one line replaced.
QByteArray parameterFile(const QByteArray &from, const QByteArray &to)
{
    GimbalParam params = {};
    for (const ParameterField &field : ParameterTable::fields())
        field.store(params, qBound(int(field.minimum), 0, int(field.maximum)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.conf"));
    ParameterFile::write(path, params);
    QByteArray text = readFile(path);
    return from.isEmpty() ? text : text.replace(from, to);
}

} // namespace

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
};

// What else a row checks beyond its exit status and message.
enum Check { NoCheck, NothingWritten, ImageReceived, MonitorRows };

void tst_Cli::commands_data()
{
    QTest::addColumn<QStringList>("simArguments");
    QTest::addColumn<QStringList>("arguments"); // %port, %dir are replaced
    QTest::addColumn<QByteArray>("paramFile");  // written to %dir/p.conf when not empty
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("check");

    const QByteArray valid = parameterFile({}, {});
    QTest::newRow("write out of range")
        << QStringList() << QStringList{"write", "--port", "%port", "%dir/p.conf"}
        << parameterFile("Kavrel_roll_max_rate=0", "Kavrel_roll_max_rate=999")
        << int(ExitStatus::InvalidFile) << "the key Kavrel_roll_max_rate holds \"999\""
        << int(NothingWritten);
    QTest::newRow("write missing key")
        << QStringList() << QStringList{"write", "--port", "%port", "%dir/p.conf"}
        << parameterFile("Kavrel_dir0=", "Kavrel_dirX=") << int(ExitStatus::InvalidFile)
        << "lacks the key Kavrel_dir0" << int(NothingWritten);
    QTest::newRow("write dry run")
        << QStringList() << QStringList{"write", "--dry-run", "--port", "%port", "%dir/p.conf"}
        << valid << int(ExitStatus::Success) << QString() << int(NothingWritten);
    QTest::newRow("set out of range")
        << QStringList() << QStringList{"set", "--port", "%port", "pitch_max_rate=201"}
        << QByteArray() << int(ExitStatus::InvalidFile) << "from 0 to 200" << int(NothingWritten);
    QTest::newRow("set inverted limits")
        << QStringList()
        << QStringList{"set", "--port", "%port", "Kavrel_pitch_angle_min=50", "pitch_angle_max=-50"}
        << QByteArray() << int(ExitStatus::InvalidFile) << "above the maximum"
        << int(NothingWritten);
    QTest::newRow("set unknown field")
        << QStringList() << QStringList{"set", "--port", "%port", "no_such_field=1"} << QByteArray()
        << int(ExitStatus::BadUsage) << "names no parameter" << int(NothingWritten);
    QTest::newRow("action refused")
        << QStringList{"--reject-actions", "3"} << QStringList{"action", "--port", "%port", "save"}
        << QByteArray() << int(ExitStatus::Failed) << "refused" << int(NoCheck);
    QTest::newRow("action calibrate angles")
        << QStringList() << QStringList{"action", "--port", "%port", "calibrate-angles"}
        << QByteArray() << int(ExitStatus::Success) << QString() << int(NoCheck);
    QTest::newRow("flash") << QStringList{"--boot-image", "%dir/received.bin"}
                           << QStringList{"flash", "--port", "%port", "%dir/firmware.syaf2"}
                           << QByteArray() << int(ExitStatus::Success) << "backed up to"
                           << int(ImageReceived);
    QTest::newRow("flash erase fault")
        << QStringList{"--boot-fault", "erase:17"}
        << QStringList{"flash", "--port", "%port", "%dir/firmware.syaf2"} << QByteArray()
        << int(ExitStatus::FirmwareError) << "BootFlasher code 18 (Erase Error)" << int(NoCheck);
    QTest::newRow("flash program fault")
        << QStringList{"--boot-fault", "load:21"}
        << QStringList{"flash", "--port", "%port", "%dir/firmware.syaf2"} << QByteArray()
        << int(ExitStatus::FirmwareError) << "BootFlasher code 24 (Flash Error)" << int(NoCheck);
    QTest::newRow("flash missing file")
        << QStringList() << QStringList{"flash", "--port", "%port", "%dir/none.syaf2"}
        << QByteArray() << int(ExitStatus::InvalidFile) << "cannot be read" << int(NoCheck);
    QTest::newRow("monitor") << QStringList()
                             << QStringList{"monitor", "--port", "%port", "--seconds", "1"}
                             << QByteArray() << int(ExitStatus::Success) << QString()
                             << int(MonitorRows);
    QTest::newRow("silent controller")
        << QStringList{"--silent-after", "0"}
        << QStringList{"read", "--timeout", "300", "--port", "%port"} << QByteArray()
        << int(ExitStatus::NoAnswer) << "No answer" << int(NoCheck);
    QTest::newRow("missing port") << QStringList()
                                  << QStringList{"read", "--port", "/dev/kavrel-no-such-port"}
                                  << QByteArray() << int(ExitStatus::PortUnavailable)
                                  << "cannot be opened" << int(NoCheck);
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

    QTemporaryDir dir;
    const QByteArray image = firmwareImage();
    writeFile(dir.filePath(QStringLiteral("firmware.syaf2")), headerWord + image);
    if (!paramFile.isEmpty())
        writeFile(dir.filePath(QStringLiteral("p.conf")), paramFile);
    simArguments.replaceInStrings(QStringLiteral("%dir"), dir.path());
    SimProcess sim(simArguments + QStringList{QStringLiteral("--trace"), QStringLiteral("-")});
    QVERIFY(!sim.portPath().isEmpty());
    arguments.replaceInStrings(QStringLiteral("%port"), sim.portPath());
    arguments.replaceInStrings(QStringLiteral("%dir"), dir.path());
    if (arguments.contains(QStringLiteral("--port")) &&
        !arguments.contains(QStringLiteral("--timeout")))
        arguments << QStringLiteral("--timeout") << answerTimeout;

    const SessionRun run = runSession(arguments);
    QVERIFY2(run.status == status, qPrintable(run.messages));
    QVERIFY2(run.messages.contains(message), qPrintable(run.messages));

    switch (Check(check)) {
    case NothingWritten:
        QVERIFY(tracedFrames(sim, QStringLiteral("REQ"), WriteParams).isEmpty());
        break;
    case ImageReceived: {
        const QString received = dir.filePath(QStringLiteral("received.bin"));
        QTRY_VERIFY(QFileInfo::exists(received));
        QCOMPARE(readFile(received), image);
        // The backup holds what the controller answered before the upgrade.
        const QStringList backups =
            QDir(dir.path()).entryList({QStringLiteral("firmware-parameters-*.conf")});
        QCOMPARE(backups.size(), 1);
        GimbalParam backedUp = {};
        QCOMPARE(ParameterFile::read(dir.filePath(backups.first()), &backedUp).status,
                 ParameterFile::Ok);
        const auto replies = tracedFrames(sim, QStringLiteral("RSP"), ReadParams);
        QVERIFY(!replies.isEmpty());
        const GimbalParam answered = paramsOf(replies.first());
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(&backedUp), sizeof backedUp),
                 QByteArray(reinterpret_cast<const char *>(&answered), sizeof answered));
        break;
    }
    case MonitorRows: {
        const QStringList rows = run.output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(!rows.isEmpty());
        QCOMPARE(rows.first() + QLatin1Char('\n'),
                 QString::fromLatin1(TelemetryRecorder::header()));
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
    const QString file = dir.filePath(QStringLiteral("read.conf"));
    const SessionRun readBack =
        runSession({QStringLiteral("read"), QStringLiteral("--port"), sim.portPath(),
                    QStringLiteral("--timeout"), answerTimeout});
    QVERIFY2(readBack.status == ExitStatus::Success, qPrintable(readBack.messages));
    writeFile(file, readBack.output.toLatin1());

    // What read printed is what Export writes.
    GimbalParam fromFile = {};
    QCOMPARE(ParameterFile::read(file, &fromFile).status, ParameterFile::Ok);
    const QString exported = dir.filePath(QStringLiteral("exported.conf"));
    QCOMPARE(ParameterFile::write(exported, fromFile).status, ParameterFile::Ok);
    QCOMPARE(readFile(file), readFile(exported));

    const SessionRun written =
        runSession({QStringLiteral("write"), QStringLiteral("--port"), sim.portPath(),
                    QStringLiteral("--timeout"), answerTimeout, file});
    QVERIFY2(written.status == ExitStatus::Success, qPrintable(written.messages));
    QVERIFY2(written.output.isEmpty(), qPrintable(written.output)); // no differences

    const auto replies = tracedFrames(sim, QStringLiteral("RSP"), ReadParams);
    const auto writes = tracedFrames(sim, QStringLiteral("REQ"), WriteParams);
    QVERIFY(!replies.isEmpty());
    QVERIFY(!writes.isEmpty());
    for (const ParameterField &field : ParameterTable::fields()) {
        if (field.frameByte < 0)
            continue;
        QCOMPARE(writes.first().at(field.frameByte), replies.first().at(field.frameByte));
    }
}

// The program itself, as a script runs it.
void tst_Cli::program_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("withSim");
    QTest::addColumn<bool>("holdPort"); // another program holds the port
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("messages");

    QTest::newRow("help") << QStringList{"--help"} << false << false << int(ExitStatus::Success)
                          << "Exit statuses:" << QString();
    QTest::newRow("command help") << QStringList{"flash", "--help"} << false << false
                                  << int(ExitStatus::Success) << "--port" << QString();
    QTest::newRow("no command") << QStringList() << false << false << int(ExitStatus::BadUsage)
                                << "Commands:" << QString();
    QTest::newRow("missing port") << QStringList{"read", "--port", "/dev/kavrel-no-such-port"}
                                  << false << false << int(ExitStatus::PortUnavailable) << QString()
                                  << "cannot be opened";
    QTest::newRow("json") << QStringList{"read", "--format", "json", "--port", "%port"} << true
                          << false << int(ExitStatus::Success) << "\"Kavrel_receiver_type\""
                          << QString();
    QTest::newRow("ports") << QStringList{"ports"} << true << false << int(ExitStatus::Success)
                           << "%port" << QString();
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
        if (arguments.contains(QStringLiteral("--port")))
            arguments << QStringLiteral("--timeout") << answerTimeout;
        if (holdPort) {
            holder.setPortName(sim->portPath());
            QVERIFY(holder.open(QIODevice::ReadWrite));
        }
    }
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
    SimProcess sim({QStringLiteral("--boot-late"), QStringLiteral("load:200")});
    QVERIFY(!sim.portPath().isEmpty());
    QProcess process;
    process.start(QStringLiteral(KAVREL_CLI_PATH),
                  {QStringLiteral("flash"), QStringLiteral("--port"), sim.portPath(),
                   QStringLiteral("--timeout"), answerTimeout, firmware});
    QByteArray err;
    QTRY_VERIFY_WITH_TIMEOUT((err += process.readAllStandardError()).contains("progress"), 60000);
    ::kill(pid_t(process.processId()), SIGINT);
    QVERIFY(process.waitForFinished(60000));
    err += process.readAllStandardError();
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == ExitStatus::Interrupted, err.constData());
    QVERIFY2(err.contains("stopped") && err.contains("erased"), err.constData());
}

QTEST_GUILESS_MAIN(tst_Cli)
#include "tst_cli.moc"
