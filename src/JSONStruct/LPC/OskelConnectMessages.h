#pragma once

// The OskelConnect web page, and starting an SDK with an application key.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct OpenOskelConnectWebData : ILPCData {
    bool bOpenOskelConnectWeb = false;

    const char* GetName() const override { return "openOskelConnectWeb"; }
    KOVREL_RECORD(OpenOskelConnectWebData)
    template <class V>
    void fields(V& v) {
        v("bOpenOskelConnectWeb", bOpenOskelConnectWeb);
    }
};

// No members: it reads nothing and writes an empty object.
struct GetOskelConnectWebRequestState : ILPCData {
    const char* GetName() const override { return "getOskelConnectWebState"; }
    KOVREL_RECORD(GetOskelConnectWebRequestState)
    template <class V>
    void fields(V&) {}
};

struct GetOskelConnectWebResponseState : ILPCData {
    bool isOpened = false;

    const char* GetName() const override { return "getOskelConnectWebState"; }
    KOVREL_RECORD(GetOskelConnectWebResponseState)
    template <class V>
    void fields(V& v) {
        v("isOpened", isOpened);
    }
};

// The key is carried as given; none is built in.
struct InitSDKByCorvaneData : ILPCData {
    std::string AppKey;

    const char* GetName() const override { return "initByQuorixAppKey"; }
    KOVREL_RECORD(InitSDKByCorvaneData)
    template <class V>
    void fields(V& v) {
        v("AppKey", AppKey);
    }
};

struct InitSDKByOskelLinkData : ILPCData {
    std::string AppKey;

    const char* GetName() const override { return "initByOskelLinkAppKey"; }
    KOVREL_RECORD(InitSDKByOskelLinkData)
    template <class V>
    void fields(V& v) {
        v("AppKey", AppKey);
    }
};

}  // namespace protocol
