/*
 * Reads resource entries for the bundle tests. readBundleEntry keeps an entry's raw bytes and,
 * when Qt's image reader accepts it, counts its images and collects each distinct size.
 * verifyBundleEntry reads a path under both spellings and compares the two results with each other
 * and with the expected sizes.
 */
#include "bundleentry.h"

#include <QFile>
#include <QImageReader>
#include <QTest>

BundleEntry readBundleEntry(const QString &path)
{
    BundleEntry entry;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entry;
    entry.exists = true;
    entry.bytes = file.readAll();

    QImageReader reader(path);
    if (!reader.canRead())
        return entry;
    // Returns false on a null image, which ends both reading loops. A repeated size is counted in
    // images but listed only once in sizes.
    auto take = [&entry](const QImage &image) {
        if (image.isNull())
            return false;
        ++entry.images;
        if (!entry.sizes.contains(image.size()))
            entry.sizes.append(image.size());
        return true;
    };
    if (reader.supportsAnimation()) {
        while (take(reader.read())) {
        }
    } else {
        // An icon file holds one image per size; other pictures hold one.
        const int count = qMax(1, reader.imageCount());
        for (int i = 0; i < count; ++i) {
            // imageCount() may be 0 when a format cannot tell it, so at least one read is tried.
            if ((i > 0 && !reader.jumpToImage(i)) || !take(reader.read()))
                break;
        }
    }
    return entry;
}

QString doubleSlashed(const QString &plainPath)
{
    Q_ASSERT(plainPath.startsWith(QLatin1String(":/")));
    // For example ":/images/bg.png" becomes "://images/bg.png"; the first two characters are
    // dropped and "://" is put in their place.
    return QLatin1String("://") + plainPath.mid(2);
}

void verifyBundleEntry(const QString &path, const QList<QSize> &sizes, bool animated)
{
    const BundleEntry plain = readBundleEntry(path);
    const BundleEntry doubled = readBundleEntry(doubleSlashed(path));
    QVERIFY2(plain.exists, qPrintable(path));
    QVERIFY2(doubled.exists, qPrintable(doubleSlashed(path)));
    QVERIFY(!plain.bytes.isEmpty());
    QCOMPARE(doubled.bytes, plain.bytes);
    QCOMPARE(plain.sizes, sizes);
    QCOMPARE(doubled.sizes, plain.sizes);
    // An icon holding 256x256 and 24x24 gives images 2 and two sizes, so it is not animated. A
    // text entry gives images 0 and is not animated either.
    QCOMPARE(plain.images > 1 && plain.sizes.size() == 1, animated);
}
