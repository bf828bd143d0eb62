#include <Fundra/Log.h>
#include <Kovrel/Files/OutsideFile.h>
#include <Kovrel/Files/OutsideXml.h>
#include <Kovrel/Managers/SkinImage.h>

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QResource>
#include <QSet>
#include <QThread>
#include <QXmlStreamReader>
#include <QtEndian>
#include <mutex>

namespace Kovrel {

namespace {

enum class Kind { Missing, Refused, Vector, Raster };

// A picture's verdict and, for a raster one, the reader that decodes it: the format is named, not
// guessed again by Qt, and the bytes are those judged (a PNG without its text chunks).
struct Judged {
    Kind kind = Kind::Refused;
    QString why;  // for the log, when refused
    QByteArray format;
    QByteArray bytes;
};

Judged Refuse(QString why) {
    Judged judged;
    judged.why = std::move(why);
    return judged;
}

bool IsGuiThread() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application != nullptr && QThread::currentThread() == application->thread();
}

quint32 Word(const QByteArray& bytes, int at) {
    return qFromBigEndian<quint32>(bytes.constData() + at);
}
quint32 LittleWord(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 LittleHalf(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

bool WithinPixels(qint64 width, qint64 height) {
    return width > 0 && height > 0 && width * height <= kMaxSkinImagePixels;
}

QString TooManyPixels(qint64 width, qint64 height) {
    return QStringLiteral("it declares %1 x %2 pixels, and a picture may have at most %3")
        .arg(width)
        .arg(height)
        .arg(kMaxSkinImagePixels);
}

const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

// Walks a PNG's chunks. Qt's reader inflates every compressed text chunk while it reads the
// header (990 of them took 4 GiB in size() alone), and a picture's text is never shown: the
// bytes handed on lack every text chunk. Other chunks beside the pixel data are bounded in
// number. Empty why when the chunks are sound.
QString WalkPng(const QByteArray& bytes, QByteArray* withoutText, qint64* width, qint64* height) {
    const int size = bytes.size();
    if (size < 8 + 25 || bytes.mid(12, 4) != "IHDR") return QStringLiteral("it is a damaged PNG");
    *width = Word(bytes, 16);
    *height = Word(bytes, 20);
    if (withoutText != nullptr) {
        withoutText->clear();
        withoutText->reserve(size);
        withoutText->append(kPngSignature);
    }
    int others = 0;
    qint64 at = 8;
    while (at + 12 <= size) {
        const quint32 length = Word(bytes, static_cast<int>(at));
        if (length > quint32(size) || at + 12 + length > size) break;  // cut short: Qt's to say
        const QByteArray type = QByteArray::fromRawData(bytes.constData() + at + 4, 4);
        const int whole = static_cast<int>(length) + 12;
        const bool text = type == "tEXt" || type == "zTXt" || type == "iTXt";
        if (text && withoutText == nullptr && type != "tEXt") {
            return QStringLiteral("it holds a PNG with compressed text");
        }
        if (!text && type != "IDAT" && ++others > kMaxSkinPngChunks) {
            return QStringLiteral("it holds more than %1 PNG chunks beside its pixels")
                .arg(kMaxSkinPngChunks);
        }
        if (!text && withoutText != nullptr) {
            withoutText->append(bytes.constData() + at, whole);
        }
        at += whole;
        if (type == "IEND") return QString();
    }
    if (withoutText != nullptr) withoutText->append(bytes.constData() + at, size - int(at));
    return QString();
}

// Counts a JPEG's scans: Qt's reader decodes every scan of a progressive picture, each over
// the whole image (1,000 scans of a 99 KB file took 20 s).
QString WalkJpeg(const QByteArray& bytes) {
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
        at += 2 + ((b[at + 2] << 8) | b[at + 3]);
    }
    return QString();
}

// Every frame of a GIF within the bound, not only its screen.
QString WalkGif(const QByteArray& bytes) {
    const auto* b = reinterpret_cast<const uchar*>(bytes.constData());
    const int size = bytes.size();
    if (size < 13) return QStringLiteral("it is a damaged GIF");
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
            const qint64 width = LittleHalf(bytes, at + 5);
            const qint64 height = LittleHalf(bytes, at + 7);
            if (!WithinPixels(width, height)) return TooManyPixels(width, height);
            const uchar flags = b[at + 9];
            at += 10;
            if ((flags & 0x80) != 0) at += 3 << ((flags & 7) + 1);
            ++at;  // the code size
            skipBlocks();
        } else {
            break;  // the trailer, or what Qt's reader stops at
        }
    }
    return QString();
}

// Every image an icon file holds, judged by its own header: an entry of 16 x 16 may hold a PNG
// or a bitmap of any size, and Qt's reader decodes what it holds.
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
            // Held inside, it reaches Qt's PNG reader as it is: no compressed text at all.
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

