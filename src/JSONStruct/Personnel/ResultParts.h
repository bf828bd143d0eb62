#pragma once

// Small parts shared by the personnel bodies: a list of person GUIDs, a card tied to a person, a
// single GUID, and the failed items of a batch.

#include <Kovrel/JSONStruct/HTTP/ErrorCodeText.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {
namespace personnelcommon {

struct PersonnelList : IInboundData {
    std::vector<std::string> guidList;

    explicit PersonnelList(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "personnelList"; }
    KOVREL_RECORD(PersonnelList)
    template <class V>
    void fields(V& v) {
        v("guidList", guidList);
    }
};

struct Certificate : IInboundData {
    std::string personnelGUID;
    std::string cardNo;
    int32_t index = 0;

    explicit Certificate(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "certificate"; }
    KOVREL_RECORD(Certificate)
    template <class V>
    void fields(V& v) {
        v("personnelGUID", personnelGUID);
        v("cardNo", cardNo);
        v("index", index);
    }
};

struct GuidData : IReturnData {
    std::string guid;

    explicit GuidData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(GuidData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
    }
};

struct FailureRecord : IInboundData {
    std::string index;  // the failed item's index, carried as text
    ResultCode code;    // an unsplittable text reads as a failure
    std::string msg;

    explicit FailureRecord(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "failureRecord"; }
    KOVREL_RECORD(FailureRecord)
    template <class V>
    void fields(V& v) {
        v("index", index);
        v("code", code);
        v("msg", msg);
    }
};

struct ErrorCodes : IInboundData {
    std::vector<FailureRecord> failureRecordList;

    explicit ErrorCodes(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ErrorCodes"; }
    KOVREL_RECORD(ErrorCodes)
    template <class V>
    void fields(V& v) {
        v("failureRecordList", failureRecordList);
    }
};

struct PercentData : IReturnData {
    int32_t percent = 0;
    std::vector<FailureRecord> failureRecordList;

    explicit PercentData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PercentData)
    template <class V>
    void fields(V& v) {
        v("percent", percent);
        v("failureRecordList", failureRecordList);
    }
};

}  // namespace personnelcommon
}  // namespace protocol
