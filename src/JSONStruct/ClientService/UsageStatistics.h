#pragma once

// Client-service bodies of the usage-statistics upload: system-information events with their free
// attributes, usage events of a project, and the log store's and the token service's replies.

#include <map>

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

// Free attributes of an event: no fixed keys, each entry a string member of its own.
struct Attributes : IInboundData {
    std::map<std::string, std::string> values;  // ordered by key, so the output is stable

    const char* GetName() const override { return "attributes"; }
    // Rebuilds the map from the object's string members (the present-key set stays as it was);
    // writes the entries in key order, leaving out empty keys, empty values and ignored keys.
    void FromJSON(const cJSON* node) override;
    cJSON* ToJSON() const override;
};

struct UploadSystemInfo : IInboundData {
    std::string appName;
    Attributes attributes;
    std::string dataSourceId;
    std::string eventName;
    std::string eventType;
    double timestamp = 0;

    explicit UploadSystemInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "uploadSystemInfo"; }
    KOVREL_RECORD(UploadSystemInfo)
    template <class V>
    void fields(V& v) {
        v("appName", appName);
        v("attributes", attributes);
        v("dataSourceId", dataSourceId);
        v("eventName", eventName);
        v("eventType", eventType);
        v("timestamp", timestamp);
    }
};

struct EventDatas : IInboundData {
    std::string id;
    std::string projectName;
    std::string createTime;  // a text, not a number
    std::string mainModule;
    std::string subModule;
    std::string primaryFunction;
    std::string secondaryFunction;
    std::string action;
    std::string stayTime;  // a text, not a number

    const char* GetName() const override { return "data"; }
    KOVREL_RECORD(EventDatas)
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("projectName", projectName);
        v("createTime", createTime);
        v("mainModule", mainModule);
        v("subModule", subModule);
        v("primaryFunction", primaryFunction);
        v("secondaryFunction", secondaryFunction);
        v("action", action);
        v("stayTime", stayTime);
    }
};

struct PeloraSystemInfo : IInboundData {
    std::string projectId;
    std::vector<EventDatas> data;

    explicit PeloraSystemInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "PeloraSystemInfo"; }
    KOVREL_RECORD(PeloraSystemInfo)
    template <class V>
    void fields(V& v) {
        v("projectId", projectId);
        v("data", data);
    }
};

struct LogstoreMeta : IReturnData {
    int32_t code = 0;
    std::string message;

    KOVREL_RECORD(LogstoreMeta)
    template <class V>
    void fields(V& v) {
        v("code", code);
        v("message", message);
    }
};

struct Data : IReturnData {
    std::string accessToken;
    double expireTime = 0;

    KOVREL_RECORD(Data)
    template <class V>
    void fields(V& v) {
        v("accessToken", accessToken);
        v("expireTime", expireTime);
    }
};

struct MsgData : IReturnData {
    std::string msg;
    std::string code;  // a text here, unlike the number of the log store's reply
    Data data;

    explicit MsgData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(MsgData)
    template <class V>
    void fields(V& v) {
        v("msg", msg);
        v("code", code);
        v("data", data);
    }
};

struct LogstoreMetaData : IReturnData {
    LogstoreMeta meta;

    explicit LogstoreMetaData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(LogstoreMetaData)
    template <class V>
    void fields(V& v) {
        v("meta", meta);
    }
};

}  // namespace protocol
