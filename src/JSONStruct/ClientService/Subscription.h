#pragma once

// Subscribing to pushed notifications, having the service cipher or decipher a batch of texts,
// and sending an e-mail. One key names a list of texts in a request and a list of records in
// the matching reply ("plaintextList", "ciphertextList").

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct Subscribe : IInboundData {
    std::vector<std::string> typeList;

    explicit Subscribe(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "subscribe"; }
    KOVREL_RECORD(Subscribe)
    template <class V>
    void fields(V& v) {
        v("typeList", typeList);
    }
};

struct Unsubscribe : IInboundData {
    std::vector<std::string> typeList;

    explicit Unsubscribe(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "unsubscribe"; }
    KOVREL_RECORD(Unsubscribe)
    template <class V>
    void fields(V& v) {
        v("typeList", typeList);
    }
};

struct EncryptionInfo : IInboundData {
    std::vector<std::string> plaintextList;

    explicit EncryptionInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "encryptionInfo"; }
    KOVREL_RECORD(EncryptionInfo)
    template <class V>
    void fields(V& v) {
        v("plaintextList", plaintextList);
    }
};

// Reading records no present key.
struct Ciphertext : IReturnData {
    std::string plaintext;
    std::string ciphertext;

    KOVREL_RECORD(Ciphertext)
    template <class V>
    void fields(V& v) {
        v("plaintext", plaintext);
        v("ciphertext", ciphertext);
    }
};

struct DecryptionInfo : IInboundData {
    std::vector<std::string> ciphertextList;

    explicit DecryptionInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "decryptionInfo"; }
    KOVREL_RECORD(DecryptionInfo)
    template <class V>
    void fields(V& v) {
        v("ciphertextList", ciphertextList);
    }
};

// Reading records no present key.
struct Plaintext : IReturnData {
    std::string ciphertext;
    std::string plaintext;

    KOVREL_RECORD(Plaintext)
    template <class V>
    void fields(V& v) {
        v("ciphertext", ciphertext);
        v("plaintext", plaintext);
    }
};

struct Email : IInboundData {
    bool showEmailConfigEmptyTip = true;
    std::vector<std::string> recipientList;
    std::string subject;
    std::string content;
    std::vector<std::string> attachmentList;

    explicit Email(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "email"; }
    KOVREL_RECORD(Email)
    template <class V>
    void fields(V& v) {
        v("showEmailConfigEmptyTip", showEmailConfigEmptyTip);
        v("recipientList", recipientList);
        v("subject", subject);
        v("content", content);
        v("attachmentList", attachmentList);
    }
};

struct CiphertextListData : IReturnData {
    std::vector<Ciphertext> ciphertextList;

    explicit CiphertextListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CiphertextListData)
    template <class V>
    void fields(V& v) {
        v("ciphertextList", ciphertextList);
    }
};

struct PlaintextListData : IReturnData {
    std::vector<Plaintext> plaintextList;

    explicit PlaintextListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PlaintextListData)
    template <class V>
    void fields(V& v) {
        v("plaintextList", plaintextList);
    }
};

}  // namespace protocol
