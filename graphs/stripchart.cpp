/*
 * Paints a scrolling chart of chosen SampleRing channels. paintEvent sizes the plot from the
 * widget, the legend height and the axis widths, then asks firstAtOrAfter for the first entry
 * inside the window. It picks the vertical range from the entries from there on, then draws the
 * value grid, the time axis, the lines and the legend, in that order. Scale labels and legend
 * lines are kept as laid-out texts in m_scaleTexts and m_legend. The range and the time labels
 * each paint chooses stay in members for shownLow, shownHigh and shownTimeLabels.
 */
#include "stripchart.h"

#include "samplering.h"

#include <QPainter>
#include <climits>

#include <cmath>

namespace {

const QColor plotBackground(0xFF, 0xFF, 0xFF);
const QColor frameColor(0x80, 0x80, 0x80);
const QColor gridColor(0xE2, 0xE2, 0xE2);
const QColor textColor(0x30, 0x30, 0x30);
constexpr int axisWidth = 34; // room for the scale labels
constexpr int topMargin = 4;
constexpr int rightMargin = 4;
constexpr int gridLines = 4;
constexpr int legendIndent = 4;
constexpr qint64 legendPeriodMs = 500; // figures that change faster cannot be read

// 1, 2 or 5 times a power of ten, at least `raw`.
double niceStep(double raw)
{
    // How the step is found: for raw 3.7 the power is 1, factors 1 and 2 fall short and 5 is
    // returned; for raw 0.23 the power is 0.1 and the result is 0.5.
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double factor : {1.0, 2.0, 5.0}) {
        if (factor * power >= raw)
            return factor * power;
    }
    // Reached when raw lies above five times its power: raw 9 gives 10.
    return 10 * power;
}

QString scaleLabel(double value, double step)
{
    // Enough decimals to tell neighbouring labels apart: step 0.5 gives ceil(0.30) = 1 decimal,
    // step 0.02 gives ceil(1.70) = 2, and steps of 1 or more give none.
    const int decimals = step >= 1 ? 0 : int(std::ceil(-std::log10(step)));
    return QString::number(value, 'f', decimals);
}

} // namespace

StripChart::StripChart(QWidget *parent) : QWidget(parent)
{
    // paintEvent fills the whole widget itself, so Qt need not clear it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QFont small = font();
    // One point below the inherited font, but never under 6 points.
    small.setPointSizeF(qMax(6.0, small.pointSizeF() - 1));
    setFont(small);
}

void StripChart::setSeries(const QList<Series> &series)
{
    m_series = series;
    // Forces updateLegend to rebuild on the next paint instead of reusing lines for the old
    // series.
    m_legendTime = -1;
    // The legend height, and so minimumSizeHint, grows by one text line per series.
    updateGeometry();
    update();
}

void StripChart::setWindowMs(qint64 windowMs)
{
    // Windows under one second become 1000 ms. This keeps drawTimeAxis's windowSeconds at least 1
    // and the divisors in xPerSecond and xScale above zero.
    m_windowMs = qMax<qint64>(1000, windowMs);
    m_legendTime = -1;
    update();
}

// Only stores the bounds; the fixed pair takes effect once setFixedScale(true) is called.
void StripChart::setScale(double minimumSpan, double fixedLow, double fixedHigh)
{
    m_minimumSpan = minimumSpan;
    m_fixedLow = fixedLow;
    m_fixedHigh = fixedHigh;
    update();
}

void StripChart::setFixedScale(bool fixed)
{
    m_fixed = fixed;
    update();
}

void StripChart::setAxisTitles(const QString &valueTitle, const QString &timeTitle)
{
    m_valueTitle = valueTitle;
    m_timeTitle = timeTitle;
    // A non-empty value title widens valueAxisWidth by one text line, which changes the size hint.
    updateGeometry();
    update();
}

int StripChart::legendHeight() const
{
    // One text line per series plus 4 px: four series with a 14 px line take 60 px.
    return int(m_series.size()) * fontMetrics().height() + 4;
}

