#pragma once

// The common abilities of an intercom device: its card-sending capability.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct SendCardCap : IInboundData {
    bool enable = false;

    explicit SendCardCap(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "SendCardCap"; }
    KOVREL_RECORD(SendCardCap)
    template <class V>
    void fields(V& v) {
        v("enable", enable);
    }
};

struct CommonIntercomAbility : IInboundData {
    protocol::SendCardCap SendCardCap;

    explicit CommonIntercomAbility(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CommonIntercomAbility"; }
    KOVREL_RECORD(CommonIntercomAbility)
    template <class V>
    void fields(V& v) {
        v("SendCardCap", SendCardCap);
    }
};

}  // namespace protocol
