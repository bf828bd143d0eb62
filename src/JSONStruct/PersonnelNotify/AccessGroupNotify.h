#pragma once

// Notifications about access groups: groups added, modified and removed, permission
// downloads, schedules, objects, states and the names of persons in groups. The Tolvane
// module's notifications carry a result code as well.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct TolvaneAccessGroupAddedNotifyData : IWebsocketData {
    std::string accessGroupGuid;
    std::string accessGroupName;
    int32_t result = 0;

    explicit TolvaneAccessGroupAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "TolvaneAccessGroupAdded"; }
    KOVREL_RECORD(TolvaneAccessGroupAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("accessGroupGuid", accessGroupGuid);
        v("accessGroupName", accessGroupName);
        v("result", result);
    }
};

struct TolvaneAccessGroupModifyNotifyData : IWebsocketData {
    std::string accessGroupGuid;
    std::string accessGroupName;
    int32_t result = 0;

    explicit TolvaneAccessGroupModifyNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "TolvaneAccessGroupModify"; }
    KOVREL_RECORD(TolvaneAccessGroupModifyNotifyData)
    template <class V>
    void fields(V& v) {
        v("accessGroupGuid", accessGroupGuid);
        v("accessGroupName", accessGroupName);
        v("result", result);
    }
};

struct AccessGroupAddedNotifyData : IWebsocketData {
    std::string accessGroupGuid;
    std::string accessGroupName;

    explicit AccessGroupAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AccessGroupAdded"; }
    KOVREL_RECORD(AccessGroupAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("accessGroupGuid", accessGroupGuid);
        v("accessGroupName", accessGroupName);
    }
};

// Also the element of "AccessGroupModifyList", where it still answers its own name.
struct AccessGroupModifyNotifyData : IWebsocketData {
    std::string accessGroupGuid;
    std::string accessGroupName;

    explicit AccessGroupModifyNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AccessGroupModify"; }
    KOVREL_RECORD(AccessGroupModifyNotifyData)
    template <class V>
    void fields(V& v) {
        v("accessGroupGuid", accessGroupGuid);
        v("accessGroupName", accessGroupName);
    }
};

struct TolvaneAccessGroupRemovedNotifyData : IWebsocketData {
    std::string accessGroupGuid;
    bool removed = false;

    explicit TolvaneAccessGroupRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "TolvaneAccessGroupRemoved"; }
    KOVREL_RECORD(TolvaneAccessGroupRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("accessGroupGuid", accessGroupGuid);
        v("removed", removed);
    }
};

struct AccessGroupRemovedNotifyData : IWebsocketData {
    std::string accessGroupGuid;
    bool removed = false;

    explicit AccessGroupRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AccessGroupRemoved"; }
    KOVREL_RECORD(AccessGroupRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("accessGroupGuid", accessGroupGuid);
        v("removed", removed);
    }
};

// "accessgroup" is all lower case on the wire.
struct TolvaneDownloadPermissionNotifyData : IWebsocketData {
    std::string guid;
    std::string accessgroup;
    int32_t result = 0;

    explicit TolvaneDownloadPermissionNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "TolvaneDownloadPermission"; }
    KOVREL_RECORD(TolvaneDownloadPermissionNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("accessgroup", accessgroup);
        v("result", result);
    }
};

struct AccessGroupSchedule : IWebsocketData {
    std::string accessGroupGuid;
    std::string scheduleGuid;
    int32_t scheduleIndex = 0;
    std::string scheduleName;

    explicit AccessGroupSchedule(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AccessGroupSchedule)
    template <class V>
    void fields(V& v) {
        v("accessGroupGuid", accessGroupGuid);
        v("scheduleGuid", scheduleGuid);
        v("scheduleIndex", scheduleIndex);
        v("scheduleName", scheduleName);
    }
};

// The name comes before the index here, unlike in AccessGroupSchedule.
struct AccessGroupScheduleAddedNotifyData : IWebsocketData {
    std::string scheduleGuid;
    std::string scheduleName;
    int32_t scheduleIndex = 0;

    explicit AccessGroupScheduleAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AccessGroupScheduleAdded"; }
    KOVREL_RECORD(AccessGroupScheduleAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("scheduleGuid", scheduleGuid);
        v("scheduleName", scheduleName);
        v("scheduleIndex", scheduleIndex);
    }
};

struct AccessGroupGuid : IWebsocketData {
    std::string accessGroupGuid;

    explicit AccessGroupGuid(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AccessGroupGuid)
    template <class V>
    void fields(V& v) {
        v("accessGroupGuid", accessGroupGuid);
    }
};

