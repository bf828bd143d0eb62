#pragma once

// Private properties (the extra person attributes an installation defines), custom person types,
// and moving persons into another organization.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {
namespace personnelcommon {

struct PrivateProperty : IInboundData {
    std::string name;

    explicit PrivateProperty(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "privateProperty"; }
    KOVREL_RECORD(PrivateProperty)
    template <class V>
    void fields(V& v) {
        v("name", name);
    }
};

struct PrivatePropertyList : IInboundData {
    std::vector<PrivateProperty> privatePropertyList;

    explicit PrivatePropertyList(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "privatePropertyList"; }
    KOVREL_RECORD(PrivatePropertyList)
    template <class V>
    void fields(V& v) {
        v("privatePropertyList", privatePropertyList);
    }
};

struct PrivatePropertyDeleteList : IInboundData {
    std::vector<std::string> guidList;

    explicit PrivatePropertyDeleteList(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "privatePropertyDeleteList"; }
    KOVREL_RECORD(PrivatePropertyDeleteList)
    template <class V>
    void fields(V& v) {
        v("guidList", guidList);
    }
};

struct PrivatePropertyResult : IReturnData {
    std::string guid;
    std::string name;
    std::string code;  // carried as the service sends it, not split into module and code

    explicit PrivatePropertyResult(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PrivatePropertyResult)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("code", code);
    }
};

struct PrivatePropertyResultListData : IReturnData {
    std::vector<PrivatePropertyResult> privatePropertyResultList;

    explicit PrivatePropertyResultListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PrivatePropertyResultListData)
    template <class V>
    void fields(V& v) {
        v("privatePropertyResultList", privatePropertyResultList);
    }
};

struct CustomTypeName : IInboundData {
    std::string name;

    explicit CustomTypeName(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CustomTypeName"; }
    KOVREL_RECORD(CustomTypeName)
    template <class V>
    void fields(V& v) {
        v("name", name);
    }
};

struct CustomTypeList : IInboundData {
    std::vector<CustomTypeName> customTypeList;

    explicit CustomTypeList(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "customTypeList"; }
    KOVREL_RECORD(CustomTypeList)
    template <class V>
    void fields(V& v) {
        v("customTypeList", customTypeList);
    }
};

struct CustomType : IReturnData {
    std::string guid;
    std::string name;

    explicit CustomType(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CustomType)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
    }
};

struct CustomTypeListData : IReturnData {
    std::vector<CustomType> CustomTypeList;  // a capital C, unlike the request's list

    explicit CustomTypeListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CustomTypeListData)
    template <class V>
    void fields(V& v) {
        v("CustomTypeList", CustomTypeList);
    }
};

struct ParentModification : IInboundData {
    std::vector<std::string> guidList;
    std::string orgParentGUID;

    explicit ParentModification(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ParentModification"; }
    KOVREL_RECORD(ParentModification)
    template <class V>
    void fields(V& v) {
        v("guidList", guidList);
        v("orgParentGUID", orgParentGUID);
    }
};

}  // namespace personnelcommon
}  // namespace protocol
