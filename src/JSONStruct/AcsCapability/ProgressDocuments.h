#pragma once

// Progress of credential downloads, fingerprint sending and fingerprint deletion. These carry
// values, not ranges or options; the keys they share with the fingerprint capability document
// name different records.

#include <string>
#include <vector>

#include <Kovrel/JSONStruct/HTTP/ErrorCodeText.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct CardReaderStatus : IInboundData {
    int32_t cardReaderNo = 0;
    std::string cardReaderStatus;
    std::string credentialsNo;
    int32_t credentialsType = 0;

    explicit CardReaderStatus(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cardReaderStatus"; }
    KOVREL_RECORD(CardReaderStatus)
    template <class V>
    void fields(V& v) {
        v("cardReaderNo", cardReaderNo);
        v("cardReaderStatus", cardReaderStatus);
        v("credentialsNo", credentialsNo);
        v("credentialsType", credentialsType);
    }
};

struct CredDownloadStatus : IInboundData {
    std::vector<CardReaderStatus> cardReaderStatusList;
    // The text of a zeroed error code until a device reports one.
    std::string recvStatus = ErrorCode2Str(Fundra::Error::ErrorCode{});

    explicit CredDownloadStatus(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CredDownloadStatus"; }
    KOVREL_RECORD(CredDownloadStatus)
    template <class V>
    void fields(V& v) {
        v("cardReaderStatusList", cardReaderStatusList);
        v("recvStatus", recvStatus);
    }
};

struct FingerStatus : IInboundData {
    int32_t id = 0;
    int32_t cardReaderRecvStatus = 0;
    std::string errorMsg;

    explicit FingerStatus(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "Status"; }
    KOVREL_RECORD(FingerStatus)
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("cardReaderRecvStatus", cardReaderRecvStatus);
        v("errorMsg", errorMsg);
    }
};

struct FingerPrintProgress : IInboundData {
    std::vector<FingerStatus> StatusList;
    int32_t totalStatus = 0;

    explicit FingerPrintProgress(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "FingerPrintStatus"; }
    KOVREL_RECORD(FingerPrintProgress)
    template <class V>
    void fields(V& v) {
        v("StatusList", StatusList);
        v("totalStatus", totalStatus);
    }
};

struct FingerPrintDeleteProcess : IInboundData {
    std::string status;

    explicit FingerPrintDeleteProcess(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "FingerPrintDeleteProcess"; }
    KOVREL_RECORD(FingerPrintDeleteProcess)
    template <class V>
    void fields(V& v) {
        v("status", status);
    }
};

}  // namespace protocol
