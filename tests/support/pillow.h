#pragma once

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

// Pictures and animations read back by Pillow, the independent reader: the format, the size and, for each
// frame as a viewer composes it, its duration, loop count and pixels.
struct ReadBack {
    QString format;
    QSize size;
    QList<int> durations;
    QList<int> loops; // -1 where a frame has none
    QList<QImage> frames;
};

// Nothing read (no format, no frames) when Pillow cannot read the file; the reason is printed.
ReadBack readWithPillow(const QString& path);

// "" when both pictures have the same pixels, else the first that differs.
QString firstDifference(const QImage& expected, const QImage& actual);
