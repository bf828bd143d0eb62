#pragma once

// Picture capture, continuous shooting and access-control event search capabilities.

#include <vector>

#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>
#include <Kovrel/JSONStruct/AcsCapability/PersonCardCapability.h>
#include <Kovrel/JSONStruct/AcsCapability/RightPlanCapability.h>

namespace protocol {

// clang-format off
struct PicQuality : capability::Option { KOVREL_CAPABILITY_NAME("picQuality") };
struct PicSize : capability::Option { KOVREL_CAPABILITY_NAME("picSize") };
struct IntervalTime : capability::Range { KOVREL_CAPABILITY_NAME("intervalTime") };
struct SnapWaitTime : capability::Range { KOVREL_CAPABILITY_NAME("snapWaitTime") };
struct SnapTimes : capability::Range { KOVREL_CAPABILITY_NAME("snapTimes") };
struct RelatedDriveWay : capability::Range { KOVREL_CAPABILITY_NAME("relatedDriveWay") };
struct Enabled : capability::Option { KOVREL_CAPABILITY_NAME("enabled") };
struct SearchID : capability::Range { KOVREL_CAPABILITY_NAME("searchID") };
struct SearchResultPosition : capability::Range { KOVREL_CAPABILITY_NAME("searchResultPosition") };
struct StartTime : capability::Range { KOVREL_CAPABILITY_NAME("startTime") };
struct BeginSerialNo : capability::Range { KOVREL_CAPABILITY_NAME("beginSerialNo") };
struct EndSerialNo : capability::Range { KOVREL_CAPABILITY_NAME("endSerialNo") };
struct EmployeeNoString : capability::Range { KOVREL_CAPABILITY_NAME("employeeNoString") };
// clang-format on

struct ResolutionE : IInboundData {
    std::string resolutionName;
    int32_t index = 0;

    explicit ResolutionE(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ResolutionE"; }
    KOVREL_RECORD(ResolutionE)
    template <class V>
    void fields(V& v) {
        v("resolutionName", resolutionName);
        v("index", index);
    }
};

struct ManualCapture : IInboundData {
    std::vector<ResolutionE> ResolutionEntry;
    PicQuality picQuality;

    explicit ManualCapture(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ManualCapture"; }
    KOVREL_RECORD(ManualCapture)
    template <class V>
    void fields(V& v) {
        v("ResolutionEntry", ResolutionEntry);
        v("picQuality", picQuality);
    }
};

struct JpegCaptureAbility : IInboundData {
    bool isSupportSnapshot = false;
    std::string channelNO;
    protocol::ManualCapture ManualCapture;

    explicit JpegCaptureAbility(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "JpegCaptureAbility"; }
    KOVREL_RECORD(JpegCaptureAbility)
    template <class V>
    void fields(V& v) {
        v("isSupportSnapshot", isSupportSnapshot);
        v("channelNO", channelNO);
        v("ManualCapture", ManualCapture);
    }
};

struct JpegParam : IInboundData {
    PicSize picSize;
    PicQuality picQuality;

    explicit JpegParam(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "JpegParam"; }
    KOVREL_RECORD(JpegParam)
    template <class V>
    void fields(V& v) {
        v("picSize", picSize);
        v("picQuality", picQuality);
    }
};

// A list wrapper counted under "size"; despite its name it holds one leaf, not a list.
struct IntervalTimeList : IInboundData {
    int32_t size = 0;
    IntervalTime intervalTime;

    explicit IntervalTimeList(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "IntervalTimeList"; }
    KOVREL_RECORD(IntervalTimeList)
    template <class V>
    void fields(V& v) {
        v("size", size);
        v("intervalTime", intervalTime);
    }
};

struct ContinuousShootCfg : IInboundData {
    Enabled enabled;
    RelatedDriveWay relatedDriveWay;
    SnapTimes snapTimes;
    SnapWaitTime snapWaitTime;
    protocol::IntervalTimeList IntervalTimeList;
    protocol::JpegParam JpegParam;

    explicit ContinuousShootCfg(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ContinuousShootCfg"; }
    KOVREL_RECORD(ContinuousShootCfg)
    template <class V>
    void fields(V& v) {
        v("enabled", enabled);
        v("relatedDriveWay", relatedDriveWay);
        v("snapTimes", snapTimes);
        v("snapWaitTime", snapWaitTime);
        v("IntervalTimeList", IntervalTimeList);
        v("JpegParam", JpegParam);
    }
};

// "maxResults" and "endTime" are attribute ranges, every other range the plain form.
struct AcsEventCondCap : IInboundData {
    SearchID searchID;
    SearchResultPosition searchResultPosition;
    MaxResults maxResults;
    StartTime startTime;
    EndTime endTime;
    CardNo cardNo;
    NameRange name;
    std::string picEnable;
    BeginSerialNo beginSerialNo;
    EndSerialNo endSerialNo;
    EmployeeNoString employeeNoString;

    explicit AcsEventCondCap(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AcsEventCond"; }
    KOVREL_RECORD(AcsEventCondCap)
    template <class V>
    void fields(V& v) {
        v("searchID", searchID);
        v("searchResultPosition", searchResultPosition);
        v("maxResults", maxResults);
        v("startTime", startTime);
        v("endTime", endTime);
        v("cardNo", cardNo);
        v("name", name);
        v("picEnable", picEnable);
        v("beginSerialNo", beginSerialNo);
        v("endSerialNo", endSerialNo);
        v("employeeNoString", employeeNoString);
    }
};

struct AcsEvent : IInboundData {
    AcsEventCondCap AcsEventCond;

    explicit AcsEvent(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AcsEvent"; }
    KOVREL_RECORD(AcsEvent)
    template <class V>
    void fields(V& v) {
        v("AcsEventCond", AcsEventCond);
    }
};

}  // namespace protocol
