#pragma once

// What a lane gate accepts for its timing and for its screen layout.

#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>

namespace protocol {

// clang-format off
struct HoldOnALarmTime : capability::Range { KOVREL_CAPABILITY_NAME("holdOnALarmTime") };
struct HoldOnGateOpenTime : capability::Range { KOVREL_CAPABILITY_NAME("holdOnGateOpenTime") };
struct PostponeIntrusionAlarmTime : capability::Range {
    KOVREL_CAPABILITY_NAME("postponeIntrusionAlarmTime")
};
struct NoLaneAccessTimeLimitTime : capability::Range {
    KOVREL_CAPABILITY_NAME("noLaneAccessTimeLimitTime")
};
struct SafetyZoneStayTime : capability::Range { KOVREL_CAPABILITY_NAME("safetyZoneStayTime") };
struct IRTriggerTimeoutTime : capability::Range { KOVREL_CAPABILITY_NAME("IRTriggerTimeoutTime") };
struct FontSize : capability::Range { KOVREL_CAPABILITY_NAME("FontSize") };
struct RowSpacing : capability::Range { KOVREL_CAPABILITY_NAME("rowSpacing") };
struct ColumnSpacing : capability::Range { KOVREL_CAPABILITY_NAME("columnSpacing") };
struct FirstRowPosition : capability::Option { KOVREL_CAPABILITY_NAME("firstRowPosition") };
struct Degree : capability::Option { KOVREL_CAPABILITY_NAME("degree") };
struct ScreenType : capability::Option { KOVREL_CAPABILITY_NAME("screenType") };
// clang-format on

struct GateTimeCfg : IInboundData {
    HoldOnALarmTime holdOnALarmTime;
    HoldOnGateOpenTime holdOnGateOpenTime;
    PostponeIntrusionAlarmTime postponeIntrusionAlarmTime;
    NoLaneAccessTimeLimitTime noLaneAccessTimeLimitTime;
    SafetyZoneStayTime safetyZoneStayTime;
    protocol::IRTriggerTimeoutTime IRTriggerTimeoutTime;

    explicit GateTimeCfg(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "GateTimeCfg"; }
    KOVREL_RECORD(GateTimeCfg)
    template <class V>
    void fields(V& v) {
        v("holdOnALarmTime", holdOnALarmTime);
        v("holdOnGateOpenTime", holdOnGateOpenTime);
        v("postponeIntrusionAlarmTime", postponeIntrusionAlarmTime);
        v("noLaneAccessTimeLimitTime", noLaneAccessTimeLimitTime);
        v("safetyZoneStayTime", safetyZoneStayTime);
        v("IRTriggerTimeoutTime", IRTriggerTimeoutTime);
    }
};

struct ScreenDisplayCfg : IInboundData {
    protocol::FontSize FontSize;
    RowSpacing rowSpacing;
    ColumnSpacing columnSpacing;
    FirstRowPosition firstRowPosition;
    Degree degree;
    ScreenType screenType;

    explicit ScreenDisplayCfg(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ScreenDisplayCfg"; }
    KOVREL_RECORD(ScreenDisplayCfg)
    template <class V>
    void fields(V& v) {
        v("FontSize", FontSize);
        v("rowSpacing", rowSpacing);
        v("columnSpacing", columnSpacing);
        v("firstRowPosition", firstRowPosition);
        v("degree", degree);
        v("screenType", screenType);
    }
};

}  // namespace protocol
