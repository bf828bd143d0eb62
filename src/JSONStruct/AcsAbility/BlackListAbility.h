#pragma once

// Blacklist, right-controller audio and verification-code abilities, and the support leaves that
// both ability documents hold.

#include <string>

#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>
#include <Kovrel/JSONStruct/AcsCapability/PlanCapability.h>

namespace protocol {

// clang-format off
struct BlackListNum : capability::Range { KOVREL_CAPABILITY_NAME("blackListNum") };
struct BlackListValid : capability::Option { KOVREL_CAPABILITY_NAME("blackListValid") };
struct IDNum : capability::Range { KOVREL_CAPABILITY_NAME("IDNum") };
struct AudioID : capability::Range { KOVREL_CAPABILITY_NAME("audioID") };
// A range, whatever the name says.
struct IsSupportDeployType : capability::Range { KOVREL_CAPABILITY_NAME("isSupportDeployType") };
struct IsSupportGetDeviceEvent : capability::Option {
    KOVREL_CAPABILITY_NAME("isSupportGetDeviceEvent")
};
struct ShowDeviceType : capability::Option { KOVREL_CAPABILITY_NAME("showDeviceType") };
struct SequenceNo : capability::Range { KOVREL_CAPABILITY_NAME("sequenceNo") };
// clang-format on

struct VerificationCodeType : IInboundData {
    std::string opt;
    std::string text;

    explicit VerificationCodeType(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "verificationCodeType"; }
    KOVREL_RECORD(VerificationCodeType)
    template <class V>
    void fields(V& v) {
        v("opt", opt);
        v("text", text);
    }
};

// A "text" leaf only; devices that add an "opt" to it are not read for it.
struct IsSupportGetRegisterInfo : IInboundData {
    std::string text;

    explicit IsSupportGetRegisterInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "isSupportGetRegisterInfo"; }
    KOVREL_RECORD(IsSupportGetRegisterInfo)
    template <class V>
    void fields(V& v) {
        v("text", text);
    }
};

struct IDBlackListCond : IInboundData {
    BlackListNum blackListNum;

    explicit IDBlackListCond(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "IDBlackListCond"; }
    KOVREL_RECORD(IDBlackListCond)
    template <class V>
    void fields(V& v) {
        v("blackListNum", blackListNum);
    }
};

struct IDBlackListStatus : IInboundData {
    protocol::IDNum IDNum;
    Status status;

    explicit IDBlackListStatus(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "IDBlackListStatus"; }
    KOVREL_RECORD(IDBlackListStatus)
    template <class V>
    void fields(V& v) {
        v("IDNum", IDNum);
        v("status", status);
    }
};

struct IDBlackListParam : IInboundData {
    protocol::IDBlackListCond IDBlackListCond;
    BlackListValid blackListValid;
    protocol::IDBlackListStatus IDBlackListStatus;

    explicit IDBlackListParam(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "IDBlackListParam"; }
    KOVREL_RECORD(IDBlackListParam)
    template <class V>
    void fields(V& v) {
        v("IDBlackListCond", IDBlackListCond);
        v("blackListValid", blackListValid);
        v("IDBlackListStatus", IDBlackListStatus);
    }
};

struct DownloadRightControllerAudio : IInboundData {
    AudioID audioID;

    explicit DownloadRightControllerAudio(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "DownloadRightControllerAudio"; }
    KOVREL_RECORD(DownloadRightControllerAudio)
    template <class V>
    void fields(V& v) {
        v("audioID", audioID);
    }
};

struct UploadRightControllerAudio : IInboundData {
    AudioID audioID;

    explicit UploadRightControllerAudio(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "UploadRightControllerAudio"; }
    KOVREL_RECORD(UploadRightControllerAudio)
    template <class V>
    void fields(V& v) {
        v("audioID", audioID);
    }
};

struct VerificationCode : IInboundData {
    VerificationCodeType verificationCodeType;
    std::string verificationCodeModify;

    explicit VerificationCode(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "VerificationCode"; }
    KOVREL_RECORD(VerificationCode)
    template <class V>
    void fields(V& v) {
        v("verificationCodeType", verificationCodeType);
        v("verificationCodeModify", verificationCodeModify);
    }
};

}  // namespace protocol
