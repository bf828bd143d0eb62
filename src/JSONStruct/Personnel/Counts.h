#pragma once

// Credential counts, card number lists, export progress, and the device extension of each kind of
// credential.

#include <Kovrel/JSONStruct/Personnel/PersonParts.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {
namespace personnelcommon {

struct CardInfoCount : IInboundData {
    int32_t cardNumber = 0;

    explicit CardInfoCount(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CardInfoCount"; }
    KOVREL_RECORD(CardInfoCount)
    template <class V>
    void fields(V& v) {
        v("cardNumber", cardNumber);
    }
};

struct UserInfoCount : IInboundData {
    int32_t userNumber = 0;

    explicit UserInfoCount(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "UserInfoCount"; }
    KOVREL_RECORD(UserInfoCount)
    template <class V>
    void fields(V& v) {
        v("userNumber", userNumber);
    }
};

struct FingerPrintNumber : IInboundData {
    int32_t fingerPrintNum = 0;

    explicit FingerPrintNumber(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "FingerPrintNumber"; }
    KOVREL_RECORD(FingerPrintNumber)
    template <class V>
    void fields(V& v) {
        v("fingerPrintNum", fingerPrintNum);
    }
};

struct IrisInfoCount : IInboundData {
    int32_t IrisNumber = 0;

    explicit IrisInfoCount(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "IrisInfoCount"; }
    KOVREL_RECORD(IrisInfoCount)
    template <class V>
    void fields(V& v) {
        v("IrisNumber", IrisNumber);
    }
};

struct VoiceprintInfoCount : IInboundData {
    int32_t VPNumber = 0;

    explicit VoiceprintInfoCount(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "voiceprintInfoCount"; }
    KOVREL_RECORD(VoiceprintInfoCount)
    template <class V>
    void fields(V& v) {
        v("VPNumber", VPNumber);
    }
};

struct PPCount : IInboundData {
    int32_t maxPPAndPVNum = 0;
    int32_t PPAndPVNum = 0;

    explicit PPCount(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "PPCount"; }
    KOVREL_RECORD(PPCount)
    template <class V>
    void fields(V& v) {
        v("maxPPAndPVNum", maxPPAndPVNum);
        v("PPAndPVNum", PPAndPVNum);
    }
    // Written count first, maximum second.
    template <class V>
    void writeFields(V& v) {
        v("PPAndPVNum", PPAndPVNum);
        v("maxPPAndPVNum", maxPPAndPVNum);
    }
};

struct CardNo : IInboundData {
    std::string cardNo;

    const char* GetName() const override { return "cardNo"; }
    KOVREL_RECORD(CardNo)
    template <class V>
    void fields(V& v) {
        v("cardNo", cardNo);
    }
};

struct CardNoList : IInboundData {
    std::vector<CardNo> cardNoList;

    explicit CardNoList(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cardNoList"; }
    KOVREL_RECORD(CardNoList)
    template <class V>
    void fields(V& v) {
        v("cardNoList", cardNoList);
    }
};

struct CardNoRes : IReturnData {
    std::string cardNo;
    bool cardNoState = false;

    KOVREL_RECORD(CardNoRes)
    template <class V>
    void fields(V& v) {
        v("cardNo", cardNo);
        v("cardNoState", cardNoState);
    }
};

struct CardNoResListData : IReturnData {
    std::vector<CardNoRes> cardNoResList;

    explicit CardNoResListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CardNoResListData)
    template <class V>
    void fields(V& v) {
        v("cardNoResList", cardNoResList);
    }
};

struct ExportStatus : IReturnData {
    int32_t progress = 0;

    KOVREL_RECORD(ExportStatus)
    template <class V>
    void fields(V& v) {
        v("progress", progress);
    }
};

struct ExportStatusData : IReturnData {
    ExportStatus exportStatus;

    explicit ExportStatusData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ExportStatusData)
    template <class V>
    void fields(V& v) {
        v("exportStatus", exportStatus);
    }
};

struct CardInfo : IInboundData {
    std::string cardNo;
    Ext ext;

    explicit CardInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cardInfo"; }
    KOVREL_RECORD(CardInfo)
    template <class V>
    void fields(V& v) {
        v("cardNo", cardNo);
        v("ext", ext);
    }
};

struct FingerprintInfo : IInboundData {
    Ext ext;

    explicit FingerprintInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "fingerprintInfo"; }
    KOVREL_RECORD(FingerprintInfo)
    template <class V>
    void fields(V& v) {
        v("ext", ext);
    }
};

struct IrisInfo : IInboundData {
    Ext ext;

    explicit IrisInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "irisInfo"; }
    KOVREL_RECORD(IrisInfo)
    template <class V>
    void fields(V& v) {
        v("ext", ext);
    }
};

struct VoiceprintInfo : IInboundData {
    Ext ext;

    explicit VoiceprintInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "voiceprintInfo"; }
    KOVREL_RECORD(VoiceprintInfo)
    template <class V>
    void fields(V& v) {
        v("ext", ext);
    }
};

struct PPDataInfo : IInboundData {
    Ext ext;

    explicit PPDataInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "PPDataInfo"; }
    KOVREL_RECORD(PPDataInfo)
    template <class V>
    void fields(V& v) {
        v("ext", ext);
    }
};

struct FaceInfo : IInboundData {
    Ext ext;

    explicit FaceInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "faceInfo"; }
    KOVREL_RECORD(FaceInfo)
    template <class V>
    void fields(V& v) {
        v("ext", ext);
    }
};

}  // namespace personnelcommon
}  // namespace protocol
