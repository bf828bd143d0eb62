#pragma once

// The notice about pure-password verification, as the service pushes it and as the
// client's processes pass it on by local procedure call. Only device names travel.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {
namespace personnelcommon {

struct PurePwdVerifyNoticeNotifyData : IWebsocketData {
    std::vector<std::string> deviceList;

    explicit PurePwdVerifyNoticeNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "purePwdVerifyNotice"; }
    KOVREL_RECORD(PurePwdVerifyNoticeNotifyData)
    template <class V>
    void fields(V& v) {
        v("deviceList", deviceList);
    }
};

}  // namespace personnelcommon

// The same notice passed between the client's processes; it has no response.
struct PurePwdVerifyLPCNoticeRequestData : ILPCData {
    std::vector<std::string> deviceNameList;

    explicit PurePwdVerifyLPCNoticeRequestData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "purePwdVerifyLPCNotice"; }
    KOVREL_RECORD(PurePwdVerifyLPCNoticeRequestData)
    template <class V>
    void fields(V& v) {
        v("deviceNameList", deviceNameList);
    }
};

}  // namespace protocol
