#pragma once

// User-info relation, fingerprint deletion and card-reader number abilities.

#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>
#include <Kovrel/JSONStruct/AcsCapability/CaptureEventCapability.h>
#include <Kovrel/JSONStruct/AcsCapability/EmployeeNoCapability.h>

namespace protocol {

// clang-format off
// Also held under "userNameLen" by a device document.
struct UserNameLen : capability::Range { KOVREL_CAPABILITY_NAME("userNameLen") };
struct StatusRange : capability::Range { KOVREL_CAPABILITY_NAME("status") };
struct CardReaderNo : capability::Range { KOVREL_CAPABILITY_NAME("cardReaderNo") };
struct CardReaderList : capability::Option { KOVREL_CAPABILITY_NAME("listCardReaderNo") };
struct DelFingerPrintMode : capability::Option { KOVREL_CAPABILITY_NAME("delFingerPrintMode") };
// clang-format on

struct RealteUserInfo : IInboundData {
    Enabled enabled;
    UserNameLen userNameLen;

    explicit RealteUserInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "RealteUserInfo"; }
    KOVREL_RECORD(RealteUserInfo)
    template <class V>
    void fields(V& v) {
        v("enabled", enabled);
        v("userNameLen", userNameLen);
    }
};

struct FingerPrintStatus : IInboundData {
    CardReaderNo cardReaderNo;
    StatusRange status;

    explicit FingerPrintStatus(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "FingerPrintStatus"; }
    KOVREL_RECORD(FingerPrintStatus)
    template <class V>
    void fields(V& v) {
        v("cardReaderNo", cardReaderNo);
        v("status", status);
    }
};

struct DelFingerPrint : IInboundData {
    DelFingerPrintMode delFingerPrintMode;
    protocol::FingerPrintStatus FingerPrintStatus;
    EmployeeNoCap employeeNo;

    explicit DelFingerPrint(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "DelFingerPrint"; }
    KOVREL_RECORD(DelFingerPrint)
    template <class V>
    void fields(V& v) {
        v("delFingerPrintMode", delFingerPrintMode);
        v("FingerPrintStatus", FingerPrintStatus);
        v("employeeNo", employeeNo);
    }
};

}  // namespace protocol
