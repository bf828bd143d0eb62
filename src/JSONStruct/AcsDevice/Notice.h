#pragma once

// Small access-control and intercom device documents: clearing a reader's credentials, notices
// with their pictures, a gateway command, an outdoor unit, the device clock and a match node.

#include "JSONStruct/Record.h"

namespace protocol {

struct ClearCredInfo : IInboundData {
    std::string cardReaderNo;  // a text

    explicit ClearCredInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ClearCredInfo"; }
    KOVREL_RECORD(ClearCredInfo)
    template <class V>
    void fields(V& v) {
        v("cardReaderNo", cardReaderNo);
    }
};

struct Pic : IInboundData {
    std::string picData;
    int32_t picDataLen = 0;

    explicit Pic(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "pic"; }
    KOVREL_RECORD(Pic)
    template <class V>
    void fields(V& v) {
        v("picData", picData)("picDataLen", picDataLen);
    }
};

struct NoticeInfo : IInboundData {
    std::string noticeNumber;
    std::string time;
    std::string theme;
    std::string detail;
    int32_t type = 0;
    int32_t picNum = 0;
    std::vector<Pic> picList;

    explicit NoticeInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "noticeInfo"; }
    KOVREL_RECORD(NoticeInfo)
    template <class V>
    void fields(V& v) {
        v("noticeNumber", noticeNumber)("time", time)("theme", theme)("detail", detail)(
            "type", type)("picNum", picNum)("picList", picList);
    }
};

struct RemoteControlGateway : IInboundData {
    int32_t command = 0;
    int32_t lockID = 0;
    int32_t lockType = 0;
    int32_t controlType = 0;
    int32_t gatewayIndex = 0;

    explicit RemoteControlGateway(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "remoteControlGateway"; }
    KOVREL_RECORD(RemoteControlGateway)
    template <class V>
    void fields(V& v) {
        v("command", command)("lockID", lockID)("lockType", lockType)("controlType", controlType)(
            "gatewayIndex", gatewayIndex);
    }
};

struct OutDoorUnitInfo : IInboundData {
    int32_t period = 0;
    int32_t buildingNumber = 0;
    int32_t unitNumber = 0;

    explicit OutDoorUnitInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "outDoorUnitInfo"; }
    KOVREL_RECORD(OutDoorUnitInfo)
    template <class V>
    void fields(V& v) {
        v("period", period)("buildingNumber", buildingNumber)("unitNumber", unitNumber);
    }
};

struct DevTime : IInboundData {
    int32_t milliSecond = 0;
    int32_t second = 0;
    int32_t minute = 0;
    int32_t hour = 0;
    int32_t day = 0;
    int32_t month = 0;
    int32_t year = 0;
    int32_t weekDay = 0;
    int32_t dst = 0;  // a number, not a flag
    int32_t gmt = 0;

    explicit DevTime(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "DevTime"; }
    KOVREL_RECORD(DevTime)
    template <class V>
    void fields(V& v) {
        v("milliSecond", milliSecond)("second", second)("minute", minute)("hour", hour)("day", day)(
            "month", month)("year", year)("weekDay", weekDay)("dst", dst)("gmt", gmt);
    }
};

struct MatchNode : IInboundData {
    std::string matchNode;

    explicit MatchNode(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "matchNode"; }
    KOVREL_RECORD(MatchNode)
    template <class V>
    void fields(V& v) {
        v("matchNode", matchNode);
    }
};

}  // namespace protocol
