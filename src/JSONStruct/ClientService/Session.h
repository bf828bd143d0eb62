#pragma once

// Login and session bodies of the client service: what precedes a login, the user request and
// its reply, the server's time, and the registration of a client component.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct UserRequestInfo : IInboundData {
    std::string sInfo;
    std::string clientPublicKey;
    int32_t languageType = 0;

    explicit UserRequestInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "userRequestInfo"; }
    KOVREL_RECORD(UserRequestInfo)
    template <class V>
    void fields(V& v) {
        v("sInfo", sInfo);
        v("clientPublicKey", clientPublicKey);
        v("languageType", languageType);
    }
};

struct ComponentRegisterInfo : IInboundData {
    std::vector<std::string> supportUrlList;
    std::vector<std::string> supportMethodList;

    explicit ComponentRegisterInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "componentRegisterInfo"; }
    KOVREL_RECORD(ComponentRegisterInfo)
    template <class V>
    void fields(V& v) {
        v("supportUrlList", supportUrlList);
        v("supportMethodList", supportMethodList);
    }
};

struct UserResponseInfo : IReturnData {
    std::string sToken;
    int32_t websocketPort = 0;
    std::string guid;
    int32_t LockRetryTimes = -1;
    int64_t tmLock = 0;

    KOVREL_RECORD(UserResponseInfo)
    // Read and written with "guid" last, although it is declared before the lock members.
    template <class V>
    void fields(V& v) {
        v("sToken", sToken);
        v("websocketPort", websocketPort);
        v("LockRetryTimes", LockRetryTimes);
        v("tmLock", tmLock, json::int64AsInt32);
        v("guid", guid);
    }
};

struct ServerTime : IReturnData {
    std::string serverTime;

    KOVREL_RECORD(ServerTime)
    template <class V>
    void fields(V& v) {
        v("serverTime", serverTime);
    }
};

struct PreInfo : IReturnData {
    std::string sessionID;
    std::string serverTime;
    bool needRegister = false;
    std::string serverPublicKey;

    KOVREL_RECORD(PreInfo)
    template <class V>
    void fields(V& v) {
        v("sessionID", sessionID);
        v("serverTime", serverTime);
        v("needRegister", needRegister);
        v("serverPublicKey", serverPublicKey);
    }
};

struct UserResponseInfoData : IReturnData {
    UserResponseInfo userResponseInfo;

    explicit UserResponseInfoData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(UserResponseInfoData)
    template <class V>
    void fields(V& v) {
        v("userResponseInfo", userResponseInfo);
    }
};

struct PreInfoData : IReturnData {
    PreInfo preInfo;

    explicit PreInfoData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PreInfoData)
    template <class V>
    void fields(V& v) {
        v("preInfo", preInfo);
    }
};

}  // namespace protocol
