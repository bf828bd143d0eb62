#pragma once

// A person's credentials and biometric items (cards, fingerprints, faces, irises, voiceprints,
// palm prints with palm veins), and the data items of the biometric uploads. None of their texts
// passes through the sensitive-field codec.

#include "JSONStruct/Personnel/PersonParts.h"
#include "JSONStruct/Record.h"

namespace protocol {
namespace personnelcommon {

struct Card : IInboundData {
    std::string no;
    int32_t type = 0;
    bool lostStatus = false;
    bool virtualCard = false;
    bool bindCard = false;
    bool smartCard = false;
    Ext ext;

    explicit Card(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "Card"; }
    KOVREL_RECORD(Card)
    template <class V>
    void fields(V& v) {
        v("no", no)("type", type)("lostStatus", lostStatus)("virtualCard", virtualCard)(
            "bindCard", bindCard)("smartCard", smartCard)("ext", ext);
    }
};

struct Fingerprint : IInboundData {
    int32_t index = 0;
    std::string nickname;
    std::string fingerGuid;
    int32_t quality = 0;
    int32_t type = 0;
    Ext ext;

    explicit Fingerprint(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "fingerprint"; }
    KOVREL_RECORD(Fingerprint)
    template <class V>
    void fields(V& v) {
        v("index", index)("nickname", nickname)("fingerGuid", fingerGuid)("quality", quality)(
            "type", type)("ext", ext);
    }
};

struct Face : IInboundData {
    int32_t index = 0;
    std::string faceGuid;
    int32_t imageSize = 0;
    std::string ModelVersion;
    Ext ext;

    explicit Face(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "face"; }
    KOVREL_RECORD(Face)
    template <class V>
    void fields(V& v) {
        v("index", index)("faceGuid", faceGuid)("imageSize", imageSize)("ModelVersion",
                                                                        ModelVersion)("ext", ext);
    }
};

struct Iris : IInboundData {
    int32_t index = 0;
    std::string irisGuid;
    int32_t imageSize = 0;
    int32_t dataType = 0;
    Ext ext;

    explicit Iris(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "iris"; }
    KOVREL_RECORD(Iris)
    template <class V>
    void fields(V& v) {
        v("index", index)("irisGuid", irisGuid)("imageSize", imageSize)("dataType", dataType)("ext",
                                                                                              ext);
    }
};

struct Voiceprint : IInboundData {
    int32_t index = 0;
    std::string voiceprintGuid;
    int32_t imageSize = 0;
    int32_t dataType = 0;
    Ext ext;

    explicit Voiceprint(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "voiceprint"; }
    KOVREL_RECORD(Voiceprint)
    template <class V>
    void fields(V& v) {
        v("index", index)("voiceprintGuid", voiceprintGuid)("imageSize", imageSize)(
            "dataType", dataType)("ext", ext);
    }
};

struct PPAndPV : IInboundData {
    int32_t index = 0;
    std::string ppGuid;
    int32_t ppType = 0;
    int32_t dataType = 0;
    int32_t ppSize = 0;
    std::string ppData;
    int32_t pvSize = 0;
    std::string pvData;
    int32_t ppPicSize = 0;
    std::string ppPicData;
    int32_t pvPicSize = 0;
    std::string pvPicData;
    Ext ext;

    explicit PPAndPV(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "PPAndPV"; }
    KOVREL_RECORD(PPAndPV)
    template <class V>
    void fields(V& v) {
        v("index", index)("ppGuid", ppGuid)("ppType", ppType)("dataType", dataType)(
            "ppSize", ppSize)("ppData", ppData)("pvSize", pvSize)("pvData", pvData)(
            "ppPicSize", ppPicSize)("ppPicData", ppPicData)("pvPicSize", pvPicSize)(
            "pvPicData", pvPicData)("ext", ext);
    }
};

struct FingerprintData : IInboundData {
    std::string personnelGuid;
    int32_t index = 0;
    int32_t size = 0;
    std::string fingerData;

    explicit FingerprintData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "fingerprintData"; }
    KOVREL_RECORD(FingerprintData)
    template <class V>
    void fields(V& v) {
        v("personnelGuid", personnelGuid)("index", index)("size", size)("fingerData", fingerData);
    }
};

struct FaceData : IInboundData {
    int32_t FaceSize = 0;
    std::string faceData;
    int32_t InfraredFaceSize = 0;
    std::string InfraredFaceData;

    explicit FaceData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "FaceData"; }
    KOVREL_RECORD(FaceData)
    template <class V>
    void fields(V& v) {
        v("FaceSize", FaceSize)("FaceData", faceData)("InfraredFaceSize", InfraredFaceSize)(
            "InfraredFaceData", InfraredFaceData);
    }
};

struct IrisData : IInboundData {
    int32_t index = 0;
    std::string irisData;
    std::string personnelGuid;
    int32_t dataType = 0;

    explicit IrisData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "IrisData"; }
    KOVREL_RECORD(IrisData)
    template <class V>
    void fields(V& v) {
        v("index", index)("IrisData", irisData)("personnelGuid", personnelGuid)("dataType",
                                                                                dataType);
    }
};

struct VoiceprintData : IInboundData {
    int32_t index = 0;
    std::string voiceprintData;
    std::string personnelGuid;
    int32_t dataType = 0;

    explicit VoiceprintData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "voiceprintData"; }
    KOVREL_RECORD(VoiceprintData)
    template <class V>
    void fields(V& v) {
        v("index", index)("voiceprintData", voiceprintData)("personnelGuid", personnelGuid)(
            "dataType", dataType);
    }
};

struct PPAndPVData : IInboundData {
    int32_t index = 0;
    std::string ppPicData;
    std::string pvPicData;
    std::string ppData;
    std::string pvData;
    std::string personnelGuid;
    int32_t type = 0;
    int32_t dataType = 0;

    explicit PPAndPVData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "PPAndPVData"; }
    KOVREL_RECORD(PPAndPVData)
    template <class V>
    void fields(V& v) {
        v("index", index)("ppPicData", ppPicData)("pvPicData", pvPicData)("ppData", ppData)(
            "pvData", pvData)("personnelGuid", personnelGuid)("type", type)("dataType", dataType);
    }
};

}  // namespace personnelcommon
}  // namespace protocol
