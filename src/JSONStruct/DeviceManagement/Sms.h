#pragma once

// Stream media servers: adding servers by address, modifying one, naming servers by GUID, and
// the replies that report an add or describe servers.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct SmsAddInfo : IInboundData {
    std::string alias;
    std::vector<std::string> ipList;
    int32_t port = 0;

    explicit SmsAddInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "smsAddInfo"; }
    KOVREL_RECORD(SmsAddInfo)
    template <class V>
    void fields(V& v) {
        v("alias", alias);
        v("ipList", ipList);
        v("port", port);
    }
};

struct SmsResult : IReturnData {
    std::string alias;
    std::string guid;
    std::string code;

    explicit SmsResult(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(SmsResult)
    template <class V>
    void fields(V& v) {
        v("alias", alias);
        v("guid", guid);
        v("code", code);
    }
};

struct SmsResultListData : IReturnData {
    std::vector<SmsResult> smsResultList;

    explicit SmsResultListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(SmsResultListData)
    template <class V>
    void fields(V& v) {
        v("smsResultList", smsResultList);
    }
};

struct SmsResponse : IReturnData {
    std::string guid;
    std::string alias;
    std::string ip;
    int32_t port = 0;

    explicit SmsResponse(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(SmsResponse)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("alias", alias);
        v("ip", ip);
        v("port", port);
    }
};

struct SmsResponseListData : IReturnData {
    std::vector<SmsResponse> smsResponseList;

    explicit SmsResponseListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(SmsResponseListData)
    template <class V>
    void fields(V& v) {
        v("smsResponseList", smsResponseList);
    }
};

struct SmsResponseData : IReturnData {
    SmsResponse smsResponse;

    explicit SmsResponseData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(SmsResponseData)
    template <class V>
    void fields(V& v) {
        v("smsResponse", smsResponse);
    }
};

struct SmsModificationReq : IInboundData {
    std::string alias;
    std::string ip;
    int32_t port = 0;

    explicit SmsModificationReq(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "smsModificationReq"; }
    // Some field must have been read; an alias or address that was read must fit its length.
    bool Check(std::string& errorText) const override;
    KOVREL_RECORD(SmsModificationReq)
    template <class V>
    void fields(V& v) {
        v("alias", alias);
        v("ip", ip);
        v("port", port);
    }
};

struct SmsGuidList : IInboundData {
    std::vector<std::string> guidList;

    explicit SmsGuidList(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "smsGuidList"; }
    // At least one GUID.
    bool Check(std::string& errorText) const override;
    KOVREL_RECORD(SmsGuidList)
    template <class V>
    void fields(V& v) {
        v("guidList", guidList);
    }
};

}  // namespace protocol
