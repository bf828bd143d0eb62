#pragma once

// Notifications about consumption groups and consumer top-ups. The groups use the key names
// of the access groups but are records of their own.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct ConsumerGroupAddedNotifyData : IWebsocketData {
    std::string accessGroupGuid;
    std::string accessGroupName;

    explicit ConsumerGroupAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ConsumerGroupAdded"; }
    KOVREL_RECORD(ConsumerGroupAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("accessGroupGuid", accessGroupGuid);
        v("accessGroupName", accessGroupName);
    }
};

struct ConsumerGroupModifyNotifyData : IWebsocketData {
    std::string accessGroupGuid;
    std::string accessGroupName;

    explicit ConsumerGroupModifyNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ConsumerGroupModify"; }
    KOVREL_RECORD(ConsumerGroupModifyNotifyData)
    template <class V>
    void fields(V& v) {
        v("accessGroupGuid", accessGroupGuid);
        v("accessGroupName", accessGroupName);
    }
};

struct ConsumerGroupRemovedNotifyData : IWebsocketData {
    std::string accessGroupGuid;
    bool removed = false;

    explicit ConsumerGroupRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ConsumerGroupRemoved"; }
    KOVREL_RECORD(ConsumerGroupRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("accessGroupGuid", accessGroupGuid);
        v("removed", removed);
    }
};

struct ConsumerGroupState : IWebsocketData {
    std::string accessGroupGuid;
    bool personChanged = false;
    bool objectChanged = false;
    int32_t accessGroupState = 0;

    explicit ConsumerGroupState(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ConsumerGroupState)
    template <class V>
    void fields(V& v) {
        v("accessGroupGuid", accessGroupGuid);
        v("personChanged", personChanged);
        v("objectChanged", objectChanged);
        v("accessGroupState", accessGroupState);
    }
};

struct ConsumerGroupStateChangedNotifyData : IWebsocketData {
    std::vector<ConsumerGroupState> accessGroupStateList;

    explicit ConsumerGroupStateChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ConsumerGroupStateChanged"; }
    KOVREL_RECORD(ConsumerGroupStateChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("accessGroupStateList", accessGroupStateList);
    }
};

struct ConsumerBatchPersonProcNotifyData : IWebsocketData {
    bool startBatchProc = false;

    explicit ConsumerBatchPersonProcNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ConsumerBatchPersonProc"; }
    KOVREL_RECORD(ConsumerBatchPersonProcNotifyData)
    template <class V>
    void fields(V& v) {
        v("startBatchProc", startBatchProc);
    }
};

// "diveceID" (so spelt) is written only when it holds something.
struct ConsumerRechargeConfirmNotifyData : IWebsocketData {
    int32_t serialNo = 0;
    std::string confirmStatus;
    std::string employeeNo;
    std::string topUpPayment;
    std::string topUpBalance;
    std::string reason;
    std::string deviceGuid;
    std::string diveceID;

    explicit ConsumerRechargeConfirmNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ConsumerRechargeConfirm"; }
    KOVREL_RECORD(ConsumerRechargeConfirmNotifyData)
    template <class V>
    void fields(V& v) {
        v("serialNo", serialNo);
        v("confirmStatus", confirmStatus);
        v("employeeNo", employeeNo);
        v("topUpPayment", topUpPayment);
        v("topUpBalance", topUpBalance);
        v("reason", reason);
        v("deviceGuid", deviceGuid);
        v("diveceID", diveceID, json::omitEmpty);
    }
};

}  // namespace protocol
