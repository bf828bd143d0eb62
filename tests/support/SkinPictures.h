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

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <QtEndian>

namespace KovrelTest {

inline QByteArray PngBytes(int width, int height, QImage::Format format = QImage::Format_Mono) {
    QImage image(width, height, format);
    image.fill(0);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

inline QByteArray BigEndian32(quint32 value) {
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

inline QByteArray LittleEndian(quint32 value, int size) {
    QByteArray bytes(4, '\0');
    qToLittleEndian(value, bytes.data());
    return bytes.left(size);
}

inline quint32 Crc32(const QByteArray& bytes) {
    quint32 crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= static_cast<uchar>(byte);
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

inline QByteArray PngChunk(const QByteArray& type, const QByteArray& data) {
    return BigEndian32(static_cast<quint32>(data.size())) + type + data +
           BigEndian32(Crc32(type + data));
}

// A 16 x 16 PNG with count text chunks of the type given after its header, each inflating to
// inflated bytes (a compressed one) or holding them (a plain one).
inline QByteArray PngWithText(const QByteArray& type, int count, int inflated) {
    const QByteArray png = PngBytes(16, 16);
    const QByteArray text = QByteArray(inflated, 'A');
    const QByteArray data = type == "tEXt" ? QByteArray("k\0", 2) + text
                                           : QByteArray("k\0\0", 3) + qCompress(text, 9).mid(4);
    const QByteArray chunk = PngChunk(type, data);
    const int afterHeader = 8 + 25;
    return png.left(afterHeader) + chunk.repeated(count) + png.mid(afterHeader);
}

// An icon file whose one entry says 16 x 16 and holds the image given.
inline QByteArray IcoHolding(const QByteArray& image) {
    return QByteArray("\0\0\1\0\1\0", 6) + QByteArray("\x10\x10\0\0\1\0\x20\0", 8) +
           LittleEndian(static_cast<quint32>(image.size()), 4) + LittleEndian(22, 4) + image;
}

// The header of a bitmap held in an icon file (its height counts the mask too).
inline QByteArray IcoBitmapHeader(int width, int height) {
    return LittleEndian(40, 4) + LittleEndian(static_cast<quint32>(width), 4) +
           LittleEndian(static_cast<quint32>(2 * height), 4) + LittleEndian(1, 2) +
           LittleEndian(32, 2) + QByteArray(24, '\0');
}

// A GIF whose screen is of the size given (16 x 16 by default) and whose one frame declares the
// size given.
inline QByteArray GifWithFrame(int width, int height, int screenWidth = 16, int screenHeight = 16) {
    return "GIF89a" + LittleEndian(static_cast<quint32>(screenWidth), 2) +
           LittleEndian(static_cast<quint32>(screenHeight), 2) + QByteArray("\0\0\0", 3) + ',' +
           QByteArray(4, '\0') + LittleEndian(static_cast<quint32>(width), 2) +
           LittleEndian(static_cast<quint32>(height), 2) + QByteArray("\0\2\2\x4c\x01\0;", 7);
}

// A bitmap of the size given, stored from the top row down (a negative height in its header).
inline QByteArray TopDownBmp(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(200, 10, 10));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    const QByteArray negative = LittleEndian(static_cast<quint32>(-height), 4);
    bytes.replace(22, 4, negative);
    return bytes;
}

// A progressive JPEG of the size given whose scans are written again and again, until it holds
// about the number of scans asked for.
inline QByteArray JpegWithScans(int width, int height, int scans) {
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) image.setPixel(x, y, qRgb(x & 255, y & 255, 128));
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setProgressiveScanWrite(true);
    writer.setQuality(10);
    if (!writer.write(image)) return QByteArray();
    const int first = bytes.indexOf("\xff\xda");
    const int end = bytes.lastIndexOf("\xff\xd9");
    const QByteArray all = bytes.mid(first, end - first);
    const int written = all.count("\xff\xda");
    return bytes.left(first) + all.repeated(qMax(1, scans / qMax(1, written))) + "\xff\xd9";
}

}  // namespace KovrelTest
