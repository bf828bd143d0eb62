#pragma once

// Client-service bodies that control the client framework's window for a plug-in, and the
// description of a device reached through the consumer cloud's peer-to-peer service. The device's
// default key only passes through these records; none is built in.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct FrameworkResize : IInboundData {
    bool resize = false;
    std::string frameID;
    std::string pluginID;

    explicit FrameworkResize(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "frameworkResize"; }
    KOVREL_RECORD(FrameworkResize)
    template <class V>
    void fields(V& v) {
        v("resize", resize);
        v("frameID", frameID);
        v("pluginID", pluginID);
    }
};

struct AppIsMaximize : IInboundData {
    std::string frameID;
    std::string pluginID;

    explicit AppIsMaximize(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "appIsMaximize"; }
    KOVREL_RECORD(AppIsMaximize)
    template <class V>
    void fields(V& v) {
        v("frameID", frameID);
        v("pluginID", pluginID);
    }
};

// The service's own spelling of the alarm centre, kept in the name and the message name.
struct AlarmCenertSize : IInboundData {
    std::string frameID;
    std::string pluginID;

    explicit AlarmCenertSize(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "alarmCenertSize"; }
    KOVREL_RECORD(AlarmCenertSize)
    template <class V>
    void fields(V& v) {
        v("frameID", frameID);
        v("pluginID", pluginID);
    }
};

struct AppMaximizeResult : IReturnData {
    std::string frameID;
    std::string pluginID;
    bool maximize = false;

    KOVREL_RECORD(AppMaximizeResult)
    template <class V>
    void fields(V& v) {
        v("frameID", frameID);
        v("pluginID", pluginID);
        v("maximize", maximize);
    }
};

struct AlarmCenertSizeResult : IReturnData {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    KOVREL_RECORD(AlarmCenertSizeResult)
    template <class V>
    void fields(V& v) {
        v("x", x);
        v("y", y);
        v("width", width);
        v("height", height);
    }
};

// ---- peer-to-peer access; each message name is the key the record stands under ----

struct P2PServerInfo : IInboundData {
    std::string ip;
    int32_t port = 0;

    const char* GetName() const override { return "serverInfos"; }
    KOVREL_RECORD(P2PServerInfo)
    template <class V>
    void fields(V& v) {
        v("ip", ip);
        v("port", port);
    }
};

struct PeloraDeviceCapability : IInboundData {
    std::string V3Sec;
    std::string DirectPlayback_EndFlag;
    std::string support_smart_wifi;
    std::string ptz_left_right;
    std::string V3Download;
    std::string sc;
    std::string V3Playback;
    std::string support_wifi_userId;
    std::string support_zorddns_config;
    std::string ptz_top_bottom;
    std::string V3;
    int32_t support_channel_number = 0;
    std::string V3Talk;

    explicit PeloraDeviceCapability(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "peloraDeviceCapability"; }
    KOVREL_RECORD(PeloraDeviceCapability)
    template <class V>
    void fields(V& v) {
        v("V3Sec", V3Sec);
        v("DirectPlayback_EndFlag", DirectPlayback_EndFlag);
        v("support_smart_wifi", support_smart_wifi);
        v("ptz_left_right", ptz_left_right);
        v("V3Download", V3Download);
        v("sc", sc);
        v("V3Playback", V3Playback);
        v("support_wifi_userId", support_wifi_userId);
        v("support_zorddns_config", support_zorddns_config);
        v("ptz_top_bottom", ptz_top_bottom);
        v("V3", V3);
        v("support_channel_number", support_channel_number);
        v("V3Talk", V3Talk);
    }
};

struct P2PDeviceData : IInboundData {
    std::vector<P2PServerInfo> serverInfos;
    std::string defaultKey;
    std::string defaultKeyVer;
    std::string peloraDeviceCapability;  // the capability document as a text, not a record

    const char* GetName() const override { return "data"; }
    KOVREL_RECORD(P2PDeviceData)
    template <class V>
    void fields(V& v) {
        v("serverInfos", serverInfos);
        v("defaultKey", defaultKey);
        v("defaultKeyVer", defaultKeyVer);
        v("peloraDeviceCapability", peloraDeviceCapability);
    }
};

struct P2PDeviceResult : IInboundData {
    std::string code;
    P2PDeviceData data;
    std::string msg;

    explicit P2PDeviceResult(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "result"; }
    KOVREL_RECORD(P2PDeviceResult)
    template <class V>
    void fields(V& v) {
        v("code", code);
        v("data", data);
        v("msg", msg);
    }
};

struct AppMaximizeResultData : IReturnData {
    AppMaximizeResult appMaximizeResult;

    explicit AppMaximizeResultData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AppMaximizeResultData)
    template <class V>
    void fields(V& v) {
        v("appMaximizeResult", appMaximizeResult);
    }
};

struct AlarmCenertSizeResultData : IReturnData {
    AlarmCenertSizeResult alarmCenertSizeResult;

    explicit AlarmCenertSizeResultData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AlarmCenertSizeResultData)
    template <class V>
    void fields(V& v) {
        v("alarmCenertSizeResult", alarmCenertSizeResult);
    }
};

}  // namespace protocol
