#include <Kovrel/JSONStruct/AccessGroup/SubDevice.h>

namespace protocol {

KOVREL_DEFINE_RECORD(Filter)
KOVREL_DEFINE_RECORD(DeviceListCond)
KOVREL_DEFINE_RECORD(SubDevice)
KOVREL_DEFINE_RECORD(MatchListRsp)
KOVREL_DEFINE_RECORD(SubDeviceList)
KOVREL_DEFINE_RECORD(SubDeviceRsp)
KOVREL_DEFINE_RECORD(CardReadMode)

}  // namespace protocol