int StripChart::timeAxisHeight() const
{
    return fontMetrics().height() + 2;
}

int StripChart::valueAxisWidth() const
{
    return axisWidth + (m_valueTitle.isEmpty() ? 0 : fontMetrics().height());
}

QSize StripChart::minimumSizeHint() const
{
    return QSize(valueAxisWidth() + 120, legendHeight() + timeAxisHeight() + 24);
}

// `first` is the first ring index inside the window. Gap entries are skipped, and every series'
// channel widens the range.
void StripChart::chooseRange(int first)
{
    if (m_fixed) {
        m_low = m_fixedLow;
        m_high = m_fixedHigh;
        return;
    }
    double low = qInf();
    double high = -qInf();
    for (int i = first; m_ring && i < m_ring->size(); ++i) {
        if (m_ring->isGap(i))
            continue;
        for (const Series &s : std::as_const(m_series)) {
            const double v = m_ring->value(i, s.channel);
            low = qMin(low, v);
            high = qMax(high, v);
        }
    }
    // With no ring, no series or only gaps, low is still infinite and above high, so the range is
    // centred on 0.
    if (low > high)
        low = high = 0;
    // A quiet signal keeps a minimum span around its centre, so noise does not fill the chart.
    const double centre = (low + high) / 2;
    // Values from 10.2 to 10.6 with a minimum span of 2 give a span of max(0.4, 2) × 1.1 = 2.2
    // around 10.4, so 9.3 to 11.5. The factor leaves 5 % free above and below.
    const double span = qMax(high - low, m_minimumSpan) * 1.1;
    m_low = centre - span / 2;
    m_high = centre + span / 2;
}

const QStaticText &StripChart::scaleText(const QString &text)
{
    // Labels change as the range drifts, so past 64 entries the whole cache is dropped rather than
    // pruned. A returned reference is used before the next call, since an insert or this clear can
    // invalidate it.
    if (m_scaleTexts.size() > 64)
        m_scaleTexts.clear();
    auto it = m_scaleTexts.find(text);
    if (it == m_scaleTexts.end()) {
        it = m_scaleTexts.insert(text, QStaticText(text));
        // Laid out once for the widget's font, untransformed, so later paints only draw it.
        it->prepare(QTransform(), font());
    }
    return *it;
}

void StripChart::updateLegend(qint64 fromMs, qint64 latestMs)
{
    // Lines built less than 500 ms ago are reused while the series count still matches. Built at
    // 12000 ms, they are kept at 12400 and redone at 12500. A latest time earlier than the build
    // time also rebuilds.
    if (m_legendTime >= 0 && latestMs >= m_legendTime && latestMs - m_legendTime < legendPeriodMs &&
        m_legend.size() == m_series.size())
        return;
    m_legendTime = latestMs;
    m_legend.clear();
    for (const Series &s : std::as_const(m_series)) {
        // Statistics over the entries from the window's start onwards.
        const SampleRing::Statistics st =
            m_ring ? m_ring->statistics(s.channel, fromMs) : SampleRing::Statistics();
        QString text = s.name;
        // Without counted samples the line shows only the series name.
        if (st.count > 0)
            text += QStringLiteral("  μ %1  σ %2")
                        .arg(QString::number(st.mean, 'f', s.decimals),
                             QString::number(st.deviation, 'f', s.decimals + 1));
        m_legend.append(QStaticText(text));
        m_legend.last().prepare(QTransform(), font());
    }
}

