#pragma once

// Face libraries of a device with their capacity, face data exchange, and face model
// synchronisation.

#include <Kovrel/JSONStruct/Personnel/CredentialParts.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {
namespace personnelcommon {

struct FDCapacity : IReturnData {
    int32_t total = 0;
    int32_t use = 0;
    int32_t remain = 0;
    int32_t maxRecordDataNumber = 0;
    int32_t useRecordDataNumber = 0;
    int32_t remainRecordDataNumber = 0;

    KOVREL_RECORD(FDCapacity)
    template <class V>
    void fields(V& v) {
        v("total", total);
        v("use", use);
        v("remain", remain);
        v("maxRecordDataNumber", maxRecordDataNumber);
        v("useRecordDataNumber", useRecordDataNumber);
        v("remainRecordDataNumber", remainRecordDataNumber);
    }
};

// One face library.
struct FDRecordData : IReturnData {
    std::string FDID;
    std::string faceLibType;
    std::string name;
    int32_t recordDataNumber = 0;
    std::string libArmingType;
    std::string libAttribute;
    bool personnelFileEnabled = false;

    KOVREL_RECORD(FDRecordData)
    template <class V>
    void fields(V& v) {
        v("FDID", FDID);
        v("faceLibType", faceLibType);
        v("name", name);
        v("recordDataNumber", recordDataNumber);
        v("libArmingType", libArmingType);
        v("libAttribute", libAttribute);
        v("personnelFileEnabled", personnelFileEnabled);
    }
};

struct FaceStoreInfo : IReturnData {
    std::string requestURL;
    int32_t statusCode = 0;
    std::string statusString;
    std::string subStatusCode;  // text, unlike "statusCode"
    int32_t errorCode = 0;
    std::string errorMsg;
    std::vector<FDRecordData> FDRecordDataInfo;
    int32_t totalRecordDataNumber = 0;
    protocol::personnelcommon::FDCapacity FDCapacity;

    KOVREL_RECORD(FaceStoreInfo)
    template <class V>
    void fields(V& v) {
        v("requestURL", requestURL);
        v("statusCode", statusCode);
        v("statusString", statusString);
        v("subStatusCode", subStatusCode);
        v("errorCode", errorCode);
        v("errorMsg", errorMsg);
        v("FDRecordDataInfo", FDRecordDataInfo);
        v("totalRecordDataNumber", totalRecordDataNumber);
        v("FDCapacity", FDCapacity);
    }
};

struct FengCountData : IReturnData {
    FaceStoreInfo FengCount;

    explicit FengCountData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(FengCountData)
    template <class V>
    void fields(V& v) {
        v("FengCount", FengCount);
    }
};

struct FaceDataList : IInboundData {
    std::vector<FaceData> faceDataList;

    explicit FaceDataList(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "faceDataList"; }
    KOVREL_RECORD(FaceDataList)
    template <class V>
    void fields(V& v) {
        v("faceDataList", faceDataList);
    }
};

struct FaceDataResult : IReturnData {
    std::string guid;
    std::string code;

    KOVREL_RECORD(FaceDataResult)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("code", code);
    }
};

struct FaceDataResultListData : IReturnData {
    std::vector<FaceDataResult> faceDataResultList;

    explicit FaceDataResultListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(FaceDataResultListData)
    template <class V>
    void fields(V& v) {
        v("faceDataResultList", faceDataResultList);
    }
};

struct SyncFaceModeInfo : IInboundData {
    std::string personGuid;
    std::string employNo;

    const char* GetName() const override { return "syncFaceModeInfo"; }
    KOVREL_RECORD(SyncFaceModeInfo)
    template <class V>
    void fields(V& v) {
        v("personGuid", personGuid);
        v("employNo", employNo);
    }
};

struct SyncFaceModelData : IInboundData {
    std::string modelVersion;
    std::string deviceGuid;
    std::string serialNo;
    std::vector<SyncFaceModeInfo> syncFaceModeInfoList;

    explicit SyncFaceModelData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "SyncFaceModelData"; }
    KOVREL_RECORD(SyncFaceModelData)
    template <class V>
    void fields(V& v) {
        v("modelVersion", modelVersion);
        v("deviceGuid", deviceGuid);
        v("serialNo", serialNo);
        v("syncFaceModeInfoList", syncFaceModeInfoList);
    }
};

struct SyncFaceModelResult : IReturnData {
    std::string personGuid;
    std::string code;

    KOVREL_RECORD(SyncFaceModelResult)
    template <class V>
    void fields(V& v) {
        v("personGuid", personGuid);
        v("code", code);
    }
};

struct SyncFaceModelResultListData : IReturnData {
    bool isFinish = false;
    std::vector<SyncFaceModelResult> syncFaceModelResultList;

    explicit SyncFaceModelResultListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(SyncFaceModelResultListData)
    template <class V>
    void fields(V& v) {
        v("isFinish", isFinish);
        v("syncFaceModelResultList", syncFaceModelResultList);
    }
};

}  // namespace personnelcommon
}  // namespace protocol
