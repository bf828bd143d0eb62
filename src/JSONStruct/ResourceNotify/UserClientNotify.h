/*
 * Holds typed records for notifications about users and the client's installation, each filled
 * from a cJSON node by its constructor through FromJSON. fields() names each record's keys once
 * and hands every member to a visitor by reference. PermissionInfo and FailedResource are no
 * notifications themselves: they are the elements of lists in UserInfoNotifyData and
 * DeviceToGroupFailedNotifyData, and so must be declared before them. The other records stand
 * alone and share no state.
 */
#pragma once

// Notifications about users and their permissions, and about events of the client's
// installation: network performance, failed group moves, synchronisation, backup space and the
// cloud P2P region.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

// One permission of a user. It keeps no present keys, whatever it reads.
struct PermissionInfo : IWebsocketData {
    std::string permissionCode;
    std::string mainResource;
    std::string subResource;

    // The null default makes the type default-constructible, so a list can create an element first
    // and have it filled afterwards. Unlike the notifications below, this type declares no
    // GetName() of its own.
    explicit PermissionInfo(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PermissionInfo)
    template <class V>
    void fields(V& v) {
        v("permissionCode", permissionCode);
        v("mainResource", mainResource);
        v("subResource", subResource);
    }
};

// One resource that could not be put into a group.
struct FailedResource : IWebsocketData {
    std::string name;

    explicit FailedResource(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(FailedResource)
    template <class V>
    void fields(V& v) {
        v("name", name);
    }
};

// A user's information and the permissions added and removed. It keeps no present keys, and
// the factory does not create it.
struct UserInfoNotifyData : IWebsocketData {
    // Plain integers with no enum behind them here, so a value the client does not know can be
    // stored as it is.
    int32_t notifyType = 0;
    int32_t userRole = 0;
    std::string userName;
    std::vector<std::string> userIdList;
    // The elements are held by value, so copying the notification copies both lists. Added and
    // deleted permissions stay in separate lists, and nothing here checks whether one permission
    // stands in both.
    std::vector<PermissionInfo> addedPermissionInfoList;
    std::vector<PermissionInfo> deletedPermissionInfoList;

    explicit UserInfoNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    // Differs from the "UpdateUserInfo" of UpdateUserInfoNotifyData, so the two must not be
    // matched by a common ending.
    const char* GetName() const override { return "UserInfo"; }
    KOVREL_RECORD(UserInfoNotifyData)
    template <class V>
    void fields(V& v) {
        v("notifyType", notifyType);
        v("userRole", userRole);
        v("userName", userName);
        v("userIdList", userIdList);
        v("addedPermissionInfoList", addedPermissionInfoList);
        v("deletedPermissionInfoList", deletedPermissionInfoList);
    }
};

struct DeviceToGroupFailedNotifyData : IWebsocketData {
    // This name belongs to the notification as a whole; each entry of failedResourceList has a
    // name of its own under the same key, one level deeper.
    std::string name;
    std::string code;
    std::vector<FailedResource> failedResourceList;

    explicit DeviceToGroupFailedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceToGroupFailed"; }
    KOVREL_RECORD(DeviceToGroupFailedNotifyData)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("code", code);
        v("failedResourceList", failedResourceList);
    }
};

struct SynchronizationOperationNotifyData : IWebsocketData {
    // Stays text as received: no format is checked or converted here.
    std::string time;
    int32_t type = 0;
    std::string deviceName;

    explicit SynchronizationOperationNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "SynchronizationOperation"; }
    KOVREL_RECORD(SynchronizationOperationNotifyData)
    template <class V>
    void fields(V& v) {
        v("time", time);
        v("type", type);
        v("deviceName", deviceName);
    }
};

struct NetworkPerformanceNotifyData : IWebsocketData {
    // The key starts with a capital, as the member does, unlike most keys here.
    int32_t NetPerformance = 0;

    explicit NetworkPerformanceNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "NetworkPerformance"; }
    KOVREL_RECORD(NetworkPerformanceNotifyData)
    template <class V>
    void fields(V& v) {
        v("NetPerformance", NetPerformance);
    }
};

struct CloudP2PRegionNotifyData : IWebsocketData {
    int32_t region = 0;

    explicit CloudP2PRegionNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cloudP2PRegion"; }
    KOVREL_RECORD(CloudP2PRegionNotifyData)
    template <class V>
    void fields(V& v) {
        v("region", region);
    }
};

struct AutoBackupNoEnoughSpaceNotifyData : IWebsocketData {
    // The flag is positive although the notification's name is negative: false is the value that
    // agrees with "AutoBackupNoEnoughSpace", and the member starts there.
    bool enough = false;

    explicit AutoBackupNoEnoughSpaceNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AutoBackupNoEnoughSpace"; }
    KOVREL_RECORD(AutoBackupNoEnoughSpaceNotifyData)
    template <class V>
    void fields(V& v) {
        v("enough", enough);
    }
};

// Carries a single flag and no user data, so whoever needs the role or permissions must get them
// elsewhere.
struct UpdateUserInfoNotifyData : IWebsocketData {
    bool updateUser = false;

    explicit UpdateUserInfoNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "UpdateUserInfo"; }
    KOVREL_RECORD(UpdateUserInfoNotifyData)
    template <class V>
    void fields(V& v) {
        v("updateUser", updateUser);
    }
};

}  // namespace protocol