void StripChart::drawTimeAxis(QPainter &painter, const QRectF &plot)
{
    // Seconds before the latest entry at round steps, the right edge being 0.
    // As many labels as fit side by side, at a round step that divides the window, so that the
    // left edge is labelled too.
    const int windowSeconds = int(m_windowMs / 1000);
    // Labels that fit: the plot width divided by 1.6 widths of "-000". A 400 px plot with a 24 px
    // "-000" fits about 10.4.
    const double fitting =
        qMax(1.0, plot.width() / (fontMetrics().horizontalAdvance(QStringLiteral("-000")) * 1.6));
    int step = windowSeconds;
    // Takes the first smaller divisor whose interval count fits. For a 30 s window fitting 10.4,
    // steps 1 and 2 give 30 and 15 intervals, and 5 gives 6, so the labels are -30, -25 … 0. If
    // none qualifies, only the two ends are labelled.
    for (int candidate : {1, 2, 5, 10, 15, 20, 30, 60, 120, 300}) {
        if (candidate < step && windowSeconds % candidate == 0 &&
            windowSeconds / candidate <= fitting) {
            step = candidate;
            break;
        }
    }
    step = qMax(1, step);
    const double xPerSecond = plot.width() * 1000 / double(m_windowMs);
    const QFontMetrics metrics = fontMetrics();
    m_timeLabels.clear();
    // Starts at the largest multiple of step within the window, so with a 30 s window and step 5
    // it runs 30, 25 … 0.
    for (int seconds = windowSeconds - windowSeconds % step; seconds >= 0; seconds -= step) {
        const double x = plot.right() - seconds * xPerSecond;
        painter.setPen(gridColor);
        painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
        const QStaticText &label = scaleText(QString::number(-seconds));
        const double width = label.size().width();
        painter.setPen(textColor);
        // Keeps the label inside the plot horizontally; at the right end it may overhang by 2 px.
        painter.drawStaticText(QPointF(qBound(plot.left(), x - width / 2, plot.right() - width + 2),
                                       plot.bottom() + 2),
                               label);
        // Stored as negative seconds, left to right, for example -30, -25 … 0.
        m_timeLabels << -seconds;
    }
    // In the corner below the value axis, level with the time labels.
    if (!m_timeTitle.isEmpty())
        painter.drawText(QRectF(0, plot.bottom() + 2, plot.left() - 3, metrics.height()),
                         Qt::AlignRight | Qt::AlignTop, m_timeTitle);
}

void StripChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Needed because of WA_OpaquePaintEvent: nothing else clears the margins.
    painter.fillRect(rect(), palette().window());

    const int legendTop = height() - legendHeight();
    const int left = valueAxisWidth();
    // The plot sits below the top margin, right of the value axis, and above the time labels and
    // the legend.
    const QRectF plot(left, topMargin, width() - left - rightMargin,
                      legendTop - timeAxisHeight() - topMargin - 2);
    // A widget too small for a 10 px plot shows only its background.
    if (plot.width() < 10 || plot.height() < 10)
        return;
    painter.fillRect(plot, plotBackground);

    // Without a ring the latest time is 0 and the window lies before it.
    const qint64 latest = m_ring ? m_ring->latestTime() : 0;
    const qint64 earliest = latest - m_windowMs;
    // One entry before the window starts the lines at the left edge.
    const int inWindow = m_ring ? m_ring->firstAtOrAfter(earliest) : 0;
    // The range covers only entries inside the window, even though the lines start one entry
    // earlier.
    chooseRange(inWindow);

    // Horizontal grid at round values, vertical grid every tenth of the window.
    const double step = niceStep((m_high - m_low) / gridLines);
    const auto yOf = [&](double v) {
        return plot.bottom() - (v - m_low) / (m_high - m_low) * plot.height();
    };
    const QFontMetrics metrics = fontMetrics();
    painter.setPen(gridColor);
    // On a short plot not every line gets a label: one never covers the one below it.
    double labelledAbove = plot.bottom() + metrics.height();
    // Starts at the first multiple of step at or above m_low.
    for (double v = std::ceil(m_low / step) * step; v <= m_high; v += step) {
        const double y = yOf(v);
        painter.setPen(gridColor);
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        // Repeated additions of step can leave a tiny remainder near zero, and anything within
        // half a step is printed as 0.
        const QStaticText &label = scaleText(scaleLabel(std::abs(v) < step / 2 ? 0 : v, step));
        const double top = y - label.size().height() / 2;
        // Labels are placed bottom up. labelledAbove starts a line below the plot, so the lowest
        // label always fits.
        if (top + label.size().height() > labelledAbove)
            continue;
        labelledAbove = top;
        painter.setPen(textColor);
        painter.drawStaticText(QPointF(left - 3 - label.size().width(), top), label);
    }
    if (!m_valueTitle.isEmpty()) {
        // Along the plot and the margin above it (the time axis's title sits below): a short
        // plot's title needs that room.
        const double band = plot.bottom();
        painter.save();
        // A title longer than that is set smaller, down to 70 %, before it is shortened.
        const double needed = metrics.horizontalAdvance(m_valueTitle);
        if (needed > band) {
            QFont smaller = font();
            // A band of 100 px for a 125 px title scales the font by 0.8. A 200 px title stops at
            // 0.7 and is then elided.
            smaller.setPointSizeF(font().pointSizeF() * qMax(0.7, band / needed));
            painter.setFont(smaller);
        }
        const QFontMetrics titleMetrics = painter.fontMetrics();
        // Turning around the band's middle makes the text read bottom to top, centred along the
        // band.
        painter.translate(0, band / 2);
        painter.rotate(-90);
        painter.drawText(QRectF(-band / 2, 0, band, titleMetrics.height()), Qt::AlignCenter,
                         titleMetrics.elidedText(m_valueTitle, Qt::ElideRight, int(band)));
        painter.restore();
    }
    drawTimeAxis(painter, plot);

    // The lines, at most four points per pixel column: first, lowest, highest and last.
    painter.save();
    painter.setClipRect(plot);
    // Pixels per millisecond of the window.
    const double xScale = plot.width() / double(m_windowMs);
    for (const Series &s : std::as_const(m_series)) {
        painter.setPen(QPen(s.color, 1));
        QPolygonF line;
        // No column equals INT_MIN, so the first entry always starts a column.
        int column = INT_MIN;
        double first = 0, lowest = 0, highest = 0, last = 0;
        int inColumn = 0;
        // A single entry adds one point. More entries add first, lowest, highest and last, so
        // spikes inside one pixel stay visible.
        const auto flushColumn = [&] {
            if (inColumn == 0)
                return;
            line << QPointF(column, yOf(first));
            if (inColumn > 1)
                line << QPointF(column, yOf(lowest)) << QPointF(column, yOf(highest))
                     << QPointF(column, yOf(last));
            inColumn = 0;
        };
        const auto flushLine = [&] {
            flushColumn();
            // A lone point draws nothing.
            if (line.size() > 1)
                painter.drawPolyline(line);
            line.clear();
        };
        // Starting one entry before the window lets the line enter from the left edge; the clip
        // hides what lies left of the plot.
        for (int i = qMax(0, inWindow - 1); m_ring && i < m_ring->size(); ++i) {
            if (m_ring->isGap(i)) {
                // A gap ends the current polyline, and the next entry starts a new one.
                flushLine();
                continue;
            }
            const double v = m_ring->value(i, s.channel);
            // Entries whose times round to the same pixel share a column.
            const int x = int(std::lround(plot.left() + (m_ring->time(i) - earliest) * xScale));
            if (x != column) {
                flushColumn();
                column = x;
                first = lowest = highest = v;
            }
            lowest = qMin(lowest, v);
            highest = qMax(highest, v);
            last = v;
            ++inColumn;
        }
        // Draws what remains after the last entry.
        flushLine();
    }
    painter.restore();
    painter.setPen(frameColor);
    painter.drawRect(plot);

    // Legend with the noise figures of the shown time.
    updateLegend(earliest, latest);
    int y = legendTop + 3;
    const int lineHeight = metrics.height();
    painter.setPen(textColor);
    for (int i = 0; i < m_series.size(); ++i) {
        // A 10 × 3 px swatch of the series colour, centred on its text line.
        painter.fillRect(QRectF(legendIndent, y + lineHeight / 2.0 - 1.5, 10, 3),
                         m_series[i].color);
        // updateLegend has just made m_legend one entry per series, so indexing it by i stays in
        // range.
        painter.drawStaticText(QPointF(legendIndent + 13, y), m_legend[i]);
        y += lineHeight;
    }
}
