#pragma once

// Importing devices' resources into a group, and the result per device and resource.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

// Element of "resourceImportList": the resources of one kind.
struct ResourceImport : ILPCData {
    int32_t type = 0;
    std::vector<std::string> guidList;

    KOVREL_RECORD(ResourceImport)
    template <class V>
    void fields(V& v) {
        v("type", type);
        v("guidList", guidList);
    }
};

// Element of "deviceImportList".
struct DeviceImport : ILPCData {
    std::string guid;
    std::vector<ResourceImport> resourceImportList;

    KOVREL_RECORD(DeviceImport)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("resourceImportList", resourceImportList);
    }
};

struct ImportGroupRequestData : ILPCData {
    std::string groupGuid;
    std::vector<DeviceImport> deviceImportList;

    const char* GetName() const override { return "importGroup"; }
    KOVREL_RECORD(ImportGroupRequestData)
    template <class V>
    void fields(V& v) {
        v("groupGuid", groupGuid);
        v("deviceImportList", deviceImportList);
    }
};

// Element of "resourceImportResultList".
struct ResourceImportResult : ILPCData {
    std::string guid;
    std::string elementGuid;
    std::string code;

    KOVREL_RECORD(ResourceImportResult)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("elementGuid", elementGuid);
        v("code", code);
    }
};

// Element of "deviceImportResultList".
struct DeviceImportResult : ILPCData {
    std::string guid;
    std::string code;
    std::vector<ResourceImportResult> resourceImportResultList;

    KOVREL_RECORD(DeviceImportResult)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("code", code);
        v("resourceImportResultList", resourceImportResultList);
    }
};

struct ImportGroupResponseData : ILPCData {
    std::vector<DeviceImportResult> deviceImportResultList;

    const char* GetName() const override { return "importGroup"; }
    KOVREL_RECORD(ImportGroupResponseData)
    template <class V>
    void fields(V& v) {
        v("deviceImportResultList", deviceImportResultList);
    }
};

}  // namespace protocol
