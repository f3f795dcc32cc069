/*
 * Exercises UpgradeLog, which turns upgrade status codes into coloured log lines, keeps one
 * progress line that later percentages rewrite, renders the lines as HTML and writes a closing
 * verdict from the codes a run has tracked. The static helpers statusLine, fragment, timeLeftMs
 * and duration are checked through data-driven rows. The stateful parts build a log with addLine,
 * setProgress, endProgress, clear and trackCode, then inspect lines(), toHtml() or endingLine().
 * The HTML tests parse the output back through QTextDocument, so they check what a viewer shows
 * rather than exact markup.
 */
#include "upgradelog.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using Tone = UpgradeLog::Tone;
using Rules = PortNaming::Rules;

// Each slot with a _data twin runs once per row added there; QFETCH pulls that row's columns by
// name and type.
class TestUpgradeLog : public QObject
{
    Q_OBJECT
private slots:
    void statusLine_data();
    void statusLine();
    void fragments();
    void progressSeriesLeavesOneLine();
    void progressLineStaysAboveLaterLines();
    void progressIsClamped();
    void rendersOneColouredParagraphPerLine();
    void linesCarryTheirTime();
    void endingLine_data();
    void endingLine();
    void timeLeft_data();
    void timeLeft();
};

void TestUpgradeLog::statusLine_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("port");
    QTest::addColumn<QString>("portName");
    // Rules decides how the port is named; the rows show the given portName used as it stands
    // under both Windows and Posix rules.
    QTest::addColumn<Rules>("rules");
    QTest::addColumn<QString>("text"); // empty: the code adds no line
    QTest::addColumn<Tone>("tone");

    const Rules win = Rules::Windows;
    const Rules posix = Rules::Posix;
    const Tone ok = Tone::Progress;
    const Tone error = Tone::Error;
    // Only codes 3 and 4 use the port here: 3 gives "<name> open OK" in Progress tone, 4 gives
    // "<name> open error" in Error tone.
    QTest::newRow("port opened, numbered") << 3 << 12 << "COM12" << win << "COM12 open OK" << ok;
    QTest::newRow("port failed, numbered") << 4 << 7 << "COM7" << win << "COM7 open error" << error;
    QTest::newRow("port opened, path")
        << 3 << 3 << "/dev/pts/3" << posix << "/dev/pts/3 open OK" << ok;
    QTest::newRow("port failed, name")
        << 4 << 0 << "ttyUSB0" << posix << "ttyUSB0 open error" << error;

    // Codes whose text does not depend on the port; each runs with port 0 and name COM1, and since
    // the text is compared exactly, COM1 must not appear in it.
    const struct
    {
        int code;
        const char *text;
        Tone tone;
    } lines[] = {
        {7, "Version Error", error},
        {8, "Send Check Error", error},
        {9, "Recv Check Error", error},
        {10, "Timeout Error", error},
        {12, "File Error", error},
        {13, "File open OK", ok},
        {14, "File Open Error", error},
        {18, "Erase Error", error},
        {19, "File Size Error", error},
        {20, "Length Error", error},
        {21, "Upgrading now, please wait...", ok},
        {22, "Upgraded OK", ok},
        {23, "Address Error", error},
        {24, "Flash Error", error},
        {26, "Head Error", error},
        {28, "Go to App Error", error},
        {31, "Device Error, please check module connection", error},
        {32, "State Error", error},
    };
    for (const auto &line : lines)
        QTest::addRow("code %d", line.code)
            << line.code << 0 << "COM1" << win << line.text << line.tone;
    // Codes between and around the mapped ones, plus -1, must give no line; the Plain tone in
    // these rows is never compared, because the test returns first.
    for (int code : {0, 1, 2, 5, 6, 11, 15, 16, 17, 25, 27, 29, 30, 33, -1})
        QTest::addRow("code %d adds nothing", code)
            << code << 0 << "COM1" << win << QString() << Tone::Plain;
}

