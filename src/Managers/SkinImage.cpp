#include <Fundra/Log.h>
#include <Kovrel/Files/OutsideFile.h>
#include <Kovrel/Files/OutsideXml.h>
#include <Kovrel/Managers/SkinImage.h>

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QPixmapCache>
#include <QResource>
#include <QSet>
#include <mutex>

namespace Kovrel {

namespace {

enum class Kind { Unknown, Refused, Vector, Raster };

QString CacheKey(const QString& path) {
    return QStringLiteral("kovrel-skin:") + path;
}

// One line per path: rows may ask for a picture thousands of times, and off the GUI thread too.
void LogRefusal(const QString& path, const QString& why) {
    static std::mutex s_mutex;
    static QSet<QString> s_logged;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        if (s_logged.contains(path)) return;
        s_logged.insert(path);
    }
    FUNDRA_LOG_ERROR("The skin picture %s is not shown: %s.", QFile::encodeName(path).constData(),
                     why.toUtf8().constData());
}

// The picture's bytes as stored: a resource of a registered skin, held in memory, or a file read
// as every outside file is (regular files only, never blocking). Unknown when there are none.
Kind ReadPicture(const QString& path, QByteArray& bytes) {
    const QString tooLarge =
        QStringLiteral("it holds more than %1 bytes").arg(kMaxSkinPictureBytes);
    if (path.startsWith(QLatin1Char(':'))) {
        const QResource resource(path);
        if (!resource.isValid()) return Kind::Unknown;
        if (resource.uncompressedSize() <= kMaxSkinPictureBytes) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) return Kind::Unknown;
            bytes = file.read(kMaxSkinPictureBytes + 1);
            if (bytes.size() <= kMaxSkinPictureBytes) return Kind::Raster;
        }
        LogRefusal(path, tooLarge);
        return Kind::Refused;
    }
    const OutsideFileStatus status = ReadOutsideFile(path, kMaxSkinPictureBytes, bytes);
    if (status == OutsideFileStatus::Read) return Kind::Raster;
    if (status == OutsideFileStatus::Missing) return Kind::Unknown;
    LogRefusal(path, QString::fromLatin1(DescribeOutsideFileStatus(status)));
    return Kind::Refused;
}

// What the picture is, judged on its header and, for a vector one, on its text first (Qt's SVG
// reader parses the whole document to tell its size), before a pixel is decoded.
Kind Judge(QImageReader& reader, const QByteArray& bytes, const QString& path) {
    if (!reader.canRead()) return Kind::Unknown;
    const QByteArray format = reader.format();
    const bool vector = format == "svg" || format == "svgz";
    QString text;
    if (vector && (bytes.startsWith("\x1f\x8b") || !DecodeOutsideXml(bytes, text) ||
                   MayDeclareDtdSubset(text))) {
        LogRefusal(path, QStringLiteral("it is compressed, not well encoded, or declares a DTD "
                                        "subset"));
        return Kind::Refused;
    }
    const QSize declared = reader.size();
    if (!declared.isValid() || qint64(declared.width()) * declared.height() > kMaxSkinImagePixels) {
        LogRefusal(path, QStringLiteral("it declares %1 x %2 pixels, and a picture may have at "
                                        "most %3")
                             .arg(declared.width())
                             .arg(declared.height())
                             .arg(kMaxSkinImagePixels));
        return Kind::Refused;
    }
    return vector ? Kind::Vector : Kind::Raster;
}

// What was judged of a registered skin's vector or refused picture, by the bytes the skin holds
// under its path: rows ask for the same icon thousands of times, and judging a vector one reads
// and parses its whole text. Bytes that differ (a skin registered anew) are judged afresh.
class CVerdicts {
public:
    bool Find(const QString& path, Kind& kind) {
        const uint stamp = Stamp(path);
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_verdicts.constFind(path);
        if (it == m_verdicts.constEnd() || it->stamp != stamp) return false;
        kind = it->kind;
        return true;
    }
    void Keep(const QString& path, Kind kind) {
        const uint stamp = Stamp(path);
        std::lock_guard<std::mutex> lock(m_mutex);
        m_verdicts.insert(path, {stamp, kind});
    }

private:
    struct Verdict {
        uint stamp;
        Kind kind;
    };
    // The resource's stored bytes, as registered (compressed or not), read where they lie.
    static uint Stamp(const QString& path) {
        const QResource resource(path);
        if (!resource.isValid() || resource.data() == nullptr) return 0;
        return qHash(QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                             static_cast<int>(resource.size())));
    }

    std::mutex m_mutex;
    QHash<QString, Verdict> m_verdicts;
};

CVerdicts& Verdicts() {
    static CVerdicts s_verdicts;
    return s_verdicts;
}

// The picture at path as judged, and its pixels where it is a raster one within the bounds (also
// kept in Qt's pixmap cache).
Kind Load(const QString& path, QPixmap& pixmap) {
    if (QPixmapCache::find(CacheKey(path), &pixmap)) return Kind::Raster;
    const bool resource = path.startsWith(QLatin1Char(':'));
    Kind known = Kind::Unknown;
    if (resource && Verdicts().Find(path, known)) return known;
    QByteArray bytes;
    const Kind stored = ReadPicture(path, bytes);
    if (stored != Kind::Raster) return stored;
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    const Kind kind = Judge(reader, bytes, path);
    if (kind != Kind::Raster) {
        if (resource && kind != Kind::Unknown) Verdicts().Keep(path, kind);
        return kind;
    }
    QImage image;
    if (!reader.read(&image)) return Kind::Unknown;
    pixmap = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(CacheKey(path), pixmap);
    return Kind::Raster;
}

}  // namespace

QPixmap LoadSkinPixmap(const QString& path) {
    QPixmap pixmap;
    switch (Load(path, pixmap)) {
        case Kind::Raster:
            return pixmap;
        case Kind::Vector:
            // Drawn at the size it declares, which the judgement bounded.
            pixmap.load(path);
            return pixmap;
        case Kind::Unknown:
        case Kind::Refused:
            break;
    }
    return QPixmap();
}

QIcon LoadSkinIcon(const QString& path) {
    QPixmap pixmap;
    switch (Load(path, pixmap)) {
        case Kind::Raster:
            return QIcon(pixmap);
        case Kind::Unknown:
        case Kind::Vector:
            return QIcon(path);
        case Kind::Refused:
            break;
    }
    return QIcon();
}

}  // namespace Kovrel
