#pragma once

// User-account and permission bodies of the client service. UserInfo, PermissionItem and
// PermissionCodeInfos serve both as requests and as reply parts: they carry both bases, the
// request base first, with one shared filter and a present-key set in each base that reading
// leaves alone.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct UserInfo : IInboundData, IReturnData {
    int32_t type = 0;
    std::string guid;
    std::string sname;
    std::string soldPasswd;
    std::string spasswd;
    std::vector<std::string> validPermissionList;
    std::vector<std::string> invalidPermissionList;

    const char* GetName() const override { return "userInfo"; }
    KOVREL_RECORD(UserInfo)
    // Read and written with "guid" first, although "type" is declared first.
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("type", type);
        v("sname", sname);
        v("soldPasswd", soldPasswd);
        v("spasswd", spasswd);
        v("validPermissionList", validPermissionList);
        v("invalidPermissionList", invalidPermissionList);
    }
};

struct UserList : IInboundData {
    std::vector<std::string> guidList;

    explicit UserList(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "userList"; }
    KOVREL_RECORD(UserList)
    template <class V>
    void fields(V& v) {
        v("guidList", guidList);
    }
};

struct UserinfoResult : IReturnData {
    std::string guid;
    std::string code;

    KOVREL_RECORD(UserinfoResult)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("code", code);
    }
};

struct PermissionItem : IInboundData, IReturnData {
    std::string permissionCode;
    std::string describe;

    const char* GetName() const override { return "permissionItem"; }
    KOVREL_RECORD(PermissionItem)
    template <class V>
    void fields(V& v) {
        v("permissionCode", permissionCode);
        v("describe", describe);
    }
};

struct PermissionCodeInfos : IInboundData, IReturnData {
    std::vector<std::string> permissionCodeList;

    explicit PermissionCodeInfos(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "permissionCodeInfos"; }
    KOVREL_RECORD(PermissionCodeInfos)
    template <class V>
    void fields(V& v) {
        v("permissionCodeList", permissionCodeList);
    }
};

struct PermissionItemInfos : IInboundData {
    std::vector<PermissionItem> permissionItemList;

    explicit PermissionItemInfos(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "permissionItemInfos"; }
    KOVREL_RECORD(PermissionItemInfos)
    template <class V>
    void fields(V& v) {
        v("permissionItemList", permissionItemList);
    }
};

struct CurrentUserInfo : IReturnData {
    std::string guid;
    std::string name;
    std::string role;

    KOVREL_RECORD(CurrentUserInfo)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("role", role);
    }
};

struct UserinfoResultListData : IReturnData {
    std::vector<UserinfoResult> userinfoResultList;

    explicit UserinfoResultListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(UserinfoResultListData)
    template <class V>
    void fields(V& v) {
        v("userinfoResultList", userinfoResultList);
    }
};

struct UserInfoListData : IReturnData {
    std::vector<UserInfo> userInfoList;

    explicit UserInfoListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(UserInfoListData)
    template <class V>
    void fields(V& v) {
        v("userInfoList", userInfoList);
    }
};

struct PermissionItemListData : IReturnData {
    std::vector<PermissionItem> permissionItemList;

    explicit PermissionItemListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PermissionItemListData)
    template <class V>
    void fields(V& v) {
        v("permissionItemList", permissionItemList);
    }
};

struct CurrentUserInfoData : IReturnData {
    CurrentUserInfo currentUserInfo;

    explicit CurrentUserInfoData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CurrentUserInfoData)
    template <class V>
    void fields(V& v) {
        v("currentUserInfo", currentUserInfo);
    }
};

}  // namespace protocol
