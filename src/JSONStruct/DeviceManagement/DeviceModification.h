#pragma once

// A device's settings sent when it is modified, and the device record of the reply.

#include <Kovrel/JSONStruct/DeviceManagement/DeviceResponse.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct DeviceBasicInfo : IInboundData {
    std::string alias;
    int32_t addMode = 0;
    std::string address;
    int32_t port = 0;
    std::string deviceInfo;
    std::string username;
    std::string password;
    std::string remark;
    std::string access_key;
    std::string secret_key;
    bool enableDDNS = false;
    int32_t upnpMappingMode = 0;
    int32_t useTls = 0;

    explicit DeviceBasicInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceBasicInfo"; }
    KOVREL_RECORD(DeviceBasicInfo)
    // Read and written with the texts of the remark and the key pair after the connection
    // settings.
    template <class V>
    void fields(V& v) {
        v("alias", alias);
        v("addMode", addMode);
        v("address", address);
        v("port", port);
        v("deviceInfo", deviceInfo);
        v("username", username);
        v("password", password);
        v("enableDDNS", enableDDNS);
        v("upnpMappingMode", upnpMappingMode);
        v("useTls", useTls);
        v("remark", remark);
        v("access_key", access_key);
        v("secret_key", secret_key);
    }
};

struct DeviceExtInfo : IInboundData {
    std::string streamKey;

    explicit DeviceExtInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceExtInfo"; }
    KOVREL_RECORD(DeviceExtInfo)
    template <class V>
    void fields(V& v) {
        v("streamKey", streamKey);
    }
};

struct DeviceModificationReq : IInboundData {
    DeviceBasicInfo deviceBasicInfo;
    DeviceExtInfo deviceExtInfo;

    explicit DeviceModificationReq(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceModificationReq"; }
    KOVREL_RECORD(DeviceModificationReq)
    template <class V>
    void fields(V& v) {
        v("deviceBasicInfo", deviceBasicInfo);
        v("deviceExtInfo", deviceExtInfo);
    }
};

struct DeviceResponseData : IReturnData {
    DeviceResponse deviceResponse;

    explicit DeviceResponseData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DeviceResponseData)
    template <class V>
    void fields(V& v) {
        v("deviceResponse", deviceResponse);
    }
};

}  // namespace protocol
