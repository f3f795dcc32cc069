#ifndef SAMPLERING_H
#define SAMPLERING_H

#include <QVector>
#include <QtGlobal>

// The latest samples of a fixed set of channels with their times, oldest overwritten first.
// A gap entry marks a break in the data (link lost, graphs paused): lines are not drawn across
// it and it carries no values.
class SampleRing
{
public:
    struct Statistics
    {
        int count = 0; // samples that went into the figures
        double mean = 0;
        double deviation = 0; // sample standard deviation; 0 below two samples
    };

    SampleRing(int channels, int capacity);

    int channels() const { return m_channels; }
    int capacity() const { return m_capacity; }
    // Entries, gaps included; index 0 is the oldest.
    int size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }

    void append(qint64 timeMs, const double *values);
    // A gap right after a gap, or at the start, adds nothing.
    void appendGap(qint64 timeMs);
    void clear();

    qint64 time(int index) const { return m_times[slot(index)]; }
    bool isGap(int index) const { return m_gaps[slot(index)]; }
    double value(int index, int channel) const
    {
        return m_values[slot(index) * m_channels + channel];
    }
    qint64 latestTime() const { return m_size ? time(m_size - 1) : 0; }
    // The first entry at or after `timeMs` (size() if none).
    int firstAtOrAfter(qint64 timeMs) const;

    // Mean and deviation of `channel` over the samples at or after `fromMs`.
    Statistics statistics(int channel, qint64 fromMs) const;

private:
    int slot(int index) const { return (m_start + index) % m_capacity; }
    int pushSlot();

    int m_channels;
    int m_capacity;
    int m_start = 0;
    int m_size = 0;
    QVector<qint64> m_times;
    QVector<bool> m_gaps;
    QVector<double> m_values;
};

#endif
