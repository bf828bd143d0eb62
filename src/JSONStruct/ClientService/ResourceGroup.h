#pragma once

// Putting resources into a logical group, the per-resource results, and the list of resource
// overviews.

#include <Kovrel/JSONStruct/ClientService/ResourceOverview.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

// A request record of its own name that travels only inside ResourceToGroup's list.
struct Resource : IInboundData {
    std::string guid;
    int32_t type = 0;
    std::string deviceGuid;
    std::string componentID;

    explicit Resource(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "resource"; }
    KOVREL_RECORD(Resource)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("type", type);
        v("deviceGuid", deviceGuid);
        v("componentID", componentID);
    }
};

struct ResourceToGroup : IInboundData {
    std::vector<Resource> resourceList;

    explicit ResourceToGroup(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "resourceToGroup"; }
    KOVREL_RECORD(ResourceToGroup)
    template <class V>
    void fields(V& v) {
        v("resourceList", resourceList);
    }
};

struct ResourceToGroupResult : IReturnData {
    std::string guid;
    std::string elementGuid;
    std::string code;

    KOVREL_RECORD(ResourceToGroupResult)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("elementGuid", elementGuid);
        v("code", code);
    }
};

struct ResourceToGroupResultListData : IReturnData {
    std::vector<ResourceToGroupResult> resourceToGroupResultList;

    explicit ResourceToGroupResultListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ResourceToGroupResultListData)
    template <class V>
    void fields(V& v) {
        v("resourceToGroupResultList", resourceToGroupResultList);
    }
};

struct ResourceOverviewListData : IReturnData {
    std::vector<ResourceOverview> resourceOverviewList;

    explicit ResourceOverviewListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ResourceOverviewListData)
    template <class V>
    void fields(V& v) {
        v("resourceOverviewList", resourceOverviewList);
    }
};

}  // namespace protocol
