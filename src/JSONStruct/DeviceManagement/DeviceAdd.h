#pragma once

// The request that adds one device, or a batch of devices sharing one set of settings.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct DeviceAddReq : IInboundData {
    std::string alias;
    int32_t addMode = 0;
    std::vector<std::string> addressList;
    int32_t port = 0;
    std::string deviceInfo;
    std::string username;
    std::string password;
    bool isOffline = false;
    bool importGroup = false;
    int32_t offlineCameras = 0;
    int32_t offlineAlarmInputs = 0;
    bool timeSynchronization = false;
    std::string shortSerialNo;
    std::string verificationCode;
    std::string remark;
    bool enableDDNS = false;
    int32_t upnpMappingMode = 0;
    int32_t useTls = 0;
    int32_t peloraAddType = 0;

    explicit DeviceAddReq(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceAddReq"; }
    // The add mode decides which fields are required and which patterns apply.
    bool Check(std::string& errorText) const override;
    KOVREL_RECORD(DeviceAddReq)
    // Read and written with the remark after the dynamic-DNS settings.
    template <class V>
    void fields(V& v) {
        v("alias", alias);
        v("addMode", addMode);
        v("addressList", addressList);
        v("port", port);
        v("deviceInfo", deviceInfo);
        v("username", username);
        v("password", password);
        v("isOffline", isOffline);
        v("importGroup", importGroup);
        v("offlineCameras", offlineCameras);
        v("offlineAlarmInputs", offlineAlarmInputs);
        v("timeSynchronization", timeSynchronization);
        v("shortSerialNo", shortSerialNo);
        v("verificationCode", verificationCode);
        v("enableDDNS", enableDDNS);
        v("upnpMappingMode", upnpMappingMode);
        v("useTls", useTls);
        v("remark", remark);
        v("peloraAddType", peloraAddType);
    }
};

}  // namespace protocol
