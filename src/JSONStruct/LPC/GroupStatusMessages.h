#pragma once

// The download and change status of access and consumption groups.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct AccessGroupStatusDownloadRequestData : ILPCData {
    std::vector<std::string> accessGroupGuidList;
    bool download = false;

    const char* GetName() const override { return "accessGroupStatusDownload"; }
    KOVREL_RECORD(AccessGroupStatusDownloadRequestData)
    template <class V>
    void fields(V& v) {
        v("accessGroupGuidList", accessGroupGuidList);
        v("download", download);
    }
};

// Consumption groups, under the access groups' list key.
struct ConsumpGroupStatusDownloadRequestData : ILPCData {
    std::vector<std::string> accessGroupGuidList;
    bool download = false;

    const char* GetName() const override { return "consumpGroupStatusDownload"; }
    KOVREL_RECORD(ConsumpGroupStatusDownloadRequestData)
    template <class V>
    void fields(V& v) {
        v("accessGroupGuidList", accessGroupGuidList);
        v("download", download);
    }
};

struct AccessGroupStatusChangedRequestData : ILPCData {
    std::vector<std::string> groupGuidList;
    int32_t operationType = 0;
    bool show = false;

    const char* GetName() const override { return "accessGroupStatusChanged"; }
    KOVREL_RECORD(AccessGroupStatusChangedRequestData)
    template <class V>
    void fields(V& v) {
        v("groupGuidList", groupGuidList);
        v("operationType", operationType);
        v("show", show);
    }
};

}  // namespace protocol
