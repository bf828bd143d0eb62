#include <Fundra/Log.h>
#include <Kovrel/Managers/SkinImage.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmapCache>
#include <QSet>
#include <mutex>

namespace Kovrel {

namespace {

enum class Kind { Unknown, Refused, Vector, Raster };

QString CacheKey(const QString& path) {
    return QStringLiteral("kovrel-skin:") + path;
}

// What the reader makes of the picture's header, before a pixel is decoded.
Kind Judge(QImageReader& reader, const QString& path) {
    if (!reader.canRead()) return Kind::Unknown;
    const QSize declared = reader.size();
    const bool bounded =
        declared.isValid() && qint64(declared.width()) * declared.height() <= kMaxSkinImagePixels;
    if (!bounded) {
        // Rows may be built off the GUI thread, where Qt's pixmap cache is not used; the log
        // line is still written once.
        static std::mutex s_mutex;
        static QSet<QString> s_logged;
        std::unique_lock<std::mutex> lock(s_mutex);
        if (!s_logged.contains(path)) {
            s_logged.insert(path);
            lock.unlock();
            FUNDRA_LOG_ERROR(
                "The skin picture %s is not shown: it declares %d x %d pixels, and a picture may "
                "have at most %lld.",
                QFile::encodeName(path).constData(), declared.width(), declared.height(),
                static_cast<long long>(kMaxSkinImagePixels));
        }
        return Kind::Refused;
    }
    const QByteArray format = reader.format();
    return format == "svg" || format == "svgz" ? Kind::Vector : Kind::Raster;
}

QPixmap Decode(QImageReader& reader, const QString& path) {
    QImage image;
    if (!reader.read(&image)) return QPixmap();
    const QPixmap pixmap = QPixmap::fromImage(std::move(image));
    QPixmapCache::insert(CacheKey(path), pixmap);
    return pixmap;
}

}  // namespace

QPixmap LoadSkinPixmap(const QString& path) {
    QPixmap pixmap;
    if (QPixmapCache::find(CacheKey(path), &pixmap)) return pixmap;
    QImageReader reader(path);
    const Kind kind = Judge(reader, path);
    if (kind != Kind::Vector && kind != Kind::Raster) return QPixmap();
    return Decode(reader, path);
}

QIcon LoadSkinIcon(const QString& path) {
    QPixmap pixmap;
    if (QPixmapCache::find(CacheKey(path), &pixmap)) return QIcon(pixmap);
    QImageReader reader(path);
    switch (Judge(reader, path)) {
        case Kind::Unknown:
        case Kind::Vector:
            return QIcon(path);
        case Kind::Refused:
            return QIcon();
        case Kind::Raster:
            break;
    }
    pixmap = Decode(reader, path);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}

}  // namespace Kovrel
