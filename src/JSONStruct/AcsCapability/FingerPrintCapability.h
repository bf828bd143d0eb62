#pragma once

// Fingerprint-parameter and fingerprint-capture capabilities.

#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>
#include <Kovrel/JSONStruct/AcsCapability/EmployeeNoCapability.h>
#include <Kovrel/JSONStruct/AcsCapability/FaceCapability.h>
#include <Kovrel/JSONStruct/AcsCapability/PersonCardCapability.h>

namespace protocol {

// clang-format off
struct FingerPrintLen : capability::Range { KOVREL_CAPABILITY_NAME("fingerPrintLen") };
struct FingerType : capability::Option { KOVREL_CAPABILITY_NAME("fingerType") };
struct FingerPrintID : capability::Range { KOVREL_CAPABILITY_NAME("fingerPrintID") };
struct CallbackMode : capability::Option { KOVREL_CAPABILITY_NAME("callbackMode") };
struct RecvStatus : capability::Option { KOVREL_CAPABILITY_NAME("recvStatus") };
struct LeaderFP : capability::Option { KOVREL_CAPABILITY_NAME("leaderFP") };
struct PictureType : capability::Option { KOVREL_CAPABILITY_NAME("pictureType") };
struct FingerNo : capability::Range { KOVREL_CAPABILITY_NAME("fingerNo") };
struct IsSupportFingerData : capability::Option { KOVREL_CAPABILITY_NAME("isSupportFingerData") };
struct IsSupportFingerPicture : capability::Option { KOVREL_CAPABILITY_NAME("isSupportFingerPicture") };
struct FingerPrintQuality : capability::Range { KOVREL_CAPABILITY_NAME("fingerPrintQuality") };
// clang-format on

struct FingerPrint : IInboundData {
    Enable enable;
    CardNo cardNo;
    FingerPrintLen fingerPrintLen;
    protocol::EnableCardReader EnableCardReader;
    FingerType fingerType;
    FingerPrintID fingerPrintID;
    CallbackMode callbackMode;
    RecvStatus recvStatus;
    EmployeeNoCap employeeNo;
    LeaderFP leaderFP;
    std::string isSupportFingerCover;

    explicit FingerPrint(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "FingerPrint"; }
    KOVREL_RECORD(FingerPrint)
    // "EnableCardReader" with a capital E, unlike FaceParam's key for the same leaf.
    template <class V>
    void fields(V& v) {
        v("enable", enable);
        v("cardNo", cardNo);
        v("fingerPrintLen", fingerPrintLen);
        v("EnableCardReader", EnableCardReader);
        v("fingerType", fingerType);
        v("fingerPrintID", fingerPrintID);
        v("callbackMode", callbackMode);
        v("recvStatus", recvStatus);
        v("employeeNo", employeeNo);
        v("leaderFP", leaderFP);
        v("isSupportFingerCover", isSupportFingerCover);
    }
};

struct CaptureFingerPrint : IInboundData {
    PictureType pictureType;
    FingerNo fingerNo;
    IsSupportFingerData isSupportFingerData;
    IsSupportFingerPicture isSupportFingerPicture;
    FingerPrintQuality fingerPrintQuality;

    explicit CaptureFingerPrint(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "CaptureFingerPrint"; }
    KOVREL_RECORD(CaptureFingerPrint)
    template <class V>
    void fields(V& v) {
        v("pictureType", pictureType);
        v("fingerNo", fingerNo);
        v("isSupportFingerData", isSupportFingerData);
        v("isSupportFingerPicture", isSupportFingerPicture);
        v("fingerPrintQuality", fingerPrintQuality);
    }
};

}  // namespace protocol
