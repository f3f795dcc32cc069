// bench_graphs: what the Tools page's graphs cost. Draws all series of the three charts with a
// full 60 s window, fed 20 records a second on Qt's offscreen platform, once with the page's own
// charts and once with an equivalent built on Qt Charts (when that was found at build time), each
// in a fresh process so that the resident memory compares. With --program it instead runs the
// main window connected to gimbal-sim with the Tools page shown and reports the process's CPU
// and resident memory; under xvfb-run with QT_QPA_PLATFORM=xcb that is the real drawing path.

#include "commrt.h"
#include "mainwidget.h"
#include "samplering.h"
#include "simprocess.h"
#include "telemetrypanel.h"
#include "toolwidget.h"

#ifdef KAVREL_HAVE_CHARTS
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QValueAxis>
#endif

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QHBoxLayout>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <sys/resource.h>

namespace {

constexpr int rateHz = 20;
constexpr int windowSeconds = 60;

double cpuSeconds()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024;
    }
    return 0;
}

// A moving gimbal with sensor noise, record n of a 20 Hz stream.
GimbalTelemetry record(int n)
{
    const double t = double(n) / rateHz;
    const auto noise = [n](int k, double amplitude) {
        return amplitude * std::sin(n * 12.9898 + k * 78.233) * 0.5;
    };
    GimbalTelemetry r = {};
    r.gimbalState = GimbalState::Run;
    r.pitch = float(30 * std::sin(t / 3));
    r.roll = float(0.3 * std::sin(t * 3.7));
    r.heading = float(std::remainder(10 * t, 360.0));
    for (int axis = 0; axis < 3; ++axis) {
        r.gyro[axis] = float(10 * std::cos(t / 3 + axis) + noise(axis, 0.2));
        r.acc[axis] = float((axis == 2 ? 9.7 : 1.0) + noise(axis + 3, 0.04));
    }
    return r;
}

#ifdef KAVREL_HAVE_CHARTS
// The same three charts on Qt Charts, done the usual way: points appended, the old ones removed,
// the axes moved.
class ChartsPanel : public QWidget
{
public:
    ChartsPanel()
    {
        auto *row = new QHBoxLayout(this);
        const int counts[] = {3, 4, 3};
        for (int c = 0; c < 3; ++c) {
            auto *chart = new QChart;
            chart->legend()->setAlignment(Qt::AlignBottom);
            auto *x = new QValueAxis;
            auto *y = new QValueAxis;
            chart->addAxis(x, Qt::AlignBottom);
            chart->addAxis(y, Qt::AlignLeft);
            for (int s = 0; s < counts[c]; ++s) {
                auto *series = new QLineSeries;
                series->setName(QStringLiteral("S%1").arg(s));
                chart->addSeries(series);
                series->attachAxis(x);
                series->attachAxis(y);
                m_series[c] << series;
            }
            m_axes[c] = {x, y};
            auto *view = new QChartView(chart);
            row->addWidget(view);
        }
    }

    void add(int n, const GimbalTelemetry &r)
    {
        const double t = double(n) / rateHz;
        const double values[3][4] = {{r.gyro[0], r.gyro[1], r.gyro[2], 0},
                                     {r.acc[0], r.acc[1], r.acc[2], 9.8},
                                     {r.pitch, r.roll, r.heading, 0}};
        for (int c = 0; c < 3; ++c) {
            double low = qInf(), high = -qInf();
            for (int s = 0; s < m_series[c].size(); ++s) {
                QLineSeries *series = m_series[c][s];
                series->append(t, values[c][s]);
                const int excess = series->count() - windowSeconds * rateHz;
                if (excess > 0)
                    series->removePoints(0, excess);
                low = qMin(low, values[c][s]);
                high = qMax(high, values[c][s]);
            }
            m_low[c] = n == 0 ? low : qMin(m_low[c], low);
            m_high[c] = n == 0 ? high : qMax(m_high[c], high);
            m_axes[c].first->setRange(t - windowSeconds, t);
            m_axes[c].second->setRange(m_low[c] - 1, m_high[c] + 1);
        }
    }

private:
    QList<QLineSeries *> m_series[3];
    QPair<QValueAxis *, QValueAxis *> m_axes[3];
    double m_low[3] = {};
    double m_high[3] = {};
};
#endif

