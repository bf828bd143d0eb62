#include <Kovrel/DeviceModel/DevicePixmaps.h>

#include <QHash>

namespace Kovrel {
namespace DevicePixmaps {

QPixmap shared(const QString& path) {
    static QHash<QString, QPixmap> s_pixmaps;
    QPixmap& pixmap = s_pixmaps[path];
    if (pixmap.isNull()) pixmap.load(path);
    return pixmap;
}

QPixmap videoDevice(const char* file) {
    return shared(QStringLiteral(":/Kovrel/Images/Public/VideoDevice/") + QLatin1String(file));
}

}  // namespace DevicePixmaps
}  // namespace Kovrel
