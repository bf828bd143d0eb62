#pragma once

// The state of a component's downloads, and operations on them.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

// One download in a progress report; element of "progressDList".
struct ProgressD : ILPCData {
    int32_t notifyIndex = 0;
    std::string guid;
    std::string name;
    std::string taskType;
    std::string updateType;
    int32_t progress = 0;
    std::string filePath;
    int64_t fileSize = 0;
    int32_t firstErrorCode = 0;
    int32_t secondErrorCode = 0;
    std::string component;

    KOVREL_RECORD(ProgressD)
    // Read and written with "fileSize" before "filePath", unlike their declaration.
    template <class V>
    void fields(V& v) {
        v("notifyIndex", notifyIndex);
        v("guid", guid);
        v("name", name);
        v("taskType", taskType);
        v("updateType", updateType);
        v("progress", progress);
        v("fileSize", fileSize);
        v("filePath", filePath);
        v("firstErrorCode", firstErrorCode);
        v("secondErrorCode", secondErrorCode);
        v("component", component);
    }
};

struct ShowDownloadProgressRequestData : ILPCData {
    std::vector<ProgressD> progressDList;
    int32_t WaitDownloadNum = -1;

    const char* GetName() const override { return "showDownloadProgress"; }
    KOVREL_RECORD(ShowDownloadProgressRequestData)
    template <class V>
    void fields(V& v) {
        v("progressDList", progressDList);
        v("WaitDownloadNum", WaitDownloadNum);
    }
};

// One operation on one download; element of "operationList".
struct Operation : ILPCData {
    std::string guid;
    std::string operationType;

    KOVREL_RECORD(Operation)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("operationType", operationType);
    }
};

struct OperateDownloadRequestData : ILPCData {
    std::string component;
    std::vector<Operation> operationList;

    const char* GetName() const override { return "operateDownload"; }
    KOVREL_RECORD(OperateDownloadRequestData)
    template <class V>
    void fields(V& v) {
        v("component", component);
        v("operationList", operationList);
    }
};

}  // namespace protocol
