#pragma once

// The card-right, card-reader verification-type and door-status plan capabilities, each built
// from week plans, holiday plans, holiday groups and plan templates.

#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>

namespace protocol {

// clang-format off
struct WeekPlanNo : capability::Range { KOVREL_CAPABILITY_NAME("weekPlanNo") };
struct VerifyType : capability::Option { KOVREL_CAPABILITY_NAME("verifyType") };
struct Status : capability::Option { KOVREL_CAPABILITY_NAME("status") };
struct HolidayPlanNo : capability::Range { KOVREL_CAPABILITY_NAME("holidayPlanNo") };
struct HolidayGroupNo : capability::Range { KOVREL_CAPABILITY_NAME("holidayGroupNo") };
struct HolidayGroupName : capability::Range { KOVREL_CAPABILITY_NAME("holidayGroupName") };
struct TemplateNo : capability::Range { KOVREL_CAPABILITY_NAME("templateNo") };
struct TemplateName : capability::Range { KOVREL_CAPABILITY_NAME("templateName") };
// clang-format on

struct TimeAccuracy : IInboundData {
    std::string hour;
    std::string minute;
    std::string second;

    explicit TimeAccuracy(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "TimeAccuracy"; }
    KOVREL_RECORD(TimeAccuracy)
    template <class V>
    void fields(V& v) {
        v("hour", hour);
        v("minute", minute);
        v("second", second);
    }
};

struct WeekPlan : IInboundData {
    WeekPlanNo weekPlanNo;
    std::string maxDaySegment;
    Status status;
    VerifyType verifyType;
    protocol::TimeAccuracy TimeAccuracy;
    std::string purePwdVerifyEnable;

    explicit WeekPlan(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "WeekPlan"; }
    KOVREL_RECORD(WeekPlan)
    template <class V>
    void fields(V& v) {
        head(v);
        v("TimeAccuracy", TimeAccuracy);
        v("purePwdVerifyEnable", purePwdVerifyEnable);
    }
    // "purePwdVerifyEnable" is written before "TimeAccuracy", though read after it.
    template <class V>
    void writeFields(V& v) {
        head(v);
        v("purePwdVerifyEnable", purePwdVerifyEnable);
        v("TimeAccuracy", TimeAccuracy);
    }
    template <class V>
    void head(V& v) {
        v("weekPlanNo", weekPlanNo);
        v("maxDaySegment", maxDaySegment);
        v("status", status);
        v("verifyType", verifyType);
    }
};

struct HolidayPlan : IInboundData {
    HolidayPlanNo holidayPlanNo;
    std::string maxDaySegment;
    Status status;
    protocol::TimeAccuracy TimeAccuracy;

    explicit HolidayPlan(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "HolidayPlan"; }
    KOVREL_RECORD(HolidayPlan)
    template <class V>
    void fields(V& v) {
        v("holidayPlanNo", holidayPlanNo);
        v("maxDaySegment", maxDaySegment);
        v("status", status);
        v("TimeAccuracy", TimeAccuracy);
    }
};

struct HolidayGroup : IInboundData {
    HolidayGroupNo holidayGroupNo;
    HolidayGroupName holidayGroupName;

    explicit HolidayGroup(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "HolidayGroup"; }
    KOVREL_RECORD(HolidayGroup)
    template <class V>
    void fields(V& v) {
        v("holidayGroupNo", holidayGroupNo);
        v("holidayGroupName", holidayGroupName);
    }
};

struct PlanTemplate : IInboundData {
    TemplateNo templateNo;
    TemplateName templateName;

    explicit PlanTemplate(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "PlanTemplate"; }
    KOVREL_RECORD(PlanTemplate)
    template <class V>
    void fields(V& v) {
        v("templateNo", templateNo);
        v("templateName", templateName);
    }
};

namespace capability {

// The members that the three plan records share; each plan owns its own instances.
struct Plan : IInboundData {
    using Form = Plan;
    protocol::WeekPlan WeekPlan;
    protocol::HolidayPlan HolidayPlan;
    protocol::HolidayGroup HolidayGroup;
    protocol::PlanTemplate PlanTemplate;

    explicit Plan(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(Plan)
    template <class V>
    void fields(V& v) {
        v("WeekPlan", WeekPlan);
        v("HolidayPlan", HolidayPlan);
        v("HolidayGroup", HolidayGroup);
        v("PlanTemplate", PlanTemplate);
    }
};

}  // namespace capability

// clang-format off
struct CardRightPlan : capability::Plan { KOVREL_CAPABILITY_NAME("CardRightPlan") };
struct CardReaderVerifyTypePlan : capability::Plan { KOVREL_CAPABILITY_NAME("CardReaderVerifyTypePlan") };
struct DoorStatusPlan : capability::Plan { KOVREL_CAPABILITY_NAME("DoorStatusPlan") };
// clang-format on

}  // namespace protocol
