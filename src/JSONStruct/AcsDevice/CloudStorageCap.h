#pragma once

// What a device accepts for its cloud storage and picture server parameters: a range leaf
// ("@min", "@max") or an option leaf ("@opt") under each parameter's key.

#include "JSONStruct/AcsDevice/Leaves.h"
#include "JSONStruct/Record.h"

namespace protocol {

struct CloudManageHttpPort : acsdevice::AtRangeLeaf {
    explicit CloudManageHttpPort(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cloudManageHttpPort"; }
    KOVREL_RECORD(CloudManageHttpPort)
};

struct CloudTransDataPort : acsdevice::AtRangeLeaf {
    explicit CloudTransDataPort(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cloudTransDataPort"; }
    KOVREL_RECORD(CloudTransDataPort)
};

struct CloudCmdPort : acsdevice::AtRangeLeaf {
    explicit CloudCmdPort(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cloudCmdPort"; }
    KOVREL_RECORD(CloudCmdPort)
};

struct CloudHeartBeatPort : acsdevice::AtRangeLeaf {
    explicit CloudHeartBeatPort(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cloudHeartBeatPort"; }
    KOVREL_RECORD(CloudHeartBeatPort)
};

struct CloudStorageHttpPort : acsdevice::AtRangeLeaf {
    explicit CloudStorageHttpPort(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cloudStorageHttpPort"; }
    KOVREL_RECORD(CloudStorageHttpPort)
};

struct CloudUsername : acsdevice::AtRangeLeaf {
    explicit CloudUsername(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cloudUsername"; }
    KOVREL_RECORD(CloudUsername)
};

struct CloudPassword : acsdevice::AtRangeLeaf {
    explicit CloudPassword(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cloudPassword"; }
    KOVREL_RECORD(CloudPassword)
};

struct CloudPoolId : acsdevice::AtRangeLeaf {
    explicit CloudPoolId(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cloudPoolId"; }
    KOVREL_RECORD(CloudPoolId)
};

struct ClouldProtocolVersion : acsdevice::AtRangeLeaf {
    explicit ClouldProtocolVersion(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "clouldProtocolVersion"; }
    KOVREL_RECORD(ClouldProtocolVersion)
};

struct ClouldAccessKey : acsdevice::AtRangeLeaf {
    explicit ClouldAccessKey(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "clouldAccessKey"; }
    KOVREL_RECORD(ClouldAccessKey)
};

struct ClouldSecretKey : acsdevice::AtRangeLeaf {
    explicit ClouldSecretKey(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "clouldSecretKey"; }
    KOVREL_RECORD(ClouldSecretKey)
};

struct PictureServerType : acsdevice::AtOptionLeaf {
    explicit PictureServerType(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "pictureServerType"; }
    KOVREL_RECORD(PictureServerType)
};

struct AddressingFormatType : acsdevice::AtOptionLeaf {
    explicit AddressingFormatType(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "addressingFormatType"; }
    KOVREL_RECORD(AddressingFormatType)
};

struct HostName : acsdevice::AtRangeLeaf {
    explicit HostName(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "hostName"; }
    KOVREL_RECORD(HostName)
};

struct Ipv4Address : acsdevice::AtRangeLeaf {
    explicit Ipv4Address(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ipv4Address"; }
    KOVREL_RECORD(Ipv4Address)
};

struct Ipv6Address : acsdevice::AtRangeLeaf {
    explicit Ipv6Address(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ipv6Address"; }
    KOVREL_RECORD(Ipv6Address)
};

struct PortNo : acsdevice::AtRangeLeaf {
    explicit PortNo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "portNo"; }
    KOVREL_RECORD(PortNo)
};

struct CloudStorageCap : IInboundData {
    CloudManageHttpPort cloudManageHttpPort;
    CloudTransDataPort cloudTransDataPort;
    CloudCmdPort cloudCmdPort;
    CloudHeartBeatPort cloudHeartBeatPort;
    CloudStorageHttpPort cloudStorageHttpPort;
    CloudUsername cloudUsername;
    CloudPassword cloudPassword;
    CloudPoolId cloudPoolId;
    ClouldProtocolVersion clouldProtocolVersion;
    ClouldAccessKey clouldAccessKey;
    ClouldSecretKey clouldSecretKey;

    explicit CloudStorageCap(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cloudStorage"; }
    KOVREL_RECORD(CloudStorageCap)
    template <class V>
    void fields(V& v) {
        v("cloudManageHttpPort", cloudManageHttpPort)("cloudTransDataPort", cloudTransDataPort)(
            "cloudCmdPort", cloudCmdPort)("cloudHeartBeatPort", cloudHeartBeatPort)(
            "cloudStorageHttpPort", cloudStorageHttpPort)("cloudUsername", cloudUsername)(
            "cloudPassword", cloudPassword)("cloudPoolId", cloudPoolId)(
            "clouldProtocolVersion", clouldProtocolVersion)("clouldAccessKey", clouldAccessKey)(
            "clouldSecretKey", clouldSecretKey);
    }
};

struct PictureServerInformationCap : IInboundData {
    PictureServerType pictureServerType;
    AddressingFormatType addressingFormatType;
    HostName hostName;
    Ipv4Address ipv4Address;
    Ipv6Address ipv6Address;
    PortNo portNo;
    CloudStorageCap cloudStorage;

    explicit PictureServerInformationCap(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "PictureServerInformation"; }
    KOVREL_RECORD(PictureServerInformationCap)
    template <class V>
    void fields(V& v) {
        v("pictureServerType", pictureServerType)("addressingFormatType", addressingFormatType)(
            "hostName", hostName)("ipv4Address", ipv4Address)("ipv6Address", ipv6Address)(
            "portNo", portNo)("cloudStorage", cloudStorage);
    }
};

}  // namespace protocol
