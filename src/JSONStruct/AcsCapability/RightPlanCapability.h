#pragma once

// Right-plan, validity, face-picture check, user-right week plan, channel-controller linkage and
// blacklist-picture capabilities.

#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>
#include <Kovrel/JSONStruct/AcsCapability/PersonCardCapability.h>

namespace protocol {

// clang-format off
struct PlanTemplateNo : capability::AttrRange { KOVREL_CAPABILITY_NAME("planTemplateNo") };
struct DoorNoCap : capability::Range { KOVREL_CAPABILITY_NAME("doorNo") };
struct TimeType : capability::AttrOption { KOVREL_CAPABILITY_NAME("timeType") };
struct BeginTime : capability::AttrRange { KOVREL_CAPABILITY_NAME("beginTime") };
struct EndTime : capability::AttrRange { KOVREL_CAPABILITY_NAME("endTime") };
struct CheckStatus : capability::Option { KOVREL_CAPABILITY_NAME("checkStatus") };
struct PictureNum : capability::Range { KOVREL_CAPABILITY_NAME("pictureNum") };
struct PictureLen : capability::Range { KOVREL_CAPABILITY_NAME("pictureLen") };
struct PictureValid : capability::Option { KOVREL_CAPABILITY_NAME("pictureValid") };
struct Sex : capability::Option { KOVREL_CAPABILITY_NAME("sex") };
struct MasterAlarmOutNum : capability::Range { KOVREL_CAPABILITY_NAME("masterAlarmOutNum") };
struct SlaveAlarmOutNum : capability::Range { KOVREL_CAPABILITY_NAME("slaveAlarmOutNum") };
// clang-format on

namespace capability {
extern template struct PairedListWrapper<DoorNoCap, PlanTemplateNo>;
}  // namespace capability

// Doors under the plain keys, plan templates under the attribute keys.
struct RightPlan : capability::PairedListWrapper<DoorNoCap, PlanTemplateNo> {
    KOVREL_CAPABILITY_NAME("RightPlan")
};

struct Valid : IInboundData {
    std::string enable;
    BeginTime beginTime;
    EndTime endTime;
    std::string timeRangeBegin;
    std::string timeRangeEnd;
    TimeType timeType;

    explicit Valid(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "Valid"; }
    KOVREL_RECORD(Valid)
    template <class V>
    void fields(V& v) {
        v("enable", enable);
        v("beginTime", beginTime);
        v("endTime", endTime);
        v("timeRangeBegin", timeRangeBegin);
        v("timeRangeEnd", timeRangeEnd);
        v("timeType", timeType);
    }
};

struct CheckFacePictureAbility : IInboundData {
    PictureNum pictureNum;
    CheckStatus checkStatus;

    explicit CheckFacePictureAbility(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CheckFacePicture"; }
    KOVREL_RECORD(CheckFacePictureAbility)
    template <class V>
    void fields(V& v) {
        v("pictureNum", pictureNum);
        v("checkStatus", checkStatus);
    }
};

// Texts here, although "beginTime" and "endTime" are range leaves in Valid.
struct TimeSegmentCap : IInboundData {
    std::string beginTime;
    std::string endTime;
    std::string validUnit;

    explicit TimeSegmentCap(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "TimeSegment"; }
    KOVREL_RECORD(TimeSegmentCap)
    template <class V>
    void fields(V& v) {
        v("beginTime", beginTime);
        v("endTime", endTime);
        v("validUnit", validUnit);
    }
};

struct UserRightWeekPlanAbility : IInboundData {
    bool authenticationTimesEnabled = false;
    TimeSegmentCap TimeSegment;

    explicit UserRightWeekPlanAbility(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "UserRightWeekPlanCfg"; }
    KOVREL_RECORD(UserRightWeekPlanAbility)
    // The flag's key is never entered into the present-key set.
    template <class V>
    void fields(V& v) {
        v("authenticationTimesEnabled", authenticationTimesEnabled,
          json::flagFromText | json::notRecorded);
        v("TimeSegment", TimeSegment);
    }
};

struct ChanCtrlEventLinkAbility : IInboundData {
    MasterAlarmOutNum masterAlarmOutNum;
    SlaveAlarmOutNum slaveAlarmOutNum;
    std::string eventType;

    explicit ChanCtrlEventLinkAbility(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ChanCtrlEventLinkAbility"; }
    KOVREL_RECORD(ChanCtrlEventLinkAbility)
    template <class V>
    void fields(V& v) {
        v("masterAlarmOutNum", masterAlarmOutNum);
        v("slaveAlarmOutNum", slaveAlarmOutNum);
        v("eventType", eventType);
    }
};

struct BlackListPictureCond : IInboundData {
    PictureNum pictureNum;

    explicit BlackListPictureCond(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "BlackListPictureCond"; }
    KOVREL_RECORD(BlackListPictureCond)
    template <class V>
    void fields(V& v) {
        v("pictureNum", pictureNum);
    }
};

struct BlackListPictureParam : IInboundData {
    protocol::BlackListPictureCond BlackListPictureCond;
    CardNo cardNo;
    NameRange name;
    Sex sex;
    PictureValid pictureValid;
    PictureLen pictureLen;

    explicit BlackListPictureParam(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "BlackListPictureParam"; }
    KOVREL_RECORD(BlackListPictureParam)
    template <class V>
    void fields(V& v) {
        v("BlackListPictureCond", BlackListPictureCond);
        v("cardNo", cardNo);
        v("name", name);
        v("sex", sex);
        v("pictureValid", pictureValid);
        v("pictureLen", pictureLen);
    }
};

}  // namespace protocol