void TestUpgradeLog::statusLine()
{
    QFETCH(int, code);
    QFETCH(int, port);
    QFETCH(QString, portName);
    QFETCH(Rules, rules);
    QFETCH(QString, text);
    QFETCH(Tone, tone);

    // The result tests false when the code has no line and otherwise dereferences to a Line whose
    // text and tone are compared.
    const auto line = UpgradeLog::statusLine(code, port, portName, rules);
    if (text.isEmpty()) {
        QVERIFY(!line);
        return;
    }
    QVERIFY(line);
    QCOMPARE(line->text, text);
    QCOMPARE(line->tone, tone);
}

void TestUpgradeLog::fragments()
{
    // A line without a time renders with no stamp; Progress is black (#000000) and Error red
    // (#ff0000), both inside h6, while Plain becomes a bare paragraph.
    QCOMPARE(UpgradeLog::fragment({"Upgraded OK", Tone::Progress}),
             QString("<h6><font color=#000000>Upgraded OK</font></h6>"));
    // A given QTime is prefixed as hh:mm:ss and a space, so 9:05:07 becomes "09:05:07 ".
    QCOMPARE(UpgradeLog::fragment({"Upgraded OK", Tone::Progress, QTime(9, 5, 7)}),
             QString("<h6><font color=#000000>09:05:07 Upgraded OK</font></h6>"));
    QCOMPARE(UpgradeLog::fragment({"Erase Error", Tone::Error}),
             QString("<h6><font color=#ff0000>Erase Error</font></h6>"));
    // File names are shown as they are, not read as markup.
    QCOMPARE(UpgradeLog::fragment({"Firmware File: /tmp/<b>&x.syaf2", Tone::Plain}),
             QString("<p>Firmware File: /tmp/&lt;b&gt;&amp;x.syaf2</p>"));
}

void TestUpgradeLog::progressSeriesLeavesOneLine()
{
    UpgradeLog log;
    // setProgress after an ordinary line appends one progress line and then rewrites it in place,
    // so 12, 37 and 100 leave only the last percentage.
    log.addLine({"Upgrading now, please wait...", Tone::Progress});
    for (int percent : {12, 37, 100})
        log.setProgress(percent);

    const QList<UpgradeLog::Line> expected{{"Upgrading now, please wait...", Tone::Progress},
                                           {"Upgrade Progress: 100%", Tone::Progress}};
    QCOMPARE(log.lines(), expected);

    // The second argument is the time left in milliseconds: 65000 ms shows as "1 min 05 s",
    // seconds padded to two digits; the percentage may also go down.
    log.setProgress(40, 65 * 1000);
    QCOMPARE(log.lines().constLast().text,
             QString("Upgrade Progress: 40% (about 1 min 05 s left)"));
}

void TestUpgradeLog::progressLineStaysAboveLaterLines()
{
    UpgradeLog log;
    // The progress line keeps its place when ordinary lines are added after it; later percentages
    // rewrite it where it stands, above them.
    log.setProgress(50);
    log.addLine({"Upgraded OK", Tone::Progress});
    log.setProgress(100);
    QCOMPARE(log.lines().size(), 2);
    QCOMPARE(log.lines().at(0).text, QString("Upgrade Progress: 100%"));
    QCOMPARE(log.lines().at(1).text, QString("Upgraded OK"));

    // A run that has ended starts a fresh progress line below.
    log.endProgress();
    log.setProgress(5);
    QCOMPARE(log.lines().size(), 3);
    QCOMPARE(log.lines().at(2).text, QString("Upgrade Progress: 5%"));

    // clear empties the list and forgets the progress line, so the next percentage adds exactly
    // one new line.
    log.clear();
    log.setProgress(9);
    QCOMPARE(log.lines().size(), 1);
}

void TestUpgradeLog::progressIsClamped()
{
    UpgradeLog log;
    // 106 becomes 100 and -3 becomes 0; the second call rewrites the same line, so index 0 is read
    // both times.
    log.setProgress(106);
    QCOMPARE(log.lines().at(0).text, QString("Upgrade Progress: 100%"));
    log.setProgress(-3);
    QCOMPARE(log.lines().at(0).text, QString("Upgrade Progress: 0%"));
}

