#include "relnet/DeviceWebComm.h"

// Only the declarations, for the conversion to the records' common root.
#include <Kovrel/JSONStruct/PassThrough/PassThrough.h>
#include "relnet/Relnet.h"

namespace relnet {

bool CTEMBRAPassThroughComm::request(protocol::TembraPassThroughRspData& reply,
                                     const protocol::TembraPassThroughReq& request,
                                     const std::string& deviceGuid) {
    CallInfo info;
    info.name = "CTEMBRAPassThroughComm";
    info.guids = {deviceGuid};
    info.requests = {&request};
    info.reply = &reply;
    return Dispatch(info);
}

bool CDeviceGetHttpFromNginx::request(std::string& reply, const std::string& deviceGuid,
                                      std::string port) {
    CallInfo info;
    info.name = "CDeviceGetHttpFromNginx";
    info.guids = {deviceGuid, std::move(port)};
    info.textReply = &reply;
    return Dispatch(info);
}

}  // namespace relnet
