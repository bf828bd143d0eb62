#include <Kovrel/DeviceModel/DeviceIconManager.h>

#include <iterator>

#include <Kovrel/DeviceModel/DevicePixmaps.h>
#include <Kovrel/Managers/SkinImage.h>
#include "QuorixGUIToolkit/ColorManager.h"

template class QuorixGUIToolkit::CUiSingleton<Kovrel::CDeviceIconManager>;

namespace Kovrel {

namespace {

const char kTreeFolder[] = ":/Kovrel/Images/Public/Tree/";

// Indexed by the icon type. The audio-input files are lower case and the person file is spelled
// as the skins ship it.
const char* const kIconFiles[] = {
    "Device.svg",
    "DeviceOffline.svg",
    "Camera.svg",
    "CameraOffline.svg",
    "Task.svg",
    "TaskOffline.svg",
    "AlarmInputOnline.svg",
    "AlarmInputOffline.svg",
    "audioinputonline.svg",
    "audioinputoffline.svg",
    "RadarOnline.svg",
    "RadarOffline.svg",
    "AlarmOutputOnline.svg",
    "AlarmOutputOffline.svg",
    "ReaderOnline.svg",
    "ReaderOffline.svg",
    "DoorOnline.svg",
    "DoorOffline.svg",
    "LaneControllerOnline.svg",
    "LaneControllerOffline.svg",
    "ZoneOnline.svg",
    "ZoneOffline.svg",
    "Group.svg",
    "ic_Personel_nor.svg",
    "BroadcastOnline.svg",
    "BroadcastOffline.svg",
    "ic_Personel_nor.svg",
};
static_assert(std::size(kIconFiles) == static_cast<int>(DeviceIconType::PersonnelExtra) + 1,
              "one file per icon type");

const char kWarningPixmap[] = ":/Kovrel/Images/Public/VideoDevice/Tip2.svg";
const char kOnlinePixmap[] = ":/Kovrel/Images/Public/VideoDevice/Online.svg";
const char kOfflinePixmap[] = ":/Kovrel/Images/Public/VideoDevice/Offline.svg";

// A colour that does not parse stays invalid, so the next call asks the toolkit again.
QColor cachedColor(QColor& cache,
                   QString (QuorixGUIToolkit::CColorManager::*getter)(const QString&) const) {
    if (!cache.isValid()) {
        const QString skin = QuorixGUIToolkit::getSkinType();
        auto& colors = QuorixGUIToolkit::CUiSingleton<QuorixGUIToolkit::CColorManager>::Instance();
        cache = QColor((colors.*getter)(skin));
    }
    return cache;
}

// Through the skin pictures' own store, which keeps what the current skin holds (and remembers
// a file that does not load) and follows a skin switch: a copy kept here would hold the first
// skin's pixels for good, outside the bound on kept pictures.
QPixmap skinPixmap(const char* file) {
    return DevicePixmaps::shared(QString::fromLatin1(file));
}

}  // namespace

CDeviceIconManager::CDeviceIconManager() = default;

CDeviceIconManager::~CDeviceIconManager() = default;

QString CDeviceIconManager::GetIconPath(DeviceIconType type) const {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(std::size(kIconFiles))) return QString();
    return QString::fromLatin1(kTreeFolder) + QString::fromLatin1(kIconFiles[index]);
}

// The skin's one icon for the path, which follows a skin switch.
QIcon CDeviceIconManager::GetIcon(DeviceIconType type) {
    const QString path = GetIconPath(type);
    return path.isEmpty() ? QIcon() : LoadSkinIcon(path);
}

QColor CDeviceIconManager::GetOnlineColor() {
    return cachedColor(m_onlineColor, &QuorixGUIToolkit::CColorManager::getModelOnlineColor);
}

QColor CDeviceIconManager::GetOfflineColor() {
    return cachedColor(m_offlineColor, &QuorixGUIToolkit::CColorManager::getModelOfflineColor);
}

QPixmap CDeviceIconManager::GetWarningPixmap() {
    return skinPixmap(kWarningPixmap);
}

QPixmap CDeviceIconManager::GetOnlinePixmap() {
    return skinPixmap(kOnlinePixmap);
}

QPixmap CDeviceIconManager::GetOfflinePixmap() {
    return skinPixmap(kOfflinePixmap);
}

}  // namespace Kovrel
