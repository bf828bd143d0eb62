#pragma once

// Device-management bodies of task information: a task with the channels it works on and the
// rules of each channel. Several texts are written only when they are not empty.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct TaskInfoReq : IInboundData {
    std::string relatedServer;
    int32_t relateChannelNo = 0;

    explicit TaskInfoReq(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "taskInfoRequery"; }
    KOVREL_RECORD(TaskInfoReq)
    template <class V>
    void fields(V& v) {
        v("relatedServer", relatedServer);
        v("relateChannelNo", relateChannelNo);
    }
};

struct TaskRuleInfo : IReturnData {
    std::string guid;
    std::string id;
    std::string name;
    std::string eventType;

    explicit TaskRuleInfo(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(TaskRuleInfo)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("id", id);
        v("name", name);
        v("eventType", eventType);
    }
};

struct TaskChannelInfo : IReturnData {
    std::string channelGuid;
    std::string channelName;
    int32_t channelNo = 0;
    int32_t recordID = 0;
    std::string streamID;
    int32_t taskChannelType = 0;
    std::vector<TaskRuleInfo> ruleInfoList;

    explicit TaskChannelInfo(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(TaskChannelInfo)
    // Read and written with the channel type before the stream, unlike the declaration order.
    template <class V>
    void fields(V& v) {
        v("channelGuid", channelGuid, json::omitEmpty);
        v("channelName", channelName, json::omitEmpty);
        v("channelNo", channelNo);
        v("recordID", recordID);
        v("taskChannelType", taskChannelType);
        v("streamID", streamID, json::omitEmpty);
        v("ruleInfoList", ruleInfoList);
    }
};

struct TaskInfo : IReturnData {
    std::string guid;
    std::string name;
    std::string ID;
    std::string relatedServer;
    std::string monitorPointIndex;
    int32_t channelNo = 0;
    int32_t relateChannelNo = 0;
    std::string algorithmType;
    std::vector<TaskChannelInfo> TaskChannelInfoList;
    int32_t taskType = -1;

    explicit TaskInfo(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(TaskInfo)
    // Read and written with the channel list before the algorithm type, unlike the declaration
    // order; reading appends to the channels already held.
    template <class V>
    void fields(V& v) {
        v("guid", guid, json::omitEmpty);
        v("name", name);
        v("ID", ID);
        v("relatedServer", relatedServer, json::omitEmpty);
        v("monitorPointIndex", monitorPointIndex, json::omitEmpty);
        v("channelNo", channelNo);
        v("relateChannelNo", relateChannelNo);
        v("TaskChannelInfoList", TaskChannelInfoList, json::appendOnRead);
        v("algorithmType", algorithmType, json::omitEmpty);
        v("taskType", taskType);
    }
};

struct TaskInfoData : IReturnData {
    TaskInfo taskInfo;

    explicit TaskInfoData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(TaskInfoData)
    template <class V>
    void fields(V& v) {
        v("taskInfo", taskInfo);
    }
};

struct TaskRuleInfoData : IReturnData {
    TaskRuleInfo ruleInfo;

    explicit TaskRuleInfoData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(TaskRuleInfoData)
    template <class V>
    void fields(V& v) {
        v("ruleInfo", ruleInfo);
    }
};

}  // namespace protocol
