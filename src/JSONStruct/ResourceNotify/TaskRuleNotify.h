/*
 * Turns JSON notifications about tasks and rules into typed records, one struct for each kind of
 * change. Control runs the same way in each: the constructor passes its cJSON node to FromJSON,
 * and fields() pairs the JSON keys with the members that hold their values. The five task records
 * share guid and deviceGuid; the five rule records share guid, analyzeChannelGuid and taskGuid.
 * GetName() gives the name that tells one kind from another. The records share no state and none
 * calls another.
 */
#pragma once

// Notifications about the tasks of devices and the rules of tasks.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

// "channalNo" is the key the service sends, misspelt.
struct TaskAddedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    std::string name;
    int32_t type = 0;
    bool online = false;
    bool enable = false;
    int32_t channalNo = 0;
    std::string taskID;
    std::string componentID;
    std::string extInfo;

    // The member initialisers have run before this body, so FromJSON starts from empty strings, 0
    // and false. It is called for a null node too, which is what a default-constructed record
    // passes. Being explicit, the constructor keeps a bare cJSON pointer from turning into a
    // record unnoticed.
    explicit TaskAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    // Returns a string literal, so the pointer outlives the record.
    const char* GetName() const override { return "taskAdded"; }
    KOVREL_RECORD(TaskAddedNotifyData)
    template <class V>
    void fields(V& v) {
        // The quoted key is what the visitor sees, not the member's name: renaming a member
        // changes nothing in the JSON, while changing the string does. Members are passed as
        // lvalues, so a visitor can either read or fill them. A new member needs its own line
        // here, or visitors never meet it.
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("name", name);
        v("type", type);
        v("online", online);
        v("enable", enable);
        v("channalNo", channalNo);
        v("taskID", taskID);
        v("componentID", componentID);
        v("extInfo", extInfo);
    }
};

// Carries the two GUIDs and nothing else, so a receiver that wants the name of the removed task
// must have kept it.
struct TaskRemovedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;

    explicit TaskRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "taskRemoved"; }
    KOVREL_RECORD(TaskRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct TaskNameChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    std::string name;

    explicit TaskNameChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "taskNameChanged"; }
    KOVREL_RECORD(TaskNameChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("name", name);
    }
};

struct TaskIDChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    // The keys differ from those of TaskAddedNotifyData, which has taskID and channalNo but
    // neither id nor No; code that handles both records must pair them by hand.
    std::string id;
    int32_t No = 0;

    explicit TaskIDChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "taskIDChanged"; }
    KOVREL_RECORD(TaskIDChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("id", id);
        v("No", No);
    }
};

// "oline" is the key the service sends, misspelt: "online" matches nothing.
struct TaskStateChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string deviceGuid;
    // TaskAddedNotifyData spells its flag "online", so the two records cannot share code that goes
    // by member name.
    bool oline = false;
    bool enable = false;

    explicit TaskStateChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "taskStateChanged"; }
    KOVREL_RECORD(TaskStateChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceGuid", deviceGuid);
        v("oline", oline);
        v("enable", enable);
    }
};

// Unlike TaskAddedNotifyData, this holds GUIDs only: the rule's name, id and event type are not
// part of it.
struct RuleAddedNotifyData : IWebsocketData {
    std::string guid;
    std::string analyzeChannelGuid;
    std::string taskGuid;

    explicit RuleAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ruleAdded"; }
    KOVREL_RECORD(RuleAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("analyzeChannelGuid", analyzeChannelGuid);
        v("taskGuid", taskGuid);
    }
};

// Has the same three fields as RuleAddedNotifyData, so the contents alone cannot tell an added
// rule from a removed one; the type or GetName() must.
struct RuleRemovedNotifyData : IWebsocketData {
    std::string guid;
    std::string analyzeChannelGuid;
    std::string taskGuid;

    explicit RuleRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ruleRemoved"; }
    KOVREL_RECORD(RuleRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("analyzeChannelGuid", analyzeChannelGuid);
        v("taskGuid", taskGuid);
    }
};

struct RuleIDChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string analyzeChannelGuid;
    std::string taskGuid;
    // A string, like the id of TaskIDChangedNotifyData, but with no number beside it.
    std::string id;

    explicit RuleIDChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ruleIDChanged"; }
    KOVREL_RECORD(RuleIDChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("analyzeChannelGuid", analyzeChannelGuid);
        v("taskGuid", taskGuid);
        v("id", id);
    }
};

struct RuleNameChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string analyzeChannelGuid;
    std::string taskGuid;
    std::string name;

    explicit RuleNameChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ruleNameChanged"; }
    KOVREL_RECORD(RuleNameChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("analyzeChannelGuid", analyzeChannelGuid);
        v("taskGuid", taskGuid);
        v("name", name);
    }
};

struct RuleEventTypeChangedNotifyData : IWebsocketData {
    std::string guid;
    std::string analyzeChannelGuid;
    std::string taskGuid;
    // Kept as text, whereas the type of TaskAddedNotifyData is an int32_t; nothing here limits
    // which values it may take.
    std::string eventType;

    explicit RuleEventTypeChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ruleEventTypeChanged"; }
    KOVREL_RECORD(RuleEventTypeChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("analyzeChannelGuid", analyzeChannelGuid);
        v("taskGuid", taskGuid);
        v("eventType", eventType);
    }
};

}  // namespace protocol
