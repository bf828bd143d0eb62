#pragma once

// What a device offers for the cards it manages and for multi-card opening.

#include <string>

#include "JSONStruct/AcsCapability/CapabilityLeaf.h"
#include "JSONStruct/AcsCapability/EmployeeNoCapability.h"
#include "JSONStruct/AcsCapability/PersonCardCapability.h"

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
        v("cardNo", cardNo)("modifyParamType", modifyParamType)("cardValid", cardValid)(
            "timeRangeBegin", timeRangeBegin)("timeRangeEnd", timeRangeEnd)(
            "cardValidUnit", cardValidUnit)("cardType", cardType)("doorRight", doorRight)(
            "leaderCard", leaderCard)("swipeNum", swipeNum)("maxBelongGroup", maxBelongGroup)(
            "cardPassword", cardPassword)("swipeTime", swipeTime)("onlyPasswdOpen", onlyPasswdOpen)(
            "employeeNo", employeeNo)("name", name)("departmentNo", departmentNo)(
            "schedulePlanNo", schedulePlanNo)("schedulePlanType", schedulePlanType)(
            "isSupportCardModify", isSupportCardModify, json::flagFromText | json::writeTextTrue);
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
        v("swipeIntervalTimeout", swipeIntervalTimeout)("remoteOpenDoor", remoteOpenDoor)(
            "maxMultiCardGroupNum", maxMultiCardGroupNum)("maxGroupCombinationNum",
                                                          maxGroupCombinationNum)(
            "offlineVerifyMode", offlineVerifyMode)("maxGroupMember", maxGroupMember);
    }
};

}  // namespace protocol