void TestUpgradeLog::rendersOneColouredParagraphPerLine()
{
    UpgradeLog log;
    // The "<" in this file name must survive as text, showing it was escaped rather than parsed as
    // a tag.
    log.addLine({"Firmware File: a<b.syaf2", Tone::Plain});
    log.addLine({"COM3 open OK", Tone::Progress});
    log.setProgress(40);
    log.addLine({"Erase Error", Tone::Error});

    QTextDocument document;
    document.setHtml(log.toHtml());
    // Added lines carry the current time, so the stamp at each paragraph's start is stripped
    // before comparing; MultilineOption lets ^ match after every newline.
    const QString text = document.toPlainText().remove(
        QRegularExpression("^\\d\\d:\\d\\d:\\d\\d ", QRegularExpression::MultilineOption));
    QCOMPARE(text, QString("Firmware File: a<b.syaf2\nCOM3 open OK\n"
                           "Upgrade Progress: 40%\nErase Error"));
    // Colours are read from each paragraph's first character format: the last line (Error) must be
    // red, the second (Progress) black.
    const QTextBlock last = document.lastBlock();
    QCOMPARE(last.begin().fragment().charFormat().foreground().color(), QColor(0xff, 0, 0));
    QCOMPARE(document.firstBlock().next().begin().fragment().charFormat().foreground().color(),
             QColor(0, 0, 0));
}

void TestUpgradeLog::linesCarryTheirTime()
{
    UpgradeLog log;
    // Lines added without a time, the progress line included, get the clock time when added; the
    // readings taken before and after bound it.
    const QTime before = QTime::currentTime();
    log.addLine({"File open OK", Tone::Progress});
    log.setProgress(3);
    // A time passed in is kept as given rather than replaced by the clock.
    log.addLine({"Upgraded OK", Tone::Progress, QTime(23, 59, 58)});
    const QTime after = QTime::currentTime();
    for (int i = 0; i < 2; ++i) {
        const QTime stamp = log.lines().at(i).time;
        QVERIFY(stamp.isValid());
        // Unless midnight passed between the readings.
        if (before <= after)
            QVERIFY2(stamp >= before && stamp <= after, qPrintable(stamp.toString()));
    }
    QCOMPARE(log.lines().at(2).time, QTime(23, 59, 58));

    QTextDocument document;
    document.setHtml(log.toHtml());
    // Rendered back through QTextDocument, each of the three lines must begin with a hh:mm:ss
    // stamp followed by a space and text.
    const QStringList lines = document.toPlainText().split('\n');
    QCOMPARE(lines.size(), 3);
    const QRegularExpression stamped("^\\d\\d:\\d\\d:\\d\\d \\S");
    for (const QString &line : lines)
        QVERIFY2(stamped.match(line).hasMatch(), qPrintable(line));
    QCOMPARE(lines.at(2), QString("23:59:58 Upgraded OK"));
}

void TestUpgradeLog::endingLine_data()
{
    // codes is the sequence fed to trackCode, cancelled is passed to endingLine, and succeeded is
    // both the expected succeeded() and the selector of the expected tone.
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("succeeded");

    // Which cancellation text appears depends on the codes tracked: both rows expecting
    // cancelledErased include 16, the row expecting cancelledIntact does not.
    const QString cancelledErased =
        "Upgrade cancelled: the controller's firmware was erased and it waits in its bootloader. "
        "To recover it, start the upgrade again and let it complete.";
    const QString cancelledIntact =
        "Upgrade cancelled before the flash was erased: the controller keeps its firmware. Switch "
        "the gimbal off and on, then connect again.";
    // %1 is filled per row with the stage at which the run stopped; in every failing row the last
    // code is one the status table maps to an Error line.
    const QString failed = "The upgrade failed while %1. Start it again; if it fails again, "
                           "switch the gimbal off and on and start the upgrade once more.";
    // A complete run; it contains 22 (Upgraded OK) and then ends on codes that add no status line,
    // yet succeeded() must still be true.
    const QList<int> whole{3, 13, 15, 5, 6, 29, 30, 16, 17, 21, 11, 22, 25, 27};
    QTest::newRow("completed") << whole << false
                               << "Upgrade complete: the controller is starting its new firmware."
                               << true;
    QTest::newRow("cancelled while writing")
        << QList<int>{3, 13, 5, 29, 16, 21, 11} << true << cancelledErased << false;
    QTest::newRow("cancelled while erasing")
        << QList<int>{3, 13, 5, 29, 16} << true << cancelledErased << false;
    QTest::newRow("cancelled before the erase")
        << QList<int>{3, 13, 5, 6, 29, 30} << true << cancelledIntact << false;
    QTest::newRow("port not opened")
        << QList<int>{4} << false << failed.arg("opening the port and the firmware file") << false;
    QTest::newRow("no bootloader version") << QList<int>{3, 13, 15, 5, 7} << false
                                           << failed.arg("waiting for the bootloader") << false;
    QTest::newRow("erase refused") << QList<int>{3, 13, 5, 6, 29, 30, 16, 18} << false
                                   << failed.arg("erasing the flash") << false;
    QTest::newRow("block refused") << QList<int>{3, 13, 5, 6, 29, 30, 16, 17, 21, 11, 24} << false
                                   << failed.arg("writing the firmware") << false;
    // A run tracked from 5 onwards, without the port and file codes, is still named by the stage
    // of its last error, 28.
    QTest::newRow("app not started") << QList<int>{5, 29, 16, 21, 22, 25, 28} << false
                                     << failed.arg("starting the new firmware") << false;
}

