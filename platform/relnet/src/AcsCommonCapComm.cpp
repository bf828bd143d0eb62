#include "relnet/AcsCommonCapComm.h"

// Only the declarations, for the conversion to the records' common root.
#include <Kovrel/JSONStruct/AcsDevice/CommonAcsAbility.h>
#include "relnet/Relnet.h"

namespace relnet {

bool CGetAcsCommonCap::request(protocol::CommonAcsAbility& reply, const std::string& deviceGuid,
                               const std::vector<std::string>& abilityNames) {
    CallInfo info;
    info.name = "CGetAcsCommonCap";
    info.guids = {deviceGuid};
    info.guids.insert(info.guids.end(), abilityNames.begin(), abilityNames.end());
    info.reply = &reply;
    return Dispatch(info);
}

}  // namespace relnet
