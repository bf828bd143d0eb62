#pragma once

// The search for the sub-devices of an access-control device, and the card read mode request of
// the local procedure calls.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct Filter : IInboundData {
    std::string accessControlType;

    explicit Filter(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "Filter"; }
    KOVREL_RECORD(Filter)
    template <class V>
    void fields(V& v) {
        v("accessControlType", accessControlType);
    }
};

struct DeviceListCond : IInboundData {
    std::string searchID;
    int32_t position = 0;
    int32_t maxResult = 0;
    protocol::Filter Filter;

    explicit DeviceListCond(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "SearchDescription"; }
    KOVREL_RECORD(DeviceListCond)
    template <class V>
    void fields(V& v) {
        v("searchID", searchID);
        v("position", position);
        v("maxResult", maxResult);
        v("Filter", Filter);
    }
};

struct SubDevice : IInboundData {
    int32_t devID = 0;
    std::string devName;
    std::string devStatus;
    std::string accessControlType;
    int32_t readerID = 0;

    explicit SubDevice(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "Device"; }
    KOVREL_RECORD(SubDevice)
    template <class V>
    void fields(V& v) {
        v("devID", devID);
        v("devName", devName);
        v("devStatus", devStatus);
        v("accessControlType", accessControlType);
        v("readerID", readerID);
    }
};

struct MatchListRsp : IInboundData {
    SubDevice Device;

    explicit MatchListRsp(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "MatchList"; }
    KOVREL_RECORD(MatchListRsp)
    template <class V>
    void fields(V& v) {
        v("Device", Device);
    }
};

// The two counts are read but never written.
struct SubDeviceList : IInboundData {
    int32_t numOfMatches = 0;
    int32_t totalMatches = 0;
    std::vector<MatchListRsp> MatchList;

    explicit SubDeviceList(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "MatchList"; }
    KOVREL_RECORD(SubDeviceList)
    template <class V>
    void fields(V& v) {
        v("numOfMatches", numOfMatches, json::readOnly);
        v("totalMatches", totalMatches, json::readOnly);
        v("MatchList", MatchList);
    }
};

struct SubDeviceRsp : IInboundData {
    SubDeviceList SearchResult;

    explicit SubDeviceRsp(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "SearchResult"; }
    KOVREL_RECORD(SubDeviceRsp)
    template <class V>
    void fields(V& v) {
        v("SearchResult", SearchResult);
    }
};

struct CardReadMode : ILPCData {
    int32_t type = 0;

    explicit CardReadMode(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cardReadMode"; }
    KOVREL_RECORD(CardReadMode)
    template <class V>
    void fields(V& v) {
        v("type", type);
    }
};

}  // namespace protocol
