#pragma once

// The state of a component's downloads, and operations on them.

#include "JSONStruct/Record.h"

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
        v("notifyIndex", notifyIndex)("guid", guid)("name", name)("taskType", taskType)(
            "updateType", updateType)("progress", progress)("fileSize", fileSize)(
            "filePath", filePath)("firstErrorCode", firstErrorCode)(
            "secondErrorCode", secondErrorCode)("component", component);
    }
};

struct ShowDownloadProgressRequestData : ILPCData {
    std::vector<ProgressD> progressDList;
    int32_t WaitDownloadNum = -1;

    const char* GetName() const override { return "showDownloadProgress"; }
    KOVREL_RECORD(ShowDownloadProgressRequestData)
    template <class V>
    void fields(V& v) {
        v("progressDList", progressDList)("WaitDownloadNum", WaitDownloadNum);
    }
};

// One operation on one download; element of "operationList".
struct Operation : ILPCData {
    std::string guid;
    std::string operationType;

    KOVREL_RECORD(Operation)
    template <class V>
    void fields(V& v) {
        v("guid", guid)("operationType", operationType);
    }
};

struct OperateDownloadRequestData : ILPCData {
    std::string component;
    std::vector<Operation> operationList;

    const char* GetName() const override { return "operateDownload"; }
    KOVREL_RECORD(OperateDownloadRequestData)
    template <class V>
    void fields(V& v) {
        v("component", component)("operationList", operationList);
    }
};

}  // namespace protocol
