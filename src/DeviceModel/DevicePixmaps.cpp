#include <Kovrel/DeviceModel/DevicePixmaps.h>

#include <Kovrel/Managers/SkinImage.h>

#include <QHash>

namespace Kovrel {
namespace DevicePixmaps {

QPixmap shared(const QString& path) {
    static QHash<QString, QPixmap> s_pixmaps;
    auto it = s_pixmaps.constFind(path);
    if (it == s_pixmaps.constEnd()) {
        it = s_pixmaps.insert(path, LoadSkinPixmap(path));
    }
    return it.value();
}

QPixmap videoDevice(const char* file) {
    static QHash<const char*, QPixmap> s_byName;
    auto it = s_byName.constFind(file);
    if (it == s_byName.constEnd()) {
        it = s_byName.insert(file, shared(QStringLiteral(":/Kovrel/Images/Public/VideoDevice/") +
                                          QLatin1String(file)));
    }
    return it.value();
}

}  // namespace DevicePixmaps
}  // namespace Kovrel
