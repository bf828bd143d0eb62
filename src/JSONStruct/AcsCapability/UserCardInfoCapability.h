#pragma once

// The user-information and card-information capability documents.

#include <vector>

#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>
#include <Kovrel/JSONStruct/AcsCapability/RightPlanCapability.h>

namespace protocol {

// clang-format off
struct SupportFunctionCapPer : capability::AttrOption { KOVREL_CAPABILITY_NAME("supportFunction") };
struct MaxResultsCapPer : capability::AttrRange { KOVREL_CAPABILITY_NAME("maxResults") };
struct EmployeeNoCapPer : capability::AttrRange { KOVREL_CAPABILITY_NAME("employeeNo") };
struct NameCapPer : capability::AttrRange { KOVREL_CAPABILITY_NAME("name") };
struct UserTypeCapPer : capability::AttrOption { KOVREL_CAPABILITY_NAME("userType") };
struct BeginTimeCapPer : capability::AttrRange { KOVREL_CAPABILITY_NAME("beginTime") };
struct EndTimeCapPer : capability::AttrRange { KOVREL_CAPABILITY_NAME("endTime") };
struct TimeTypeCapPer : capability::AttrOption { KOVREL_CAPABILITY_NAME("timeType") };
struct UserVerifyModeCapPer : capability::AttrOption { KOVREL_CAPABILITY_NAME("userVerifyMode") };
struct BelongGroupCapPer : capability::AttrRange { KOVREL_CAPABILITY_NAME("belongGroup") };
struct CardNoCapPer : capability::AttrRange { KOVREL_CAPABILITY_NAME("cardNo") };
struct CardTypeCapPer : capability::AttrOption { KOVREL_CAPABILITY_NAME("cardType") };
struct LeaderCardCapPer : capability::AttrRange { KOVREL_CAPABILITY_NAME("leaderCard") };
// clang-format on

// Attribute flag-option leaf: the allowed values of an on/off parameter.
struct OnlyVerify : IInboundData {
    std::vector<bool> opt;

    explicit OnlyVerify(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "onlyVerify"; }
    KOVREL_RECORD(OnlyVerify)
    // Its one key fills the list but is not entered into the present-key set.
    template <class V>
    void fields(V& v) {
        v("@opt", opt, json::notRecorded);
    }
};

namespace capability {
extern template struct EmployeeNoListWrapper<EmployeeNoCapPer>;
extern template struct CardNoListWrapper<CardNoCapPer>;
}  // namespace capability

struct EmployeeNoListCapPer : capability::EmployeeNoListWrapper<EmployeeNoCapPer> {
    KOVREL_CAPABILITY_NAME("EmployeeNoList")
};
struct CardNoListCapPer : capability::CardNoListWrapper<CardNoCapPer> {
    KOVREL_CAPABILITY_NAME("CardNoList")
};

struct UserInfoSearchCondCapPer : IInboundData {
    MaxResultsCapPer maxResults;
    EmployeeNoListCapPer EmployeeNoList;

    explicit UserInfoSearchCondCapPer(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "UserInfoSearchCond"; }
    KOVREL_RECORD(UserInfoSearchCondCapPer)
    template <class V>
    void fields(V& v) {
        v("maxResults", maxResults);
        v("EmployeeNoList", EmployeeNoList);
    }
};

struct UserInfoDelCondCapPer : IInboundData {
    EmployeeNoListCapPer EmployeeNoList;

    explicit UserInfoDelCondCapPer(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "UserInfoDelCond"; }
    KOVREL_RECORD(UserInfoDelCondCapPer)
    template <class V>
    void fields(V& v) {
        v("EmployeeNoList", EmployeeNoList);
    }
};

struct UserInfoCapPer : IInboundData {
    SupportFunctionCapPer supportFunction;
    UserInfoSearchCondCapPer UserInfoSearchCond;
    UserInfoDelCondCapPer UserInfoDelCond;
    EmployeeNoCapPer employeeNo;
    NameCapPer name;
    UserTypeCapPer userType;
    std::string closeDelayEnabled;
    protocol::Valid Valid;
    // The validity keys of the document itself, beside (not inside) "Valid".
    std::string enable;
    BeginTimeCapPer beginTime;
    EndTimeCapPer endTime;
    std::string timeRangeBegin;
    std::string timeRangeEnd;
    TimeTypeCapPer timeType;
    UserVerifyModeCapPer userVerifyMode;
    int32_t maxBelongGroup = 0;
    BelongGroupCapPer belongGroup;
    OnlyVerify onlyVerify;
    bool callNumbers = false;

