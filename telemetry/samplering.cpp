/*
 * Keeps samples in a fixed-size circular buffer. pushSlot picks the storage slot for each new
 * entry, and slot() maps a logical index (0 is the oldest) to storage. Values sit in one flat
 * array, with channels entries per slot.
 */
#include "samplering.h"

#include <cmath>

// Both counts are raised to at least 1.
SampleRing::SampleRing(int channels, int capacity)
    : m_channels(qMax(1, channels)), m_capacity(qMax(1, capacity)), m_times(m_capacity),
      m_gaps(m_capacity), m_values(m_capacity * m_channels)
{
}

int SampleRing::pushSlot()
{
    // While the buffer is not full, the next free slot is used. Once full, the oldest slot is
    // reused and m_start moves on. Example: with capacity 3, full and m_start 0, slot 0 is reused
    // and m_start becomes 1.
    if (m_size < m_capacity)
        return slot(m_size++);
    const int s = m_start;
    m_start = (m_start + 1) % m_capacity;
    return s;
}

void SampleRing::append(qint64 timeMs, const double *values)
{
    const int s = pushSlot();
    m_times[s] = timeMs;
    m_gaps[s] = false;
    std::copy(values, values + m_channels, m_values.begin() + s * m_channels);
}

void SampleRing::appendGap(qint64 timeMs)
{
    if (m_size == 0 || isGap(m_size - 1))
        return;
    const int s = pushSlot();
    m_times[s] = timeMs;
    m_gaps[s] = true;
}

void SampleRing::clear()
{
    m_start = 0;
    m_size = 0;
}

// This binary search is valid only while times never decrease from oldest to newest.
int SampleRing::firstAtOrAfter(qint64 timeMs) const
{
    int low = 0;
    int high = m_size;
    while (low < high) {
        const int mid = (low + high) / 2;
        if (time(mid) < timeMs)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

SampleRing::Statistics SampleRing::statistics(int channel, qint64 fromMs) const
{
    // Two passes: noise of a few hundredths on a value near 10 would drown in the rounding of
    // a running sum of squares.
    Statistics result;
    const int first = firstAtOrAfter(fromMs);
    double sum = 0;
    for (int i = first; i < m_size; ++i) {
        if (!isGap(i)) {
            sum += value(i, channel);
            ++result.count;
        }
    }
    // With no samples, mean and deviation stay 0. With one sample, the mean is its value and the
    // deviation stays 0.
    if (result.count == 0)
        return result;
    result.mean = sum / result.count;
    if (result.count < 2)
        return result;
    double squares = 0;
    for (int i = first; i < m_size; ++i) {
        if (!isGap(i)) {
            const double d = value(i, channel) - result.mean;
            squares += d * d;
        }
    }
    // Divides by count - 1, the sample form of the deviation.
    result.deviation = std::sqrt(squares / (result.count - 1));
    return result;
}
