#pragma once

// Device-management bodies about QR codes (with the devices the operation failed for) and
// presets. The "code" members are texts, not numbers.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct DeviceFailure : IReturnData {
    std::string alias;
    std::string guid;
    std::string code;

    explicit DeviceFailure(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DeviceFailure)
    template <class V>
    void fields(V& v) {
        v("alias", alias);
        v("guid", guid);
        v("code", code);
    }
};

struct QrCodesRsp : IReturnData {
    std::string imageData;
    std::vector<DeviceFailure> deviceFailureList;

    explicit QrCodesRsp(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(QrCodesRsp)
    template <class V>
    void fields(V& v) {
        v("imageData", imageData);
        v("deviceFailureList", deviceFailureList);
    }
};

struct QrCodesRspData : IReturnData {
    QrCodesRsp qrCodesRsp;

    explicit QrCodesRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(QrCodesRspData)
    template <class V>
    void fields(V& v) {
        v("qrCodesRsp", qrCodesRsp);
    }
};

struct PresetInfo : IInboundData {
    std::string guid;
    std::string name;
    int32_t no = 0;
    int32_t cloudP2PNo = 0;

    explicit PresetInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "presetInfo"; }
    KOVREL_RECORD(PresetInfo)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("no", no);
        v("cloudP2PNo", cloudP2PNo);
    }
};

struct PresetInfoListData : IReturnData {
    std::vector<PresetInfo> presetInfoList;

    explicit PresetInfoListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PresetInfoListData)
    template <class V>
    void fields(V& v) {
        v("presetInfoList", presetInfoList);
    }
};

struct PresetList : IInboundData {
    std::vector<std::string> guidList;

    explicit PresetList(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "presetList"; }
    KOVREL_RECORD(PresetList)
    template <class V>
    void fields(V& v) {
        v("guidList", guidList);
    }
};

struct PresetResult : IReturnData {
    std::string guid;
    std::string code;

    explicit PresetResult(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PresetResult)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("code", code);
    }
};

struct PresetResultListData : IReturnData {
    std::vector<PresetResult> presetResultList;

    explicit PresetResultListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PresetResultListData)
    template <class V>
    void fields(V& v) {
        v("presetResultList", presetResultList);
    }
};

}  // namespace protocol
