#pragma once

// The fingerprint configuration capability document: what a device accepts for each parameter
// with which a fingerprint is sent to it, and the values of its receiving status.

#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>

namespace protocol {

// clang-format off
// The attribute form; EmployeeNoCap of the same name is the plain one.
struct EmployeeNoCapa : capability::AttrRange { KOVREL_CAPABILITY_NAME("employeeNo") };
struct EnableCardReaderCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("enableCardReader") };
struct FingerPrintIDCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("fingerPrintID") };
struct FingerTypeCap : capability::AttrOption { KOVREL_CAPABILITY_NAME("fingerType") };
struct LeaderFPCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("leaderFP") };
struct IdCap : capability::AttrRange { KOVREL_CAPABILITY_NAME("id") };
struct CardReaderRecvStatus : capability::AttrOption { KOVREL_CAPABILITY_NAME("cardReaderRecvStatus") };
struct ErrorMsg : capability::AttrRange { KOVREL_CAPABILITY_NAME("errorMsg") };
struct TotalStatus : capability::AttrOption { KOVREL_CAPABILITY_NAME("totalStatus") };
// clang-format on

// One object describing the fields of one reader's receiving status, not an array.
struct StatusList : IInboundData {
    IdCap id;
    CardReaderRecvStatus cardReaderRecvStatus;
    ErrorMsg errorMsg;

    explicit StatusList(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "StatusList"; }
    KOVREL_RECORD(StatusList)
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("cardReaderRecvStatus", cardReaderRecvStatus);
        v("errorMsg", errorMsg);
    }
};

struct FingerPrintCfgCap : IInboundData {
    EmployeeNoCapa employeeNo;
    EnableCardReaderCap enableCardReader;
    FingerPrintIDCap fingerPrintID;
    FingerTypeCap fingerType;
    LeaderFPCap leaderFP;
    std::string checkEmployeeNo;
    protocol::StatusList StatusList;
    TotalStatus totalStatus;
    bool isSupportFingerCover = false;
    bool isSupportSetUp = false;

    explicit FingerPrintCfgCap(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "FingerPrintCfg"; }
    KOVREL_RECORD(FingerPrintCfgCap)
    template <class V>
    void fields(V& v) {
        v("employeeNo", employeeNo);
        v("enableCardReader", enableCardReader);
        v("fingerPrintID", fingerPrintID);
        v("fingerType", fingerType);
        v("leaderFP", leaderFP);
        v("checkEmployeeNo", checkEmployeeNo);
        v("StatusList", StatusList);
        v("totalStatus", totalStatus);
        v("isSupportFingerCover", isSupportFingerCover);
        v("isSupportSetUp", isSupportSetUp);
    }
};

}  // namespace protocol
