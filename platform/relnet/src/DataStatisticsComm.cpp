#include "relnet/DataStatisticsComm.h"

// Only the declarations, for the conversion to the records' common root.
#include <Kovrel/JSONStruct/PassThrough/PassThrough.h>
#include "relnet/Relnet.h"

namespace relnet {

bool CDataStatisticsComm::dorixRequest(const std::string& deviceGuid,
                                       protocol::DorixPassThroughRspData& reply,
                                       const protocol::DorixPassThroughReq& request) {
    CallInfo info;
    info.name = "CDataStatisticsComm::dorixRequest";
    info.guids = {deviceGuid};
    info.requests = {&request};
    info.reply = &reply;
    return Dispatch(info);
}

bool CDataStatisticsComm::vuvoNetSDKrequest(const std::string& deviceGuid,
                                            protocol::NetsdkPassThroughRspData& reply,
                                            const protocol::NetsdkPassThroughReq& request) {
    CallInfo info;
    info.name = "CDataStatisticsComm::vuvoNetSDKrequest";
    info.guids = {deviceGuid};
    info.requests = {&request};
    info.reply = &reply;
    return Dispatch(info);
}

}  // namespace relnet