struct AccessGroupScheduleRemovedNotifyData : IWebsocketData {
    std::vector<AccessGroupGuid> accessGroupGuidList;
    std::string scheduleGuid;

    explicit AccessGroupScheduleRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AccessGroupScheduleRemoved"; }
    KOVREL_RECORD(AccessGroupScheduleRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("accessGroupGuidList", accessGroupGuidList);
        v("scheduleGuid", scheduleGuid);
    }
};

struct ObjectGuid : IWebsocketData {
    std::string accessGroupGuid;
    std::string objectGuid;

    explicit ObjectGuid(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ObjectGuid)
    template <class V>
    void fields(V& v) {
        v("accessGroupGuid", accessGroupGuid);
        v("objectGuid", objectGuid);
    }
};

// Read and written with the flag before the name, although declared after it.
struct AccessGroupObject : IWebsocketData {
    std::string accessGroupObjectGuid;
    std::string objectGuid;
    std::string objectName;
    bool accessObjectChanged = false;

    explicit AccessGroupObject(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AccessGroupObject)
    template <class V>
    void fields(V& v) {
        v("accessGroupObjectGuid", accessGroupObjectGuid);
        v("objectGuid", objectGuid);
        v("accessObjectChanged", accessObjectChanged);
        v("objectName", objectName);
    }
};

// "showStateOnFrame" is read as a flag but written as the number 1 or 0.
struct AccessGroupState : IWebsocketData {
    std::string accessGroupGuid;
    bool personChanged = false;
    bool objectChanged = false;
    int32_t accessGroupState = 0;
    bool showStateOnFrame = true;

    explicit AccessGroupState(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AccessGroupState)
    template <class V>
    void fields(V& v) {
        v("accessGroupGuid", accessGroupGuid);
        v("personChanged", personChanged);
        v("objectChanged", objectChanged);
        v("accessGroupState", accessGroupState);
        v("showStateOnFrame", showStateOnFrame, json::writeNumber);
    }
};

struct AccessGroupPersonName : IWebsocketData {
    std::string accessGroupGuid;
    std::string personGuid;
    std::string personName;

    explicit AccessGroupPersonName(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AccessGroupPersonName)
    template <class V>
    void fields(V& v) {
        v("accessGroupGuid", accessGroupGuid);
        v("personGuid", personGuid);
        v("personName", personName);
    }
};

struct AccessGroupScheduleChangedNotifyData : IWebsocketData {
    std::vector<AccessGroupSchedule> accessGroupScheduleList;

    explicit AccessGroupScheduleChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AccessGroupScheduleChanged"; }
    KOVREL_RECORD(AccessGroupScheduleChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("accessGroupScheduleList", accessGroupScheduleList);
    }
};

struct AccessGroupObjectRemovedNotifyData : IWebsocketData {
    std::vector<ObjectGuid> objectGuidList;

    explicit AccessGroupObjectRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AccessGroupObjectRemoved"; }
    KOVREL_RECORD(AccessGroupObjectRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("objectGuidList", objectGuidList);
    }
};

struct AccessGroupObjectChangedNotifyData : IWebsocketData {
    std::vector<AccessGroupObject> accessGroupObjectList;

    explicit AccessGroupObjectChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AccessGroupObjectChanged"; }
    KOVREL_RECORD(AccessGroupObjectChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("accessGroupObjectList", accessGroupObjectList);
    }
};

struct AccessGroupStateChangedNotifyData : IWebsocketData {
    std::vector<AccessGroupState> accessGroupStateList;

    explicit AccessGroupStateChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AccessGroupStateChanged"; }
    KOVREL_RECORD(AccessGroupStateChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("accessGroupStateList", accessGroupStateList);
    }
};

struct AccessGroupPersonNameChangedNotifyData : IWebsocketData {
    std::vector<AccessGroupPersonName> AccessGroupPersonNameList;

    explicit AccessGroupPersonNameChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AccessGroupPersonNameChanged"; }
    KOVREL_RECORD(AccessGroupPersonNameChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("AccessGroupPersonNameList", AccessGroupPersonNameList);
    }
};

struct AccessGroupsModifyNotifyData : IWebsocketData {
    std::vector<AccessGroupModifyNotifyData> AccessGroupModifyList;

    explicit AccessGroupsModifyNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AccessGroupsModify"; }
    KOVREL_RECORD(AccessGroupsModifyNotifyData)
    template <class V>
    void fields(V& v) {
        v("AccessGroupModifyList", AccessGroupModifyList);
    }
};

}  // namespace protocol
