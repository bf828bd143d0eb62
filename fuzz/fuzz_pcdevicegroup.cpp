// Arbitrary device answers through the people-counting camera-group parsers.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Abilex/PCDeviceGroup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Abilex::CPCDeviceGroupCap cap(text);
    (void)cap.isSupport();
    Abilex::CPCDeviceGroupChannelInfo info(text);
    std::size_t channels = 0;
    // Summing the sizes touches each parsed group, so memory errors in the returned vector can
    // surface under a sanitizer; malformed text gives no groups and a sum of 0.
    for (const auto& group : info.getGroups()) channels += group.vecChannels.size();
    (void)channels;
    return 0;
}
