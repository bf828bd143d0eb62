#pragma once

// Device-management bodies of the cloud peer-to-peer service (configuration, account, device
// capabilities) and of video intercom control. Secrets and tokens only pass through them.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct CloudP2PConfigs : IReturnData {
    std::string authAddr;
    std::string openAddr;
    std::string appKey;
    std::string appSecret;
    std::string pushSecret;
    std::string loginVersion;
    std::string VuvoLoginAuthAddr;

    explicit CloudP2PConfigs(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CloudP2PConfigs)
    template <class V>
    void fields(V& v) {
        v("authAddr", authAddr);
        v("openAddr", openAddr);
        v("appKey", appKey);
        v("appSecret", appSecret);
        v("pushSecret", pushSecret);
        v("loginVersion", loginVersion);
        v("VuvoLoginAuthAddr", VuvoLoginAuthAddr);
    }
};

struct CloudP2PConfigsData : IReturnData {
    CloudP2PConfigs cloudP2PConfigs;

    explicit CloudP2PConfigsData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CloudP2PConfigsData)
    template <class V>
    void fields(V& v) {
        v("cloudP2PConfigs", cloudP2PConfigs);
    }
};

struct CloudP2PAccountInfo : IInboundData {
    std::string accessToken;
    std::string areaDomain;
    std::string tokenFileName;
    std::string tokenFileContent;
    std::string userToken;

    explicit CloudP2PAccountInfo(const cJSON* node = nullptr) { FromJSON(node); }
    // The service knows this message by a name with a leading blank.
    const char* GetName() const override { return " CloudP2PAccountInfo"; }
    KOVREL_RECORD(CloudP2PAccountInfo)
    template <class V>
    void fields(V& v) {
        v("accessToken", accessToken);
        v("areaDomain", areaDomain);
        v("tokenFileName", tokenFileName);
        v("tokenFileContent", tokenFileContent);
        v("userToken", userToken);
    }
};

struct CloudP2PAccountResult : IReturnData {
    std::string name;
    std::string accessToken;
    std::string areaDomain;
    std::string userToken;
    bool online = false;

    explicit CloudP2PAccountResult(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CloudP2PAccountResult)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("accessToken", accessToken);
        v("areaDomain", areaDomain);
        v("userToken", userToken);
        v("online", online);
    }
};

struct CloudP2PAccountResultData : IReturnData {
    protocol::CloudP2PAccountResult CloudP2PAccountResult;

    explicit CloudP2PAccountResultData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CloudP2PAccountResultData)
    template <class V>
    void fields(V& v) {
        v("CloudP2PAccountResult", CloudP2PAccountResult);
    }
};

struct CloudP2PCapabilities : IReturnData {
    int32_t supportVideoLevel = 0;
    bool supportVoiceTalk = false;
    int32_t supportPTZ = 0;
    int32_t videoLev = 0;
    std::string shared;
    std::string sptExtShort;

    explicit CloudP2PCapabilities(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CloudP2PCapabilities)
    template <class V>
    void fields(V& v) {
        v("supportVideoLevel", supportVideoLevel);
        v("supportVoiceTalk", supportVoiceTalk);
        v("supportPTZ", supportPTZ);
        v("videoLev", videoLev);
        v("shared", shared);
        v("sptExtShort", sptExtShort);
    }
};

struct CloudP2PCapabilitiesData : IReturnData {
    CloudP2PCapabilities cloudP2PCapabilities;

    explicit CloudP2PCapabilitiesData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CloudP2PCapabilitiesData)
    template <class V>
    void fields(V& v) {
        v("cloudP2PCapabilities", cloudP2PCapabilities);
    }
};

struct RoomNo : IInboundData {
    int32_t period = 0;
    int32_t buildingNo = 0;
    int32_t unitNo = 0;
    int32_t floorNo = 0;
    int32_t roomNo = 0;

    explicit RoomNo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "roomNo"; }
    KOVREL_RECORD(RoomNo)
    template <class V>
    void fields(V& v) {
        v("period", period);
        v("buildingNo", buildingNo);
        v("unitNo", unitNo);
        v("floorNo", floorNo);
        v("roomNo", roomNo);
    }
};

struct IntercomControl : IInboundData {
    int32_t controlMode = 0;
    int32_t cmdType = 0;
    std::string sessionID;
    RoomNo roomNo;

    explicit IntercomControl(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "intercomControl"; }
    KOVREL_RECORD(IntercomControl)
    template <class V>
    void fields(V& v) {
        v("controlMode", controlMode);
        v("cmdType", cmdType);
        v("sessionID", sessionID);
        v("roomNo", roomNo);
    }
};

struct IntercomStatusRsp : IReturnData {
    std::string armStatus;

    explicit IntercomStatusRsp(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(IntercomStatusRsp)
    template <class V>
    void fields(V& v) {
        v("armStatus", armStatus);
    }
};

struct IntercomStatusRspData : IReturnData {
    protocol::IntercomStatusRsp IntercomStatusRsp;

    explicit IntercomStatusRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(IntercomStatusRspData)
    template <class V>
    void fields(V& v) {
        v("IntercomStatusRsp", IntercomStatusRsp);
    }
};

}  // namespace protocol
