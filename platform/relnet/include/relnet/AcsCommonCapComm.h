#pragma once

#include <string>
#include <vector>

namespace protocol {
struct CommonAcsAbility;
}  // namespace protocol

namespace relnet {

// Asks the access-control service for parts of a device's common ability document, named by
// their keys (such as "SupportedFunc"). The handler sees the device GUID followed by the names.
class CGetAcsCommonCap {
public:
    static bool request(protocol::CommonAcsAbility& reply, const std::string& deviceGuid,
                        const std::vector<std::string>& abilityNames);
};

}  // namespace relnet