Judged JudgeBytes(const QByteArray& bytes, const QString& path, int depth);

// The picture's bytes as stored: a resource of a registered skin, held in memory, or a file read
// as every outside file is (regular files only, never blocking).
Judged ReadPicture(const QString& path, QByteArray& bytes) {
    const QString tooLarge =
        QStringLiteral("it holds more than %1 bytes").arg(kMaxSkinPictureBytes);
    if (path.startsWith(QLatin1Char(':'))) {
        const QResource resource(path);
        if (!resource.isValid()) return Judged{Kind::Missing, {}, {}, {}};
        if (resource.uncompressedSize() > kMaxSkinPictureBytes) return Refuse(tooLarge);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return Judged{Kind::Missing, {}, {}, {}};
        bytes = file.read(kMaxSkinPictureBytes + 1);
        if (bytes.size() > kMaxSkinPictureBytes) return Refuse(tooLarge);
        return Judged{Kind::Raster, {}, {}, {}};
    }
    const OutsideFileStatus status = ReadOutsideFile(path, kMaxSkinPictureBytes, bytes);
    if (status == OutsideFileStatus::Read) return Judged{Kind::Raster, {}, {}, {}};
    if (status == OutsideFileStatus::Missing) return Judged{Kind::Missing, {}, {}, {}};
    return Refuse(QStringLiteral("it ") + QString::fromLatin1(DescribeOutsideFileStatus(status)));
}

// The pictures an SVG draws: Qt's SVG reader decodes each <image> itself, from its inline data
// or from the path it names (relative to the document's folder, or to the working folder when
// the document is read from memory), with no bound of its own.
QString JudgeSvgImages(const QString& text, const QString& path, int depth) {
    // As Qt's SVG reader reads it: prefixes are part of the names.
    QXmlStreamReader reader(text);
    reader.setNamespaceProcessing(false);
    const auto named = [](const QStringRef& name, const char* local) {
        return name == QLatin1String(local) ||
               name.endsWith(QLatin1Char(':') + QLatin1String(local));
    };
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || !named(reader.name(), "image")) {
            continue;
        }
        if (depth > 0) return QStringLiteral("its pictures hold pictures of their own");
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
            if (!named(attribute.name(), "href")) continue;
            const QString href = attribute.value().toString();
            if (href.startsWith(QLatin1String("data"))) {
                const int at = href.lastIndexOf(QLatin1String("base64,"));
                if (at < 0) continue;  // Qt's reader takes nothing else
                const Judged inner =
                    JudgeBytes(QByteArray::fromBase64(href.mid(at + 7).toLatin1()), path, 1);
                if (inner.kind == Kind::Refused) {
                    return QStringLiteral("a picture it holds is refused: ") + inner.why;
                }
                continue;
            }
            QStringList candidates{href};
            if (QFileInfo(href).isRelative()) {
                candidates.prepend(QFileInfo(path).absoluteDir().absoluteFilePath(href));
            }
            for (const QString& candidate : candidates) {
                QByteArray bytes;
                Judged inner = ReadPicture(candidate, bytes);
                if (inner.kind == Kind::Raster) inner = JudgeBytes(bytes, candidate, 1);
                if (inner.kind == Kind::Refused) {
                    return QStringLiteral("the picture %1 it draws is refused: %2")
                        .arg(href, inner.why);
                }
            }
        }
    }
    return QString();
}

// A vector picture: an uncompressed, well-encoded document without a DTD subset, within the
// bounds on its text and elements, whose every <image> is judged as a picture of its own.
Judged JudgeSvg(const QByteArray& bytes, const QString& text, const QString& path, int depth) {
    if (depth > 0) return Refuse(QStringLiteral("its pictures hold vector pictures"));
    if (bytes.size() > kMaxSkinVectorBytes) {
        return Refuse(QStringLiteral("it is a vector picture of more than %1 bytes")
                          .arg(kMaxSkinVectorBytes));
    }
    const QString why = JudgeSvgImages(text, path, depth);
    if (!why.isEmpty()) return Refuse(why);
    Judged judged;
    judged.kind = Kind::Vector;
    judged.format = "svg";
    judged.bytes = bytes;
    return judged;
}

