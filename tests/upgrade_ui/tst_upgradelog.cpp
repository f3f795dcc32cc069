/*
 * Unit tests for UpgradeLog's parts that need no device. statusLine maps a status code and a port
 * to an optional line with a tone, and fragment turns one line into HTML in its colour. An
 * UpgradeLog object keeps an ordered list of lines in which one progress line is updated in place
 * until endProgress or clear. The last case renders the whole log as HTML and reads it back
 * through QTextDocument to check its text and colours.
 */
#include "upgradelog.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using Tone = UpgradeLog::Tone;
using Rules = PortNaming::Rules;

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
};

void TestUpgradeLog::statusLine_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("port");
    // For the open codes 3 and 4 the expected text uses the port name as given, under both Windows
    // and Posix rules.
    QTest::addColumn<QString>("portName");
    QTest::addColumn<Rules>("rules");
    QTest::addColumn<QString>("text"); // empty: the code adds no line
    QTest::addColumn<Tone>("tone");

    const Rules win = Rules::Windows;
    const Rules posix = Rules::Posix;
    const Tone ok = Tone::Progress;
    const Tone error = Tone::Error;
    QTest::newRow("port opened, numbered") << 3 << 12 << "COM12" << win << "COM12 open OK" << ok;
    QTest::newRow("port failed, numbered") << 4 << 7 << "COM7" << win << "COM7 open error" << error;
    QTest::newRow("port opened, path")
        << 3 << 3 << "/dev/pts/3" << posix << "/dev/pts/3 open OK" << ok;
    QTest::newRow("port failed, name")
        << 4 << 0 << "ttyUSB0" << posix << "ttyUSB0 open error" << error;

    // Codes that add a line, with their text and tone; together with 3, 4 and the list below,
    // every code from 0 to 33 is covered, plus -1.
    const struct
    {
        int code;
        const char *text;
        Tone tone;
    } lines[] = {
        {1, "Exit", ok},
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
    // These codes, including -1, must give an empty result; the Plain tone in these rows is never
    // compared.
    for (int code : {0, 2, 5, 6, 11, 15, 16, 17, 25, 27, 29, 30, 33, -1})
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

    const auto line = UpgradeLog::statusLine(code, port, portName, rules);
    // An empty expected text means statusLine must return nothing.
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
    // Progress lines render black and Error lines red, each inside h6; Plain lines become a
    // paragraph without a colour.
    QCOMPARE(UpgradeLog::fragment({"Exit", Tone::Progress}),
             QString("<h6><font color=#000000>Exit</font></h6>"));
    QCOMPARE(UpgradeLog::fragment({"Erase Error", Tone::Error}),
             QString("<h6><font color=#ff0000>Erase Error</font></h6>"));
    // File names are shown as they are, not read as markup.
    QCOMPARE(UpgradeLog::fragment({"Firmware File: /tmp/<b>&x.syaf2", Tone::Plain}),
             QString("<p>Firmware File: /tmp/&lt;b&gt;&amp;x.syaf2</p>"));
}

void TestUpgradeLog::progressSeriesLeavesOneLine()
{
    UpgradeLog log;
    log.addLine({"Upgrading now, please wait...", Tone::Progress});
    // Each call rewrites the single progress line instead of appending a new one.
    for (int percent : {12, 37, 100})
        log.setProgress(percent);

    const QList<UpgradeLog::Line> expected{{"Upgrading now, please wait...", Tone::Progress},
                                           {"Upgrade Progress: 100%", Tone::Progress}};
    QCOMPARE(log.lines(), expected);
}

void TestUpgradeLog::progressLineStaysAboveLaterLines()
{
    UpgradeLog log;
    // The progress line keeps its place when a later line is added, so the 100% update lands above
    // Upgraded OK.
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

    // clear drops every line, so the next progress update makes a list of one.
    log.clear();
    log.setProgress(9);
    QCOMPARE(log.lines().size(), 1);
}

void TestUpgradeLog::progressIsClamped()
{
    UpgradeLog log;
    // 106 shows as 100% and -3 as 0%, each time in the same first line.
    log.setProgress(106);
    QCOMPARE(log.lines().at(0).text, QString("Upgrade Progress: 100%"));
    log.setProgress(-3);
    QCOMPARE(log.lines().at(0).text, QString("Upgrade Progress: 0%"));
}

void TestUpgradeLog::rendersOneColouredParagraphPerLine()
{
    UpgradeLog log;
    log.addLine({"Firmware File: a<b.syaf2", Tone::Plain});
    log.addLine({"COM3 open OK", Tone::Progress});
    log.setProgress(40);
    log.addLine({"Erase Error", Tone::Error});

    QTextDocument document;
    // Reading the HTML back checks that each line became its own block and that the a<b in the
    // name survives escaping.
    document.setHtml(log.toHtml());
    QCOMPARE(document.toPlainText(), QString("Firmware File: a<b.syaf2\nCOM3 open OK\n"
                                             "Upgrade Progress: 40%\nErase Error"));
    const QTextBlock last = document.lastBlock();
    // The last block is the Error line in red; the second block, COM3 open OK with the Progress
    // tone, is black.
    QCOMPARE(last.begin().fragment().charFormat().foreground().color(), QColor(0xff, 0, 0));
    QCOMPARE(document.firstBlock().next().begin().fragment().charFormat().foreground().color(),
             QColor(0, 0, 0));
}

QTEST_MAIN(TestUpgradeLog)
#include "tst_upgradelog.moc"
