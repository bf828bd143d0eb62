#include <Kovrel/JSONStruct/DeviceManagement/Capabilities.h>

namespace protocol {

KOVREL_DEFINE_RECORD(CapabilitiesQueryCondition)
KOVREL_DEFINE_RECORD(SoftHardwareCapabilities)
KOVREL_DEFINE_RECORD(PanicAlarmCapabilities)
KOVREL_DEFINE_RECORD(SecurityCPCapabilities)
KOVREL_DEFINE_RECORD(VideoCapabilities)
KOVREL_DEFINE_RECORD(ChannelDetectorCap)
KOVREL_DEFINE_RECORD(SwitchCapabilities)
KOVREL_DEFINE_RECORD(Capabilities)
KOVREL_DEFINE_RECORD(CapabilitiesData)

void DetectorCapability::FromJSON(const cJSON* node) {
    if (node == nullptr) return;
    json::Reader reader(node, &presentKeys);
    reader("supportSilence", supportSilence);
    channelDetectorCapList.clear();
    std::vector<ChannelDetectorCap> entries;
    reader("channelDetectorCapList", entries);
    // A channel that occurs again replaces the flag of its earlier occurrence.
    for (const auto& entry : entries) {
        channelDetectorCapList[entry.channelNo] = entry.channelSupportSilence;
    }
}

cJSON* DetectorCapability::ToJSON() const {
    cJSON* object = cJSON_CreateObject();
    if (object == nullptr) return nullptr;
    AddBoolToObject(object, "supportSilence", supportSilence);
    cJSON* array = json::newArray();
    for (const auto& [channel, silence] : channelDetectorCapList) {
        ChannelDetectorCap entry;
        entry.channelNo = channel;
        entry.channelSupportSilence = silence;
        json::appendToArray(array, entry.ToJSON());
    }
    AddItemToObject(object, "channelDetectorCapList", array);
    return object;
}

}  // namespace protocol
