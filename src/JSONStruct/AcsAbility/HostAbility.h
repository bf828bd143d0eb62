#pragma once

// What an access-control host lets a client configure, how it takes part in anti-sneak across
// several hosts, whether its parameters can be cleared and which parts can be upgraded.

#include <string>

#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>

namespace protocol {

// clang-format off
struct EnableRS485Backup : capability::Option { KOVREL_CAPABILITY_NAME("enableRS485Backup") };
struct ShowCapPic : capability::Option { KOVREL_CAPABILITY_NAME("showCapPic") };
struct ShowCardNo : capability::Option { KOVREL_CAPABILITY_NAME("showCardNo") };
struct ShowUserInfo : capability::Option { KOVREL_CAPABILITY_NAME("showUserInfo") };
struct OverlayUserInfo : capability::Option { KOVREL_CAPABILITY_NAME("overlayUserInfo") };
struct VoicePrompt : capability::Option { KOVREL_CAPABILITY_NAME("voicePrompt") };
struct UploadCapPic : capability::Option { KOVREL_CAPABILITY_NAME("uploadCapPic") };
struct SaveCapPic : capability::Option { KOVREL_CAPABILITY_NAME("saveCapPic") };
struct InputCardNo : capability::Option { KOVREL_CAPABILITY_NAME("inputCardNo") };
struct WifiDetect : capability::Option { KOVREL_CAPABILITY_NAME("wifiDetect") };
struct Enable3G4G : capability::Option { KOVREL_CAPABILITY_NAME("enable3G4G") };
struct Protocol : capability::Option { KOVREL_CAPABILITY_NAME("protocol") };
struct QRCodeEnabled : capability::Option { KOVREL_CAPABILITY_NAME("QRCodeEnabled") };
struct StartAntiSnealHost : capability::Option { KOVREL_CAPABILITY_NAME("startAntiSnealHost") };
struct AntiSnealHostNum : capability::Range { KOVREL_CAPABILITY_NAME("antiSnealHostNum") };
struct OneRouteReadersNum : capability::Range { KOVREL_CAPABILITY_NAME("oneRouteReadersNum") };
struct ClearAcsParam : capability::Option { KOVREL_CAPABILITY_NAME("clearAcsParam") };
// clang-format on

struct AcsHostCfg : IInboundData {
    EnableRS485Backup enableRS485Backup;
    ShowCapPic showCapPic;
    ShowCardNo showCardNo;
    ShowUserInfo showUserInfo;
    OverlayUserInfo overlayUserInfo;
    VoicePrompt voicePrompt;
    UploadCapPic uploadCapPic;
    SaveCapPic saveCapPic;
    InputCardNo inputCardNo;
    WifiDetect wifiDetect;
    Enable3G4G enable3G4G;
    protocol::QRCodeEnabled QRCodeEnabled;  // declared before "protocol", read and written after it
    Protocol protocol;

    explicit AcsHostCfg(const cJSON* node = nullptr) { AcsHostCfg::FromJSON(node); }
    const char* GetName() const override { return "AcsHostCfg"; }
    // "enableRS485Backup" counts as present only while its option text is not "false".
    void FromJSON(const cJSON* node) override;
    cJSON* ToJSON() const override;
    template <class V>
    void fields(V& v) {
        v("enableRS485Backup", enableRS485Backup, json::notRecorded);
        v("showCapPic", showCapPic);
        v("showCardNo", showCardNo);
        v("showUserInfo", showUserInfo);
        v("overlayUserInfo", overlayUserInfo);
        v("voicePrompt", voicePrompt);
        v("uploadCapPic", uploadCapPic);
        v("saveCapPic", saveCapPic);
        v("inputCardNo", inputCardNo);
        v("wifiDetect", wifiDetect);
        v("enable3G4G", enable3G4G);
        v("protocol", protocol);
        v("QRCodeEnabled", QRCodeEnabled);
    }
};

struct ReadersCfg : IInboundData {
    OneRouteReadersNum oneRouteReadersNum;

    explicit ReadersCfg(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ReadersCfg"; }
    KOVREL_RECORD(ReadersCfg)
    template <class V>
    void fields(V& v) {
        v("oneRouteReadersNum", oneRouteReadersNum);
    }
};

struct MultiHostAntiSneak : IInboundData {
    StartAntiSnealHost startAntiSnealHost;
    AntiSnealHostNum antiSnealHostNum;
    protocol::ReadersCfg ReadersCfg;

    explicit MultiHostAntiSneak(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "MultiHostAntiSneak"; }
    KOVREL_RECORD(MultiHostAntiSneak)
    template <class V>
    void fields(V& v) {
        v("startAntiSnealHost", startAntiSnealHost);
        v("antiSnealHostNum", antiSnealHostNum);
        v("ReadersCfg", ReadersCfg);
    }
};

struct AcsUpgrade : IInboundData {
    std::string hostUpgrade;
    std::string cardReaderUpgrade;
    std::string localControllerUpgrade;
    std::string channelControllerUpgrade;
    std::string extensionModuleUpgrade;
    std::string smartLockUpgrade;
    std::string cardReaderFPAlgorithmUpgrade;

    explicit AcsUpgrade(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AcsUpgrade"; }
    KOVREL_RECORD(AcsUpgrade)
    template <class V>
    void fields(V& v) {
        v("hostUpgrade", hostUpgrade);
        v("cardReaderUpgrade", cardReaderUpgrade);
        v("localControllerUpgrade", localControllerUpgrade);
        v("channelControllerUpgrade", channelControllerUpgrade);
        v("extensionModuleUpgrade", extensionModuleUpgrade);
        v("smartLockUpgrade", smartLockUpgrade);
        v("cardReaderFPAlgorithmUpgrade", cardReaderFPAlgorithmUpgrade);
    }
};

}  // namespace protocol
