#pragma once

// The door capability: ranges of the door's durations, time-outs, delays and password lengths,
// the allowed values of its modes, and a few support texts.

#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>

namespace protocol {

// clang-format off
struct DoorName : capability::Range { KOVREL_CAPABILITY_NAME("doorName") };
struct MagneticMode : capability::Option { KOVREL_CAPABILITY_NAME("magneticMode") };
struct OpenButtonMode : capability::Option { KOVREL_CAPABILITY_NAME("openButtonMode") };
struct OpenDuration : capability::Range { KOVREL_CAPABILITY_NAME("openDuration") };
struct DisabledOpenDuration : capability::Range { KOVREL_CAPABILITY_NAME("disabledOpenDuration") };
struct MagneticAlarmTimeout : capability::Range { KOVREL_CAPABILITY_NAME("magneticAlarmTimeout") };
struct LeaderCardOpenDuration : capability::Range { KOVREL_CAPABILITY_NAME("leaderCardOpenDuration") };
struct StressPassword : capability::Range { KOVREL_CAPABILITY_NAME("stressPassword") };
struct SuperPassword : capability::Range { KOVREL_CAPABILITY_NAME("superPassword") };
struct UnlockPassword : capability::Range { KOVREL_CAPABILITY_NAME("unlockPassword") };
struct LadderControlDelayTime : capability::Range { KOVREL_CAPABILITY_NAME("ladderControlDelayTime") };
struct LeaderCardMode : capability::Option { KOVREL_CAPABILITY_NAME("leaderCardMode") };
struct LockInputType : capability::Option { KOVREL_CAPABILITY_NAME("lockInputType") };
struct DoorTerminalMode : capability::Option { KOVREL_CAPABILITY_NAME("doorTerminalMode") };
struct PreCloseDoorTime : capability::Range { KOVREL_CAPABILITY_NAME("preCloseDoorTime") };
struct ContinuousVerificationTimes : capability::Range { KOVREL_CAPABILITY_NAME("continuousVerificationTimes") };
struct ContinuousVerificationDuration : capability::Range { KOVREL_CAPABILITY_NAME("continuousVerificationDuration") };
struct EffectiveTimeEnabled : capability::Option { KOVREL_CAPABILITY_NAME("effectiveTimeEnabled") };
// clang-format on

struct LeaderCap : IInboundData {
    ContinuousVerificationTimes continuousVerificationTimes;
    ContinuousVerificationDuration continuousVerificationDuration;
    EffectiveTimeEnabled effectiveTimeEnabled;

    explicit LeaderCap(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "leaderCap"; }
    KOVREL_RECORD(LeaderCap)
    template <class V>
    void fields(V& v) {
        v("continuousVerificationTimes", continuousVerificationTimes);
        v("continuousVerificationDuration", continuousVerificationDuration);
        v("effectiveTimeEnabled", effectiveTimeEnabled);
    }
};

// The password leaves hold only the range allowed for a password parameter, never a password.
struct DoorCap : IInboundData {
    DoorName doorName;
    MagneticMode magneticMode;
    OpenButtonMode openButtonMode;
    OpenDuration openDuration;
    DisabledOpenDuration disabledOpenDuration;
    MagneticAlarmTimeout magneticAlarmTimeout;
    std::string doorLock;
    std::string leaderCard;
    LeaderCardOpenDuration leaderCardOpenDuration;
    StressPassword stressPassword;
    SuperPassword superPassword;
    UnlockPassword unlockPassword;
    LadderControlDelayTime ladderControlDelayTime;
    LeaderCardMode leaderCardMode;
    std::string lockInputCheck;
    LockInputType lockInputType;
    DoorTerminalMode doorTerminalMode;
    std::string openButton;
    LeaderCap leaderCap;
    std::string preCloseDoorEnabled;
    PreCloseDoorTime preCloseDoorTime;
    std::string passingDetectEnabled;

    explicit DoorCap(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "Door"; }
    KOVREL_RECORD(DoorCap)
    template <class V>
    void fields(V& v) {
        head(v);
        v("leaderCardOpenDuration", leaderCardOpenDuration);
        passwordsAndDelay(v);
        v("leaderCardMode", leaderCardMode);
        rest(v);
    }
    // "leaderCardMode" is read right after "leaderCard", but written in its declared place.
    template <class V>
    void readFields(V& v) {
        head(v);
        v("leaderCardMode", leaderCardMode);
        v("leaderCardOpenDuration", leaderCardOpenDuration);
        passwordsAndDelay(v);
        rest(v);
    }
    template <class V>
    void head(V& v) {
        v("doorName", doorName);
        v("magneticMode", magneticMode);
        v("openButtonMode", openButtonMode);
        v("openDuration", openDuration);
        v("disabledOpenDuration", disabledOpenDuration);
        v("magneticAlarmTimeout", magneticAlarmTimeout);
        v("doorLock", doorLock);
        v("leaderCard", leaderCard);
    }
    template <class V>
    void passwordsAndDelay(V& v) {
        v("stressPassword", stressPassword);
        v("superPassword", superPassword);
        v("unlockPassword", unlockPassword);
        v("ladderControlDelayTime", ladderControlDelayTime);
    }
    template <class V>
    void rest(V& v) {
        v("lockInputCheck", lockInputCheck);
        v("lockInputType", lockInputType);
        v("doorTerminalMode", doorTerminalMode);
        v("openButton", openButton);
        v("leaderCap", leaderCap);
        v("preCloseDoorEnabled", preCloseDoorEnabled);
        v("preCloseDoorTime", preCloseDoorTime);
        v("passingDetectEnabled", passingDetectEnabled);
    }
};

}  // namespace protocol
