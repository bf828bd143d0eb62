#include <Kovrel/JSONStruct/HTTP/HTTPCommon.h>

#include <exception>

namespace protocol {

KOVREL_DEFINE_RECORD(SdkPassThrough)
KOVREL_DEFINE_RECORD(SdkPassThroughResponse)
KOVREL_DEFINE_RECORD(SdkPassThroughResponseData)
KOVREL_DEFINE_RECORD(MerithApp)
KOVREL_DEFINE_RECORD(MerithAppListData)
KOVREL_DEFINE_RECORD(CommodityAppIdData)
KOVREL_DEFINE_RECORD(AppVersionListData)
KOVREL_DEFINE_RECORD(VexoDevice)
KOVREL_DEFINE_RECORD(CommodityIdData)

void AppVersion::FromJSON(const cJSON* node) {
    try {
        json::readRecord(*this, node);
    } catch (const std::exception&) {
        // Members read so far keep their new values; the rest keep theirs.
    }
}

cJSON* AppVersion::ToJSON() const {
    return json::writeRecord(*this);
}

}  // namespace protocol
