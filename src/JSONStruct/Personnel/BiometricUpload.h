#pragma once

// Biometric uploads with their per-item results, and the GUID lists that delete stored items.

#include <Kovrel/JSONStruct/Personnel/CredentialParts.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {
namespace personnelcommon {

struct FingerprintDataList : IInboundData {
    std::vector<FingerprintData> fingerprintDataList;

    explicit FingerprintDataList(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "fingerprintDataList"; }
    KOVREL_RECORD(FingerprintDataList)
    template <class V>
    void fields(V& v) {
        v("fingerprintDataList", fingerprintDataList);
    }
};

struct FingerDataResp : IReturnData {
    std::string personnelGuid;
    int32_t index = 0;
    std::string guid;
    std::string code;
    std::string msg;

    KOVREL_RECORD(FingerDataResp)
    template <class V>
    void fields(V& v) {
        v("personnelGuid", personnelGuid);
        v("index", index);
        v("guid", guid);
        v("code", code);
        v("msg", msg);
    }
};

struct FingerDataResponseData : IReturnData {
    std::vector<FingerDataResp> fingerDataResponse;

    explicit FingerDataResponseData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(FingerDataResponseData)
    template <class V>
    void fields(V& v) {
        v("fingerDataResponse", fingerDataResponse);
    }
};

struct IrisDataList : IInboundData {
    std::vector<IrisData> irisDataList;

    explicit IrisDataList(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "irisDataList"; }
    KOVREL_RECORD(IrisDataList)
    template <class V>
    void fields(V& v) {
        v("irisDataList", irisDataList);
    }
};

struct IrisDataResp : IReturnData {
    std::string personnelGuid;
    int32_t index = 0;
    std::string guid;
    std::string code;
    std::string msg;

    KOVREL_RECORD(IrisDataResp)
    template <class V>
    void fields(V& v) {
        v("personnelGuid", personnelGuid);
        v("index", index);
        v("guid", guid);
        v("code", code);
        v("msg", msg);
    }
};

struct IrisDataResponseData : IReturnData {
    std::vector<IrisDataResp> irisDataResponse;

    explicit IrisDataResponseData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(IrisDataResponseData)
    template <class V>
    void fields(V& v) {
        v("irisDataResponse", irisDataResponse);
    }
};

struct VoiceprintDataList : IInboundData {
    std::vector<VoiceprintData> voiceprintDataList;

    explicit VoiceprintDataList(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "voiceprintDataList"; }
    KOVREL_RECORD(VoiceprintDataList)
    template <class V>
    void fields(V& v) {
        v("voiceprintDataList", voiceprintDataList);
    }
};

struct VoiceprintDataResp : IReturnData {
    std::string personnelGuid;
    int32_t index = 0;
    std::string guid;
    std::string code;
    std::string msg;

    KOVREL_RECORD(VoiceprintDataResp)
    template <class V>
    void fields(V& v) {
        v("personnelGuid", personnelGuid);
        v("index", index);
        v("guid", guid);
        v("code", code);
        v("msg", msg);
    }
};

struct VoiceprintDataResponseData : IReturnData {
    std::vector<VoiceprintDataResp> voiceprintDataResponse;

    explicit VoiceprintDataResponseData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(VoiceprintDataResponseData)
    template <class V>
    void fields(V& v) {
        v("voiceprintDataResponse", voiceprintDataResponse);
    }
};

struct PPAndPVDataList : IInboundData {
    std::vector<PPAndPVData> ppDataList;

    explicit PPAndPVDataList(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ppDataList"; }
    KOVREL_RECORD(PPAndPVDataList)
    template <class V>
    void fields(V& v) {
        v("ppDataList", ppDataList);
    }
};

struct PPAndPVDataResp : IReturnData {
    std::string personnelGuid;
    int32_t index = 0;
    std::string guid;
    std::string code;
    std::string msg;

    KOVREL_RECORD(PPAndPVDataResp)
    template <class V>
    void fields(V& v) {
        v("personnelGuid", personnelGuid);
        v("index", index);
        v("guid", guid);
        v("code", code);
        v("msg", msg);
    }
};

struct PPAndPVDataResponseData : IReturnData {
    std::vector<PPAndPVDataResp> ppDataResponse;

    explicit PPAndPVDataResponseData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PPAndPVDataResponseData)
    template <class V>
    void fields(V& v) {
        v("ppDataResponse", ppDataResponse);
    }
};

struct IrisGuidLists : IInboundData {
    std::vector<std::string> irisData;

    explicit IrisGuidLists(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "irisGuidLists"; }
    KOVREL_RECORD(IrisGuidLists)
    template <class V>
    void fields(V& v) {
        v("irisData", irisData);
    }
};

struct VoiceprintGuidLists : IInboundData {
    std::vector<std::string> voiceprintData;

    explicit VoiceprintGuidLists(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "voiceprintGuidLists"; }
    KOVREL_RECORD(VoiceprintGuidLists)
    template <class V>
    void fields(V& v) {
        v("voiceprintData", voiceprintData);
    }
};

struct PPGuidLists : IInboundData {
    std::vector<std::string> ppData;

    explicit PPGuidLists(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "PPGuidLists"; }
    KOVREL_RECORD(PPGuidLists)
    template <class V>
    void fields(V& v) {
        v("ppData", ppData);
    }
};

struct DeleteFaceInfo : IInboundData {
    std::vector<std::string> guidList;

    explicit DeleteFaceInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deleteFaceInfo"; }
    KOVREL_RECORD(DeleteFaceInfo)
    template <class V>
    void fields(V& v) {
        v("guidList", guidList);
    }
};

struct FingerGuidLists : IInboundData {
    std::vector<std::string> fingerData;

    explicit FingerGuidLists(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "fingerGuidLists"; }
    KOVREL_RECORD(FingerGuidLists)
    template <class V>
    void fields(V& v) {
        v("fingerData", fingerData);
    }
};

}  // namespace personnelcommon
}  // namespace protocol
