#ifndef STRIPCHART_H
#define STRIPCHART_H

#include <QColor>
#include <QHash>
#include <QList>
#include <QStaticText>
#include <QString>
#include <QWidget>

class SampleRing;

// A scrolling line chart of some channels of a SampleRing over the last few seconds, with a
// legend that gives each line's mean and standard deviation over the shown time. The right edge
// is the ring's latest entry; gap entries break the lines. Paints only when told to update.
class StripChart : public QWidget
{
    Q_OBJECT
public:
    struct Series
    {
        int channel;
        QString name;
        QColor color;
        int decimals;
    };

    explicit StripChart(QWidget *parent = nullptr);

    void setSource(const SampleRing *ring) { m_ring = ring; }
    void setSeries(const QList<Series> &series);
    void setWindowMs(qint64 windowMs);
    // Automatic scaling never shows less than `minimumSpan`; the fixed scale is used instead
    // while `fixed` is set.
    void setScale(double minimumSpan, double fixedLow, double fixedHigh);
    void setFixedScale(bool fixed);
    // The titles of the value axis (beside it, turned) and of the time axis (left of its
    // labels), each with its unit.
    void setAxisTitles(const QString &valueTitle, const QString &timeTitle);

    qint64 windowMs() const { return m_windowMs; }
    // The vertical range the last paint used.
    double shownLow() const { return m_low; }
    double shownHigh() const { return m_high; }
    QString valueTitle() const { return m_valueTitle; }
    QString timeTitle() const { return m_timeTitle; }
    // The time axis labels the last paint drew, in seconds before the latest entry, left to right.
    QList<int> shownTimeLabels() const { return m_timeLabels; }

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void chooseRange(int first);
    int legendHeight() const;
    // Below the plot: the time labels.
    int timeAxisHeight() const;
    int valueAxisWidth() const;
    void drawTimeAxis(QPainter &painter, const QRectF &plot);
    void updateLegend(qint64 fromMs, qint64 latestMs);
    const QStaticText &scaleText(const QString &text);

    const SampleRing *m_ring = nullptr;
    QList<Series> m_series;
    qint64 m_windowMs = 30000;
    double m_minimumSpan = 1;
    double m_fixedLow = -1;
    double m_fixedHigh = 1;
    bool m_fixed = false;
    double m_low = -1;
    double m_high = 1;
    // Laid-out texts: the legend is redone twice a second, the scale labels when they change.
    QList<QStaticText> m_legend;
    qint64 m_legendTime = -1;
    QHash<QString, QStaticText> m_scaleTexts;
    QString m_valueTitle;
    QString m_timeTitle;
    QList<int> m_timeLabels;
};

#endif
