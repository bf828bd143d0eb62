#include <Kovrel/DeviceModel/ResourceItem.h>

#include <cstddef>
#include <vector>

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

QVariant sharedColorValue(const QColor& color) {
    // The tree uses a handful of colours; past that many, values are simply not shared.
    constexpr std::size_t kColours = 8;
    thread_local std::vector<QVariant> values;
    for (const QVariant& value : values) {
        if (value.value<QColor>() == color) return value;
    }
    QVariant value(color);
    if (values.size() < kColours) values.push_back(value);
    return value;
}

QColor resourceRowColor(bool online) {
    CDeviceIconManager& icons = CDeviceIconManager::Instance();
    return online ? icons.GetOnlineColor() : icons.GetOfflineColor();
}

}  // namespace Kovrel
