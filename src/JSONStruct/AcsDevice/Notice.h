#pragma once

// Small access-control and intercom device documents: clearing a reader's credentials, notices
// with their pictures, a gateway command, an outdoor unit, the device clock and a match node.

#include <Kovrel/JSONStruct/Record.h>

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
        v("picData", picData);
        v("picDataLen", picDataLen);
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
        v("noticeNumber", noticeNumber);
        v("time", time);
        v("theme", theme);
        v("detail", detail);
        v("type", type);
        v("picNum", picNum);
        v("picList", picList);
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
        v("command", command);
        v("lockID", lockID);
        v("lockType", lockType);
        v("controlType", controlType);
        v("gatewayIndex", gatewayIndex);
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
        v("period", period);
        v("buildingNumber", buildingNumber);
        v("unitNumber", unitNumber);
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
        v("milliSecond", milliSecond);
        v("second", second);
        v("minute", minute);
        v("hour", hour);
        v("day", day);
        v("month", month);
        v("year", year);
        v("weekDay", weekDay);
        v("dst", dst);
        v("gmt", gmt);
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
