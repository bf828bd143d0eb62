#pragma once

// Notifications that a person's credentials changed: cards, fingerprints, faces, irises,
// voiceprints and palm prints with palm veins, each added, modified or removed. The
// voiceprint and palm records are carried only inside the personnel data change.

#include <Kovrel/JSONStruct/Personnel/CredentialParts.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {
namespace personnelcommon {

struct CardAddedNotifyData : IWebsocketData {
    std::string organizationGUID;
    std::string personnelGUID;
    std::vector<Card> cardList;

    explicit CardAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cardAdded"; }
    KOVREL_RECORD(CardAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("organizationGUID", organizationGUID);
        v("personnelGUID", personnelGUID);
        v("cardList", cardList);
    }
};

struct CardModifiedNotifyData : IWebsocketData {
    std::string organizationGUID;
    std::string personnelGUID;
    Card card;

    explicit CardModifiedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cardModified"; }
    KOVREL_RECORD(CardModifiedNotifyData)
    template <class V>
    void fields(V& v) {
        v("organizationGUID", organizationGUID);
        v("personnelGUID", personnelGUID);
        v("card", card);
    }
};

struct CardRemovedNotifyData : IWebsocketData {
    std::string organizationGUID;
    std::string personnelGUID;
    std::vector<std::string> cardNoList;

    explicit CardRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cardRemoved"; }
    KOVREL_RECORD(CardRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("organizationGUID", organizationGUID);
        v("personnelGUID", personnelGUID);
        v("cardNoList", cardNoList);
    }
};

struct FingerAddedNotifyData : IWebsocketData {
    std::string organizationGUID;
    std::string personnelGUID;
    std::vector<Fingerprint> fingerprintList;

    explicit FingerAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "fingerAdded"; }
    KOVREL_RECORD(FingerAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("organizationGUID", organizationGUID);
        v("personnelGUID", personnelGUID);
        v("fingerprintList", fingerprintList);
    }
};

struct FingerModifiedNotifyData : IWebsocketData {
    std::string organizationGUID;
    std::string personnelGUID;
    Fingerprint fingerprint;

    explicit FingerModifiedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "fingerModified"; }
    KOVREL_RECORD(FingerModifiedNotifyData)
    template <class V>
    void fields(V& v) {
        v("organizationGUID", organizationGUID);
        v("personnelGUID", personnelGUID);
        v("fingerprint", fingerprint);
    }
};

struct FingerRemovedNotifyData : IWebsocketData {
    std::string organizationGUID;
    std::string personnelGUID;
    std::vector<int32_t> indexList;

    explicit FingerRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "fingerRemoved"; }
    KOVREL_RECORD(FingerRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("organizationGUID", organizationGUID);
        v("personnelGUID", personnelGUID);
        v("indexList", indexList);
    }
};

struct FaceAddedNotifyData : IWebsocketData {
    std::string organizationGUID;
    std::string personnelGUID;
    std::vector<Face> faceList;

    explicit FaceAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "faceAdded"; }
    KOVREL_RECORD(FaceAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("organizationGUID", organizationGUID);
        v("personnelGUID", personnelGUID);
        v("faceList", faceList);
    }
};

struct FaceModifiedNotifyData : IWebsocketData {
    std::string organizationGUID;
    std::string personnelGUID;
    Face face;

    explicit FaceModifiedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "faceModified"; }
    KOVREL_RECORD(FaceModifiedNotifyData)
    template <class V>
    void fields(V& v) {
        v("organizationGUID", organizationGUID);
        v("personnelGUID", personnelGUID);
        v("face", face);
    }
};

// A removed face is told by the whole face record.
struct FaceRemovedNotifyData : IWebsocketData {
    std::string organizationGUID;
    std::string personnelGUID;
    std::vector<Face> faceList;

    explicit FaceRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "faceRemoved"; }
    KOVREL_RECORD(FaceRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("organizationGUID", organizationGUID);
        v("personnelGUID", personnelGUID);
        v("faceList", faceList);
    }
};

