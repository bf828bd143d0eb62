#pragma once

// What a device offers for the cards it manages and for multi-card opening.

#include <string>

#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>
#include <Kovrel/JSONStruct/AcsCapability/EmployeeNoCapability.h>
#include <Kovrel/JSONStruct/AcsCapability/PersonCardCapability.h>

namespace protocol {

// clang-format off
struct ModifyParamType : capability::Option { KOVREL_CAPABILITY_NAME("modifyParamType") };
struct CardValidUnit : capability::Option { KOVREL_CAPABILITY_NAME("cardValidUnit") };
struct SwipeNum : capability::Range { KOVREL_CAPABILITY_NAME("swipeNum") };
// The allowed password length; no password travels here.
struct CardPassword : capability::Range { KOVREL_CAPABILITY_NAME("cardPassword") };
struct OnlyPasswdOpen : capability::Option { KOVREL_CAPABILITY_NAME("onlyPasswdOpen") };
struct DepartmentNo : capability::Range { KOVREL_CAPABILITY_NAME("departmentNo") };
struct SchedulePlanNo : capability::Range { KOVREL_CAPABILITY_NAME("schedulePlanNo") };
struct SchedulePlanType : capability::Option { KOVREL_CAPABILITY_NAME("schedulePlanType") };
struct SwipeIntervalTimeout : capability::Range { KOVREL_CAPABILITY_NAME("swipeIntervalTimeout") };
// clang-format on

struct Card : IInboundData {
    CardNo cardNo;
    ModifyParamType modifyParamType;
    std::string cardValid;
    std::string timeRangeBegin;
    std::string timeRangeEnd;
    CardValidUnit cardValidUnit;
    CardType cardType;
    std::string doorRight;
    std::string leaderCard;
    SwipeNum swipeNum;
    std::string maxBelongGroup;
    CardPassword cardPassword;
    std::string swipeTime;
    OnlyPasswdOpen onlyPasswdOpen;
    EmployeeNoCap employeeNo;
    NameRange name;
    DepartmentNo departmentNo;
    SchedulePlanNo schedulePlanNo;
    SchedulePlanType schedulePlanType;
    bool isSupportCardModify = false;

    explicit Card(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "Card"; }
    KOVREL_RECORD(Card)
    template <class V>
    void fields(V& v) {
        v("cardNo", cardNo);
        v("modifyParamType", modifyParamType);
        v("cardValid", cardValid);
        v("timeRangeBegin", timeRangeBegin);
        v("timeRangeEnd", timeRangeEnd);
        v("cardValidUnit", cardValidUnit);
        v("cardType", cardType);
        v("doorRight", doorRight);
        v("leaderCard", leaderCard);
        v("swipeNum", swipeNum);
        v("maxBelongGroup", maxBelongGroup);
        v("cardPassword", cardPassword);
        v("swipeTime", swipeTime);
        v("onlyPasswdOpen", onlyPasswdOpen);
        v("employeeNo", employeeNo);
        v("name", name);
        v("departmentNo", departmentNo);
        v("schedulePlanNo", schedulePlanNo);
        v("schedulePlanType", schedulePlanType);
        v("isSupportCardModify", isSupportCardModify, json::flagFromText | json::writeTextTrue);
    }
};

struct MultiCard : IInboundData {
    SwipeIntervalTimeout swipeIntervalTimeout;
    std::string remoteOpenDoor;
    std::string maxMultiCardGroupNum;
    std::string maxGroupCombinationNum;
    std::string offlineVerifyMode;
    std::string maxGroupMember;

    explicit MultiCard(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "MultiCard"; }
    KOVREL_RECORD(MultiCard)
    template <class V>
    void fields(V& v) {
        v("swipeIntervalTimeout", swipeIntervalTimeout);
        v("remoteOpenDoor", remoteOpenDoor);
        v("maxMultiCardGroupNum", maxMultiCardGroupNum);
        v("maxGroupCombinationNum", maxGroupCombinationNum);
        v("offlineVerifyMode", offlineVerifyMode);
        v("maxGroupMember", maxGroupMember);
    }
};

}  // namespace protocol
