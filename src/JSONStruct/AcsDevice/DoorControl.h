#pragma once

// Remote door control capability and the capture-task conditions.

#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

// clang-format off
struct DoorNo : capability::Range { KOVREL_CAPABILITY_NAME("doorNo") };
struct Cmd : capability::Option { KOVREL_CAPABILITY_NAME("cmd") };
// clang-format on

struct RemoteControlDoor : IInboundData {
    DoorNo doorNo;
    Cmd cmd;

    explicit RemoteControlDoor(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "RemoteControlDoor"; }
    KOVREL_RECORD(RemoteControlDoor)
    template <class V>
    void fields(V& v) {
        v("doorNo", doorNo);
        v("cmd", cmd);
    }
};

struct VpCaptureTaskCond : IInboundData {
    std::string taskID;

    explicit VpCaptureTaskCond(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "VpCaptureTaskCond"; }
    KOVREL_RECORD(VpCaptureTaskCond)
    template <class V>
    void fields(V& v) {
        v("taskID", taskID);
    }
};

struct VpCaptureProgressCond : IInboundData {
    std::string taskID;
    std::string VPAudioFilePathType;  // a text, not a number

    explicit VpCaptureProgressCond(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "VpCaptureProgressCond"; }
    KOVREL_RECORD(VpCaptureProgressCond)
    template <class V>
    void fields(V& v) {
        v("taskID", taskID);
        v("VPAudioFilePathType", VPAudioFilePathType);
    }
};

}  // namespace protocol
