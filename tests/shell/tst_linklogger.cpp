/*
 * Checks what LinkLogger writes to the log, and the text FeedbackSnapshot builds from a Commrt
 * link. It does this for a port that cannot be opened and for a full connect and disconnect
 * against the gimbal-sim simulator. A message handler installed once for the test case copies
 * every log line into a list. init() empties that list before each test, and the tests count and
 * inspect its lines.
 */
#include "commrt.h"
#include "feedbacksnapshot.h"
#include "linklogger.h"
#include "logfile.h"
#include "parameterfile.h"
#include "simprocess.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Formatted log lines of the running test, without their first space-separated field. They are
// filled by collect and cleared by init.
QStringList logged;
QtMessageHandler testHandler = nullptr;

void collect(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // section(' ', 1) keeps everything after the first space. The stored line therefore starts
    // with the level and category, as in "warning kavrel.link: port ...". The message is then
    // handed on to QtTest's own handler, so it is still printed and checked there.
    logged << LogFile::format(type, context.category, message).section(QLatin1Char(' '), 1);
    testHandler(type, context, message);
}

QStringList loggedWith(const QString &text)
{
    return logged.filter(text);
}
} // namespace

// The link's story in the log and the snapshot the feedback client gets, against gimbal-sim.
class TestLinkLogger : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Clearing here makes the size() == 1 comparisons count only lines the current test caused.
    void init() { logged.clear(); }
    void portThatCannotBeOpenedIsLoggedWithTheReason();
    void connectAndDisconnectAreLoggedWithTheCounts();

private:
    QTemporaryDir m_state;
};

void TestLinkLogger::initTestCase()
{
    QVERIFY(m_state.isValid());
    // Points the XDG state folder at the temporary directory, so that anything written there lands
    // in a folder removed with the test.
    qputenv("XDG_STATE_HOME", m_state.path().toUtf8());
    testHandler = qInstallMessageHandler(collect);
}

void TestLinkLogger::portThatCannotBeOpenedIsLoggedWithTheReason()
{
    Commrt link;
    link.start();
    LinkLogger logger(&link);
    const QString missing = m_state.filePath(QStringLiteral("no-such-port"));
    link.setPortName(missing);
    logger.portOpening();
    // The spy is created before connectCom, and it must already hold one emission when connectCom
    // returns.
    QSignalSpy failed(&link, &Commrt::portOpenFailed);
    link.connectCom();
    QCOMPARE(failed.size(), 1);
    QTRY_COMPARE(loggedWith(QStringLiteral("not opened")).size(), 1);
    const QString line = loggedWith(QStringLiteral("not opened")).constFirst();
    QVERIFY2(line.startsWith(QStringLiteral("warning kavrel.link: port ") + missing),
             qPrintable(line));
    // Argument 1 of portOpenFailed is the reason text. The logged line must end with exactly that
    // text, and the reason must not be empty.
    QVERIFY2(line.endsWith(failed.at(0).at(1).toString()), qPrintable(line));
    QVERIFY(!failed.at(0).at(1).toString().isEmpty());
    QCOMPARE(loggedWith(QStringLiteral("opening port ") + missing).size(), 1);
}

void TestLinkLogger::connectAndDisconnectAreLoggedWithTheCounts()
{
    SimProcess sim;
    QVERIFY2(!sim.portPath().isEmpty(), "gimbal-sim did not start");
    Commrt link;
    link.start();
    LinkLogger logger(&link);

    // Before any answer the snapshot has no parameters to offer.
    const QString unread = FeedbackSnapshot::text(link);
    // Checked before any connection, so the snapshot's wording for a link that has read nothing is
    // covered.
    QVERIFY(unread.contains(QStringLiteral("[Parameters]\nnot read from a controller")));
    QVERIFY(unread.contains(QStringLiteral("firmware version: not reported")));

    link.setPortName(sim.portPath());
    QSignalSpy parameters(&link, &Commrt::parametersChanged);
    link.connectCom();
    QVERIFY(parameters.wait(20000));
    QTRY_COMPARE(
        loggedWith(QStringLiteral("info kavrel.link: controller answers on ") + sim.portPath())
            .size(),
        1);

    const QString snapshot = FeedbackSnapshot::text(link);
    const QStringList sections{QStringLiteral("[Controller]\n"),
                               QStringLiteral("\n[Link statistics]\n"),
                               QStringLiteral("\n[Parameters]\n[General]\n")};
    // Each search starts where the previous section was found, so the three sections must appear
    // in this order and not merely somewhere in the text.
    qsizetype at = 0;
    for (const QString &section : sections) {
        at = snapshot.indexOf(section, at);
        QVERIFY2(at >= 0, qPrintable(section + QStringLiteral(" missing in:\n") + snapshot));
    }
    QVERIFY(snapshot.contains(QStringLiteral("port: ") + sim.portPath()));
    QVERIFY(snapshot.contains(QStringLiteral("connected: yes")));
    // The newlines on both sides make only a count of exactly zero match, so "replies: 10" does
    // not trip it.
    QVERIFY(!snapshot.contains(QStringLiteral("\nreplies: 0\n")));
    for (const QString &key : ParameterFile::keys())
        QVERIFY2(snapshot.contains(QLatin1Char('\n') + key + QLatin1Char('=')), qPrintable(key));

    // What Kavrel IV hands to the feedback client is this text.
    const QString path = FeedbackSnapshot::write(link);
    QVERIFY(path.startsWith(LogFile::folder()));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(written.readAll()).startsWith(QStringLiteral("[Controller]\n")));

    link.disconnectCom();
    QTRY_COMPARE(loggedWith(QStringLiteral("statistics at disconnect")).size(), 1);
    const QString counts = loggedWith(QStringLiteral("statistics at disconnect")).constFirst();
    QVERIFY2(counts.contains(QStringLiteral("statistics at disconnect: frames sent ")),
             qPrintable(counts));
    // The disconnect line must report replies other than zero and no link losses for this clean
    // session.
    QVERIFY2(!counts.contains(QStringLiteral(", replies 0,")), qPrintable(counts));
    QVERIFY2(counts.contains(QStringLiteral("link losses 0")), qPrintable(counts));
}

QTEST_GUILESS_MAIN(TestLinkLogger)
#include "tst_linklogger.moc"
