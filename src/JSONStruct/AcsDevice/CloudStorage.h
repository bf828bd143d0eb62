#pragma once

// A device's cloud storage parameters and the picture server that receives its pictures.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

// Three keys are spelled "clould"; they are read and written so.
struct CloudStorage : IInboundData {
    int32_t cloudManageHttpPort = 0;
    int32_t cloudTransDataPort = 0;
    int32_t cloudCmdPort = 0;
    int32_t cloudHeartBeatPort = 0;
    int32_t cloudStorageHttpPort = 0;
    std::string cloudUsername;
    std::string cloudPassword;
    int32_t cloudPoolId = 0;
    std::string clouldProtocolVersion;
    std::string clouldAccessKey;
    std::string clouldSecretKey;

    explicit CloudStorage(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cloudStorage"; }
    KOVREL_RECORD(CloudStorage)
    template <class V>
    void fields(V& v) {
        v("cloudManageHttpPort", cloudManageHttpPort);
        v("cloudTransDataPort", cloudTransDataPort);
        v("cloudCmdPort", cloudCmdPort);
        v("cloudHeartBeatPort", cloudHeartBeatPort);
        v("cloudStorageHttpPort", cloudStorageHttpPort);
        v("cloudUsername", cloudUsername);
        v("cloudPassword", cloudPassword);
        v("cloudPoolId", cloudPoolId);
        v("clouldProtocolVersion", clouldProtocolVersion);
        v("clouldAccessKey", clouldAccessKey);
        v("clouldSecretKey", clouldSecretKey);
    }
};

struct PictureServerInformation : IInboundData {
    std::string pictureServerType;
    std::string addressingFormatType;
    std::string hostName;
    std::string ipv4Address;
    std::string ipv6Address;
    int32_t portNo = 0;
    CloudStorage cloudStorage;

    explicit PictureServerInformation(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "PictureServerInformation"; }
    KOVREL_RECORD(PictureServerInformation)
    template <class V>
    void fields(V& v) {
        v("pictureServerType", pictureServerType);
        v("addressingFormatType", addressingFormatType);
        v("hostName", hostName);
        v("ipv4Address", ipv4Address);
        v("ipv6Address", ipv6Address);
        v("portNo", portNo);
        v("cloudStorage", cloudStorage);
    }
};

}  // namespace protocol
