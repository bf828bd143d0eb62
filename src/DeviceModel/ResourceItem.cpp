#include "DeviceModel/ResourceItem.h"

namespace Kovrel {

QString sharedResourceText(SharedText kind, const std::string& text) {
    // Per thread, so that a row built elsewhere (a test, a worker) never races the GUI thread.
    struct Last {
        std::string key;
        QString value;
    };
    thread_local Last last[3];
    Last& slot = last[static_cast<int>(kind)];
    if (slot.value.isNull() || slot.key != text) {
        slot.key = text;
        slot.value = QString::fromStdString(text);
    }
    return slot.value;
}

QIcon resourceRowIcon(DeviceIconType type) {
    return CDeviceIconManager::Instance().GetIcon(type);
}

QColor resourceRowColor(bool online) {
    CDeviceIconManager& icons = CDeviceIconManager::Instance();
    return online ? icons.GetOnlineColor() : icons.GetOfflineColor();
}

}  // namespace Kovrel
