#pragma once

// A person's credentials and biometric items (cards, fingerprints, faces, irises, voiceprints,
// palm prints with palm veins), and the data items of the biometric uploads. None of their texts
// passes through the sensitive-field codec.

#include <Kovrel/JSONStruct/Personnel/PersonParts.h>
#include <Kovrel/JSONStruct/Record.h>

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
        v("no", no);
        v("type", type);
        v("lostStatus", lostStatus);
        v("virtualCard", virtualCard);
        v("bindCard", bindCard);
        v("smartCard", smartCard);
        v("ext", ext);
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
        v("index", index);
        v("nickname", nickname);
        v("fingerGuid", fingerGuid);
        v("quality", quality);
        v("type", type);
        v("ext", ext);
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
        v("index", index);
        v("faceGuid", faceGuid);
        v("imageSize", imageSize);
        v("ModelVersion", ModelVersion);
        v("ext", ext);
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
        v("index", index);
        v("irisGuid", irisGuid);
        v("imageSize", imageSize);
        v("dataType", dataType);
        v("ext", ext);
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
        v("index", index);
        v("voiceprintGuid", voiceprintGuid);
        v("imageSize", imageSize);
        v("dataType", dataType);
        v("ext", ext);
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
        v("index", index);
        v("ppGuid", ppGuid);
        v("ppType", ppType);
        v("dataType", dataType);
        v("ppSize", ppSize);
        v("ppData", ppData);
        v("pvSize", pvSize);
        v("pvData", pvData);
        v("ppPicSize", ppPicSize);
        v("ppPicData", ppPicData);
        v("pvPicSize", pvPicSize);
        v("pvPicData", pvPicData);
        v("ext", ext);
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
        v("personnelGuid", personnelGuid);
        v("index", index);
        v("size", size);
        v("fingerData", fingerData);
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
        v("FaceSize", FaceSize);
        v("FaceData", faceData);
        v("InfraredFaceSize", InfraredFaceSize);
        v("InfraredFaceData", InfraredFaceData);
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
        v("index", index);
        v("IrisData", irisData);
        v("personnelGuid", personnelGuid);
        v("dataType", dataType);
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
        v("index", index);
        v("voiceprintData", voiceprintData);
        v("personnelGuid", personnelGuid);
        v("dataType", dataType);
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
        v("index", index);
        v("ppPicData", ppPicData);
        v("pvPicData", pvPicData);
        v("ppData", ppData);
        v("pvData", pvData);
        v("personnelGuid", personnelGuid);
        v("type", type);
        v("dataType", dataType);
    }
};

}  // namespace personnelcommon
}  // namespace protocol
