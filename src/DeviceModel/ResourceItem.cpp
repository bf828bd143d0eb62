#include "DeviceModel/ResourceItem.h"

namespace Kovrel {

QIcon resourceRowIcon(DeviceIconType type) {
    return CDeviceIconManager::Instance().GetIcon(type);
}

QColor resourceRowColor(bool online) {
    CDeviceIconManager& icons = CDeviceIconManager::Instance();
    return online ? icons.GetOnlineColor() : icons.GetOfflineColor();
}

}  // namespace Kovrel
