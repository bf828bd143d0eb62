#pragma once

// The personnel data change: one notification that carries every kind of change to one
// person, with the modification records that exist only inside it.

#include <Kovrel/JSONStruct/Personnel/CredentialParts.h>
#include <Kovrel/JSONStruct/Personnel/PersonParts.h>
#include <Kovrel/JSONStruct/PersonnelNotify/CardEventNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/CredentialNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/MoneyNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/PersonnelDetailNotify.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {
namespace personnelcommon {

// "gender" is read third but written last.
struct BasicInfoNotifyData : IWebsocketData {
    std::string name;
    std::string sn;
    int32_t gender = 0;
    std::string effectiveTime;
    std::string expireTime;

    explicit BasicInfoNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(BasicInfoNotifyData)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("sn", sn);
        v("gender", gender);
        v("effectiveTime", effectiveTime);
        v("expireTime", expireTime);
    }
    template <class V>
    void writeFields(V& v) {
        v("name", name);
        v("sn", sn);
        v("effectiveTime", effectiveTime);
        v("expireTime", expireTime);
        v("gender", gender);
    }
};

struct CardModifyExtend : IWebsocketData {
    std::vector<Card> cardList;
    CardLossNotifyData cardLossed;
    CardRegainNotifyData cardRegained;

    explicit CardModifyExtend(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CardModifyExtend)
    template <class V>
    void fields(V& v) {
        v("cardList", cardList);
        v("cardLossed", cardLossed);
        v("cardRegained", cardRegained);
    }
};

struct FingerModifyExtend : IWebsocketData {
    std::vector<Fingerprint> fingerList;

    explicit FingerModifyExtend(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(FingerModifyExtend)
    template <class V>
    void fields(V& v) {
        v("fingerList", fingerList);
    }
};

struct FaceModifyExtend : IWebsocketData {
    std::vector<Face> faceList;

    explicit FaceModifyExtend(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(FaceModifyExtend)
    template <class V>
    void fields(V& v) {
        v("faceList", faceList);
    }
};

struct IrisModifyExtend : IWebsocketData {
    std::vector<Iris> irisList;

    explicit IrisModifyExtend(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(IrisModifyExtend)
    template <class V>
    void fields(V& v) {
        v("irisList", irisList);
    }
};

struct VoiceprintModifyExtend : IWebsocketData {
    std::vector<Voiceprint> voiceprintList;

    explicit VoiceprintModifyExtend(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(VoiceprintModifyExtend)
    template <class V>
    void fields(V& v) {
        v("voiceprintList", voiceprintList);
    }
};

// Every kind of change to one person in one message. A member whose key is missing
// keeps what it held; the removed fingerprints go under "fingerRemoved", not "fingerprint...".
struct PersonnelDataChangedNotifyData : IWebsocketData {
    int32_t notifyType = 0;
    std::string guid;
    std::string orgGUID;
    BasicInfoNotifyData basicInfo;
    CardAddedNotifyData cardAdded;
    CardModifyExtend cardModified;
    CardRemovedNotifyData cardRemoved;
    FingerAddedNotifyData fingerprintAdded;
    FingerModifyExtend fingerprintModified;
    FingerRemovedNotifyData fingerRemoved;
    FaceAddedNotifyData faceAdded;
    FaceModifyExtend faceModified;
    FaceRemovedNotifyData faceRemoved;
    IrisAddedNotifyData irisAdded;
    IrisModifyExtend irisModified;
    IrisRemovedNotifyData irisRemoved;
    VoiceprintAddedNotifyData voiceprintAdded;
    VoiceprintModifyExtend voiceprintModified;
    VoiceprintRemovedNotifyData voiceprintRemoved;
    PPAndPVAddedNotifyData PPAndPVAdded;
    PPAndPVModifiedNotifyData PPAndPVModified;
    PPAndPVRemovedNotifyData PPAndPVRemoved;
    PrivateDataModifiedNotifyData PersonPrivateData;
    Addition addition;
    Resident resident;
    AccessControlModifiedNotifyData accessControlNotify;
    CardBindingChangedNotifyData cardBindingNotify;
    MoneyChangedNotifyData moneyChanged;

    explicit PersonnelDataChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "personnelDataChanged"; }
    KOVREL_RECORD(PersonnelDataChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("notifyType", notifyType);
        v("guid", guid);
        v("orgGUID", orgGUID);
        v("basicInfo", basicInfo);
        v("cardAdded", cardAdded);
        v("cardModified", cardModified);
        v("cardRemoved", cardRemoved);
        v("fingerprintAdded", fingerprintAdded);
        v("fingerprintModified", fingerprintModified);
        v("fingerRemoved", fingerRemoved);
        v("faceAdded", faceAdded);
        v("faceModified", faceModified);
        v("faceRemoved", faceRemoved);
        v("irisAdded", irisAdded);
        v("irisModified", irisModified);
        v("irisRemoved", irisRemoved);
        v("voiceprintAdded", voiceprintAdded);
        v("voiceprintModified", voiceprintModified);
        v("voiceprintRemoved", voiceprintRemoved);
        v("PPAndPVAdded", PPAndPVAdded);
        v("PPAndPVModified", PPAndPVModified);
        v("PPAndPVRemoved", PPAndPVRemoved);
        v("PersonPrivateData", PersonPrivateData);
        v("addition", addition);
        v("resident", resident);
        v("accessControlNotify", accessControlNotify);
        v("cardBindingNotify", cardBindingNotify);
        v("moneyChanged", moneyChanged);
    }
};

}  // namespace personnelcommon
}  // namespace protocol
