#pragma once

// Face pictures to check, remote capture conditions, fingerprints and face parameters.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct CheckPictureCfg : IInboundData {
    int32_t pictureNo = 0;
    std::string pictureBuffer;

    explicit CheckPictureCfg(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "checkPictureCfg"; }
    KOVREL_RECORD(CheckPictureCfg)
    template <class V>
    void fields(V& v) {
        v("pictureNo", pictureNo);
        v("pictureBuffer", pictureBuffer);
    }
};

struct CheckPictureStatus : IInboundData {
    int32_t pictureNo = 0;
    std::string checkStatus;

    explicit CheckPictureStatus(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CheckPictureStatus"; }
    KOVREL_RECORD(CheckPictureStatus)
    template <class V>
    void fields(V& v) {
        v("pictureNo", pictureNo);
        v("checkStatus", checkStatus);
    }
};

struct RemoteCaptureFingerDataCond : IInboundData {
    int32_t fingerNo = 0;
    int32_t readerID = 0;

    explicit RemoteCaptureFingerDataCond(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CaptureFingerDataCond"; }
    KOVREL_RECORD(RemoteCaptureFingerDataCond)
    template <class V>
    void fields(V& v) {
        v("fingerNo", fingerNo);
        v("readerID", readerID);
    }
};

struct RemoteCaptureFaceDataCond : IInboundData {
    bool captureInfrared = false;
    std::string dataType;
    int32_t readerID = 0;

    explicit RemoteCaptureFaceDataCond(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CaptureFaceDataCond"; }
    KOVREL_RECORD(RemoteCaptureFaceDataCond)
    template <class V>
    void fields(V& v) {
        v("captureInfrared", captureInfrared);
        v("dataType", dataType);
        v("readerID", readerID);
    }
};

struct CheckFaceCfg : IInboundData {
    std::vector<CheckPictureCfg> checkPictureCfgList;

    explicit CheckFaceCfg(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CheckFaceCfg"; }
    KOVREL_RECORD(CheckFaceCfg)
    template <class V>
    void fields(V& v) {
        v("checkPictureCfgList", checkPictureCfgList);
    }
};

struct FingerCfg : IInboundData {
    std::string cardNo;
    int32_t fingerPrintId = 0;
    int32_t fingerType = 0;
    std::string fingerData;
    std::string employeeNo;
    std::string leaderFP;          // a text, not a flag
    std::string enableCardReader;  // a text, not a flag
    bool readerRecognition = false;

    explicit FingerCfg(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "FingerCfg"; }
    KOVREL_RECORD(FingerCfg)
    template <class V>
    void fields(V& v) {
        v("cardNo", cardNo);
        v("fingerPrintId", fingerPrintId);
        v("fingerType", fingerType);
        v("fingerData", fingerData);
        v("employeeNo", employeeNo);
        v("leaderFP", leaderFP);
        v("enableCardReader", enableCardReader);
        v("readerRecognition", readerRecognition);
    }
};

struct FingerPrintConfig : IInboundData {
    protocol::FingerCfg FingerCfg;

    explicit FingerPrintConfig(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "FingerPrintCfg"; }
    KOVREL_RECORD(FingerPrintConfig)
    template <class V>
    void fields(V& v) {
        v("FingerCfg", FingerCfg);
    }
};

struct FingerPrintSearch : IInboundData {
    std::string searchID;
    std::string responseStatusStrg;
    int32_t numOfMatches = 0;
    int32_t totalMatches = 0;
    std::vector<FingerCfg> FingerPrintList;

    explicit FingerPrintSearch(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "FingerPrintInfo"; }
    KOVREL_RECORD(FingerPrintSearch)
    template <class V>
    void fields(V& v) {
        v("searchID", searchID);
        v("responseStatusStrg", responseStatusStrg);
        v("numOfMatches", numOfMatches);
        v("totalMatches", totalMatches);
        v("FingerPrintList", FingerPrintList);
    }
};

struct FaceParamDVR : IInboundData {
    std::string cardNo;
    int32_t faceId = 0;
    int32_t faceDataType = 0;
    std::string faceData;

    explicit FaceParamDVR(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "FaceParamDVR"; }
    KOVREL_RECORD(FaceParamDVR)
    template <class V>
    void fields(V& v) {
        v("cardNo", cardNo);
        v("faceId", faceId);
        v("faceDataType", faceDataType);
        v("faceData", faceData);
    }
};

struct FaceParamConfig : IInboundData {
    protocol::FaceParamDVR FaceParamDVR;

    explicit FaceParamConfig(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "FaceParamConfig"; }
    KOVREL_RECORD(FaceParamConfig)
    template <class V>
    void fields(V& v) {
        v("FaceParamDVR", FaceParamDVR);
    }
};

}  // namespace protocol
