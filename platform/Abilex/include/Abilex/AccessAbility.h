#pragma once

// Records of a device's web access settings as its IoT access protocol reports them (JSON):
//
//   HTTPAccessCfg            {"enabled": true, "port": 80}
//   HTTPSAccessCfg           {"enabled": true, "port": 443, "redirectHTTPToHTTPS": false}
//   GetUPnPPortStatusList    {"PortStatusList": [{"portType": "HTTP", "internalPort": 80,
//                             "externalPort": 8080, "externalIP": "203.0.113.7",
//                             "status": "valid"}, ...]}
//
// Keys are found without regard to case. A member whose key is missing or of the wrong type
// keeps its value; a port outside 1 to 65535 is not taken. A port that was never read is -1.

#include <string>
#include <vector>

struct cJSON;

namespace Abilex {

// The zore of the access records; reading is the first virtual operation.
class IAbilityData {
public:
    // Fills the record from a parsed document; a null node leaves it as it is.
    virtual void FromJSON(const cJSON* node) = 0;
    virtual ~IAbilityData() = default;
};

namespace HTTPAccess {

namespace HTTPAccessCfg {
struct EnabledData : IAbilityData {
    bool enabled = false;
    int port = -1;

    void FromJSON(const cJSON* node) override;
};
}  // namespace HTTPAccessCfg

namespace HTTPSAccessCfg {
struct EnabledData : IAbilityData {
    bool enabled = false;
    bool redirectHTTPToHTTPS = false;  // plain HTTP requests are sent on to HTTPS
    int port = -1;

    void FromJSON(const cJSON* node) override;
};
}  // namespace HTTPSAccessCfg

}  // namespace HTTPAccess

namespace UPnPMgr {
namespace GetUPnPPortStatusList {

struct PortStatus {
    std::string portType;
    int internalPort = -1;
    int externalPort = -1;
    std::string externalIP;
    std::string status;
};

struct EnabledData : IAbilityData {
    std::vector<PortStatus> portStatusList;

    // Replaces the list when the document holds one.
    void FromJSON(const cJSON* node) override;
};

}  // namespace GetUPnPPortStatusList
}  // namespace UPnPMgr

}  // namespace Abilex
