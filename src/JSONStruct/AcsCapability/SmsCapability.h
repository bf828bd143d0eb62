#pragma once

// The SMS capability: its switch, the door rights of a phone linkage and the white-list range.

#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>
#include <Kovrel/JSONStruct/AcsCapability/FaceCapability.h>

namespace protocol {

// clang-format off
struct WhiteListNum : capability::Range { KOVREL_CAPABILITY_NAME("whiteListNum") };
struct OpenRight : capability::Option { KOVREL_CAPABILITY_NAME("openRight") };
struct CloseRight : capability::Option { KOVREL_CAPABILITY_NAME("closeRight") };
struct NormalOpenRight : capability::Option { KOVREL_CAPABILITY_NAME("NormalOpenRight") };
struct NormalCloseRight : capability::Option { KOVREL_CAPABILITY_NAME("NormalCloseRight") };
struct ArmRight : capability::Option { KOVREL_CAPABILITY_NAME("armRight") };
struct DisarmRight : capability::Option { KOVREL_CAPABILITY_NAME("DisarmRight") };
// clang-format on

struct PhoneLinkageDoor : IInboundData {
    OpenRight openRight;
    CloseRight closeRight;
    protocol::NormalOpenRight NormalOpenRight;
    protocol::NormalCloseRight NormalCloseRight;
    ArmRight armRight;
    protocol::DisarmRight DisarmRight;

    explicit PhoneLinkageDoor(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "PhoneLinkageDoor"; }
    KOVREL_RECORD(PhoneLinkageDoor)
    template <class V>
    void fields(V& v) {
        v("openRight", openRight);
        v("closeRight", closeRight);
        v("NormalOpenRight", NormalOpenRight);
        v("NormalCloseRight", NormalCloseRight);
        v("armRight", armRight);
        v("DisarmRight", DisarmRight);
    }
};

struct SMS : IInboundData {
    Enable enable;
    protocol::PhoneLinkageDoor PhoneLinkageDoor;
    WhiteListNum whiteListNum;

    explicit SMS(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "SMS"; }
    KOVREL_RECORD(SMS)
    template <class V>
    void fields(V& v) {
        v("enable", enable);
        v("PhoneLinkageDoor", PhoneLinkageDoor);
        v("whiteListNum", whiteListNum);
    }
};

}  // namespace protocol
