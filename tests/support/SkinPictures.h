#pragma once

// Pictures for the skin tests: blank PNGs of any declared size, which compress to almost nothing
// (a 20,000 x 20,000 one is about 50 KiB) and are made from a one-bit image of an eighth of a byte
// per pixel.

#include <QImage>
#include <QString>

namespace KovrelTest {

inline bool WriteBlankPng(const QString& path, int width, int height) {
    QImage image(width, height, QImage::Format_Mono);
    if (image.isNull()) return false;
    image.fill(0);
    return image.save(path, "PNG");
}

}  // namespace KovrelTest
