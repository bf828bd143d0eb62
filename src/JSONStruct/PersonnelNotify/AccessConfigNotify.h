#pragma once

// Notifications of the access-control side: the access parameter configuration finished,
// persons and cards removed from devices, and the start of a batch processing of persons.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct ReturnDetail : IWebsocketData {
    std::string personGuid;
    std::string card;
    int32_t state = 0;

    explicit ReturnDetail(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ReturnDetail)
    template <class V>
    void fields(V& v) {
        v("personGuid", personGuid);
        v("card", card);
        v("state", state);
    }
};

// One person removed from one device; the element, not the notification.
struct AccessPersonRemoved : IWebsocketData {
    std::string deviceGuid;
    std::string personGuid;

    explicit AccessPersonRemoved(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AccessPersonRemoved)
    template <class V>
    void fields(V& v) {
        v("deviceGuid", deviceGuid);
        v("personGuid", personGuid);
    }
};

// One card removed from one device; the element, not the notification.
struct AccessCardRemoved : IWebsocketData {
    std::string deviceGuid;
    std::string cardNo;
    std::string personGuid;

    explicit AccessCardRemoved(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AccessCardRemoved)
    template <class V>
    void fields(V& v) {
        v("deviceGuid", deviceGuid);
        v("cardNo", cardNo);
        v("personGuid", personGuid);
    }
};

struct AccessParamConfigFinishedNotifyData : IWebsocketData {
    std::vector<ReturnDetail> returnDetailList;

    explicit AccessParamConfigFinishedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AccessParamConfigFinished"; }
    KOVREL_RECORD(AccessParamConfigFinishedNotifyData)
    template <class V>
    void fields(V& v) {
        v("returnDetailList", returnDetailList);
    }
};

struct AccessPersonRemovedNotifyData : IWebsocketData {
    std::vector<AccessPersonRemoved> AccessPersonRemovedList;

    explicit AccessPersonRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AccessPersonRemoved"; }
    KOVREL_RECORD(AccessPersonRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("AccessPersonRemovedList", AccessPersonRemovedList);
    }
};

struct AccessCardRemovedNotifyData : IWebsocketData {
    std::vector<AccessCardRemoved> AccessCardRemovedList;

    explicit AccessCardRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AccessCardRemoved"; }
    KOVREL_RECORD(AccessCardRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("AccessCardRemovedList", AccessCardRemovedList);
    }
};

struct AccessBatchPersonProcNotifyData : IWebsocketData {
    bool startBatchProc = false;

    explicit AccessBatchPersonProcNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AccessBatchPersonProc"; }
    KOVREL_RECORD(AccessBatchPersonProcNotifyData)
    template <class V>
    void fields(V& v) {
        v("startBatchProc", startBatchProc);
    }
};

}  // namespace protocol