// Fills a 60 s window, then feeds 20 records a second for `seconds` and prints one table row.
int runGraphs(const QString &variant, int seconds)
{
    std::function<void(int)> feed;
    std::unique_ptr<QWidget> widget;
    const bool hidden = variant == QLatin1String("hidden");
    if (variant == QLatin1String("own") || hidden) {
        auto *panel = new TelemetryPanel;
        panel->findChild<QComboBox *>(QStringLiteral("comboBoxWindow"))->setCurrentIndex(2);
        feed = [panel](int n) { panel->addTelemetry(record(n)); };
        widget.reset(panel);
    }
#ifdef KAVREL_HAVE_CHARTS
    else if (variant == QLatin1String("charts")) {
        auto *panel = new ChartsPanel;
        feed = [panel](int n) { panel->add(n, record(n)); };
        widget.reset(panel);
    }
#endif
    else {
        return 2;
    }
    // The size the graphs get on the Tools page.
    widget->resize(560, 230);
    // Hidden, the panel takes the records without drawing: the cost of the feed itself.
    if (!hidden)
        widget->show();
    int n = 0;
    for (; n < windowSeconds * rateHz; ++n)
        feed(n);
    QApplication::processEvents();

    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] { feed(n++); });
    QElapsedTimer wall;
    const double cpuBefore = cpuSeconds();
    wall.start();
    timer.start(1000 / rateHz);
    QTimer::singleShot(seconds * 1000, qApp, &QApplication::quit);
    QApplication::exec();
    const double cpu = cpuSeconds() - cpuBefore;
    std::printf("%-10s %8.2f %% %10.1f MB %10d\n", qPrintable(variant),
                100 * cpu / (wall.elapsed() / 1000.0), residentMegabytes(),
                n - windowSeconds * rateHz);
    return 0;
}

// The main window on gimbal-sim with the Tools page shown.
int runProgram(int seconds, int language, const QString &shot)
{
    SimProcess sim;
    if (sim.portPath().isEmpty()) {
        std::fprintf(stderr, "bench_graphs: gimbal-sim did not start\n");
        return 1;
    }
    {
        QSettings settings(QCoreApplication::applicationDirPath() + QStringLiteral("/sys.ini"),
                           QSettings::IniFormat);
        settings.setValue(QStringLiteral("System/lang"), language);
        settings.setValue(QStringLiteral("System/Port"), sim.portPath());
    }
    mainWidget window;
    window.setWindowTitle(QStringLiteral("Kavrel IV"));
    window.toolBarWidget()->pageList->setCurrentRow(1);
    window.toolBarWidget()->connectButton->click();
    window.show();

    // Settle first: start-up and the first parameter read are not the steady state.
    QTimer::singleShot(5000, qApp, &QApplication::quit);
    QApplication::exec();
    QElapsedTimer wall;
    const double cpuBefore = cpuSeconds();
    wall.start();
    QTimer::singleShot(seconds * 1000, qApp, &QApplication::quit);
    QApplication::exec();
    const double cpu = cpuSeconds() - cpuBefore;
    std::printf("program %s, %d s connected, Tools page shown: CPU %.2f %% of a core, resident "
                "%.1f MB\n",
                qPrintable(QGuiApplication::platformName()), seconds + 5,
                100 * cpu / (wall.elapsed() / 1000.0), residentMegabytes());
    if (!shot.isEmpty() && !window.grab().save(shot))
        std::fprintf(stderr, "bench_graphs: cannot write %s\n", qPrintable(shot));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption secondsOption(QStringLiteral("seconds"),
                                           QStringLiteral("Measuring time (default 30)."),
                                           QStringLiteral("s"), QStringLiteral("30"));
    const QCommandLineOption variantOption(
        QStringLiteral("variant"), QStringLiteral("Run one variant: hidden, own or charts."),
        QStringLiteral("name"));
    const QCommandLineOption programOption(
        QStringLiteral("program"), QStringLiteral("Measure the main window on gimbal-sim."));
    const QCommandLineOption languageOption(QStringLiteral("lang"),
                                            QStringLiteral("Language for --program: 0 or 1."),
                                            QStringLiteral("n"), QStringLiteral("0"));
    const QCommandLineOption shotOption(QStringLiteral("shot"),
                                        QStringLiteral("With --program: save the window as <png>."),
                                        QStringLiteral("png"));
    parser.addOptions({secondsOption, variantOption, programOption, languageOption, shotOption});
    parser.process(app);
    const int seconds = qMax(1, parser.value(secondsOption).toInt());

    if (parser.isSet(programOption))
        return runProgram(seconds, parser.value(languageOption).toInt(), parser.value(shotOption));
    if (parser.isSet(variantOption))
        return runGraphs(parser.value(variantOption), seconds);

    std::printf("10 series, %d records/s, %d s window, 560x230 px, %d s measured\n", rateHz,
                windowSeconds, seconds);
    std::printf("%-10s %10s %13s %10s\n", "variant", "CPU", "resident", "records");
    std::fflush(stdout);
    QStringList variants{QStringLiteral("hidden"), QStringLiteral("own")};
#ifdef KAVREL_HAVE_CHARTS
    variants << QStringLiteral("charts");
#endif
    for (const QString &variant : std::as_const(variants)) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--variant"), variant, QStringLiteral("--seconds"),
                     QString::number(seconds)});
        child.waitForFinished(-1);
    }
    return 0;
}
