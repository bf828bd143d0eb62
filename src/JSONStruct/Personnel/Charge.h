#pragma once

// Charging persons' accounts and checking a consumption. Amounts, payments and balances travel as
// text and are never turned into numbers.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {
namespace personnelcommon {

struct Charge : IInboundData {
    int32_t index = 0;
    std::string guid;
    std::string employeeNo;
    std::string amount;
    int32_t times = 0;
    int32_t chargeType = 0;
    bool online = false;

    const char* GetName() const override { return "charge"; }
    KOVREL_RECORD(Charge)
    template <class V>
    void fields(V& v) {
        v("index", index);
        v("guid", guid);
        v("employeeNo", employeeNo);
        v("amount", amount);
        v("times", times);
        v("chargeType", chargeType);
        v("online", online);
    }
    // Written in the service's order, the index near the end.
    template <class V>
    void writeFields(V& v) {
        v("guid", guid);
        v("employeeNo", employeeNo);
        v("amount", amount);
        v("chargeType", chargeType);
        v("times", times);
        v("index", index);
        v("online", online);
    }
};

struct ChargeParam : IInboundData {
    std::vector<Charge> chargeList;

    explicit ChargeParam(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "chargeParam"; }
    KOVREL_RECORD(ChargeParam)
    template <class V>
    void fields(V& v) {
        v("chargeList", chargeList);
    }
};

struct ChargeResult : IReturnData {
    int32_t index = 0;
    std::string guid;
    std::string name;
    std::string no;
    std::string SpareAmount;
    int32_t remainingTimes = 0;
    int32_t code = 0;  // a plain number, not a module-and-code pair

    KOVREL_RECORD(ChargeResult)
    template <class V>
    void fields(V& v) {
        v("index", index);
        v("guid", guid);
        v("name", name);
        v("no", no);
        v("SpareAmount", SpareAmount);
        v("remainingTimes", remainingTimes);
        v("code", code);
    }
    // Read with the code before the amount.
    template <class V>
    void readFields(V& v) {
        v("index", index);
        v("guid", guid);
        v("name", name);
        v("no", no);
        v("code", code);
        v("SpareAmount", SpareAmount);
        v("remainingTimes", remainingTimes);
    }
    // Written with the code and index before the amount.
    template <class V>
    void writeFields(V& v) {
        v("guid", guid);
        v("name", name);
        v("no", no);
        v("code", code);
        v("index", index);
        v("SpareAmount", SpareAmount);
        v("remainingTimes", remainingTimes);
    }
};

struct ChargeResponsed : IReturnData {
    std::vector<ChargeResult> chargeResultList;

    KOVREL_RECORD(ChargeResponsed)
    template <class V>
    void fields(V& v) {
        v("chargeResultList", chargeResultList);
    }
};

struct ChargeResponsedData : IReturnData {
    ChargeResponsed chargeResponsed;

    explicit ChargeResponsedData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ChargeResponsedData)
    template <class V>
    void fields(V& v) {
        v("chargeResponsed", chargeResponsed);
    }
};

struct ConsumptionCheck : IInboundData {
    std::string employeeNo;
    std::string consumptionAmount;
    int32_t consumptionTimes = 0;
    std::string refundPayment;
    int32_t checkType = 0;
    std::string mode;

    explicit ConsumptionCheck(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "consumptionCheck"; }
    KOVREL_RECORD(ConsumptionCheck)
    template <class V>
    void fields(V& v) {
        v("employeeNo", employeeNo);
        v("consumptionAmount", consumptionAmount);
        v("consumptionTimes", consumptionTimes);
        v("refundPayment", refundPayment);
        v("checkType", checkType);
        v("mode", mode);
    }
};

struct ConsumptionCheckResponse : IReturnData {
    bool isCheck = false;
    std::string result;
    std::string balance = "0";
    int32_t remainingTimes = 0;

    KOVREL_RECORD(ConsumptionCheckResponse)
    template <class V>
    void fields(V& v) {
        v("isCheck", isCheck);
        v("result", result);
        v("balance", balance);
        v("remainingTimes", remainingTimes);
    }
};

struct ConsumptionCheckResponseData : IReturnData {
    ConsumptionCheckResponse consumptionCheckResponse;

    explicit ConsumptionCheckResponseData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ConsumptionCheckResponseData)
    template <class V>
    void fields(V& v) {
        v("consumptionCheckResponse", consumptionCheckResponse);
    }
};

}  // namespace personnelcommon
}  // namespace protocol
