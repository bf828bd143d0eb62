#pragma once

// Synchronising persons with devices, exporting them from devices and importing persons and faces
// from files, with the progress each reports; and the organization path of a person.

#include <Kovrel/JSONStruct/Personnel/ResultParts.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {
namespace personnelcommon {

struct SynchronousQuery : IInboundData {
    bool isCancel = false;
    bool offlineCapture = false;
    std::string orgGUID;
    std::vector<std::string> employNumbers;  // found but never recorded as present

    explicit SynchronousQuery(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "synchronousQuery"; }
    KOVREL_RECORD(SynchronousQuery)
    template <class V>
    void fields(V& v) {
        v("isCancel", isCancel);
        v("offlineCapture", offlineCapture);
        v("orgGUID", orgGUID);
        v("employNumbers", employNumbers, json::notRecorded);
    }
};

struct SynchronousRspData : IInboundData {
    std::string guid;

    explicit SynchronousRspData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "SynchronousRspData"; }
    KOVREL_RECORD(SynchronousRspData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
    }
};

struct MessageContent : IReturnData {
    int32_t module = 0;
    int32_t errorCode = 0;
    std::string no;
    int32_t index = -1;

    KOVREL_RECORD(MessageContent)
    template <class V>
    void fields(V& v) {
        v("module", module);
        v("errorCode", errorCode);
        v("no", no);
        v("index", index);
    }
};

struct Message : IReturnData {
    std::string guid;
    std::vector<MessageContent> contentList;  // found but never recorded as present

    KOVREL_RECORD(Message)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("contentList", contentList, json::notRecorded);
    }
};

struct SynchronouProgress : IReturnData {
    bool isCancel = false;
    int32_t totalCnt = 0;
    int32_t processCnt = 0;
    int32_t percent = 0;
    std::vector<Message> messageList;  // found but never recorded as present

    KOVREL_RECORD(SynchronouProgress)
    template <class V>
    void fields(V& v) {
        v("isCancel", isCancel);
        v("totalCnt", totalCnt);
        v("processCnt", processCnt);
        v("percent", percent);
        v("messageList", messageList, json::notRecorded);
    }
};

struct SynchronouProgressData : IReturnData {
    SynchronouProgress synchronouProgress;

    explicit SynchronouProgressData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(SynchronouProgressData)
    template <class V>
    void fields(V& v) {
        v("synchronouProgress", synchronouProgress);
    }
};

struct ExportFromDevQuery : IInboundData {
    bool isCancel = false;

    explicit ExportFromDevQuery(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ExportFromDevQuery"; }
    KOVREL_RECORD(ExportFromDevQuery)
    template <class V>
    void fields(V& v) {
        v("isCancel", isCancel);
    }
};

struct ExportDevProgressData : IReturnData {
    bool isCancel = false;
    int32_t totalCnt = 0;
    int32_t processCnt = 0;
    int32_t percent = 0;
    std::string data;

    explicit ExportDevProgressData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ExportDevProgressData)
    template <class V>
    void fields(V& v) {
        v("isCancel", isCancel);
        v("totalCnt", totalCnt);
        v("processCnt", processCnt);
        v("percent", percent);
        v("data", data);
    }
};

struct ImportPersons : IInboundData {
    std::string uploadFileGuid;

    explicit ImportPersons(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "importPersons"; }
    KOVREL_RECORD(ImportPersons)
    template <class V>
    void fields(V& v) {
        v("uploadFileGuid", uploadFileGuid);
    }
};

struct ImportFaces : IInboundData {
    std::string importFaces;

    explicit ImportFaces(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ImportFaces"; }
    KOVREL_RECORD(ImportFaces)
    template <class V>
    void fields(V& v) {
        v("ImportFaces", importFaces);
    }
};

struct PersonnelDataFile : IInboundData {
    std::string fileType;
    std::string fileName;
    std::string exportFaceKey;
    std::vector<std::string> fieldList;

    explicit PersonnelDataFile(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "personnelDataFile"; }
    KOVREL_RECORD(PersonnelDataFile)
    template <class V>
    void fields(V& v) {
        v("fileType", fileType);
        v("fileName", fileName);
        v("exportFaceKey", exportFaceKey);
        v("fieldList", fieldList);
    }
};

struct ProgressData : IReturnData {
    int32_t percent = 0;
    std::vector<FailureRecord> failureRecordList;

    explicit ProgressData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ProgressData)
    template <class V>
    void fields(V& v) {
        v("percent", percent);
        v("failureRecordList", failureRecordList);
    }
};

struct PersonnelOrgInfo : IReturnData {
    std::string path;

    KOVREL_RECORD(PersonnelOrgInfo)
    template <class V>
    void fields(V& v) {
        v("path", path);
    }
};

}  // namespace personnelcommon
}  // namespace protocol