// What the picture is, by its content, not its name, judged layer by layer before a pixel is
// decoded. depth is 1 for a picture that a vector one draws.
Judged JudgeBytes(const QByteArray& bytes, const QString& path, int depth) {
    Judged judged;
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
        why = WalkJpeg(bytes);
    } else if (bytes.startsWith("GIF87a") || bytes.startsWith("GIF89a")) {
        judged.format = "gif";
        why = WalkGif(bytes);
    } else if (bytes.startsWith("BM")) {
        judged.format = "bmp";
    } else if (bytes.startsWith(QByteArray("\0\0\1\0", 4)) ||
               bytes.startsWith(QByteArray("\0\0\2\0", 4))) {
        judged.format = "ico";
        why = WalkIco(bytes);
    } else if (bytes.startsWith("\x1f\x8b")) {
        return Refuse(QStringLiteral("it is compressed"));
    } else {
        // Anything else is taken only as a vector picture, whatever precedes its document element
        // (a mark, blanks, comments, a declaration): Qt's icons draw an ".svg" file by name.
        QString text;
        QString element;
        const OutsideXmlBounds bounds{kMaxSkinVectorDepth, kMaxSkinVectorElements,
                                      kMaxSkinVectorAttributes};
        if (!DecodeOutsideXml(bytes, text) || MayDeclareDtdSubset(text)) {
            return Refuse(
                QStringLiteral("it is no picture of a known format, or a vector one "
                               "not well encoded or declaring a DTD subset"));
        }
        if (!IsWithinOutsideXmlBounds(text, bounds, &element)) {
            return Refuse(QStringLiteral("it is a vector picture of more than %1 elements, %2 "
                                         "levels or %3 attributes in one element")
                              .arg(kMaxSkinVectorElements)
                              .arg(kMaxSkinVectorDepth)
                              .arg(kMaxSkinVectorAttributes));
        }
        if (element != QLatin1String("svg") && !element.endsWith(QLatin1String(":svg"))) {
            return Refuse(QStringLiteral("it is no picture of a known format"));
        }
        judged = JudgeSvg(bytes, text, path, depth);
        if (judged.kind == Kind::Refused) return judged;
    }
    if (!why.isEmpty()) return Refuse(why);
    QBuffer buffer(&judged.bytes);
    QImageReader reader(&buffer, judged.format);
    const QSize declared = reader.size();
    if (!declared.isValid() || !WithinPixels(declared.width(), declared.height())) {
        return Refuse(TooManyPixels(declared.width(), declared.height()));
    }
    if (width != 0 && !WithinPixels(width, height)) return Refuse(TooManyPixels(width, height));
    return judged;
}

// What was judged and decoded of each picture, for the skin registered now. A resource's verdict
// holds for the bytes it was judged on: they are hashed once per registration (where Qt holds
// them, and how long), not at each request. A file's holds until the skin changes.
class CPictures {
public:
    struct Entry {
        quint64 generation = 0;
        const uchar* data = nullptr;
        qint64 size = 0;
        uint hash = 0;
        Kind kind = Kind::Missing;
        QString why;     // a refused picture's, logged again in each skin that refuses it
        QPixmap pixmap;  // a raster picture's, decoded on the GUI thread
    };

    // The entry kept for path, when it still holds; stamp receives what a new one is kept with.
    bool Find(const QString& path, Entry& found, Entry& stamp) {
        stamp = Entry();
        QResource resource;
        const bool isResource = path.startsWith(QLatin1Char(':'));
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            stamp.generation = m_generation;
            const auto it = m_entries.constFind(path);
            if (it != m_entries.constEnd() && it->generation == m_generation &&
                (!isResource || it->kind == Kind::Missing)) {
                found = *it;
                return true;
            }
        }
        if (!isResource) return false;
        resource.setFileName(path);
        if (!resource.isValid() || resource.data() == nullptr) return false;
        stamp.data = resource.data();
        stamp.size = resource.size();
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_entries.find(path);
        if (it == m_entries.end()) {
            stamp.hash = Hash(stamp);
            return false;
        }
        if (it->data == stamp.data && it->size == stamp.size && it->generation == m_generation) {
            found = *it;
            return true;
        }
        // Registered anew, or another skin's: the same bytes keep their verdict.
        stamp.hash = Hash(stamp);
        if (it->hash != stamp.hash || it->size != stamp.size || it->kind == Kind::Missing) {
            return false;
        }
        it->data = stamp.data;
        it->generation = m_generation;
        found = *it;
        return true;
    }

    void Keep(const QString& path, Entry entry) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (entry.generation != m_generation) return;  // judged across a skin switch
        const auto old = m_entries.constFind(path);
        if (old != m_entries.constEnd()) m_pixmapBytes -= Bytes(old->pixmap);
        m_pixmapBytes += Bytes(entry.pixmap);
        const bool pixels = !entry.pixmap.isNull();  // kept on the GUI thread alone
        m_entries.insert(path, std::move(entry));
        if (pixels) ShedPixmaps();
    }

    // One line per path and skin: rows may ask for a picture thousands of times, and off the GUI
    // thread too.
    bool FirstRefusal(const QString& path) {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_logged.contains(path)) return false;
        m_logged.insert(path);
        return true;
    }

    // A resource's verdict and pixels stay with its bytes, found again by their hash.
    void Forget() {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_generation;
        m_logged.clear();
    }

