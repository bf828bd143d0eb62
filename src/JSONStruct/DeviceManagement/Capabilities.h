#pragma once

// A device's capability document as the device-management service returns it, and the query
// condition that names the parts a caller wants.

#include <map>

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct CapabilitiesQueryCondition : IInboundData {
    // Keys of the parts of Capabilities that are wanted, such as "videoCapabilities".
    std::vector<std::string> capabilitiesFieldFilterList;

    explicit CapabilitiesQueryCondition(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "capabilitiesQueryCondition"; }
    KOVREL_RECORD(CapabilitiesQueryCondition)
    template <class V>
    void fields(V& v) {
        v("capabilitiesFieldFilterList", capabilitiesFieldFilterList);
    }
};

struct SoftHardwareCapabilities : IReturnData {
    bool supportIEBrowser = true;
    bool supportClientProxyWeb = false;
    std::string webLocation;
    std::string deviceId;
    bool supportClientProxyInsert = false;
    bool supportGetFigure = false;
    int32_t iVideoInNum = 0;
    int32_t videoOutNum = 0;
    bool showClientRemote = true;
    bool analyzeSupportNewTask = false;

    explicit SoftHardwareCapabilities(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(SoftHardwareCapabilities)
    // The video input count is read as "iVideoInNum" but written as "videoInNum".
    template <class V>
    void readFields(V& v) {
        members(v, "iVideoInNum");
    }
    template <class V>
    void writeFields(V& v) {
        members(v, "videoInNum");
    }
    template <class V>
    void members(V& v, const char* videoInKey) {
        v("supportIEBrowser", supportIEBrowser);
        v("supportClientProxyWeb", supportClientProxyWeb);
        v("webLocation", webLocation);
        v("deviceId", deviceId);
        v("supportClientProxyInsert", supportClientProxyInsert);
        v("supportGetFigure", supportGetFigure);
        v(videoInKey, iVideoInNum);
        v("videoOutNum", videoOutNum);
        v("showClientRemote", showClientRemote);
        v("analyzeSupportNewTask", analyzeSupportNewTask);
    }
};

struct PanicAlarmCapabilities : IReturnData {
    bool supportCallsWaiting = false;
    bool supportRefuse = false;
    bool supportElecLocker = false;
    bool supportSiren = false;
    bool supportAudioIn = false;
    bool supportAudioOut = false;
    bool supportAlarmLamp = false;

    explicit PanicAlarmCapabilities(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PanicAlarmCapabilities)
    template <class V>
    void fields(V& v) {
        v("supportCallsWaiting", supportCallsWaiting);
        v("supportRefuse", supportRefuse);
        v("supportElecLocker", supportElecLocker);
        v("supportSiren", supportSiren);
        v("supportAudioIn", supportAudioIn);
        v("supportAudioOut", supportAudioOut);
        v("supportAlarmLamp", supportAlarmLamp);
    }
};

struct SecurityCPCapabilities : IReturnData {
    std::string sdkAlarmHostAbility;
    std::string dorixCapabilities;
    std::string dorixControlCapabilities;
    std::string dorixStatusCapabilities;
    PanicAlarmCapabilities panicAlarmCapabilities;

    explicit SecurityCPCapabilities(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(SecurityCPCapabilities)
    template <class V>
    void fields(V& v) {
        v("sdkAlarmHostAbility", sdkAlarmHostAbility);
        v("dorixCapabilities", dorixCapabilities);
        v("dorixControlCapabilities", dorixControlCapabilities);
        v("dorixStatusCapabilities", dorixStatusCapabilities);
        v("panicAlarmCapabilities", panicAlarmCapabilities);
    }
};

struct VideoCapabilities : IReturnData {
    bool clickToThermometry = false;
    bool BrenikPlatform = false;
    bool BrenikPictureTask = false;
    bool BrenikPictureUpload = false;
    bool AnalysisFace = false;
    bool FalseAlarmLibMgr = false;
    bool Skelvo = false;
    bool SmartSearch = false;
    bool TelqoSearch = false;
    bool Is2DP = false;
    std::vector<std::string> IsSkelvoPTZChannel;
    bool WhiteLightAlarm = false;
    bool AudioAlarm = false;
    bool SensorCapabilities = false;
    bool TextSearch = false;
    int32_t TextSearchTextLength = -1;
    std::string TelqoDevReleaseDate;
    bool SupportSearchExampleKeyword = false;
    bool IsSupportDevDeclaration = false;

