#include <Kovrel/JSONStruct/DeviceManagement/DeviceResponse.h>

#include "Fundra/StringUtil.h"

namespace protocol {

KOVREL_DEFINE_RECORD(LoginFailParam)
KOVREL_DEFINE_RECORD(DeviceUpgrade)
KOVREL_DEFINE_RECORD(DeviceResponse)
KOVREL_DEFINE_RECORD(DeviceResponseListData)

void DeviceResponse::localiseSoftwareVersion(const json::Reader& v) {
    // The encoding read just before counts, as does one left from an earlier read.
    if (encodeType == 6 && v.find("softwareVersion") != nullptr) {
        softwareVersion = Fundra::UTF8ToLocal(softwareVersion);
    }
}

}  // namespace protocol
