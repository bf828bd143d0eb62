#pragma once

// Notifications about one person of the personnel register: added, removed, and a new
// name, gender, serial number or validity period.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {
namespace personnelcommon {

struct PersonnelContent : IWebsocketData {
    std::string guid;
    std::string orgGUID;
    std::string name;
    std::string sn;
    std::string effectiveTime;
    std::string expireTime;

    explicit PersonnelContent(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PersonnelContent)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("orgGUID", orgGUID);
        v("name", name);
        v("sn", sn);
        v("effectiveTime", effectiveTime);
        v("expireTime", expireTime);
    }
};

struct PersonnelAddedNotifyData : IWebsocketData {
    PersonnelContent personnelContent;

    explicit PersonnelAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "personnelAdded"; }
    KOVREL_RECORD(PersonnelAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("personnelContent", personnelContent);
    }
};

struct PersonnelRemovedNotifyData : IWebsocketData {
    std::string guid;
    std::string orgGUID;

    explicit PersonnelRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "personnelRemoved"; }
    KOVREL_RECORD(PersonnelRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("orgGUID", orgGUID);
    }
};

struct PersonnelNameModifiedNotifyData : IWebsocketData {
    std::string guid;
    std::string name;

    explicit PersonnelNameModifiedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "personnelNameModified"; }
    KOVREL_RECORD(PersonnelNameModifiedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
    }
};

struct PersonnelGenderModifiedNotifyData : IWebsocketData {
    std::string guid;
    int32_t gender = 0;

    explicit PersonnelGenderModifiedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "personnelGenderModified"; }
    KOVREL_RECORD(PersonnelGenderModifiedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("gender", gender);
    }
};

struct PersonnelSnModifiedNotifyData : IWebsocketData {
    std::string guid;
    std::string sn;

    explicit PersonnelSnModifiedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "personnelSnModified"; }
    KOVREL_RECORD(PersonnelSnModifiedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("sn", sn);
    }
};

struct PersonnelValidityModifiedNotifyData : IWebsocketData {
    std::string guid;
    std::string effectiveTime;
    std::string expireTime;

    explicit PersonnelValidityModifiedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "personnelValidityModified"; }
    KOVREL_RECORD(PersonnelValidityModifiedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("effectiveTime", effectiveTime);
        v("expireTime", expireTime);
    }
};

}  // namespace personnelcommon
}  // namespace protocol
