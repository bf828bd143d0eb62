// The walkers over raster pictures: each reads what a format's header and every image it holds
// declare, so that a picture small as stored but large once decoded never reaches the decoder.

#include <Kovrel/Managers/SkinImage.h>
#include <Kovrel/Managers/SkinPictureJudgement.h>

#include <QtEndian>

namespace Kovrel {
namespace SkinPictures {

namespace {

quint32 Word(const QByteArray& bytes, int at) {
    return qFromBigEndian<quint32>(bytes.constData() + at);
}
quint32 LittleWord(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 LittleHalf(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

bool IsText(const QByteArray& type) {
    return type == "tEXt" || type == "zTXt" || type == "iTXt";
}

// Walks a PNG's chunks. Qt's reader inflates every compressed text chunk while it reads the
// header (990 of them took 4 GiB in size() alone), and a picture's text is never shown: the bytes
// handed on lack every text chunk (and are the same bytes, shared, when there is none). Other
// chunks beside the pixel data are bounded in number. Empty why when the chunks are sound.
QString WalkPng(const QByteArray& bytes, QByteArray* withoutText, qint64* width, qint64* height) {
    const int size = bytes.size();
    if (size < 8 + 25 || bytes.mid(12, 4) != "IHDR") return QStringLiteral("it is a damaged PNG");
    *width = Word(bytes, 16);
    *height = Word(bytes, 20);
    QByteArray kept;
    bool anyText = false;
    int others = 0;
    qint64 at = 8;
    bool ended = false;
    while (at + 12 <= size) {
        const quint32 length = Word(bytes, static_cast<int>(at));
        if (length > quint32(size) || at + 12 + length > size) break;  // cut short: the decoder's
        const QByteArray type = QByteArray::fromRawData(bytes.constData() + at + 4, 4);
        const int whole = static_cast<int>(length) + 12;
        const bool text = IsText(type);
        if (text && withoutText == nullptr && type != "tEXt") {
            return QStringLiteral("it holds a PNG with compressed text");
        }
        if (!text && type != "IDAT" && ++others > kMaxSkinPngChunks) {
            return QStringLiteral("it holds more than %1 PNG chunks beside its pixels")
                .arg(kMaxSkinPngChunks);
        }
        if (text && withoutText != nullptr && !anyText) {
            anyText = true;
            kept.reserve(size);
            kept.append(bytes.constData(), static_cast<int>(at));
        }
        if (!text && anyText) kept.append(bytes.constData() + at, whole);
        at += whole;
        if (type == "IEND") {
            ended = true;
            break;
        }
    }
    if (withoutText != nullptr) {
        if (!anyText) {
            *withoutText = bytes;
        } else {
            if (!ended) kept.append(bytes.constData() + at, size - int(at));
            *withoutText = std::move(kept);
        }
    }
    return QString();
}

// Counts a JPEG's scans (Qt's reader decodes every scan of a progressive picture, each over the
// whole image: 1,000 scans of a 99 KB file took 20 s) and reads the size its frame declares.
QString WalkJpeg(const QByteArray& bytes, qint64* width, qint64* height) {
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
    const int size = bytes.size();
    int scans = 0;
    int at = 2;
    while (at + 4 <= size) {
        if (b[at] != 0xff) {
            ++at;  // entropy-coded data, or bytes between markers
            continue;
        }
        const uchar marker = b[at + 1];
        if (marker == 0xff || marker == 0x00 || (marker >= 0xd0 && marker <= 0xd7) ||
            marker == 0x01) {
            at += marker == 0xff ? 1 : 2;
            continue;
        }
        if (marker == 0xd9) break;  // the end of the picture
        if (marker == 0xda && ++scans > kMaxSkinJpegScans) {
            return QStringLiteral("it holds more than %1 JPEG scans").arg(kMaxSkinJpegScans);
        }
        // A start of frame (not a table of the arithmetic coder, nor a hierarchical one's).
        const bool frame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame && at + 9 <= size) {
            const qint64 h = (b[at + 5] << 8) | b[at + 6];
            const qint64 w = (b[at + 7] << 8) | b[at + 8];
            if (!WithinPixels(w, qMax<qint64>(h, 1))) return TooManyPixels(w, h);
            *width = w;
            *height = qMax<qint64>(h, 1);  // 0: the height comes later, and is the decoder's
        }
        at += 2 + ((b[at + 2] << 8) | b[at + 3]);
    }
    return QString();
}

// The logical screen (which Qt's reader allocates whole, whatever its frames: a 33-byte GIF of a
// 16000 x 16000 screen took 1 GB) and every frame within the bound.
QString WalkGif(const QByteArray& bytes, qint64* width, qint64* height) {
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
    const int size = bytes.size();
    if (size < 13) return QStringLiteral("it is a damaged GIF");
    *width = LittleHalf(bytes, 6);
    *height = LittleHalf(bytes, 8);
    if (!WithinPixels(*width, *height)) return TooManyPixels(*width, *height);
    int at = 13;
    if ((b[10] & 0x80) != 0) at += 3 << ((b[10] & 7) + 1);
    const auto skipBlocks = [&] {
        while (at < size && b[at] != 0) at += b[at] + 1;
        ++at;
    };
    while (at < size) {
        if (b[at] == 0x21) {  // an extension
            at += 2;
            skipBlocks();
        } else if (b[at] == 0x2c) {  // an image
            if (at + 10 > size) break;
            const qint64 frameWidth = LittleHalf(bytes, at + 5);
            const qint64 frameHeight = LittleHalf(bytes, at + 7);
            if (!WithinPixels(frameWidth, frameHeight)) {
                return TooManyPixels(frameWidth, frameHeight);
            }
            const uchar flags = b[at + 9];
            at += 10;
            if ((flags & 0x80) != 0) at += 3 << ((flags & 7) + 1);
            ++at;  // the code size
            skipBlocks();
        } else {
            break;  // the trailer, or what the decoder stops at
        }
    }
    return QString();
}

// A bitmap's header: a negative height is a picture stored from the top row down.
QString WalkBmp(const QByteArray& bytes, qint64* width, qint64* height) {
    if (bytes.size() < 26) return QStringLiteral("it is a damaged bitmap");
    if (LittleWord(bytes, 14) == 12) {  // the oldest header, of 16-bit sizes
        *width = LittleHalf(bytes, 18);
        *height = LittleHalf(bytes, 20);
    } else {
        *width = static_cast<qint32>(LittleWord(bytes, 18));
        *height = qAbs(qint64(static_cast<qint32>(LittleWord(bytes, 22))));
    }
    return WithinPixels(*width, *height) ? QString() : TooManyPixels(*width, *height);
}

// Every image an icon file holds, judged by its own header: an entry of 16 x 16 may hold a PNG
// or a bitmap of any size, and the decoder decodes what it holds.
QString WalkIco(const QByteArray& bytes) {
    const int size = bytes.size();
    if (size < 6) return QStringLiteral("it is a damaged icon file");
    const int count = LittleHalf(bytes, 4);
    if (count > kMaxSkinIcoImages) {
        return QStringLiteral("it holds more than %1 images").arg(kMaxSkinIcoImages);
    }
    if (6 + 16 * count > size) return QStringLiteral("it is a damaged icon file");
    // Entries may not share bytes beyond the file's size in all, so that judging them costs no
    // more than a walk over the file.
    qint64 judged = 0;
    for (int i = 0; i < count; ++i) {
        const int entry = 6 + 16 * i;
        const quint32 length = LittleWord(bytes, entry + 8);
        const quint32 offset = LittleWord(bytes, entry + 12);
        judged += length;
        if (offset > quint32(size) || length > quint32(size) - offset || judged > size) {
            return QStringLiteral("it is a damaged icon file");
        }
        const QByteArray image =
            QByteArray::fromRawData(bytes.constData() + offset, static_cast<int>(length));
        qint64 width = 0;
        qint64 height = 0;
        if (image.startsWith(kPngSignature)) {
            // Held inside, it reaches the PNG decoder as it is: no compressed text at all.
            const QString why = WalkPng(image, nullptr, &width, &height);
            if (!why.isEmpty()) return why;
        } else if (image.size() >= 12) {
            width = qAbs(static_cast<qint32>(LittleWord(image, 4)));
            height = qAbs(static_cast<qint32>(LittleWord(image, 8))) / 2;  // with its mask
        }
        if (!WithinPixels(width, height)) return TooManyPixels(width, height);
    }
    return QString();
}

}  // namespace

bool WithinPixels(qint64 width, qint64 height) {
    return width > 0 && height > 0 && width * height <= kMaxSkinImagePixels;
}

QString TooManyPixels(qint64 width, qint64 height) {
    return QStringLiteral("it declares %1 x %2 pixels, and a picture may have at most %3")
        .arg(width)
        .arg(height)
        .arg(kMaxSkinImagePixels);
}

bool JudgeRaster(const QByteArray& bytes, Judged& judged) {
    judged = Judged();
    judged.kind = Kind::Raster;
    judged.bytes = bytes;
    QString why;
    qint64 width = 0;
    qint64 height = 0;
    if (bytes.startsWith(kPngSignature)) {
        judged.format = "png";
        why = WalkPng(bytes, &judged.bytes, &width, &height);
    } else if (bytes.startsWith("\xff\xd8\xff")) {
        judged.format = "jpeg";
        why = WalkJpeg(bytes, &width, &height);
    } else if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) {
        judged.format = "gif";
        why = WalkGif(bytes, &width, &height);
    } else if (bytes.startsWith("BM")) {
        judged.format = "bmp";
        why = WalkBmp(bytes, &width, &height);
    } else if (bytes.startsWith(QByteArray("\0\0\1\0", 4)) ||
               bytes.startsWith(QByteArray("\0\0\2\0", 4))) {
        judged.format = "ico";
        why = WalkIco(bytes);
    } else {
        return false;
    }
    if (why.isEmpty() && width != 0 && !WithinPixels(width, height)) {
        why = TooManyPixels(width, height);
    }
    if (!why.isEmpty()) judged = Refuse(why);
    return true;
}

}  // namespace SkinPictures
}  // namespace Kovrel