    explicit UserInfoCapPer(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "UserInfo"; }
    KOVREL_RECORD(UserInfoCapPer)
    template <class V>
    void fields(V& v) {
        head(v);
        validity(v);
        groups(v);
        tail(v);
    }
    // The group keys are read before the validity keys, but written after them.
    template <class V>
    void readFields(V& v) {
        head(v);
        groups(v);
        validity(v);
        tail(v);
    }
    template <class V>
    void head(V& v) {
        v("supportFunction", supportFunction);
        v("UserInfoSearchCond", UserInfoSearchCond);
        v("UserInfoDelCond", UserInfoDelCond);
        v("employeeNo", employeeNo);
        v("name", name);
        v("userType", userType);
        v("closeDelayEnabled", closeDelayEnabled);
    }
    template <class V>
    void validity(V& v) {
        v("Valid", Valid);
        v("enable", enable);
        v("beginTime", beginTime);
        v("endTime", endTime);
        v("timeRangeBegin", timeRangeBegin);
        v("timeRangeEnd", timeRangeEnd);
        v("timeType", timeType);
        v("userVerifyMode", userVerifyMode);
    }
    template <class V>
    void groups(V& v) {
        v("maxBelongGroup", maxBelongGroup);
        v("belongGroup", belongGroup);
    }
    template <class V>
    void tail(V& v) {
        v("onlyVerify", onlyVerify);
        v("callNumbers", callNumbers, json::presenceFlag);
    }
};

struct CardInfoSearchCondCapPer : IInboundData {
    MaxResultsCapPer maxResults;
    EmployeeNoListCapPer EmployeeNoList;
    CardNoListCapPer CardNoList;

    explicit CardInfoSearchCondCapPer(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CardInfoSearchCond"; }
    KOVREL_RECORD(CardInfoSearchCondCapPer)
    template <class V>
    void fields(V& v) {
        v("maxResults", maxResults);
        v("EmployeeNoList", EmployeeNoList);
        v("CardNoList", CardNoList);
    }
};

struct CardInfoDelCondCapPer : IInboundData {
    EmployeeNoListCapPer EmployeeNoList;
    CardNoListCapPer CardNoList;

    explicit CardInfoDelCondCapPer(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CardInfoDelCond"; }
    KOVREL_RECORD(CardInfoDelCondCapPer)
    template <class V>
    void fields(V& v) {
        v("EmployeeNoList", EmployeeNoList);
        v("CardNoList", CardNoList);
    }
};

struct CardInfoCapPer : IInboundData {
    SupportFunctionCapPer supportFunction;
    CardInfoSearchCondCapPer CardInfoSearchCond;
    CardInfoDelCondCapPer CardInfoDelCond;
    CardNoCapPer cardNo;
    EmployeeNoCapPer employeeNo;
    CardTypeCapPer cardType;
    LeaderCardCapPer leaderCard;
    std::string checkCardNo;
    std::string checkEmployeeNo;
    std::string addCard;

    explicit CardInfoCapPer(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CardInfo"; }
    KOVREL_RECORD(CardInfoCapPer)
    template <class V>
    void fields(V& v) {
        v("supportFunction", supportFunction);
        v("CardInfoSearchCond", CardInfoSearchCond);
        v("CardInfoDelCond", CardInfoDelCond);
        v("cardNo", cardNo);
        v("employeeNo", employeeNo);
        v("cardType", cardType);
        v("leaderCard", leaderCard);
        v("checkCardNo", checkCardNo);
        v("checkEmployeeNo", checkEmployeeNo);
        v("addCard", addCard);
    }
};

}  // namespace protocol
