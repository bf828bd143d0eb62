#include <Kovrel/JSONStruct/DeviceManagement/QrCodesPresets.h>

namespace protocol {

KOVREL_DEFINE_RECORD(DeviceFailure)
KOVREL_DEFINE_RECORD(QrCodesRsp)
KOVREL_DEFINE_RECORD(QrCodesRspData)
KOVREL_DEFINE_RECORD(PresetInfo)
KOVREL_DEFINE_RECORD(PresetInfoListData)
KOVREL_DEFINE_RECORD(PresetList)
KOVREL_DEFINE_RECORD(PresetResult)
KOVREL_DEFINE_RECORD(PresetResultListData)

}  // namespace protocol
