#include "relnet/DeviceCapabilitiesComm.h"

// Only the declarations, for the conversion to the records' common root; nothing of the record
// library is called here, so it is not linked.
#include <Kovrel/JSONStruct/DeviceManagement/Capabilities.h>
#include "relnet/Relnet.h"

namespace relnet {

bool CDeviceCapabilitiesComm::request(protocol::CapabilitiesData& reply,
                                      const std::string& deviceGuid,
                                      const protocol::CapabilitiesQueryCondition& condition) {
    CallInfo info;
    info.name = "CDeviceCapabilitiesComm";
    info.guids = {deviceGuid};
    info.requests = {&condition};
    info.reply = &reply;
    return Dispatch(info);
}

}  // namespace relnet
