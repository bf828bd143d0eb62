#pragma once

// Logical-group bodies of the client service: querying, adding, deleting and changing groups,
// and the element record (one resource of a group) that the element bodies share.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct QueryGroupCondition : IInboundData {
    bool containElements = false;
    int32_t elementType = 0;
    std::vector<std::string> additionalFieldList;

    explicit QueryGroupCondition(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "queryGroupCondition"; }
    KOVREL_RECORD(QueryGroupCondition)
    template <class V>
    void fields(V& v) {
        v("containElements", containElements);
        v("elementType", elementType);
        v("additionalFieldList", additionalFieldList);
    }
};

struct CameraExtInfo : IInboundData {
    int32_t streamType = 0;
    int32_t streamTypeEx = -1;
    int32_t protocolType = 0;
    int32_t playbackProtocolType = 0;
    std::string smsGuid;
    int32_t previewMode = 0;
    int32_t rotateType = 0;
    int32_t playbackStreamType = 0;
    int32_t videoLevel = 2;
    int32_t streamProtocolType = 0;
    int32_t streamTypeDisplay = 7;
    bool enableAutoSwitchStreamType = true;

    explicit CameraExtInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cameraExtInfo"; }
    KOVREL_RECORD(CameraExtInfo)
    template <class V>
    void fields(V& v) {
        v("streamType", streamType);
        v("streamTypeEx", streamTypeEx);
        v("protocolType", protocolType);
        v("playbackProtocolType", playbackProtocolType);
        v("smsGuid", smsGuid);
        v("previewMode", previewMode);
        v("rotateType", rotateType);
        v("playbackStreamType", playbackStreamType);
        v("videoLevel", videoLevel);
        v("streamProtocolType", streamProtocolType);
        v("streamTypeDisplay", streamTypeDisplay);
        v("enableAutoSwitchStreamType", enableAutoSwitchStreamType);
    }
};

struct TaskExtInfo : IInboundData {
    std::string algorithmType;

    explicit TaskExtInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "taskExtInfo"; }
    KOVREL_RECORD(TaskExtInfo)
    template <class V>
    void fields(V& v) {
        v("algorithmType", algorithmType);
    }
};

struct ElementCapInfo : IReturnData {
    bool supportTextSearch = false;

    KOVREL_RECORD(ElementCapInfo)
    template <class V>
    void fields(V& v) {
        v("supportTextSearch", supportTextSearch);
    }
};

struct Element : IReturnData {
    std::string guid;
    std::string name;
    int32_t type = 0;
    int32_t sequence = 0;
    bool online = false;
    bool enable = false;
    std::string resourceID;
    int32_t resourceNo = 0;
    int32_t resourceSubtype = 0;
    int32_t batteryPercentage = 101;
    std::string resourceGuid;
    std::string deviceGuid;
    std::string componentID;
    std::string extInfo;
    std::string ip;
    std::string serialNo;
    int32_t smartRuleEnable = -1;  // a number, not a flag
    std::string childDevID;
    int32_t childDevIndex = 0;
    ElementCapInfo elementCapData;

    KOVREL_RECORD(Element)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("type", type);
        v("sequence", sequence);
        v("online", online);
        v("enable", enable);
        v("resourceID", resourceID);
        v("resourceNo", resourceNo);
        v("resourceSubtype", resourceSubtype);
        v("batteryPercentage", batteryPercentage);
        v("resourceGuid", resourceGuid);
        v("deviceGuid", deviceGuid);
        v("componentID", componentID);
        v("extInfo", extInfo);
        v("ip", ip);
        v("serialNo", serialNo);
        v("smartRuleEnable", smartRuleEnable);
        v("childDevID", childDevID);
        v("childDevIndex", childDevIndex);
        v("elementCapData", elementCapData);
    }
};

struct Group : IReturnData {
    std::string guid;
    int32_t sequence = 0;
    std::string name;
    int32_t elementType = 0;
    std::vector<Element> elementList;

    KOVREL_RECORD(Group)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("sequence", sequence);
        v("name", name);
        v("elementType", elementType);
        v("elementList", elementList, json::notRecorded);  // found but not recorded
    }
};

struct DeviceID : IInboundData {
    std::string deviceGuid;
    std::string componentID;

    explicit DeviceID(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceID"; }
    KOVREL_RECORD(DeviceID)
    template <class V>
    void fields(V& v) {
        v("deviceGuid", deviceGuid);
        v("componentID", componentID);
    }
};

struct GroupAdd : IInboundData {
    bool defaultName = false;
    std::string name;
    std::vector<DeviceID> deviceIDList;

    explicit GroupAdd(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "groupAdd"; }
    KOVREL_RECORD(GroupAdd)
    template <class V>
    void fields(V& v) {
        v("defaultName", defaultName);
        v("name", name);
        v("deviceIDList", deviceIDList);
    }
};

struct GroupDelete : IInboundData {
    std::vector<std::string> groupGuidList;

    explicit GroupDelete(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "groupDelete"; }
    KOVREL_RECORD(GroupDelete)
    template <class V>
    void fields(V& v) {
        v("groupGuidList", groupGuidList);
    }
};

struct GroupDeleteResult : IReturnData {
    std::string guid;
    std::string name;
    std::string code;

    KOVREL_RECORD(GroupDeleteResult)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("code", code);
    }
};

struct GroupModify : IInboundData {
    std::string name;
    uint32_t insertSequence = 0;

    explicit GroupModify(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "groupModify"; }
    KOVREL_RECORD(GroupModify)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("insertSequence", insertSequence);
    }
};

struct ElementData : IReturnData {
    Element element;

    explicit ElementData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ElementData)
    template <class V>
    void fields(V& v) {
        v("element", element);
    }
};

struct GroupListData : IReturnData {
    std::vector<Group> groupList;

    explicit GroupListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(GroupListData)
    template <class V>
    void fields(V& v) {
        v("groupList", groupList);
    }
};

struct GroupDeleteResultListData : IReturnData {
    std::vector<GroupDeleteResult> groupDeleteResultList;

    explicit GroupDeleteResultListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(GroupDeleteResultListData)
    template <class V>
    void fields(V& v) {
        v("groupDeleteResultList", groupDeleteResultList);
    }
};

}  // namespace protocol
