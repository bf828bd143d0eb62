#pragma once

// Notifications about the organization tree of the personnel register: organizations
// added, one modified, and organizations removed.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {
namespace personnelcommon {

struct OrganizationContent : IWebsocketData {
    std::string guid;
    std::string orgParentGUID;
    std::string name;
    int32_t orgLevel = 0;
    int32_t orgIndex = 0;

    explicit OrganizationContent(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(OrganizationContent)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("orgParentGUID", orgParentGUID);
        v("name", name);
        v("orgLevel", orgLevel);
        v("orgIndex", orgIndex);
    }
};

struct OrganizationAddedNotifyData : IWebsocketData {
    std::vector<OrganizationContent> organizationContentList;

    explicit OrganizationAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "organizationAdded"; }
    KOVREL_RECORD(OrganizationAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("organizationContentList", organizationContentList);
    }
};

struct OrganizationModifiedNotifyData : IWebsocketData {
    OrganizationContent organizationContent;

    explicit OrganizationModifiedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "organizationModified"; }
    KOVREL_RECORD(OrganizationModifiedNotifyData)
    template <class V>
    void fields(V& v) {
        v("organizationContent", organizationContent);
    }
};

struct OrganizationRemovedNotifyData : IWebsocketData {
    std::vector<std::string> guidList;

    explicit OrganizationRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "organizationRemoved"; }
    KOVREL_RECORD(OrganizationRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guidList", guidList);
    }
};

}  // namespace personnelcommon
}  // namespace protocol
