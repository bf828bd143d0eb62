#pragma once

// Client-service bodies of the server-wide settings: the local web server's port, a delayed
// reboot, the skin, the server language, the cloud peer-to-peer region, upgrade descriptions, the
// "dclog" exchange, and the date and time formats.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct ServerPort : IReturnData {
    int32_t nginxPort = 0;

    KOVREL_RECORD(ServerPort)
    template <class V>
    void fields(V& v) {
        v("nginxPort", nginxPort);
    }
};

struct Reboot : IInboundData {
    int32_t delaySecond = 0;

    explicit Reboot(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "reboot"; }
    KOVREL_RECORD(Reboot)
    template <class V>
    void fields(V& v) {
        v("delaySecond", delaySecond);
    }
};

struct SkinInfo : IInboundData {
    std::string skinType;

    explicit SkinInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "skinInfo"; }
    KOVREL_RECORD(SkinInfo)
    template <class V>
    void fields(V& v) {
        v("skinType", skinType);
    }
};

struct Setserverlang : IInboundData {
    int32_t langType = 0;

    explicit Setserverlang(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "setserverlang"; }
    KOVREL_RECORD(Setserverlang)
    template <class V>
    void fields(V& v) {
        v("langType", langType);
    }
};

struct CloudP2PRegion : IReturnData {
    int32_t region = 0;

    KOVREL_RECORD(CloudP2PRegion)
    template <class V>
    void fields(V& v) {
        v("region", region);
    }
};

struct UpgradeDetail : IInboundData {
    std::string topic;
    std::vector<std::string> sectionList;

    const char* GetName() const override { return "upgradeDetail"; }
    KOVREL_RECORD(UpgradeDetail)
    template <class V>
    void fields(V& v) {
        v("topic", topic);
        v("sectionList", sectionList);
    }
};

struct UpgradeDescriptionInfo : IInboundData {
    std::vector<UpgradeDetail> upgradeDetailList;

    explicit UpgradeDescriptionInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "upgradeDescriptionInfo"; }
    KOVREL_RECORD(UpgradeDescriptionInfo)
    template <class V>
    void fields(V& v) {
        v("upgradeDetailList", upgradeDetailList);
    }
};

struct Dclog : IInboundData {
    std::string url;
    bool sync = false;

    explicit Dclog(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "dclog"; }
    KOVREL_RECORD(Dclog)
    template <class V>
    void fields(V& v) {
        v("url", url);
        v("sync", sync);
    }
};

struct DclogRsp : IReturnData {
    int32_t state = 0;
    std::string url;
    std::string outbuf;

    KOVREL_RECORD(DclogRsp)
    template <class V>
    void fields(V& v) {
        v("state", state);
        v("url", url);
        v("outbuf", outbuf);
    }
};

struct DateTimeFormat : IReturnData {
    std::string DateFormat;
    std::string TimeFormat;

    KOVREL_RECORD(DateTimeFormat)
    template <class V>
    void fields(V& v) {
        v("DateFormat", DateFormat);
        v("TimeFormat", TimeFormat);
    }
};

struct ServerPortData : IReturnData {
    ServerPort serverPort;

    explicit ServerPortData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ServerPortData)
    template <class V>
    void fields(V& v) {
        v("serverPort", serverPort);
    }
};

struct CloudP2PRegionData : IReturnData {
    protocol::CloudP2PRegion CloudP2PRegion;

    explicit CloudP2PRegionData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CloudP2PRegionData)
    template <class V>
    void fields(V& v) {
        v("CloudP2PRegion", CloudP2PRegion);
    }
};

struct DclogRspData : IReturnData {
    DclogRsp dclogRsp;

    explicit DclogRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DclogRspData)
    template <class V>
    void fields(V& v) {
        v("dclogRsp", dclogRsp);
    }
};

struct DateTimeFormatData : IReturnData {
    protocol::DateTimeFormat DateTimeFormat;

    explicit DateTimeFormatData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DateTimeFormatData)
    template <class V>
    void fields(V& v) {
        v("DateTimeFormat", DateTimeFormat);
    }
};

}  // namespace protocol