    explicit VideoCapabilities(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(VideoCapabilities)
    // Read and written in an order of its own; reading takes "AudioAlarm" before
    // "WhiteLightAlarm", and the channel list is appended to rather than rebuilt.
    template <class V>
    void readFields(V& v) {
        head(v);
        v("AudioAlarm", AudioAlarm);
        v("WhiteLightAlarm", WhiteLightAlarm);
        tail(v);
    }
    template <class V>
    void writeFields(V& v) {
        head(v);
        v("WhiteLightAlarm", WhiteLightAlarm);
        v("AudioAlarm", AudioAlarm);
        tail(v);
    }
    template <class V>
    void head(V& v) {
        v("clickToThermometry", clickToThermometry);
        v("SensorCapabilities", SensorCapabilities);
        v("BrenikPlatform", BrenikPlatform);
        v("Skelvo", Skelvo);
        v("BrenikPictureTask", BrenikPictureTask);
        v("BrenikPictureUpload", BrenikPictureUpload);
        v("AnalysisFace", AnalysisFace);
        v("FalseAlarmLibMgr", FalseAlarmLibMgr);
        v("SmartSearch", SmartSearch);
        v("TelqoSearch", TelqoSearch);
        v("Is2DP", Is2DP);
    }
    template <class V>
    void tail(V& v) {
        v("IsSkelvoPTZChannel", IsSkelvoPTZChannel, json::appendOnRead);
        v("TextSearch", TextSearch);
        v("TextSearchTextLength", TextSearchTextLength);
        v("TelqoDevReleaseDate", TelqoDevReleaseDate);
        v("SupportSearchExampleKeyword", SupportSearchExampleKeyword);
        v("IsSupportDevDeclaration", IsSupportDevDeclaration);
    }
};

struct ChannelDetectorCap : IReturnData {
    int32_t channelNo = -1;
    bool channelSupportSilence = false;

    explicit ChannelDetectorCap(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ChannelDetectorCap)
    template <class V>
    void fields(V& v) {
        v("channelSupportSilence", channelSupportSilence);
        v("channelNo", channelNo);
    }
};

struct DetectorCapability : IReturnData {
    bool supportSilence = false;
    // Channel number to that channel's "channelSupportSilence"; on the wire an array of
    // ChannelDetectorCap objects in ascending channel order.
    std::map<int32_t, bool> channelDetectorCapList;

    explicit DetectorCapability(const cJSON* node = nullptr) { FromJSON(node); }
    // The channel map travels as an array of ChannelDetectorCap objects.
    void FromJSON(const cJSON* node) override;
    cJSON* ToJSON() const override;
};

struct SwitchCapabilities : IReturnData {
    bool supportBasicInfo = false;
    bool supportWorkStatusBatch = false;
    bool supportCrateSlotStatus = false;
    std::string wirelessCardID;
    bool supportPortStatistic = false;
    bool isDiscoveryMode = false;
    bool isLayer3Switch = false;
    bool bIsChassisDevice = false;
    bool bIsSupportPanelStatus = false;
    std::string deviceTypeName;
    int32_t switchPriority = -1;
    bool supportRegion = false;
    bool isSupportAPGroup = false;
    bool isSupportAutoSecurityEntry = false;
    bool isSupportLinkNeighbors = false;
    bool isSupportPOEConfiguration = false;

    explicit SwitchCapabilities(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(SwitchCapabilities)
    // Read and written with "isLayer3Switch" ahead of "isDiscoveryMode".
    template <class V>
    void fields(V& v) {
        v("supportBasicInfo", supportBasicInfo);
        v("supportWorkStatusBatch", supportWorkStatusBatch);
        v("supportCrateSlotStatus", supportCrateSlotStatus);
        v("wirelessCardID", wirelessCardID);
        v("supportPortStatistic", supportPortStatistic);
        v("isLayer3Switch", isLayer3Switch);
        v("isDiscoveryMode", isDiscoveryMode);
        v("bIsChassisDevice", bIsChassisDevice);
        v("bIsSupportPanelStatus", bIsSupportPanelStatus);
        v("deviceTypeName", deviceTypeName);
        v("switchPriority", switchPriority);
        v("supportRegion", supportRegion);
        v("isSupportAPGroup", isSupportAPGroup);
        v("isSupportAutoSecurityEntry", isSupportAutoSecurityEntry);
        v("isSupportLinkNeighbors", isSupportLinkNeighbors);
        v("isSupportPOEConfiguration", isSupportPOEConfiguration);
    }
};

struct Capabilities : IReturnData {
    SoftHardwareCapabilities softHardwareCapabilities;
    SecurityCPCapabilities securityCPCapabilities;
    VideoCapabilities videoCapabilities;
    DetectorCapability detectorCapabilities;
    protocol::SwitchCapabilities SwitchCapabilities;

    explicit Capabilities(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(Capabilities)
    template <class V>
    void fields(V& v) {
        v("softHardwareCapabilities", softHardwareCapabilities);
        v("securityCPCapabilities", securityCPCapabilities);
        v("videoCapabilities", videoCapabilities);
        v("detectorCapabilities", detectorCapabilities);
        v("SwitchCapabilities", SwitchCapabilities);
    }
};

struct CapabilitiesData : IReturnData {
    Capabilities capabilities;

    explicit CapabilitiesData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CapabilitiesData)
    template <class V>
    void fields(V& v) {
        v("capabilities", capabilities);
    }
};

}  // namespace protocol
