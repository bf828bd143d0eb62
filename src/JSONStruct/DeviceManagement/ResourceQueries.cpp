#include <Kovrel/JSONStruct/DeviceManagement/ResourceQueries.h>

namespace protocol {

KOVREL_DEFINE_RECORD(AudioInputData)
KOVREL_DEFINE_RECORD(BroadcastData)
KOVREL_DEFINE_RECORD(DeviceNameInfo)
KOVREL_DEFINE_RECORD(ChannelQueryReq)
KOVREL_DEFINE_RECORD(ChannelParamReq)
KOVREL_DEFINE_RECORD(TaskQueryReq)
KOVREL_DEFINE_RECORD(AnalyzeChannelQueryReq)
KOVREL_DEFINE_RECORD(AlarmInputQueryReq)
KOVREL_DEFINE_RECORD(ZoneQueryReq)
KOVREL_DEFINE_RECORD(DoorQueryReq)
KOVREL_DEFINE_RECORD(CardReaderQueryReq)
KOVREL_DEFINE_RECORD(DownloadReq)

}  // namespace protocol
