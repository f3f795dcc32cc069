#ifndef BENCHFIRMWARE_H
#define BENCHFIRMWARE_H

#include <QByteArray>

// The firmware the upgrade benchmarks flash: a 42,756-byte file, the header word and a
// 42,752-byte image of a pattern that repeats no block.
namespace BenchFirmware {

constexpr int imageLength = 42752;

inline QByteArray image()
{
    QByteArray image(imageLength, Qt::Uninitialized);
    for (int i = 0; i < imageLength; ++i)
        image[i] = char((i * 31 + (i >> 8)) & 0xFF);
    return image;
}

// What is written to the firmware file.
inline QByteArray file(const QByteArray &image)
{
    return QByteArray::fromHex("78563412") + image;
}

} // namespace BenchFirmware

#endif
