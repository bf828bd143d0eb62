#pragma once

// The main frame, its application tabs and their windows, and unloading the components.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct GetAuxiliaryScreenAppRequestData : ILPCData {
    std::string id;

    const char* GetName() const override { return "getAuxiliaryScreenApp"; }
    KOVREL_RECORD(GetAuxiliaryScreenAppRequestData)
    template <class V>
    void fields(V& v) {
        v("id", id);
    }
};

struct GetAuxiliaryScreenAppResponseData : ILPCData {
    std::string id;
    std::string name;
    std::string tabIconPath;
    std::string tabSelIconPath;

    const char* GetName() const override { return "getAuxiliaryScreenApp"; }
    KOVREL_RECORD(GetAuxiliaryScreenAppResponseData)
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("name", name);
        v("tabIconPath", tabIconPath);
        v("tabSelIconPath", tabSelIconPath);
    }
};

struct AppTabRemovedRequestData : ILPCData {
    std::string id;

    const char* GetName() const override { return "appTabRemoved"; }
    KOVREL_RECORD(AppTabRemovedRequestData)
    template <class V>
    void fields(V& v) {
        v("id", id);
    }
};

struct TabSwitchRequestData : ILPCData {
    std::string frameID;
    std::string pluginID;
    bool visible = false;

    const char* GetName() const override { return "tabSwitch"; }
    KOVREL_RECORD(TabSwitchRequestData)
    template <class V>
    void fields(V& v) {
        v("frameID", frameID);
        v("pluginID", pluginID);
        v("visible", visible);
    }
};

struct CloseOpenTabData : ILPCData {
    std::string FrameID;
    std::string PluginID;

    const char* GetName() const override { return "CloseOpenTab"; }
    KOVREL_RECORD(CloseOpenTabData)
    template <class V>
    void fields(V& v) {
        v("FrameID", FrameID);
        v("PluginID", PluginID);
    }
};

struct ShowTIPWndRequestData : ILPCData {
    std::string PluginID;
    std::string FrameID;

    const char* GetName() const override { return "ShowTipWidget"; }
    KOVREL_RECORD(ShowTIPWndRequestData)
    // Read and written frame first, as "CloseOpenTab" is, unlike the declaration.
    template <class V>
    void fields(V& v) {
        v("FrameID", FrameID);
        v("PluginID", PluginID);
    }
};

struct FrameworkWindowMoveRequestData : ILPCData {
    int32_t moveX = -1;
    int32_t moveY = -1;
    std::string appID;

    explicit FrameworkWindowMoveRequestData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "frameworkMove"; }
    KOVREL_RECORD(FrameworkWindowMoveRequestData)
    template <class V>
    void fields(V& v) {
        v("moveX", moveX);
        v("moveY", moveY);
        v("appID", appID);
    }
};

struct JumpWndRequestData : ILPCData {
    int32_t wndType = 0;
    std::string primaryWnd;
    std::string secondayWnd;
    std::string tertiaryWnd;

    const char* GetName() const override { return "jumpWnd"; }
    KOVREL_RECORD(JumpWndRequestData)
    template <class V>
    void fields(V& v) {
        v("wndType", wndType);
        v("primaryWnd", primaryWnd);
        v("secondayWnd", secondayWnd);
        v("tertiaryWnd", tertiaryWnd);
    }
};

struct UnloadAllComponentsRequestData : ILPCData {
    int32_t timeOut = 0;

    const char* GetName() const override { return "unloadAllComponents"; }
    KOVREL_RECORD(UnloadAllComponentsRequestData)
    template <class V>
    void fields(V& v) {
        v("timeOut", timeOut);
    }
};

// The answer to "unloadAllComponents", under a name of its own.
struct UnloadComponentsResponseData : ILPCData {
    bool complete = false;
    std::vector<std::string> componentUnloaded;
    int32_t componentUnloadingPercent = 0;

    const char* GetName() const override { return "unloadComponents"; }
    KOVREL_RECORD(UnloadComponentsResponseData)
    template <class V>
    void fields(V& v) {
        v("complete", complete);
        v("componentUnloaded", componentUnloaded);
        v("componentUnloadingPercent", componentUnloadingPercent);
    }
};

}  // namespace protocol
