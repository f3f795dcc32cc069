#include "commrt.h"
#include "linkframe.h"
#include "recordcodec.h"
#include "simlink.h"
#include "telemetrypanel.h"
#include "toolsettingpage.h"

#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

namespace {

// The Tools page on a link to gimbal-sim, wired as the page container wires it.
struct PageOnLink
{
    explicit PageOnLink(const QStringList &simArguments = {})
        : sim(simArguments), page(nullptr, sim.commrt(), 0),
          panel(page.findChild<TelemetryPanel *>())
    {
        QObject::connect(sim.commrt(), &Commrt::telemetryChanged, &page,
                         &ToolSettingPage::updateTelemetryInfo, Qt::QueuedConnection);
    }

    QPushButton *recordButton() const
    {
        return panel->findChild<QPushButton *>(QStringLiteral("pushButtonRecord"));
    }

    SimLink sim;
    ToolSettingPage page;
    TelemetryPanel *panel;
};

QList<QList<QByteArray>> csvRows(const QString &fileName, bool *complete)
{
    QFile file(fileName);
    QList<QList<QByteArray>> rows;
    *complete = file.open(QIODevice::ReadOnly);
    const QByteArray all = file.readAll();
    *complete = *complete && all.endsWith('\n');
    for (const QByteArray &line : all.split('\n')) {
        if (!line.isEmpty())
            rows << line.split(',');
    }
    return rows;
}

// The recorded columns after the time, straight from a reply frame.
QList<double> replyValues(const QByteArray &frame)
{
    GimbalTelemetry t = {};
    const auto *bytes = reinterpret_cast<const quint8 *>(frame.constData());
    RecordCodec::takeStatus(bytes, t);
    RecordCodec::takeTelemetry(bytes, t);
    return {double(t.gimbalState),
            t.pitch,
            t.roll,
            t.heading,
            t.gyro[0],
            t.gyro[1],
            t.gyro[2],
            t.acc[0],
            t.acc[1],
            t.acc[2],
            double(t.rcTilt),
            double(t.rcMode),
            double(t.rcPan)};
}

bool sameValues(const QList<QByteArray> &row, const QList<double> &sent)
{
    if (row.size() != sent.size() + 1)
        return false;
    for (int i = 0; i < sent.size(); ++i) {
        bool ok = false;
        if (std::abs(row[i + 1].toDouble(&ok) - sent[i]) > 1e-3 || !ok)
            return false;
    }
    return true;
}

QMessageBox *notice(TelemetryPanel *panel)
{
    for (QMessageBox *box : panel->findChildren<QMessageBox *>()) {
        if (box->isVisible() && box->windowTitle() == QLatin1String("Notice"))
            return box;
    }
    return nullptr;
}

} // namespace

class TestTelemetryPanel : public QObject
{
    Q_OBJECT

private slots:
    void recordingMatchesWhatWasSent();
    void disconnectEmptiesGraphsAndStops();
    void linkLossStopsWithCompleteRows();
    void unwritableFileGivesNotice_data();
    void unwritableFileGivesNotice();
    void removedFileGivesNotice();

private:
    QTemporaryDir dir;
};

void TestTelemetryPanel::recordingMatchesWhatWasSent()
{
    PageOnLink setup;
    QVERIFY(setup.sim.isUp());
    const QString fileName = dir.filePath(QStringLiteral("match.csv"));
    const TelemetryRecorder &recorder = setup.panel->recorder();
    QVERIFY(setup.panel->startRecording(fileName));
    QTRY_VERIFY_WITH_TIMEOUT(recorder.rows() >= 30, 30000);
    const QString text = setup.recordButton()->text();
    QVERIFY2(text.contains(QString::number(recorder.rows())), qPrintable(text));

    setup.recordButton()->click(); // its own Stop
    QVERIFY(!recorder.isRecording());
    QCOMPARE(setup.recordButton()->text(), QStringLiteral("Record"));
    const qint64 rowsWritten = recorder.rows();
    QVERIFY(setup.panel->history().size() >= int(rowsWritten));

    bool complete = false;
    const QList<QList<QByteArray>> rows = csvRows(fileName, &complete);
    QVERIFY(complete);
    QCOMPARE(rows.size(), 1 + int(rowsWritten));
    QCOMPARE(rows[0].first(), QByteArray("time_ms"));

    // Every row is a telemetry reply the simulator sent, in the order sent. A row may repeat
    // the previous one when two replies were read at once, as the page shows only the latest.
    QList<QList<double>> sent;
    for (const QByteArray &frame : setup.sim.replies()) {
        if (quint8(frame.at(LinkFrame::CodeOffset)) == Telemetry)
            sent << replyValues(frame);
    }
    int match = 0;
    qint64 previousTime = 0;
    for (int r = 1; r < rows.size(); ++r) {
        while (match < sent.size() && !sameValues(rows[r], sent[match]))
            ++match;
        QVERIFY2(match < sent.size(), rows[r].join(',').constData());
        const qint64 time = rows[r][0].toLongLong();
        QVERIFY(time >= previousTime);
        previousTime = time;
    }
}

