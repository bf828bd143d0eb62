#pragma once

// Notifications about one part of a person's record: additional data, access-control
// settings, residence, private data items, and the parent organization of moved persons.
// The embedded person records pass their address, identity document number and password
// through the calling thread's sensitive-field codec.

#include <Kovrel/JSONStruct/Personnel/PersonParts.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {
namespace personnelcommon {

struct AdditionModifiedNotifyData : IWebsocketData {
    std::string guid;
    Addition addition;

    explicit AdditionModifiedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AdditionModified"; }
    KOVREL_RECORD(AdditionModifiedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("addition", addition);
    }
};

struct AccessControlModifiedNotifyData : IWebsocketData {
    std::string guid;
    Accesscontrol accesscontrol;
    bool changeSuperuser = false;

    explicit AccessControlModifiedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "accessControlModified"; }
    KOVREL_RECORD(AccessControlModifiedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("accesscontrol", accesscontrol);
        v("changeSuperuser", changeSuperuser);
    }
};

struct ResidentModifiedNotifyData : IWebsocketData {
    std::string guid;
    Resident resident;

    explicit ResidentModifiedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "residentModified"; }
    KOVREL_RECORD(ResidentModifiedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("resident", resident);
    }
};

struct PersonPrivateData : IWebsocketData {
    std::string guid;
    std::vector<PrivateData> privateDataList;

    explicit PersonPrivateData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PersonPrivateData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("privateDataList", privateDataList);
    }
};

struct PrivateDataModifiedNotifyData : IWebsocketData {
    std::vector<PersonPrivateData> PersonPrivateDataList;

    explicit PrivateDataModifiedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "privateDataModified"; }
    KOVREL_RECORD(PrivateDataModifiedNotifyData)
    template <class V>
    void fields(V& v) {
        v("PersonPrivateDataList", PersonPrivateDataList);
    }
};

struct PersonSimple : IWebsocketData {
    std::string pGuid;
    std::string oldOrguid;

    explicit PersonSimple(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PersonSimple)
    template <class V>
    void fields(V& v) {
        v("pGuid", pGuid);
        v("oldOrguid", oldOrguid);
    }
};

// "personSimple" is singular although it holds an array.
struct ParentModifiedNotifyData : IWebsocketData {
    std::vector<PersonSimple> personSimple;
    std::string newParentGuid;

    explicit ParentModifiedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "parentModified"; }
    KOVREL_RECORD(ParentModifiedNotifyData)
    template <class V>
    void fields(V& v) {
        v("personSimple", personSimple);
        v("newParentGuid", newParentGuid);
    }
};

}  // namespace personnelcommon
}  // namespace protocol
