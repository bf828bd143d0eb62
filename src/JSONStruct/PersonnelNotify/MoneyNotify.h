#pragma once

// Notifications about a person's money. Amounts travel as text, counts as numbers.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {
namespace personnelcommon {

struct MoneyChangedNotifyData : IWebsocketData {
    std::string personGuid;
    std::string amount;
    int32_t times = 0;

    explicit MoneyChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "moneyChanged"; }
    KOVREL_RECORD(MoneyChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("personGuid", personGuid);
        v("amount", amount);
        v("times", times);
    }
};

struct MoneyOperationNotifyData : IWebsocketData {
    std::string personGuid;
    std::string personName;
    std::string EmployeeNo;
    std::string OrgnizationGuid;
    std::string operationTime;
    std::string amount;
    std::string SpareAmount;
    int32_t times = 0;
    int32_t remainingTimes = 0;
    int32_t type = 0;
    bool online = false;

    explicit MoneyOperationNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "moneyOperation"; }
    KOVREL_RECORD(MoneyOperationNotifyData)
    template <class V>
    void fields(V& v) {
        v("personGuid", personGuid);
        v("personName", personName);
        v("EmployeeNo", EmployeeNo);
        v("OrgnizationGuid", OrgnizationGuid);
        v("operationTime", operationTime);
        v("amount", amount);
        v("SpareAmount", SpareAmount);
        v("times", times);
        v("remainingTimes", remainingTimes);
        v("type", type);
        v("online", online);
    }
};

}  // namespace personnelcommon
}  // namespace protocol