void TestTelemetryPanel::disconnectEmptiesGraphsAndStops()
{
    PageOnLink setup;
    QVERIFY(setup.sim.isUp());
    QVERIFY(setup.panel->startRecording(dir.filePath(QStringLiteral("closed.csv"))));
    QTRY_VERIFY_WITH_TIMEOUT(setup.panel->history().size() >= 3, 30000);

    // As the main window does it: the link closes, then the page hears of it.
    setup.sim.commrt()->disconnectCom();
    setup.page.linkClosed();
    QVERIFY(!setup.panel->recorder().isRecording());
    QVERIFY(setup.panel->history().isEmpty());
    QCoreApplication::processEvents(); // replies already queued are not drawn any more
    QVERIFY(setup.panel->history().isEmpty());
}

void TestTelemetryPanel::linkLossStopsWithCompleteRows()
{
    PageOnLink setup({QStringLiteral("--silent-after"), QStringLiteral("200")});
    QVERIFY(setup.sim.isUp());
    const QString fileName = dir.filePath(QStringLiteral("lost.csv"));
    const TelemetryRecorder &recorder = setup.panel->recorder();
    QVERIFY(setup.panel->startRecording(fileName));
    QTRY_VERIFY_WITH_TIMEOUT(recorder.rows() >= 1, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!recorder.isRecording(), 60000);

    // The graphs break where the link was lost.
    const SampleRing &history = setup.panel->history();
    QVERIFY(history.isGap(history.size() - 1));
    QVERIFY(!notice(setup.panel));

    bool complete = false;
    const QList<QList<QByteArray>> rows = csvRows(fileName, &complete);
    QVERIFY(complete);
    QCOMPARE(rows.size(), 1 + int(recorder.rows()));
    for (const QList<QByteArray> &row : rows)
        QCOMPARE(row.size(), 14);
}

void TestTelemetryPanel::unwritableFileGivesNotice_data()
{
    QTest::addColumn<QString>("fileName");
    // Root may write anywhere a folder exists, so these fail by other means.
    QFile plain(dir.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    QTest::newRow("below a regular file") << dir.filePath(QStringLiteral("plain/rec.csv"));
    QTest::newRow("proc") << QStringLiteral("/proc/kavrel-telemetry.csv");
}

void TestTelemetryPanel::unwritableFileGivesNotice()
{
    QFETCH(QString, fileName);
    TelemetryPanel panel;
    QVERIFY(!panel.startRecording(fileName));
    QMessageBox *box = notice(&panel);
    QVERIFY(box);
    QVERIFY2(box->text().contains(fileName), qPrintable(box->text()));
    QVERIFY(!panel.recorder().isRecording());
    box->close();
}

void TestTelemetryPanel::removedFileGivesNotice()
{
    PageOnLink setup;
    QVERIFY(setup.sim.isUp());
    const QString fileName = dir.filePath(QStringLiteral("removed.csv"));
    QVERIFY(setup.panel->startRecording(fileName));
    QTRY_VERIFY_WITH_TIMEOUT(setup.panel->recorder().rows() >= 2, 30000);
    QVERIFY(QFile::remove(fileName));
    QTRY_VERIFY_WITH_TIMEOUT(notice(setup.panel), 30000);
    QVERIFY(notice(setup.panel)->text().contains(fileName));
    QVERIFY(!setup.panel->recorder().isRecording());
    QCOMPARE(setup.recordButton()->text(), QStringLiteral("Record"));
}

QTEST_MAIN(TestTelemetryPanel)
#include "tst_telemetrypanel.moc"
