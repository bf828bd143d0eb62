#pragma once

// Queries for persons, organizations and cards, and the persons, pages and cards that answer them.

#include <Kovrel/JSONStruct/Personnel/CredentialParts.h>
#include <Kovrel/JSONStruct/Personnel/PersonParts.h>
#include <Kovrel/JSONStruct/Personnel/ResultParts.h>
#include <Kovrel/JSONStruct/Personnel/Synchronisation.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {
namespace personnelcommon {

struct QueryCondition : IInboundData {
    bool personnelInfo = false;
    int32_t orgType = 0;
    int32_t queryType = 0;
    std::string name;
    bool componentId = false;
    std::string parOrgGuid;

    explicit QueryCondition(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "QueryCondition"; }
    KOVREL_RECORD(QueryCondition)
    template <class V>
    void fields(V& v) {
        v("personnelInfo", personnelInfo);
        v("orgType", orgType);
        v("queryType", queryType);
        v("name", name);
        v("componentId", componentId);
        v("parOrgGuid", parOrgGuid);
    }
};

struct QueryOrg : IInboundData {
    int32_t queryType = 0;
    int32_t orgType = 0;

    explicit QueryOrg(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "queryOrg"; }
    KOVREL_RECORD(QueryOrg)
    template <class V>
    void fields(V& v) {
        v("queryType", queryType);
        v("orgType", orgType);
    }
};

struct QueryPerson : IInboundData {
    bool sensitive = false;
    std::string queryType;
    std::string sn;
    std::string bindDeviceGuid;
    std::string name;
    PersonnelList personnelList;

    explicit QueryPerson(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "queryPerson"; }
    KOVREL_RECORD(QueryPerson)
    // Read and written with "sensitive" fifth, although it is declared first.
    template <class V>
    void fields(V& v) {
        v("queryType", queryType);
        v("sn", sn);
        v("bindDeviceGuid", bindDeviceGuid);
        v("name", name);
        v("sensitive", sensitive);
        v("personnelList", personnelList);
    }
};

struct FuzzySearch : IInboundData {
    std::string sn;
    std::string name;
    std::string cardNo;
    std::string validDate;
    std::vector<PrivateData> privateDataList;

    explicit FuzzySearch(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "fuzzySearch"; }
    KOVREL_RECORD(FuzzySearch)
    template <class V>
    void fields(V& v) {
        v("sn", sn);
        v("name", name);
        v("cardNo", cardNo);
        v("validDate", validDate);
        v("privateDataList", privateDataList);
    }
};

struct QueryMultiPersons : IInboundData {
    std::string queryType;
    int32_t pageNo = 0;
    int32_t pageSize = 0;
    std::string sortby;
    std::string order;
    bool recursion = false;
    bool sensitive = false;
    FuzzySearch fuzzySearch;

    explicit QueryMultiPersons(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "queryMultiPersons"; }
    KOVREL_RECORD(QueryMultiPersons)
    template <class V>
    void fields(V& v) {
        v("queryType", queryType);
        v("pageNo", pageNo);
        v("pageSize", pageSize);
        v("sortby", sortby);
        v("order", order);
        v("recursion", recursion);
        v("sensitive", sensitive);
        v("fuzzySearch", fuzzySearch);
    }
};

struct CardBinding : IReturnData {
    std::string cardNo;
    std::vector<int32_t> fingerprintIndexList;
    std::vector<int32_t> faceIndexList;

    explicit CardBinding(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CardBinding)
    template <class V>
    void fields(V& v) {
        v("cardNo", cardNo);
        v("fingerprintIndexList", fingerprintIndexList);
        v("faceIndexList", faceIndexList);
    }
};

// A person as the service returns it: the person record's keys, with its organization and card
// bindings before the extension.
struct PersonnelResp : IReturnData {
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
    PersonnelOrgInfo personnelOrgInfo;
    std::vector<CardBinding> cardBindingList;
    Ext ext;

    explicit PersonnelResp(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PersonnelResp)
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
        v("personnelOrgInfo", personnelOrgInfo);
        v("cardBindingList", cardBindingList);
        v("ext", ext);
    }
};

struct TotalData : IReturnData {
    int32_t total = 0;
    int32_t pageNo = 0;
    int32_t pageSize = 0;
    std::vector<PersonnelResp> personnelResponse;

    explicit TotalData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(TotalData)
    template <class V>
    void fields(V& v) {
        v("total", total);
        v("pageNo", pageNo);
        v("pageSize", pageSize);
        v("personnelResponse", personnelResponse);
    }
};

struct BasicInfo : IInboundData {
    std::string guid;
    std::string name;
    std::string sn;

    explicit BasicInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "basicInfo"; }
    KOVREL_RECORD(BasicInfo)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("sn", sn);
    }
};

struct TotalPersonBasicData : IReturnData {
    std::vector<BasicInfo> personnelResponse;

    explicit TotalPersonBasicData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(TotalPersonBasicData)
    template <class V>
    void fields(V& v) {
        v("personnelResponse", personnelResponse);
    }
};

struct CardQueryCondition : IInboundData {
    bool personnelInfo = false;
    std::string queryType;
    std::string cardNo;

    explicit CardQueryCondition(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cardQueryCondition"; }
    KOVREL_RECORD(CardQueryCondition)
    template <class V>
    void fields(V& v) {
        v("personnelInfo", personnelInfo);
        v("queryType", queryType);
        v("cardNo", cardNo);
    }
};

struct CardInfowithPguid : IReturnData {
    std::string personnelGUID;
    Card card;

    KOVREL_RECORD(CardInfowithPguid)
    template <class V>
    void fields(V& v) {
        v("personnelGUID", personnelGUID);
        v("card", card);
    }
};

struct CardInfowithPguidData : IReturnData {
    CardInfowithPguid cardInfowithPguid;
    PersonnelResp personnelResp;

    explicit CardInfowithPguidData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CardInfowithPguidData)
    template <class V>
    void fields(V& v) {
        v("cardInfowithPguid", cardInfowithPguid);
        v("personnelResp", personnelResp);
    }
};

}  // namespace personnelcommon
}  // namespace protocol
