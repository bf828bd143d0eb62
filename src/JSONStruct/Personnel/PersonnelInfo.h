#pragma once

// One whole person, and the bodies that add, modify and delete persons with their per-person
// results. A person gathers its parts by value; each part reads and writes itself, applying the
// sensitive-field codec to its own texts.

#include <Kovrel/JSONStruct/HTTP/ErrorCodeText.h>
#include <Kovrel/JSONStruct/Personnel/CredentialParts.h>
#include <Kovrel/JSONStruct/Personnel/PersonParts.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {
namespace personnelcommon {

struct PersonnelInfo : IInboundData {
    Basic basic;
    Accesscontrol accesscontrol;
    Resident resident;
    std::vector<Card> cardList;
    std::vector<Fingerprint> fingerprintList;
    std::vector<Face> faceList;
    std::vector<Iris> irisList;
    std::vector<Voiceprint> voiceprintList;
    std::vector<PPAndPV> pPAndPVList;
    Addition addition;
    std::vector<PrivateData> privateDataList;
    Ext ext;

    const char* GetName() const override { return "personnelInfo"; }
    KOVREL_RECORD(PersonnelInfo)
    template <class V>
    void fields(V& v) {
        v("basic", basic);
        v("accesscontrol", accesscontrol);
        v("resident", resident);
        v("cardList", cardList);
        v("fingerprintList", fingerprintList);
        v("faceList", faceList);
        v("irisList", irisList);
        v("voiceprintList", voiceprintList);
        v("pPAndPVList", pPAndPVList);
        v("addition", addition);
        v("privateDataList", privateDataList);
        v("ext", ext);
    }
};

struct AddPersonnel : IInboundData {
    std::vector<PersonnelInfo> personnelInfoList;

    explicit AddPersonnel(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "addPersonnel"; }
    KOVREL_RECORD(AddPersonnel)
    template <class V>
    void fields(V& v) {
        v("personnelInfoList", personnelInfoList);
    }
};

// One person's changed parts; no iris, voiceprint, palm or extension parts.
struct PersonnelModification : IInboundData {
    Basic basic;
    Accesscontrol accesscontrol;
    Resident resident;
    std::vector<Card> cardList;
    std::vector<Fingerprint> fingerprintList;
    std::vector<Face> faceList;
    Addition addition;
    std::vector<PrivateData> privateDataList;

    explicit PersonnelModification(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "personnelModification"; }
    KOVREL_RECORD(PersonnelModification)
    template <class V>
    void fields(V& v) {
        v("basic", basic);
        v("accesscontrol", accesscontrol);
        v("resident", resident);
        v("cardList", cardList);
        v("fingerprintList", fingerprintList);
        v("faceList", faceList);
        v("addition", addition);
        v("privateDataList", privateDataList);
    }
};

struct DeletePersonnelInfo : IInboundData {
    std::vector<std::string> guidList;

    explicit DeletePersonnelInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deletePersonnelInfo"; }
    KOVREL_RECORD(DeletePersonnelInfo)
    template <class V>
    void fields(V& v) {
        v("guidList", guidList);
    }
};

struct PersonnelResult : IReturnData {
    std::string name;
    std::string guid;
    ResultCode code;  // an unsplittable text reads as a failure
    std::string msg;

    KOVREL_RECORD(PersonnelResult)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("guid", guid);
        v("code", code);
        v("msg", msg);
    }
};

struct PersonnelResultListData : IReturnData {
    std::vector<PersonnelResult> personnelResultList;

    explicit PersonnelResultListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PersonnelResultListData)
    template <class V>
    void fields(V& v) {
        v("personnelResultList", personnelResultList);
    }
};

}  // namespace personnelcommon
}  // namespace protocol
