#pragma once

// System configuration pages (changed, saved) and the resource overview.

#include <Kovrel/JSONStruct/ClientService/ResourceOverview.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct SystemConfigPageChangedRequestData : ILPCData {
    std::string id;

    const char* GetName() const override { return "systemConfigPageChanged"; }
    KOVREL_RECORD(SystemConfigPageChangedRequestData)
    template <class V>
    void fields(V& v) {
        v("id ", id);  // the key ends in a blank, in reading and writing alike
    }
};

struct SystemConfigPageChangedResponseData : ILPCData {
    bool result = false;

    const char* GetName() const override { return "systemConfigPageChanged"; }
    KOVREL_RECORD(SystemConfigPageChangedResponseData)
    template <class V>
    void fields(V& v) {
        v("result", result);
    }
};

struct SystemConfigPageSaveRequestData : ILPCData {
    std::string id;
    bool save = false;

    const char* GetName() const override { return "systemConfigPageSave"; }
    KOVREL_RECORD(SystemConfigPageSaveRequestData)
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("save", save);
    }
};

struct SystemConfigPageSaveResponseData : ILPCData {
    bool result = false;
    bool needReboot = false;
    bool needGetStream = false;
    bool needSearchRecord = false;
    bool needSearchEvent = false;
    bool needSearchVca = false;
    bool playPerformanceChanged = false;

    const char* GetName() const override { return "systemConfigPageSave"; }
    KOVREL_RECORD(SystemConfigPageSaveResponseData)
    template <class V>
    void fields(V& v) {
        v("result", result);
        v("needReboot", needReboot);
        v("needGetStream ", needGetStream);
        v("needSearchRecord", needSearchRecord);
        v("needSearchEvent", needSearchEvent);
        v("needSearchVca", needSearchVca);
        v("playPerformanceChanged", playPerformanceChanged);
    }
};

struct GetResourceOverviewResponseData : ILPCData {
    std::vector<ResourceOverview> resourceOverviewList;

    const char* GetName() const override { return "getResourceOverview"; }
    KOVREL_RECORD(GetResourceOverviewResponseData)
    template <class V>
    void fields(V& v) {
        v("resourceOverviewList", resourceOverviewList);
    }
};

}  // namespace protocol
