#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

// What a resource path leads to: the raw bytes and, for a picture, the size of each distinct
// image in it (an icon may hold several) and how many images it holds (frames of an animation).
struct BundleEntry
{
    bool exists = false;
    QByteArray bytes;
    QList<QSize> sizes;
    int images = 0;
};

BundleEntry readBundleEntry(const QString &path);

// The same entry spelled with a doubled slash after the colon, as several windows write it.
QString doubleSlashed(const QString &plainPath);

// Checks, as a QtTest verification, that the plain and the doubled-slash spelling of `path` both
// reach the same entry, which holds pictures of exactly `sizes` (none for a text entry) and is an
// animation exactly when `animated` is set.
void verifyBundleEntry(const QString &path, const QList<QSize> &sizes, bool animated);
