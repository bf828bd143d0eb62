#pragma once

// Access parameter checks, access-group status changes and downloads, and the page of person
// states.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct AccessParamCheck : IInboundData {
    std::vector<std::string> personGuidList;
    std::vector<std::string> doorGuidList;
    std::string scheduleGuid;
    std::string accessGroupGuid;

    explicit AccessParamCheck(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "accessParamCheck"; }
    KOVREL_RECORD(AccessParamCheck)
    template <class V>
    void fields(V& v) {
        v("personGuidList", personGuidList);
        v("doorGuidList", doorGuidList);
        v("scheduleGuid", scheduleGuid);
        v("accessGroupGuid", accessGroupGuid);
    }
};

struct AccessParamCheckForCertainGroups : IInboundData {
    std::vector<std::string> personGuidList;
    std::vector<std::string> doorGuidList;
    std::string scheduleGuid;
    std::vector<std::string> accessGroupGuidList;

    explicit AccessParamCheckForCertainGroups(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "accessParamCheckForCertainGroups"; }
    KOVREL_RECORD(AccessParamCheckForCertainGroups)
    template <class V>
    void fields(V& v) {
        v("personGuidList", personGuidList);
        v("doorGuidList", doorGuidList);
        v("scheduleGuid", scheduleGuid);
        v("accessGroupGuidList", accessGroupGuidList);
    }
};

struct AccessGroupStatusChange : IInboundData {
    std::vector<std::string> accessGroupList;
    int32_t operationType = 0;
    bool show = false;

    explicit AccessGroupStatusChange(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "accessGroupStatusChange"; }
    KOVREL_RECORD(AccessGroupStatusChange)
    template <class V>
    void fields(V& v) {
        v("accessGroupList", accessGroupList);
        v("operationType", operationType);
        v("show", show);
    }
};

struct AccessGroupStatusDownload : IInboundData {
    bool download = false;

    explicit AccessGroupStatusDownload(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "accessGroupStatusDownload"; }
    KOVREL_RECORD(AccessGroupStatusDownload)
    template <class V>
    void fields(V& v) {
        v("download", download);
    }
};

struct PersonStateDetail : IReturnData {
    std::string groupGuid;
    std::string personGuid;
    std::string employeeNo;
    std::string personName;
    int32_t personState = 0;

    explicit PersonStateDetail(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PersonStateDetail)
    template <class V>
    void fields(V& v) {
        v("groupGuid", groupGuid);
        v("personGuid", personGuid);
        v("employeeNo", employeeNo);
        v("personName", personName);
        v("personState", personState);
    }
};

struct PersonStateDetailResponse : IReturnData {
    int32_t total = 0;
    int32_t pageNo = 0;
    int32_t pageSize = 0;
    std::vector<PersonStateDetail> personStateDetailList;

    explicit PersonStateDetailResponse(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PersonStateDetailResponse)
    template <class V>
    void fields(V& v) {
        v("total", total);
        v("pageNo", pageNo);
        v("pageSize", pageSize);
        v("personStateDetailList", personStateDetailList);
    }
};

struct PersonStateDetailResponseData : IReturnData {
    PersonStateDetailResponse personStateDetailResponse;

    explicit PersonStateDetailResponseData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PersonStateDetailResponseData)
    template <class V>
    void fields(V& v) {
        v("personStateDetailResponse", personStateDetailResponse);
    }
};

}  // namespace protocol
