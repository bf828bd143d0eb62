#pragma once

// Notifications about a person's cards lost or regained, CSV imports begun and ended,
// batch deletions and imports, and changed bindings between cards and biometric data.

#include <Kovrel/JSONStruct/Personnel/CredentialParts.h>
#include <Kovrel/JSONStruct/Record.h>

namespace protocol {
namespace personnelcommon {

struct CardLossNotifyData : IWebsocketData {
    std::string organizationGUID;
    std::string personnelGUID;
    std::vector<std::string> cardNoList;

    explicit CardLossNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cardLoss"; }
    KOVREL_RECORD(CardLossNotifyData)
    template <class V>
    void fields(V& v) {
        v("organizationGUID", organizationGUID);
        v("personnelGUID", personnelGUID);
        v("cardNoList", cardNoList);
    }
};

struct CardRegainNotifyData : IWebsocketData {
    std::string organizationGUID;
    std::string personnelGUID;
    std::vector<Card> cardList;

    explicit CardRegainNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cardRegain"; }
    KOVREL_RECORD(CardRegainNotifyData)
    template <class V>
    void fields(V& v) {
        v("organizationGUID", organizationGUID);
        v("personnelGUID", personnelGUID);
        v("cardList", cardList);
    }
};

struct BeginImportCSVNotifyData : IWebsocketData {
    int32_t rows = 0;

    explicit BeginImportCSVNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "BeginImportCSV"; }
    KOVREL_RECORD(BeginImportCSVNotifyData)
    template <class V>
    void fields(V& v) {
        v("rows", rows);
    }
};

struct EndImportCSVNotifyData : IWebsocketData {
    int32_t successRows = 0;
    int32_t failedRows = 0;

    explicit EndImportCSVNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "EndImportCSV"; }
    KOVREL_RECORD(EndImportCSVNotifyData)
    template <class V>
    void fields(V& v) {
        v("successRows", successRows);
        v("failedRows", failedRows);
    }
};

// The batch flags are numbers, not bools.
struct BatchDeleteNotifyData : IWebsocketData {
    int32_t batchDeleteFlag = 0;

    explicit BatchDeleteNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "batchDelete"; }
    KOVREL_RECORD(BatchDeleteNotifyData)
    template <class V>
    void fields(V& v) {
        v("batchDeleteFlag", batchDeleteFlag);
    }
};

struct BatchImportNotifyData : IWebsocketData {
    int32_t batchImportFlag = 0;

    explicit BatchImportNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "batchImport"; }
    KOVREL_RECORD(BatchImportNotifyData)
    template <class V>
    void fields(V& v) {
        v("batchImportFlag", batchImportFlag);
    }
};

// A card's bindings before the change.
struct PreviousCardBinding : IWebsocketData {
    std::string cardNo;
    std::vector<int32_t> fingerprintIndexList;
    std::vector<int32_t> faceIndexList;

    explicit PreviousCardBinding(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PreviousCardBinding)
    template <class V>
    void fields(V& v) {
        v("cardNo", cardNo);
        v("fingerprintIndexList", fingerprintIndexList);
        v("faceIndexList", faceIndexList);
    }
};

// A card's bindings after the change.
struct CurrentCardBinding : IWebsocketData {
    std::string cardNo;
    std::vector<int32_t> fingerprintIndexList;
    std::vector<int32_t> faceIndexList;

    explicit CurrentCardBinding(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CurrentCardBinding)
    template <class V>
    void fields(V& v) {
        v("cardNo", cardNo);
        v("fingerprintIndexList", fingerprintIndexList);
        v("faceIndexList", faceIndexList);
    }
};

// Read and written with the person before "clearCapture", although declared after it.
struct CardBindingChangedNotifyData : IWebsocketData {
    bool clearCapture = false;
    std::string personnelGUID;
    std::vector<PreviousCardBinding> previousCardBindingList;
    std::vector<CurrentCardBinding> currentCardBindingList;

    explicit CardBindingChangedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "cardBindingChanged"; }
    KOVREL_RECORD(CardBindingChangedNotifyData)
    template <class V>
    void fields(V& v) {
        v("personnelGUID", personnelGUID);
        v("clearCapture", clearCapture);
        v("previousCardBindingList", previousCardBindingList);
        v("currentCardBindingList", currentCardBindingList);
    }
};

}  // namespace personnelcommon
}  // namespace protocol