void TestUpgradeLog::endingLine()
{
    QFETCH(QList<int>, codes);
    QFETCH(bool, cancelled);
    QFETCH(QString, text);
    QFETCH(bool, succeeded);

    // A clear on a fresh log must be harmless, and the codes tracked next must be wiped by the
    // second clear before the row's codes are fed.
    UpgradeLog log;
    log.clear();
    // A run before leaves nothing behind.
    log.trackCode(16);
    log.trackCode(27);
    log.clear();
    for (int code : codes)
        log.trackCode(code);
    QCOMPARE(log.succeeded(), succeeded);
    const UpgradeLog::Line line = log.endingLine(cancelled);
    QCOMPARE(line.text, text);
    // Success is written in Progress tone, every failure or cancellation in Error tone.
    QCOMPARE(line.tone, succeeded ? Tone::Progress : Tone::Error);
}

void TestUpgradeLog::timeLeft_data()
{
    // Times are in milliseconds; the rows with a percentage pass estimate 1, and their expected
    // results do not depend on it.
    QTest::addColumn<qint64>("elapsed");
    QTest::addColumn<int>("percent");
    QTest::addColumn<qint64>("estimate");
    QTest::addColumn<qint64>("left");
    QTest::addColumn<QString>("shown");

    // With no progress, left is estimate minus elapsed: 12000 - 2000 = 10000 ms, shown "10 s"; the
    // next row overruns the estimate and is clamped to 0.
    QTest::newRow("no progress yet: the line's estimate")
        << qint64(2000) << 0 << qint64(12000) << qint64(10000) << "10 s";
    QTest::newRow("estimate overrun") << qint64(15000) << 0 << qint64(12000) << qint64(0) << "0 s";
    // With progress the rows fit elapsed x (100 - percent) / percent: 3000 x 75 / 25 = 9000 ms,
    // and 30000 x 80 / 20 = 120000 ms, shown "2 min 00 s".
    QTest::newRow("a quarter") << qint64(3000) << 25 << qint64(1) << qint64(9000) << "9 s";
    QTest::newRow("minutes") << qint64(30000) << 20 << qint64(1) << qint64(120000) << "2 min 00 s";
    QTest::newRow("done") << qint64(30000) << 100 << qint64(1) << qint64(0) << "0 s";
    // 1000 x 1 / 99 gives 10 ms; duration rounds any part of a second up, so it shows "1 s" rather
    // than "0 s".
    QTest::newRow("part of a second rounds up")
        << qint64(1000) << 99 << qint64(1) << qint64(10) << "1 s";
}

void TestUpgradeLog::timeLeft()
{
    QFETCH(qint64, elapsed);
    QFETCH(int, percent);
    QFETCH(qint64, estimate);
    QFETCH(qint64, left);
    QFETCH(QString, shown);
    QCOMPARE(UpgradeLog::timeLeftMs(elapsed, percent, estimate), left);
    QCOMPARE(UpgradeLog::duration(left), shown);
}

QTEST_MAIN(TestUpgradeLog)
#include "tst_upgradelog.moc"
