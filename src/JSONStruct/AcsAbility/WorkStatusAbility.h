#pragma once

// What a device can report about its work status, and what it offers for its case sensor, for
// multi-door interlock and for anti-sneak. The status and trigger fields are kept as the device
// sends them.

#include <cstdint>
#include <string>

#include "JSONStruct/AcsCapability/CapabilityLeaf.h"

namespace protocol {

// clang-format off
struct DoorStatusCap : capability::Option { KOVREL_CAPABILITY_NAME("doorStatus") };
struct CardReaderVerifyMode : capability::Option { KOVREL_CAPABILITY_NAME("cardReaderVerifyMode") };
struct FireAlarmStatus : capability::Option { KOVREL_CAPABILITY_NAME("fireAlarmStatus") };
struct BatteryChargeStatus : capability::Option { KOVREL_CAPABILITY_NAME("batteryChargeStatus") };
struct AntiSneakServerStatus : capability::Option {
    KOVREL_CAPABILITY_NAME("antiSneakServerStatus")
};
// clang-format on

// The work-status capability; the status document of the same name is AcsWorkStatus.
struct AcsWorkStatusCap : IInboundData {
    std::string doorLogicalStatus;
    DoorStatusCap doorStatus;
    std::string magneticStatus;
    std::string relayStatus;
    std::string caseSensorStatus;
    std::string BatteryVoltage;
    std::string BatteryLowVoltage;
    std::string PowerSupplyStatus;
    std::string multiDoorInterlockStatus;
    std::string antiSneakStatus;
    std::string hostAntiDismantleStatus;
    std::string indicatorLightStatus;
    std::string cardReaderOnlineStatus;
    std::string netReaderOnlineStatus;
    std::string cardReaderAntiDismantleStatus;
    CardReaderVerifyMode cardReaderVerifyMode;
    std::string setupAlarmStatus;
    std::string alarmInStatus;
    std::string alarmOutStatus;
    std::string cardNum;
    FireAlarmStatus fireAlarmStatus;
    BatteryChargeStatus batteryChargeStatus;
    std::string masterChannelControllerStatus;
    std::string slaveChannelControllerStatus;
    AntiSneakServerStatus antiSneakServerStatus;
    std::string whiteFaceNum;
    std::string blackFaceNum;

    explicit AcsWorkStatusCap(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AcsWorkStatus"; }
    KOVREL_RECORD(AcsWorkStatusCap)
    template <class V>
    void fields(V& v) {
        v("doorLogicalStatus", doorLogicalStatus)("doorStatus", doorStatus)(
            "magneticStatus", magneticStatus)("relayStatus", relayStatus)(
            "caseSensorStatus", caseSensorStatus)("BatteryVoltage", BatteryVoltage)(
            "BatteryLowVoltage", BatteryLowVoltage)("PowerSupplyStatus", PowerSupplyStatus)(
            "multiDoorInterlockStatus", multiDoorInterlockStatus)(
            "antiSneakStatus", antiSneakStatus)("hostAntiDismantleStatus", hostAntiDismantleStatus)(
            "indicatorLightStatus", indicatorLightStatus)("cardReaderOnlineStatus",
                                                          cardReaderOnlineStatus)(
            "netReaderOnlineStatus", netReaderOnlineStatus)("cardReaderAntiDismantleStatus",
                                                            cardReaderAntiDismantleStatus)(
            "cardReaderVerifyMode", cardReaderVerifyMode)("setupAlarmStatus", setupAlarmStatus)(
            "alarmInStatus", alarmInStatus)("alarmOutStatus", alarmOutStatus)("cardNum", cardNum)(
            "fireAlarmStatus", fireAlarmStatus)("batteryChargeStatus", batteryChargeStatus)(
            "masterChannelControllerStatus", masterChannelControllerStatus)(
            "slaveChannelControllerStatus", slaveChannelControllerStatus)(
            "antiSneakServerStatus", antiSneakServerStatus)("whiteFaceNum", whiteFaceNum)(
            "blackFaceNum", blackFaceNum);
    }
};

struct CaseSensor : IInboundData {
    std::string triggerHostBuzzer;
    std::string triggerCardReaderBuzzer;
    std::string triggerAlarmOut;
    std::string triggerDoorOpen;
    std::string triggerDoorClose;
    std::string triggerAlarmOutClose;
    std::string triggerAlarmInSetup;
    std::string triggerAlarmInClose;

    explicit CaseSensor(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CaseSensor"; }
    KOVREL_RECORD(CaseSensor)
    template <class V>
    void fields(V& v) {
        v("triggerHostBuzzer", triggerHostBuzzer)(
            "triggerCardReaderBuzzer", triggerCardReaderBuzzer)("triggerAlarmOut", triggerAlarmOut)(
            "triggerDoorOpen", triggerDoorOpen)("triggerDoorClose", triggerDoorClose)(
            "triggerAlarmOutClose", triggerAlarmOutClose)(
            "triggerAlarmInSetup", triggerAlarmInSetup)("triggerAlarmInClose", triggerAlarmInClose);
    }
};

// Devices send these limits as numbers or as decimal texts; they are always written as numbers.
struct MultiDoorInterlock : IInboundData {
    int32_t maxMultiDoorInterlockGroup = 0;
    int32_t maxInterlockDoorNum = 0;
    int32_t minDelayTime = 0;
    int32_t maxDelayTime = 0;

    explicit MultiDoorInterlock(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "MultiDoorInterlock"; }
    KOVREL_RECORD(MultiDoorInterlock)
    template <class V>
    void fields(V& v) {
        constexpr json::Field either = json::int32FromTextOrNumber;
        v("maxMultiDoorInterlockGroup", maxMultiDoorInterlockGroup, either)(
            "maxInterlockDoorNum", maxInterlockDoorNum, either)(
            "minDelayTime", minDelayTime, either)("maxDelayTime", maxDelayTime, either);
    }
};

struct AntiSneak : IInboundData {
    std::string startCardReaderNo;

    explicit AntiSneak(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AntiSneak"; }
    KOVREL_RECORD(AntiSneak)
    template <class V>
    void fields(V& v) {
        v("startCardReaderNo", startCardReaderNo);
    }
};

}  // namespace protocol
