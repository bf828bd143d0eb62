#pragma once

// The conditions of the person, card and face searches and of the event count, and the answer to
// the count.

#include <cstdint>
#include <string>
#include <vector>

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct EmployeeNo : IInboundData {
    std::string employeeNo;

    explicit EmployeeNo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "EmployeeNo"; }
    KOVREL_RECORD(EmployeeNo)
    template <class V>
    void fields(V& v) {
        v("employeeNo", employeeNo);
    }
};

// The card search's element of the same name and shape as EmployeeNo.
struct EmployeeNoInfo : IInboundData {
    std::string employeeNo;

    explicit EmployeeNoInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "EmployeeNo"; }
    KOVREL_RECORD(EmployeeNoInfo)
    template <class V>
    void fields(V& v) {
        v("employeeNo", employeeNo);
    }
};

struct CardNoInfo : IInboundData {
    std::string cardNo;

    explicit CardNoInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CardNo"; }
    KOVREL_RECORD(CardNoInfo)
    template <class V>
    void fields(V& v) {
        v("cardNo", cardNo);
    }
};

struct UserInfoSearchCond : IInboundData {
    std::string searchID;
    int32_t searchResultPosition = 0;
    int32_t maxResults = 0;
    std::vector<EmployeeNo> EmployeeNoList;

    explicit UserInfoSearchCond(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "UserInfoSearchCond"; }
    KOVREL_RECORD(UserInfoSearchCond)
    template <class V>
    void fields(V& v) {
        v("searchID", searchID);
        v("searchResultPosition", searchResultPosition);
        v("maxResults", maxResults);
        v("EmployeeNoList", EmployeeNoList);
    }
};

struct CardInfoSearchCond : IInboundData {
    std::string searchID;
    int32_t searchResultPosition = 0;
    int32_t maxResults = 0;
    std::vector<EmployeeNoInfo> EmployeeNoList;
    std::vector<CardNoInfo> CardNoList;

    explicit CardInfoSearchCond(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CardInfoSearchCond"; }
    KOVREL_RECORD(CardInfoSearchCond)
    template <class V>
    void fields(V& v) {
        v("searchID", searchID);
        v("searchResultPosition", searchResultPosition);
        v("maxResults", maxResults);
        v("EmployeeNoList", EmployeeNoList);
        v("CardNoList", CardNoList);
    }
};

struct SearchFaceByPer : IInboundData {
    int32_t searchResultPosition = 0;
    int32_t maxResults = 0;
    std::string faceLibType;
    std::string FDID;
    std::string FPID;
    bool EnabledGDPR = false;

    explicit SearchFaceByPer(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "SearchFaceByPer"; }
    KOVREL_RECORD(SearchFaceByPer)
    template <class V>
    void fields(V& v) {
        v("searchResultPosition", searchResultPosition);
        v("maxResults", maxResults);
        v("faceLibType", faceLibType);
        v("FDID", FDID);
        v("FPID", FPID);
        v("EnabledGDPR", EnabledGDPR);
    }
    // The record as cJSON's formatted text; empty when it cannot be built or printed.
    std::string Serialize() const;
};

struct AcsEventTotalNumCond : IInboundData {
    int32_t major = 0;
    int32_t minor = 0;
    std::string startTime;
    std::string endTime;
    std::string cardNo;
    std::string name;
    bool picEnable = false;
    int32_t beginSerialNo = 0;
    int32_t endSerialNo = 0;
    std::string employeeNoString;

    explicit AcsEventTotalNumCond(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AcsEventTotalNumCond"; }
    KOVREL_RECORD(AcsEventTotalNumCond)
    template <class V>
    void fields(V& v) {
        v("major", major);
        v("minor", minor);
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

struct AcsEventTotalNum : IReturnData {
    int32_t totalNum = 0;

    KOVREL_RECORD(AcsEventTotalNum)
    template <class V>
    void fields(V& v) {
        v("totalNum", totalNum);
    }
};

struct AcsEventTotalNumData : IReturnData {
    protocol::AcsEventTotalNum AcsEventTotalNum;

    explicit AcsEventTotalNumData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AcsEventTotalNumData)
    template <class V>
    void fields(V& v) {
        v("AcsEventTotalNum", AcsEventTotalNum);
    }
};

}  // namespace protocol
