#pragma once

// Person-group validity, the number ranges of channel controllers, simulated doors and case
// sensors, the gate's opening directions, and the door-and-reader action.

#include <string>

#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>
#include <Kovrel/JSONStruct/AcsCapability/RightPlanCapability.h>

namespace protocol {

// clang-format off
struct GroupName : capability::Range { KOVREL_CAPABILITY_NAME("groupName") };
struct ChannelControllerNo : capability::Range { KOVREL_CAPABILITY_NAME("channelControllerNo") };
struct SimulateDoorNo : capability::Range { KOVREL_CAPABILITY_NAME("simulateDoorNo") };
struct CaseSensorNo : capability::Range { KOVREL_CAPABILITY_NAME("caseSensorNo") };
struct GateOpenDirectionNum : capability::Option { KOVREL_CAPABILITY_NAME("gateOpenDirectionNum") };
// clang-format on

// The date and time parts are texts, not numbers.
struct DateTimeAccuracy : IInboundData {
    std::string year;
    std::string month;
    std::string day;
    std::string hour;
    std::string minute;
    std::string second;

    explicit DateTimeAccuracy(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "TimeAccuracy"; }
    KOVREL_RECORD(DateTimeAccuracy)
    template <class V>
    void fields(V& v) {
        v("year", year);
        v("month", month);
        v("day", day);
        v("hour", hour);
        v("minute", minute);
        v("second", second);
    }
};

struct ValidCfg : IInboundData {
    DateTimeAccuracy TimeAccuracy;
    TimeType timeType;

    explicit ValidCfg(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ValidCfg"; }
    KOVREL_RECORD(ValidCfg)
    template <class V>
    void fields(V& v) {
        v("TimeAccuracy", TimeAccuracy);
        v("timeType", timeType);
    }
};

struct PersonGroup : IInboundData {
    protocol::ValidCfg ValidCfg;
    GroupName groupName;

    explicit PersonGroup(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "Group"; }
    KOVREL_RECORD(PersonGroup)
    template <class V>
    void fields(V& v) {
        v("ValidCfg", ValidCfg);
        v("groupName", groupName);
    }
};

struct Action : IInboundData {
    std::string doorNo;
    std::string cardReaderNo;

    explicit Action(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "Action"; }
    KOVREL_RECORD(Action)
    template <class V>
    void fields(V& v) {
        v("doorNo", doorNo);
        v("cardReaderNo", cardReaderNo);
    }
};

}  // namespace protocol
