#pragma once

// What a device can report about its work status, and what it offers for its case sensor, for
// multi-door interlock and for anti-sneak. The status and trigger fields are kept as the device
// sends them.

#include <cstdint>
#include <string>

#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>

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
        v("doorLogicalStatus", doorLogicalStatus);
        v("doorStatus", doorStatus);
        v("magneticStatus", magneticStatus);
        v("relayStatus", relayStatus);
        v("caseSensorStatus", caseSensorStatus);
        v("BatteryVoltage", BatteryVoltage);
        v("BatteryLowVoltage", BatteryLowVoltage);
        v("PowerSupplyStatus", PowerSupplyStatus);
        v("multiDoorInterlockStatus", multiDoorInterlockStatus);
        v("antiSneakStatus", antiSneakStatus);
        v("hostAntiDismantleStatus", hostAntiDismantleStatus);
        v("indicatorLightStatus", indicatorLightStatus);
        v("cardReaderOnlineStatus", cardReaderOnlineStatus);
        v("netReaderOnlineStatus", netReaderOnlineStatus);
        v("cardReaderAntiDismantleStatus", cardReaderAntiDismantleStatus);
        v("cardReaderVerifyMode", cardReaderVerifyMode);
        v("setupAlarmStatus", setupAlarmStatus);
        v("alarmInStatus", alarmInStatus);
        v("alarmOutStatus", alarmOutStatus);
        v("cardNum", cardNum);
        v("fireAlarmStatus", fireAlarmStatus);
        v("batteryChargeStatus", batteryChargeStatus);
        v("masterChannelControllerStatus", masterChannelControllerStatus);
        v("slaveChannelControllerStatus", slaveChannelControllerStatus);
        v("antiSneakServerStatus", antiSneakServerStatus);
        v("whiteFaceNum", whiteFaceNum);
        v("blackFaceNum", blackFaceNum);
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
        v("triggerHostBuzzer", triggerHostBuzzer);
        v("triggerCardReaderBuzzer", triggerCardReaderBuzzer);
        v("triggerAlarmOut", triggerAlarmOut);
        v("triggerDoorOpen", triggerDoorOpen);
        v("triggerDoorClose", triggerDoorClose);
        v("triggerAlarmOutClose", triggerAlarmOutClose);
        v("triggerAlarmInSetup", triggerAlarmInSetup);
        v("triggerAlarmInClose", triggerAlarmInClose);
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
        v("maxMultiDoorInterlockGroup", maxMultiDoorInterlockGroup, either);
        v("maxInterlockDoorNum", maxInterlockDoorNum, either);
        v("minDelayTime", minDelayTime, either);
        v("maxDelayTime", maxDelayTime, either);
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
