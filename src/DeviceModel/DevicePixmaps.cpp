#include <Kovrel/DeviceModel/DevicePixmaps.h>

#include <Kovrel/Managers/SkinImage.h>


namespace Kovrel {
namespace DevicePixmaps {

QPixmap shared(const QString& path) {
    return LoadSkinPixmap(path);
}

QPixmap videoDevice(const char* file) {
    return shared(QStringLiteral(":/Kovrel/Images/Public/VideoDevice/") + QLatin1String(file));
}

}  // namespace DevicePixmaps
}  // namespace Kovrel
