#pragma once

// Adding an access group with its persons and objects, removing access groups, and the answer to
// an access-group query.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct PersonnelAdd : IInboundData {
    std::string personnelGuid;
    std::string personnelNo;  // the person's number, held as text
    std::string personnelName;

    explicit PersonnelAdd(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "personnelAdd"; }
    bool Check(std::string& errorText) const override;
    KOVREL_RECORD(PersonnelAdd)
    template <class V>
    void fields(V& v) {
        v("personnelGuid", personnelGuid);
        v("personnelNo", personnelNo);
        v("personnelName", personnelName);
    }
};

struct ObjectAdd : IInboundData {
    std::string deviceGuid;
    std::string objectGuid;
    std::string objectGroupGuid;
    std::string objectName;
    int32_t objectNo = 0;
    int32_t objectType = 0;

    explicit ObjectAdd(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "objectAdd"; }
    bool Check(std::string& errorText) const override;
    KOVREL_RECORD(ObjectAdd)
    template <class V>
    void fields(V& v) {
        v("deviceGuid", deviceGuid);
        v("objectGuid", objectGuid);
        v("objectGroupGuid", objectGroupGuid);
        v("objectName", objectName);
        v("objectNo", objectNo);
        v("objectType", objectType);
    }
};

struct AccessGroupAddParam : IInboundData {
    std::string name;
    std::string secheduleGuid;
    std::string description;
    std::vector<PersonnelAdd> personnelAddList;
    std::vector<ObjectAdd> objectAddList;

    explicit AccessGroupAddParam(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "accessGroupAddParam"; }
    // Needs a person and an object; the elements' own rules are not applied here.
    bool Check(std::string& errorText) const override;
    KOVREL_RECORD(AccessGroupAddParam)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("secheduleGuid", secheduleGuid);
        v("description", description);
        v("personnelAddList", personnelAddList);
        v("objectAddList", objectAddList);
    }
    // The description is written before the schedule.
    template <class V>
    void writeFields(V& v) {
        v("name", name);
        v("description", description);
        v("secheduleGuid", secheduleGuid);
        v("personnelAddList", personnelAddList);
        v("objectAddList", objectAddList);
    }
};

struct AccessGroupAddedResult : IReturnData {
    std::string name;
    std::string accessGroupGuid;
    std::string code;

    explicit AccessGroupAddedResult(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AccessGroupAddedResult)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("accessGroupGuid", accessGroupGuid);
        v("code", code);
    }
};

struct AccessGroupAddedResultData : IReturnData {
    AccessGroupAddedResult accessGroupAddedResult;

    explicit AccessGroupAddedResultData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AccessGroupAddedResultData)
    template <class V>
    void fields(V& v) {
        v("accessGroupAddedResult", accessGroupAddedResult);
    }
};

struct GuidRemove : IInboundData {
    std::string guid;

    explicit GuidRemove(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "guidRemove"; }
    KOVREL_RECORD(GuidRemove)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
    }
};

struct AccessGroupRemove : IInboundData {
    std::vector<GuidRemove> guidRemoveList;

    explicit AccessGroupRemove(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "accessGroupRemove"; }
    KOVREL_RECORD(AccessGroupRemove)
    template <class V>
    void fields(V& v) {
        v("guidRemoveList", guidRemoveList);
    }
};

struct RemoveResult : IReturnData {
    std::string guid;
    std::string code;

    explicit RemoveResult(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(RemoveResult)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("code", code);
    }
};

struct RemoveResultListData : IReturnData {
    std::vector<RemoveResult> removeResultList;

    explicit RemoveResultListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(RemoveResultListData)
    template <class V>
    void fields(V& v) {
        v("removeResultList", removeResultList);
    }
};

struct PersonnelRes : IReturnData {
    std::string personnelGuid;
    std::string personnelNo;
    std::string personnelName;

    explicit PersonnelRes(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PersonnelRes)
    template <class V>
    void fields(V& v) {
        v("personnelGuid", personnelGuid);
        v("personnelNo", personnelNo);
        v("personnelName", personnelName);
    }
};

struct ObjectRes : IReturnData {
    std::string deviceGuid;
    std::string objectGuid;
    std::string objectGroupGuid;
    std::string objectName;
    int32_t objectNo = 0;
    int32_t objectType = 0;

    explicit ObjectRes(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ObjectRes)
    template <class V>
    void fields(V& v) {
        v("deviceGuid", deviceGuid);
        v("objectGuid", objectGuid);
        v("objectGroupGuid", objectGroupGuid);
        v("objectName", objectName);
        v("objectNo", objectNo);
        v("objectType", objectType);
    }
};

struct AccessGroupQueryResponse : IReturnData {
    std::string accessGroupGuid;
    std::string name;
    std::string secheduleGuid;
    std::string description;
    int32_t accessGroupState = 0;
    std::vector<PersonnelRes> personnelResList;
    std::vector<ObjectRes> objectResList;

    explicit AccessGroupQueryResponse(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AccessGroupQueryResponse)
    template <class V>
    void fields(V& v) {
        v("accessGroupGuid", accessGroupGuid);
        v("name", name);
        v("secheduleGuid", secheduleGuid);
        v("description", description);
        v("accessGroupState", accessGroupState);
        v("personnelResList", personnelResList);
        v("objectResList", objectResList);
    }
};

struct AccessGroupQueryResponseData : IReturnData {
    AccessGroupQueryResponse accessGroupQueryResponse;

    explicit AccessGroupQueryResponseData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AccessGroupQueryResponseData)
    template <class V>
    void fields(V& v) {
        v("accessGroupQueryResponse", accessGroupQueryResponse);
    }
};

struct AccessGroupQueryResponseListData : IReturnData {
    std::vector<AccessGroupQueryResponse> accessGroupQueryResponseList;

    explicit AccessGroupQueryResponseListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AccessGroupQueryResponseListData)
    template <class V>
    void fields(V& v) {
        v("accessGroupQueryResponseList", accessGroupQueryResponseList);
    }
};

}  // namespace protocol