private:
    static uint Hash(const Entry& entry) {
        return qHash(QByteArray::fromRawData(reinterpret_cast<const char*>(entry.data),
                                             static_cast<int>(entry.size)));
    }
    static qint64 Bytes(const QPixmap& pixmap) {
        return pixmap.isNull()
                   ? 0
                   : qint64(pixmap.width()) * pixmap.height() * qMax(1, pixmap.depth() / 8);
    }
    // Qt's pixmap cache keeps at most 10 MiB, less than one picture at the bound, which would then
    // be decoded anew at every request. Past kMaxKeptPixmapBytes, pixmaps that no one else holds
    // any longer go; one still in use costs nothing more for being kept.
    void ShedPixmaps() {
        if (m_pixmapBytes <= kMaxKeptPixmapBytes) return;
        for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
            if (it->pixmap.isNull() || !it->pixmap.isDetached()) continue;
            m_pixmapBytes -= Bytes(it->pixmap);
            it->pixmap = QPixmap();
            it->generation = 0;  // to be decoded again when asked for
        }
    }

    static constexpr qint64 kMaxKeptPixmapBytes = qint64(256) * 1024 * 1024;

    std::mutex m_mutex;
    quint64 m_generation = 1;
    QHash<QString, Entry> m_entries;
    QSet<QString> m_logged;
    qint64 m_pixmapBytes = 0;
};

CPictures& Pictures() {
    static CPictures s_pictures;
    return s_pictures;
}

void LogRefusal(const QString& path, const QString& why) {
    if (!Pictures().FirstRefusal(path)) return;
    FUNDRA_LOG_ERROR("The skin picture %s is not shown: %s.", QFile::encodeName(path).constData(),
                     why.toUtf8().constData());
}

// The picture at path as judged, and its pixels where it is a raster one within the bounds, or a
// vector one that is to be drawn (at the size it declares, which the judgement bounded). Pixels
// are kept only on the GUI thread, where alone Qt lets a pixmap be shared.
Kind Load(const QString& path, QPixmap& pixmap, bool drawVector) {
    const bool gui = IsGuiThread();
    const auto draw = [&](Kind kind) {
        if (kind == Kind::Vector && drawVector) pixmap.load(path, "svg");
    };
    CPictures::Entry entry;
    CPictures::Entry stamp;
    if (Pictures().Find(path, entry, stamp)) {
        if (entry.kind == Kind::Refused) LogRefusal(path, entry.why);
        if (entry.kind == Kind::Missing || entry.kind == Kind::Refused) return entry.kind;
        if (entry.kind == Kind::Vector && !drawVector) return entry.kind;
        if (gui && !entry.pixmap.isNull()) {
            pixmap = entry.pixmap;
            return entry.kind;
        }
        if (entry.kind == Kind::Vector) {
            draw(entry.kind);
            if (gui) {
                entry.pixmap = pixmap;
                Pictures().Keep(path, std::move(entry));
            }
            return Kind::Vector;
        }
    }
    QByteArray bytes;
    Judged judged = ReadPicture(path, bytes);
    if (judged.kind == Kind::Raster) judged = JudgeBytes(bytes, path, 0);
    if (judged.kind == Kind::Raster) {
        QBuffer buffer(&judged.bytes);
        QImageReader reader(&buffer, judged.format);
        QImage image;
        if (reader.read(&image)) {
            pixmap = QPixmap::fromImage(std::move(image));
        } else {
            judged = Refuse(QStringLiteral("it cannot be decoded"));
        }
    }
    draw(judged.kind);
    if (judged.kind == Kind::Refused) LogRefusal(path, judged.why);
    stamp.kind = judged.kind;
    stamp.why = judged.why;
    if (gui) stamp.pixmap = pixmap;
    Pictures().Keep(path, std::move(stamp));
    return judged.kind;
}

}  // namespace

void ForgetSkinPictures() {
    Pictures().Forget();
}

QPixmap LoadSkinPixmap(const QString& path) {
    QPixmap pixmap;
    const Kind kind = Load(path, pixmap, true);
    return kind == Kind::Raster || kind == Kind::Vector ? pixmap : QPixmap();
}

QIcon LoadSkinIcon(const QString& path) {
    QPixmap pixmap;
    switch (Load(path, pixmap, false)) {
        case Kind::Raster:
            return QIcon(pixmap);
        case Kind::Vector:
            return QIcon(path);
        case Kind::Missing:
        case Kind::Refused:
            break;
    }
    return QIcon();
}

}  // namespace Kovrel
