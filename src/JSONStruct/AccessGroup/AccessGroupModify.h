#pragma once

// Modifying access groups, one at a time or in a batch, and downloading them.

#include <Kovrel/JSONStruct/AccessGroup/AccessGroupAdd.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct PersonnelRemove : IInboundData {
    std::string personnelGuid;

    explicit PersonnelRemove(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "personnelRemove"; }
    KOVREL_RECORD(PersonnelRemove)
    template <class V>
    void fields(V& v) {
        v("personnelGuid", personnelGuid);
    }
};

struct ObjectRemove : IInboundData {
    std::string deviceGuid;
    std::string objectGuid;

    explicit ObjectRemove(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "objectRemove"; }
    KOVREL_RECORD(ObjectRemove)
    template <class V>
    void fields(V& v) {
        v("deviceGuid", deviceGuid);
        v("objectGuid", objectGuid);
    }
};

struct AccessGroupModifyParam : IInboundData {
    std::string name;
    std::string description;
    std::string secheduleGuid;
    std::vector<PersonnelAdd> personnelAddList;
    std::vector<PersonnelRemove> personnelRemoveList;
    std::vector<ObjectAdd> objectAddList;
    std::vector<ObjectRemove> objectRemoveList;

    explicit AccessGroupModifyParam(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "accessGroupModifyParam"; }
    // The name and schedule rules apply only to keys that a document held; the added persons and
    // objects must pass their own rules.
    bool Check(std::string& errorText) const override;
    KOVREL_RECORD(AccessGroupModifyParam)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("description", description);
        v("secheduleGuid", secheduleGuid);
        v("personnelAddList", personnelAddList);
        v("personnelRemoveList", personnelRemoveList);
        v("objectAddList", objectAddList);
        v("objectRemoveList", objectRemoveList);
    }
};

struct AccessGroupsModifyParam : IInboundData {
    std::vector<std::string> groupsAdd;
    std::vector<std::string> groupsRemove;
    std::vector<protocol::AccessGroupModifyParam> accessGroupModifyParam;

    explicit AccessGroupsModifyParam(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "accessGroupsModifyParam"; }
    KOVREL_RECORD(AccessGroupsModifyParam)
    template <class V>
    void fields(V& v) {
        v("groupsAdd", groupsAdd);
        v("groupsRemove", groupsRemove);
        v("accessGroupModifyParam", accessGroupModifyParam);
    }
};

struct AccessGroupModifyResult : IReturnData {
    std::string name;
    std::string accessGroupGuid;
    int32_t accessGroupState = 0;
    std::string code;  // under "code " with its trailing blank

    explicit AccessGroupModifyResult(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AccessGroupModifyResult)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("accessGroupGuid", accessGroupGuid);
        v("accessGroupState", accessGroupState);
        v("code ", code);
    }
};

struct AccessGroupModifyResultData : IReturnData {
    AccessGroupModifyResult accessGroupModifyResult;

    explicit AccessGroupModifyResultData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AccessGroupModifyResultData)
    template <class V>
    void fields(V& v) {
        v("accessGroupModifyResult", accessGroupModifyResult);
    }
};

struct AccessGroupDown : IInboundData {
    std::string accessgroupGuid;
    bool deleteGroup = false;
    int32_t downloadMode = 1;  // 0 or 1

    explicit AccessGroupDown(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "accessGroupDown"; }
    bool Check(std::string& errorText) const override;
    KOVREL_RECORD(AccessGroupDown)
    template <class V>
    void fields(V& v) {
        v("accessgroupGuid", accessgroupGuid);
        v("deleteGroup", deleteGroup);
        v("downloadMode", downloadMode);
    }
};

struct AccessDownload : IInboundData {
    std::vector<AccessGroupDown> accessGroupDownList;

    explicit AccessDownload(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "accessDownload"; }
    bool Check(std::string& errorText) const override;
    KOVREL_RECORD(AccessDownload)
    template <class V>
    void fields(V& v) {
        v("accessGroupDownList", accessGroupDownList);
    }
};

}  // namespace protocol
