#include <Kovrel/JSONStruct/DeviceManagement/ChannelInfo.h>

#include <Kovrel/JSONStruct/FieldCheck.h>

namespace protocol {

KOVREL_DEFINE_RECORD(SkelvoInfo)
KOVREL_DEFINE_RECORD(ChannelExtra)
KOVREL_DEFINE_RECORD(Skelvo)
KOVREL_DEFINE_RECORD(ChannelInfo)
KOVREL_DEFINE_RECORD(ChannelInfoData)
KOVREL_DEFINE_RECORD(ChannelCapInfo)
KOVREL_DEFINE_RECORD(ChannelCapData)

bool SkelvoInfo::Check(std::string& errorText) const {
    errorText.clear();
    if (!presentKeys.contains("type")) return true;
    return CheckEnum<int32_t>(errorText, "type", type, {0, 1});
}

bool ChannelExtra::Check(std::string& errorText) const {
    errorText.clear();
    if (presentKeys.contains("fishEyeType") &&
        !CheckEnum<int32_t>(errorText, "fishEyeType", fishEyeType, {1, 2, 3})) {
        return false;
    }
    // Checks only what the nested settings read: without the object they pass.
    return skelvoInfo.Check(errorText);
}

}  // namespace protocol