struct IrisAddedNotifyData : IWebsocketData {
    std::string organizationGUID;
    std::string personnelGUID;
    std::vector<Iris> irisList;

    explicit IrisAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "irisAdded"; }
    KOVREL_RECORD(IrisAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("organizationGUID", organizationGUID);
        v("personnelGUID", personnelGUID);
        v("irisList", irisList);
    }
};

struct IrisModifiedNotifyData : IWebsocketData {
    std::string organizationGUID;
    std::string personnelGUID;
    Iris iris;

    explicit IrisModifiedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "irisModified"; }
    KOVREL_RECORD(IrisModifiedNotifyData)
    template <class V>
    void fields(V& v) {
        v("organizationGUID", organizationGUID);
        v("personnelGUID", personnelGUID);
        v("iris", iris);
    }
};

struct IrisRemovedNotifyData : IWebsocketData {
    std::string organizationGUID;
    std::string personnelGUID;
    std::vector<int32_t> indexList;

    explicit IrisRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "irisRemoved"; }
    KOVREL_RECORD(IrisRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("organizationGUID", organizationGUID);
        v("personnelGUID", personnelGUID);
        v("indexList", indexList);
    }
};

struct VoiceprintAddedNotifyData : IWebsocketData {
    std::string organizationGUID;
    std::string personnelGUID;
    std::vector<Voiceprint> voiceprintList;

    explicit VoiceprintAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "voiceprintAdded"; }
    KOVREL_RECORD(VoiceprintAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("organizationGUID", organizationGUID);
        v("personnelGUID", personnelGUID);
        v("voiceprintList", voiceprintList);
    }
};

struct VoiceprintModifiedNotifyData : IWebsocketData {
    std::string organizationGUID;
    std::string personnelGUID;
    Voiceprint voiceprint;

    explicit VoiceprintModifiedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "voiceprintModified"; }
    KOVREL_RECORD(VoiceprintModifiedNotifyData)
    template <class V>
    void fields(V& v) {
        v("organizationGUID", organizationGUID);
        v("personnelGUID", personnelGUID);
        v("voiceprint", voiceprint);
    }
};

struct VoiceprintRemovedNotifyData : IWebsocketData {
    std::string organizationGUID;
    std::string personnelGUID;
    std::vector<int32_t> indexList;

    explicit VoiceprintRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "voiceprintRemoved"; }
    KOVREL_RECORD(VoiceprintRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("organizationGUID", organizationGUID);
        v("personnelGUID", personnelGUID);
        v("indexList", indexList);
    }
};

struct PPAndPVAddedNotifyData : IWebsocketData {
    std::string organizationGUID;
    std::string personnelGUID;
    std::vector<PPAndPV> PPAndPVList;

    explicit PPAndPVAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "PPAndPVAdded"; }
    KOVREL_RECORD(PPAndPVAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("organizationGUID", organizationGUID);
        v("personnelGUID", personnelGUID);
        v("PPAndPVList", PPAndPVList);
    }
};

struct PPAndPVModifiedNotifyData : IWebsocketData {
    std::string organizationGUID;
    std::string personnelGUID;
    protocol::personnelcommon::PPAndPV PPAndPV;

    explicit PPAndPVModifiedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "PPAndPVModified"; }
    KOVREL_RECORD(PPAndPVModifiedNotifyData)
    template <class V>
    void fields(V& v) {
        v("organizationGUID", organizationGUID);
        v("personnelGUID", personnelGUID);
        v("PPAndPV", PPAndPV);
    }
};

struct PPAndPVRemovedNotifyData : IWebsocketData {
    std::string organizationGUID;
    std::string personnelGUID;
    std::vector<int32_t> indexList;

    explicit PPAndPVRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "PPAndPVRemoved"; }
    KOVREL_RECORD(PPAndPVRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("organizationGUID", organizationGUID);
        v("personnelGUID", personnelGUID);
        v("indexList", indexList);
    }
};

}  // namespace personnelcommon
}  // namespace protocol
