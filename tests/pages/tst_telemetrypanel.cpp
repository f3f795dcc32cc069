/*
 * Checks the telemetry panel of the tools page: recording telemetry to CSV files, the graph
 * history, the charts' time and value axes, and the notices shown when a recording file cannot be
 * written. Most tests build a PageOnLink, which starts a simulated controller and a
 * ToolSettingPage on its link and forwards telemetry to the page through a queued connection. A
 * recorded file is read back with csvRows, and each row is compared value by value with the
 * telemetry reply frames the simulator logged, decoded with RecordCodec. The settings file is
 * removed before and after the one test that writes it.
 */
#include "commrt.h"
#include "linkframe.h"
#include "recordcodec.h"
#include "settingsfile.h"
#include "simlink.h"
#include "stripchart.h"
#include "telemetrypanel.h"
#include "toolsettingpage.h"
#include "widgettesting.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <cmath>
#include <memory>

namespace {

// The Tools page on a link to gimbal-sim, wired as the page container wires it.
struct PageOnLink
{
    // Members are built in declaration order: sim first, then page on sim's link, then panel found
    // among the page's children. Reordering the fields would hand the page a link not yet
    // constructed. simArguments go to the simulator as they are, for example "--silent-after",
    // "200" in linkLossStopsWithCompleteRows.
    explicit PageOnLink(const QStringList &simArguments = {})
        : sim(simArguments), page(nullptr, sim.commrt(), 0),
          panel(page.findChild<TelemetryPanel *>())
    {
        // Queued, so telemetry reaches the page only from the event loop. The tests therefore wait
        // with the QTRY macros instead of checking right after a reply.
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

// *complete is true only when the file opened and its contents end in a newline, so a row cut off
// while being written counts as incomplete. Empty lines are skipped. For example, "a,b\n1,2\n"
// gives two rows and complete true, while "a,b\n1," gives rows {a, b} and {1, ""} and complete
// false.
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
    // Zero-initialised, so any field the codec leaves alone compares as zero. Status and telemetry
    // are decoded from the same bytes. The list holds the 13 recorded columns in file order
    // (state, three angles, three gyro axes, three accelerations, three RC channels), so a full
    // row has 14 fields with the time.
    GimbalTelemetry t = {};
    const auto *bytes = reinterpret_cast<const quint8 *>(frame.constData());
    RecordCodec::takeStatus(bytes, t);
    RecordCodec::takeTelemetry(bytes, t);
    return {double(quint8(t.gimbalState)),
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

// A row matches when it has exactly one field more than the sent values, for the leading time, and
// every later field parses as a number within 1e-3 of its value. For example, "12.3456" against
// 12.3451 matches, while a field "abc" fails because ok stays false.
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

// Returns null when no visible box titled "Notice" is a child of the panel. The tests use it both
// to wait for a notice and to read its text.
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
    void chartsHaveTimeAxisAndUnits_data();
    void chartsHaveTimeAxisAndUnits();
    void recordProposesNameAndTellsWhereItWent();

private:
    // Each test writes its recordings here; the folder is removed when the test object is
    // destroyed.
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
    // While recording, the button's text shows the count of rows written so far.
    QVERIFY2(text.contains(QString::number(recorder.rows())), qPrintable(text));

    setup.recordButton()->click(); // its own Stop
    QVERIFY(!recorder.isRecording());
    QCOMPARE(setup.recordButton()->text(), QStringLiteral("Record"));
    const qint64 rowsWritten = recorder.rows();
    // The graph history must hold at least as many samples as there are rows in the file.
    QVERIFY(setup.panel->history().size() >= int(rowsWritten));

    bool complete = false;
    const QList<QList<QByteArray>> rows = csvRows(fileName, &complete);
    QVERIFY(complete);
    QCOMPARE(rows.size(), 1 + int(rowsWritten));
    QCOMPARE(rows[0].first(), QByteArray("time_ms"));

    // Every row is a telemetry reply the simulator sent, in the order sent. A row may repeat
    // the previous one when two replies were read at once, as the page shows only the latest.
    QList<QList<double>> sent;
    // Only frames whose code byte is Telemetry are kept; every other reply the simulator logged is
    // skipped.
    for (const QByteArray &frame : setup.sim.replies()) {
        if (quint8(frame.at(LinkFrame::CodeOffset)) == Telemetry)
            sent << replyValues(frame);
    }
    int match = 0;
    qint64 previousTime = 0;
    for (int r = 1; r < rows.size(); ++r) {
        // match only moves forward, so rows must come in the order the replies were sent. After a
        // hit, match is not advanced, so a repeated row can match the same reply again.
        while (match < sent.size() && !sameValues(rows[r], sent[match]))
            ++match;
        QVERIFY2(match < sent.size(), rows[r].join(',').constData());
        const qint64 time = rows[r][0].toLongLong();
        // Times start at 0 and must never decrease from one row to the next.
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
    // Recording must stop and the history must empty at once, without waiting for the event loop.
    setup.page.linkClosed();
    QVERIFY(!setup.panel->recorder().isRecording());
    QVERIFY(setup.panel->history().isEmpty());
    // Delivers the telemetry calls queued before the link closed; the history must still be empty
    // afterwards.
    QCoreApplication::processEvents(); // replies already queued are not drawn any more
    QVERIFY(setup.panel->history().isEmpty());
}

void TestTelemetryPanel::linkLossStopsWithCompleteRows()
{
    // The simulator gets "--silent-after 200". The test then waits up to 60 s for recording to
    // stop by itself, once the link is lost.
    PageOnLink setup({QStringLiteral("--silent-after"), QStringLiteral("200")});
    QVERIFY(setup.sim.isUp());
    const QString fileName = dir.filePath(QStringLiteral("lost.csv"));
    const TelemetryRecorder &recorder = setup.panel->recorder();
    QVERIFY(setup.panel->startRecording(fileName));
    QTRY_VERIFY_WITH_TIMEOUT(recorder.rows() >= 1, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!recorder.isRecording(), 60000);

    // The graphs break where the link was lost.
    const SampleRing &history = setup.panel->history();
    // The last sample in the history is a gap, so the graphs do not join across the lost link.
    // Losing the link gives no notice.
    QVERIFY(history.isGap(history.size() - 1));
    QVERIFY(!notice(setup.panel));

    bool complete = false;
    const QList<QList<QByteArray>> rows = csvRows(fileName, &complete);
    QVERIFY(complete);
    QCOMPARE(rows.size(), 1 + int(recorder.rows()));
    // 14 fields: the time plus the 13 values listed by replyValues.
    for (const QList<QByteArray> &row : rows)
        QCOMPARE(row.size(), 14);
}

// Neither path can be opened for writing, and these fail even for root: one lies below a regular
// file, the other is in /proc.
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
    // A bare panel with no link. startRecording must fail, show a notice naming the file and not
    // be left recording.
    TelemetryPanel panel;
    QVERIFY(!panel.startRecording(fileName));
    QMessageBox *box = notice(&panel);
    QVERIFY(box);
    QVERIFY2(box->text().contains(fileName), qPrintable(box->text()));
    QVERIFY(!panel.recorder().isRecording());
    // Closes the box, so no visible notice remains from this row.
    box->close();
}

void TestTelemetryPanel::removedFileGivesNotice()
{
    PageOnLink setup;
    QVERIFY(setup.sim.isUp());
    const QString fileName = dir.filePath(QStringLiteral("removed.csv"));
    QVERIFY(setup.panel->startRecording(fileName));
    QTRY_VERIFY_WITH_TIMEOUT(setup.panel->recorder().rows() >= 2, 30000);
    // Deleting the file while recording must give a notice naming it within 30 s, stop the
    // recording and reset the button.
    QVERIFY(QFile::remove(fileName));
    QTRY_VERIFY_WITH_TIMEOUT(notice(setup.panel), 30000);
    QVERIFY(notice(setup.panel)->text().contains(fileName));
    QVERIFY(!setup.panel->recorder().isRecording());
    QCOMPARE(setup.recordButton()->text(), QStringLiteral("Record"));
}

void TestTelemetryPanel::chartsHaveTimeAxisAndUnits_data()
{
    // Each row picks an entry of the window combo box, the span in seconds it should show, and the
    // panel width, so that both a wide and a narrow layout are checked.
    QTest::addColumn<int>("window"); // row of the window choice
    QTest::addColumn<int>("seconds");
    QTest::addColumn<int>("width"); // of the panel
    QTest::newRow("10 s, wide") << 0 << 10 << 1200;
    QTest::newRow("30 s, narrow") << 1 << 30 << 500;
    QTest::newRow("60 s") << 2 << 60 << 800;
}

void TestTelemetryPanel::chartsHaveTimeAxisAndUnits()
{
    QFETCH(int, window);
    QFETCH(int, seconds);
    QFETCH(int, width);
    TelemetryPanel panel;
    panel.resize(width, 300);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.findChild<QComboBox *>(QStringLiteral("comboBoxWindow"))->setCurrentIndex(window);
    const QList<StripChart *> charts = panel.findChildren<StripChart *>();
    QCOMPARE(charts.size(), 3);
    QStringList units;
    // grab renders each chart before its time labels are read.
    for (StripChart *chart : charts) {
        (void)chart->grab();
        // From the window's start to now at a round step, none crowded.
        const QList<int> labels = chart->shownTimeLabels();
        // Labels run from -seconds to 0 at one constant step taken from the round set.
        QVERIFY(labels.size() >= 2);
        QCOMPARE(labels.first(), -seconds);
        QCOMPARE(labels.last(), 0);
        const int step = labels[1] - labels[0];
        QVERIFY2(QList<int>({1, 2, 5, 10, 15, 20, 30, 60}).contains(step),
                 qPrintable(QString::number(step)));
        for (int i = 1; i < labels.size(); ++i)
            QCOMPARE(labels[i] - labels[i - 1], step);
        // The space per label must be at least the width of "-00". For example, a 500 px chart
        // with 6 labels gives 83 px per label.
        QVERIFY(chart->width() / labels.size() >= chart->fontMetrics().horizontalAdvance("-00"));
        // A wide chart has more than the two ends.
        if (chart->width() > 300)
            QVERIFY(labels.size() > 3);
        QCOMPARE(chart->timeTitle(), QStringLiteral("Time (s)"));
        units << chart->valueTitle();
    }
    // Charts come in child order: rate, acceleration, then angle.
    QCOMPARE(units, QStringList({"°/s", "m/s²", "°"}));
}

void TestTelemetryPanel::recordProposesNameAndTellsWhereItWent()
{
    const QString folder = dir.filePath(QStringLiteral("recordings"));
    QVERIFY(QDir().mkpath(folder));
    // Starts from a fresh settings file that holds only the recordings folder.
    QFile::remove(SettingsFile::path());
    QSettings(SettingsFile::path(), QSettings::IniFormat)
        .setValue(QStringLiteral("Folders/Recordings"), folder);

    // At the width the tool page gives it.
    TelemetryPanel panel;
    panel.resize(570, 220);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    auto *record = panel.findChild<QPushButton *>(QStringLiteral("pushButtonRecord"));
    QString proposed;
    // Only the first file proposed is kept; the dialog is then accepted as if the user chose it.
    WidgetTesting::answerNextDialog<QFileDialog>([&proposed](QFileDialog *dialog) {
        if (proposed.isEmpty())
            proposed = dialog->selectedFiles().value(0);
        static_cast<QDialog *>(dialog)->accept();
    });
    record->click();
    QVERIFY(panel.recorder().isRecording());
    // In the remembered folder, named after the date and time.
    QCOMPARE(QFileInfo(proposed).absolutePath(), folder);
    QVERIFY2(QRegularExpression(QStringLiteral("^telemetry-\\d{8}-\\d{6}\\.csv$"))
                 .match(QFileInfo(proposed).fileName())
                 .hasMatch(),
             qPrintable(proposed));
    QCOMPARE(panel.recorder().fileName(), proposed);
    // Adds one sample, so the file gets a row before recording stops.
    panel.addTelemetry(GimbalTelemetry());

    record->click(); // Stop
    QVERIFY(!panel.recorder().isRecording());
    QVERIFY(QFile::exists(proposed));
    auto *where = panel.findChild<QLabel *>(QStringLiteral("labelRecordedFile"));
    // Readable in the row: it fits, with the name's start and end; the tooltip says it all.
    QVERIFY2(
        where->sizeHint().width() <= where->width(),
        qPrintable(QStringLiteral("%1 in %2").arg(where->sizeHint().width()).arg(where->width())));
    // The label keeps the start and the end of the name, ">tele" and ".csv<", even when the middle
    // has to be cut.
    QVERIFY2(where->text().contains(QStringLiteral(">tele")) &&
                 where->text().contains(QStringLiteral(".csv<")),
             qPrintable(where->text()));
    QVERIFY(where->openExternalLinks());
    // The link opens the folder, not the file.
    const QString href =
        QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).match(where->text()).captured(1);
    QCOMPARE(QUrl(href), QUrl::fromLocalFile(folder));
    QVERIFY(where->toolTip().contains(QDir::toNativeSeparators(proposed)));
    // Given room, the whole name.
    panel.resize(1200, 220);
    // Waits, because the label's text is shortened again only after the resize is laid out.
    QTRY_VERIFY2(where->text().contains(QFileInfo(proposed).fileName()), qPrintable(where->text()));
    // Removes the settings written above, so later runs start from defaults.
    QFile::remove(SettingsFile::path());
}

QTEST_MAIN(TestTelemetryPanel)
#include "tst_telemetrypanel.moc"
