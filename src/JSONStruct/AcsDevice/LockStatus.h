#pragma once

// The capability query with its match nodes, intercom parameters, and the work status of a
// device's locks.

#include <Kovrel/JSONStruct/AcsDevice/Notice.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct GetAcsCap : IInboundData {
    std::vector<MatchNode> matchNodeList;

    explicit GetAcsCap(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "getAcsCap"; }
    KOVREL_RECORD(GetAcsCap)
    template <class V>
    void fields(V& v) {
        v("matchNodeList", matchNodeList);
    }
};

struct IntercomParamConfig : IInboundData {
    int32_t unitType = 0;
    int32_t isAutoReg = 0;  // a number, not a flag

    explicit IntercomParamConfig(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "intercomParamConfig"; }
    KOVREL_RECORD(IntercomParamConfig)
    template <class V>
    void fields(V& v) {
        v("unitType", unitType);
        v("isAutoReg", isAutoReg);
    }
};

struct LockID : IInboundData {
    int32_t min = 0;
    int32_t max = 0;
    std::string lockID;  // a text here, a number in the gateway command

    explicit LockID(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "lockID"; }
    KOVREL_RECORD(LockID)
    template <class V>
    void fields(V& v) {
        v("min", min);
        v("max", max);
        v("lockID", lockID);
    }
};

struct LockStatus : IInboundData {
    std::string opt;
    std::string lockStatus;

    explicit LockStatus(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "lockStatus"; }
    KOVREL_RECORD(LockStatus)
    template <class V>
    void fields(V& v) {
        v("opt", opt);
        v("lockStatus", lockStatus);
    }
};

struct Node : IInboundData {
    LockID lockID;
    LockStatus lockStatus;

    explicit Node(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "node"; }
    KOVREL_RECORD(Node)
    template <class V>
    void fields(V& v) {
        v("lockID", lockID);
        v("lockStatus", lockStatus);
    }
};

// Despite its name it holds one node, not a list.
struct LockStatusList : IInboundData {
    Node node;

    explicit LockStatusList(const cJSON* json = nullptr) { FromJSON(json); }
    const char* GetName() const override { return "lockStatusList"; }
    KOVREL_RECORD(LockStatusList)
    template <class V>
    void fields(V& v) {
        v("node", node);
    }
};

struct WorkStatus : IInboundData {
    LockStatusList lockStatusList;

    explicit WorkStatus(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "WorkStatus"; }
    KOVREL_RECORD(WorkStatus)
    template <class V>
    void fields(V& v) {
        v("lockStatusList", lockStatusList);
    }
};

}  // namespace protocol
