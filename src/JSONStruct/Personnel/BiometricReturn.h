#pragma once

// Stored biometric data as the service returns it, and the GUIDs of stored items. The data texts
// pass through the calling thread's sensitive-field codec; the GUID records' texts do not.

#include <Kovrel/JSONStruct/Personnel/SensitiveFieldCodec.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {
namespace personnelcommon {

struct FingerData : IReturnData {
    int32_t size = 0;
    std::string fingerData;

    KOVREL_RECORD(FingerData)
    template <class V>
    void fields(V& v) {
        v("size", size);
        v("fingerData", fingerData, sensitiveText);
    }
};

struct FaceReturn : IReturnData {
    int32_t size = 0;
    std::string data;

    KOVREL_RECORD(FaceReturn)
    template <class V>
    void fields(V& v) {
        v("size", size);
        v("data", data, sensitiveText);
    }
};

struct IrisReturn : IReturnData {
    int32_t id = 0;
    int32_t type = 0;
    std::string data;

    KOVREL_RECORD(IrisReturn)
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("type", type);
        v("data", data, sensitiveText);
    }
};

struct VoiceprintReturn : IReturnData {
    int32_t id = 0;
    int32_t type = 0;
    std::string data;

    KOVREL_RECORD(VoiceprintReturn)
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("type", type);
        v("data", data, sensitiveText);
    }
};

struct PPReturn : IReturnData {
    int32_t id = 0;
    int32_t type = 0;
    std::string guid;
    std::string ppPicData;
    std::string pvPicData;
    std::string ppData;
    std::string pvData;

    KOVREL_RECORD(PPReturn)
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("type", type);
        v("guid", guid, sensitiveText);
        v("ppPicData", ppPicData, sensitiveText);
        v("pvPicData", pvPicData, sensitiveText);
        v("ppData", ppData, sensitiveText);
        v("pvData", pvData, sensitiveText);
    }
};

struct FingerDataListData : IReturnData {
    std::vector<FingerData> fingerDataList;

    explicit FingerDataListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(FingerDataListData)
    template <class V>
    void fields(V& v) {
        v("fingerDataList", fingerDataList);
    }
};

struct FaceReturnDataData : IReturnData {
    std::vector<FaceReturn> faceReturnData;

    explicit FaceReturnDataData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(FaceReturnDataData)
    template <class V>
    void fields(V& v) {
        v("faceReturnData", faceReturnData);
    }
};

struct IrisReturnDataData : IReturnData {
    std::vector<IrisReturn> irisReturnData;

    explicit IrisReturnDataData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(IrisReturnDataData)
    template <class V>
    void fields(V& v) {
        v("irisReturnData", irisReturnData);
    }
};

struct VoiceprintReturnDataData : IReturnData {
    std::vector<VoiceprintReturn> voiceprintReturnData;

    explicit VoiceprintReturnDataData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(VoiceprintReturnDataData)
    template <class V>
    void fields(V& v) {
        v("voiceprintReturnData", voiceprintReturnData);
    }
};

struct PPReturnData : IReturnData {
    std::vector<PPReturn> ppReturnData;

    explicit PPReturnData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PPReturnData)
    template <class V>
    void fields(V& v) {
        v("PPReturnData", ppReturnData);
    }
};

struct FaceGuidData : IReturnData {
    std::string faceGuid;

    explicit FaceGuidData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(FaceGuidData)
    template <class V>
    void fields(V& v) {
        v("faceGuid", faceGuid);
    }
};

struct IrisGuidData : IReturnData {
    std::string irisGuid;

    explicit IrisGuidData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(IrisGuidData)
    template <class V>
    void fields(V& v) {
        v("irisGuid", irisGuid);
    }
};

struct VoiceprintGuidData : IReturnData {
    std::string voiceprintGuid;

    explicit VoiceprintGuidData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(VoiceprintGuidData)
    template <class V>
    void fields(V& v) {
        v("voiceprintGuid", voiceprintGuid);
    }
};

struct PPGuidData : IReturnData {
    std::string PPGuid;

    explicit PPGuidData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PPGuidData)
    template <class V>
    void fields(V& v) {
        v("PPGuid", PPGuid);
    }
};

}  // namespace personnelcommon
}  // namespace protocol
