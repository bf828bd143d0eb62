#pragma once

// Client-service calls that reach a device's own interfaces: its IoT-protocol pass-through, and
// its web page through the client's local web service.

#include <string>

namespace protocol {
struct TembraPassThroughRspData;
struct TembraPassThroughReq;
}  // namespace protocol

namespace relnet {

class CTEMBRAPassThroughComm {
public:
    static bool request(protocol::TembraPassThroughRspData& reply,
                        const protocol::TembraPassThroughReq& request,
                        const std::string& deviceGuid);
};

// The answer of the local web service for the device's page (headers and body as text), asked
// at the service's port.
class CDeviceGetHttpFromNginx {
public:
    static bool request(std::string& reply, const std::string& deviceGuid, std::string port);
};

}  // namespace relnet
