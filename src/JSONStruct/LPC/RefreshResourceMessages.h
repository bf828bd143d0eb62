#pragma once

// Asking for the names of resources, and the answer per resource.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

// Element of "refreshResourceGuidList".
struct RefreshResourceGuid : ILPCData {
    int32_t type = 0;
    std::string guid;
    std::string deviceGuid;

    KOVREL_RECORD(RefreshResourceGuid)
    template <class V>
    void fields(V& v) {
        v("type", type);
        v("guid", guid);
        v("deviceGuid", deviceGuid);
    }
};

struct RefreshResourceNameRequestData : ILPCData {
    std::vector<RefreshResourceGuid> refreshResourceGuidList;

    const char* GetName() const override { return "refreshResourceName"; }
    KOVREL_RECORD(RefreshResourceNameRequestData)
    template <class V>
    void fields(V& v) {
        v("refreshResourceGuidList", refreshResourceGuidList);
    }
};

// Element of "refreshResourceResultList".
struct RefreshResourceResult : ILPCData {
    std::string guid;
    std::string name;
    std::string code;

    KOVREL_RECORD(RefreshResourceResult)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("name", name);
        v("code", code);
    }
};

struct RefreshResourceNameResponseData : ILPCData {
    std::vector<RefreshResourceResult> refreshResourceResultList;

    const char* GetName() const override { return "refreshResourceName"; }
    KOVREL_RECORD(RefreshResourceNameResponseData)
    template <class V>
    void fields(V& v) {
        v("refreshResourceResultList", refreshResourceResultList);
    }
};

}  // namespace protocol
