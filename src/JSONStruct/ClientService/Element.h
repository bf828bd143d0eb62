#pragma once

// Bodies of the client service's calls on the elements of a logical group: queries, deletion,
// changing one element, importing elements, the reply to creating a group, and synchronising
// element names. Per-item "code" texts are error codes in the reply envelope's text form.

#include <Kovrel/JSONStruct/ClientService/Group.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct QueryElementsCondition : IInboundData {
    int32_t elementType = 0;
    std::vector<std::string> additionalFieldList;

    explicit QueryElementsCondition(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "queryElementsCondition"; }
    KOVREL_RECORD(QueryElementsCondition)
    template <class V>
    void fields(V& v) {
        v("elementType", elementType);
        v("additionalFieldList", additionalFieldList);
    }
};

struct QueryElementsResult : IReturnData {
    int32_t elementType = 0;
    std::vector<Element> elementList;

    KOVREL_RECORD(QueryElementsResult)
    template <class V>
    void fields(V& v) {
        v("elementType", elementType);
        v("elementList", elementList);
    }
};

struct QuerySingleElementCondition : IInboundData {
    std::vector<std::string> additionalFieldList;

    explicit QuerySingleElementCondition(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "querySingleElementCondition"; }
    KOVREL_RECORD(QuerySingleElementCondition)
    template <class V>
    void fields(V& v) {
        v("additionalFieldList", additionalFieldList);
    }
};

struct QueryGroupByResourceCondition : IInboundData {
    std::string resourceGuid;
    std::string deviceGuid;
    std::string componentID;
    bool queryAll = false;

    explicit QueryGroupByResourceCondition(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "queryGroupByResourceCondition"; }
    KOVREL_RECORD(QueryGroupByResourceCondition)
    template <class V>
    void fields(V& v) {
        v("resourceGuid", resourceGuid);
        v("deviceGuid", deviceGuid);
        v("componentID", componentID);
        v("queryAll", queryAll);
    }
};

struct ElementDelete : IInboundData {
    std::vector<std::string> elementGuidList;

    explicit ElementDelete(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "elementDelete"; }
    KOVREL_RECORD(ElementDelete)
    template <class V>
    void fields(V& v) {
        v("elementGuidList", elementGuidList);
    }
};

struct ElementDeleteResult : IReturnData {
    std::string guid;
    std::string name;
    std::string code;

    KOVREL_RECORD(ElementDeleteResult)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("code", code);
    }
};

struct ElementModify : IInboundData {
    std::string name;
    uint32_t insertSequence = 0;
    std::string extInfo;
    int32_t enableSmartRule = 0;  // a number, not a flag

    explicit ElementModify(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "elementModify"; }
    KOVREL_RECORD(ElementModify)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("insertSequence", insertSequence);
        v("extInfo", extInfo);
        v("enableSmartRule", enableSmartRule);
    }
};

struct GroupImport : IInboundData {
    std::string guid;
    std::string name;
    std::string deviceGuid;
    std::vector<Element> elementList;

    explicit GroupImport(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "groupImport"; }
    KOVREL_RECORD(GroupImport)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("deviceGuid", deviceGuid);
        v("elementList", elementList);
    }
};

struct ElementResult : IReturnData {
    std::string guid;
    std::string resourceGuid;
    std::string code;

    KOVREL_RECORD(ElementResult)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("resourceGuid", resourceGuid);
        v("code", code);
    }
};

struct GroupImportResult : IReturnData {
    std::vector<ElementResult> elementResultList;

    KOVREL_RECORD(GroupImportResult)
    template <class V>
    void fields(V& v) {
        v("elementResultList", elementResultList);
    }
};

struct DeviceToGroupResult : IReturnData {
    std::string deviceGuid;
    std::string groupGuid;
    int32_t sequence = 0;
    std::string code;

    KOVREL_RECORD(DeviceToGroupResult)
    template <class V>
    void fields(V& v) {
        v("deviceGuid", deviceGuid);
        v("groupGuid", groupGuid);
        v("sequence", sequence);
        v("code", code);
    }
};

struct GroupAddData : IReturnData {
    Group group;
    std::vector<DeviceToGroupResult> deviceToGroupResultList;

    explicit GroupAddData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(GroupAddData)
    template <class V>
    void fields(V& v) {
        v("group", group);
        v("deviceToGroupResultList", deviceToGroupResultList);
    }
};

struct SyncElementNameReq : IInboundData {
    int32_t elementType = 0;
    std::vector<std::string> guidList;

    explicit SyncElementNameReq(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "syncElementNameReq"; }
    KOVREL_RECORD(SyncElementNameReq)
    template <class V>
    void fields(V& v) {
        v("elementType", elementType);
        v("guidList", guidList);
    }
};

struct SyncElementNameRsp : IReturnData {
    std::string guid;
    std::string code;

    KOVREL_RECORD(SyncElementNameRsp)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("code", code);
    }
};

struct QueryElementsResultData : IReturnData {
    QueryElementsResult queryElementsResult;

    explicit QueryElementsResultData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(QueryElementsResultData)
    template <class V>
    void fields(V& v) {
        v("queryElementsResult", queryElementsResult);
    }
};

struct ElementDeleteResultListData : IReturnData {
    std::vector<ElementDeleteResult> elementDeleteResultList;

    explicit ElementDeleteResultListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ElementDeleteResultListData)
    template <class V>
    void fields(V& v) {
        v("elementDeleteResultList", elementDeleteResultList);
    }
};

struct GroupImportResultData : IReturnData {
    GroupImportResult groupImportResult;

    explicit GroupImportResultData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(GroupImportResultData)
    template <class V>
    void fields(V& v) {
        v("groupImportResult", groupImportResult);
    }
};

struct SyncElementNameRspListData : IReturnData {
    std::vector<SyncElementNameRsp> syncElementNameRspList;

    explicit SyncElementNameRspListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(SyncElementNameRspListData)
    template <class V>
    void fields(V& v) {
        v("syncElementNameRspList", syncElementNameRspList);
    }
};

}  // namespace protocol
