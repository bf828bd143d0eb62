#pragma once

// Organizations, the tree of units to which persons belong: one organization as it is created,
// renamed or moved, the lists sent to add and delete them, and the per-organization replies.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {
namespace personnelcommon {

struct Organization : IInboundData {
    std::string name;
    std::string orgParentGUID;

    explicit Organization(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "organization"; }
    KOVREL_RECORD(Organization)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("orgParentGUID", orgParentGUID);
    }
};

struct OrganizationsAddList : IInboundData {
    std::vector<Organization> organizationList;

    explicit OrganizationsAddList(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "organizationsAddList"; }
    KOVREL_RECORD(OrganizationsAddList)
    template <class V>
    void fields(V& v) {
        v("organizationList", organizationList);
    }
};

struct OrganizationsDelList : IInboundData {
    std::vector<std::string> guidList;

    explicit OrganizationsDelList(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "organizationsDelList"; }
    KOVREL_RECORD(OrganizationsDelList)
    template <class V>
    void fields(V& v) {
        v("guidList", guidList);
    }
};

struct OrganizationInfo : IReturnData {
    std::string guid;
    std::string orgParentGUID;
    std::string name;
    int32_t orgLevel = 0;
    int32_t orgIndex = 0;
    std::string code;  // carried as the service sends it, not split into module and code
    std::string msg;

    explicit OrganizationInfo(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(OrganizationInfo)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("orgParentGUID", orgParentGUID);
        v("name", name);
        v("orgLevel", orgLevel);
        v("orgIndex", orgIndex);
        v("code", code);
        v("msg", msg);
    }
};

struct OrganizationInfoData : IReturnData {
    OrganizationInfo organizationInfo;

    explicit OrganizationInfoData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(OrganizationInfoData)
    template <class V>
    void fields(V& v) {
        v("organizationInfo", organizationInfo);
    }
};

struct OrganizationInfoListData : IReturnData {
    std::vector<OrganizationInfo> organizationInfoList;

    explicit OrganizationInfoListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(OrganizationInfoListData)
    template <class V>
    void fields(V& v) {
        v("organizationInfoList", organizationInfoList);
    }
};

}  // namespace personnelcommon
}  // namespace protocol
