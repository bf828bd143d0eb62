#pragma once

// What a device accepts for its cloud storage and picture server parameters: a range leaf
// ("@min", "@max") or an option leaf ("@opt") under each parameter's key.

#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

// clang-format off
struct CloudManageHttpPort : capability::AttrRange { KOVREL_CAPABILITY_NAME("cloudManageHttpPort") };
struct CloudTransDataPort : capability::AttrRange { KOVREL_CAPABILITY_NAME("cloudTransDataPort") };
struct CloudCmdPort : capability::AttrRange { KOVREL_CAPABILITY_NAME("cloudCmdPort") };
struct CloudHeartBeatPort : capability::AttrRange { KOVREL_CAPABILITY_NAME("cloudHeartBeatPort") };
struct CloudStorageHttpPort : capability::AttrRange { KOVREL_CAPABILITY_NAME("cloudStorageHttpPort") };
struct CloudUsername : capability::AttrRange { KOVREL_CAPABILITY_NAME("cloudUsername") };
struct CloudPassword : capability::AttrRange { KOVREL_CAPABILITY_NAME("cloudPassword") };
struct CloudPoolId : capability::AttrRange { KOVREL_CAPABILITY_NAME("cloudPoolId") };
struct ClouldProtocolVersion : capability::AttrRange { KOVREL_CAPABILITY_NAME("clouldProtocolVersion") };
struct ClouldAccessKey : capability::AttrRange { KOVREL_CAPABILITY_NAME("clouldAccessKey") };
struct ClouldSecretKey : capability::AttrRange { KOVREL_CAPABILITY_NAME("clouldSecretKey") };
struct PictureServerType : capability::AttrOption { KOVREL_CAPABILITY_NAME("pictureServerType") };
struct AddressingFormatType : capability::AttrOption { KOVREL_CAPABILITY_NAME("addressingFormatType") };
struct HostName : capability::AttrRange { KOVREL_CAPABILITY_NAME("hostName") };
struct Ipv4Address : capability::AttrRange { KOVREL_CAPABILITY_NAME("ipv4Address") };
struct Ipv6Address : capability::AttrRange { KOVREL_CAPABILITY_NAME("ipv6Address") };
struct PortNo : capability::AttrRange { KOVREL_CAPABILITY_NAME("portNo") };
// clang-format on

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
