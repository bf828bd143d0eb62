#pragma once

#include <string>

namespace protocol {
struct CapabilitiesData;
struct CapabilitiesQueryCondition;
}  // namespace protocol

namespace relnet {

// Asks the device-management service for the capability groups of one device.
class CDeviceCapabilitiesComm {
public:
    static bool request(protocol::CapabilitiesData& reply, const std::string& deviceGuid,
                        const protocol::CapabilitiesQueryCondition& condition);
};

}  // namespace relnet
