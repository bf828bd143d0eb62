#pragma once

// Client-service bodies that belong to no single message family: the SDK pass-through and the
// app-store bodies of devices with the embedded open platform.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct SdkPassThrough : IInboundData {
    std::string func;
    int32_t commandType = 0;
    int32_t channelNo = 0;
    std::string inBufferZore64;

    explicit SdkPassThrough(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "sdkPassThrough"; }
    KOVREL_RECORD(SdkPassThrough)
    template <class V>
    void fields(V& v) {
        v("func", func);
        v("commandType", commandType);
        v("channelNo", channelNo);
        v("inBufferZore64", inBufferZore64);
    }
};

struct SdkPassThroughResponse : IReturnData {
    std::string outBufferZore64;

    KOVREL_RECORD(SdkPassThroughResponse)
    template <class V>
    void fields(V& v) {
        v("outBufferZore64", outBufferZore64);
    }
};

struct SdkPassThroughResponseData : IReturnData {
    SdkPassThroughResponse sdkPassThroughResponse;

    explicit SdkPassThroughResponseData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(SdkPassThroughResponseData)
    template <class V>
    void fields(V& v) {
        v("sdkPassThroughResponse", sdkPassThroughResponse);
    }
};

struct MerithApp : IReturnData {
    std::string appName;
    std::string commodityId;  // the service sends a number; kept and written as its decimal text

    KOVREL_RECORD(MerithApp)
    template <class V>
    void fields(V& v) {
        v("appName", appName);
        v("commodityId", commodityId, json::textFromInt64);
    }
};

struct MerithAppListData : IReturnData {
    std::vector<MerithApp> appList;

    explicit MerithAppListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(MerithAppListData)
    template <class V>
    void fields(V& v) {
        v("appList", appList, json::fromNode);  // the reply's "data" array is the list itself
    }
};

struct CommodityAppIdData : IReturnData {
    double commodityAppId = 0;
    std::string enableFlag;
    std::string auditStatus;
    std::string packStatus;

    explicit CommodityAppIdData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CommodityAppIdData)
    template <class V>
    void fields(V& v) {
        v("commodityAppId", commodityAppId);
        v("enableFlag", enableFlag);
        v("auditStatus", auditStatus, json::readOnly);
        v("packStatus", packStatus, json::readOnly);
    }
};

struct AppVersion : IReturnData {
    int32_t commodityAppPackageId = 0;
    std::string appPackageUuid;
    int32_t merchantId = 0;
    double commodityAppId = 0;
    std::string version;
    std::string vexoLowestVersion;
    std::string ossFileUrl;
    std::string appId;

    // Stops reading quietly on an allocation failure, keeping what it read so far.
    void FromJSON(const cJSON* node) override;
    cJSON* ToJSON() const override;
    template <class V>
    void fields(V& v) {
        v("commodityAppPackageId", commodityAppPackageId);
        v("appPackageUuid", appPackageUuid);
        v("merchantId", merchantId);
        v("commodityAppId", commodityAppId);
        v("version", version);
        v("vexoLowestVersion", vexoLowestVersion);
        v("ossFileUrl", ossFileUrl);
        v("appId", appId);
    }
};

struct AppVersionListData : IReturnData {
    std::vector<AppVersion> AppVersionList;

    explicit AppVersionListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AppVersionListData)
    template <class V>
    void fields(V& v) {
        v("AppVersionList", AppVersionList, json::fromNode);
    }
};

struct VexoDevice : IReturnData {
    std::string deviceModel;
    std::string deviceName;
    std::string deviceSerial;

    KOVREL_RECORD(VexoDevice)
    template <class V>
    void fields(V& v) {
        v("deviceModel", deviceModel);
        v("deviceName", deviceName);
        v("deviceSerial", deviceSerial);
    }
};

struct CommodityIdData : IReturnData {
    std::string commodityId;
    std::vector<VexoDevice> deviceList;

    explicit CommodityIdData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CommodityIdData)
    template <class V>
    void fields(V& v) {
        v("commodityId", commodityId);
        v("deviceList", deviceList);
    }
};

}  // namespace protocol
