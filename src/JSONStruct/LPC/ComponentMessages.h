#pragma once

// Loading components, window handles, permission codes, showing windows and operating widgets.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

// Element of "componentList".
struct Component : ILPCData {
    std::string id;
    std::string arguments;
    std::string filePath;

    KOVREL_RECORD(Component)
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("arguments", arguments);
        v("filePath", filePath);
    }
};

struct LoadComponentsRequestData : ILPCData {
    std::vector<Component> componentList;
    int32_t timeOut = 0;

    const char* GetName() const override { return "loadComponents"; }
    KOVREL_RECORD(LoadComponentsRequestData)
    template <class V>
    void fields(V& v) {
        v("componentList", componentList);
        v("timeOut", timeOut);
    }
};

struct LoadComponentsResponseData : ILPCData {
    bool complete = false;
    std::vector<std::string> componentLoaded;
    std::vector<std::string> componentUnloaded;
    int32_t componentsLoadingPercent = 0;

    const char* GetName() const override { return "loadComponents"; }
    KOVREL_RECORD(LoadComponentsResponseData)
    template <class V>
    void fields(V& v) {
        v("complete", complete);
        v("componentLoaded", componentLoaded);
        v("componentUnloaded", componentUnloaded);
        v("componentsLoadingPercent", componentsLoadingPercent);
    }
};

struct GetWndHandleRequestData : ILPCData {
    int32_t type = 0;
    std::string id;

    const char* GetName() const override { return "getWndHandle"; }
    KOVREL_RECORD(GetWndHandleRequestData)
    template <class V>
    void fields(V& v) {
        v("type", type);
        v("id", id);
    }
};

struct GetWndHandleResponseData : ILPCData {
    int32_t wndId = 0;

    const char* GetName() const override { return "getWndHandle"; }
    KOVREL_RECORD(GetWndHandleResponseData)
    template <class V>
    void fields(V& v) {
        v("wndId", wndId);
    }
};

struct ShowWndRequestData : ILPCData {
    int32_t type = 0;
    std::string id;

    const char* GetName() const override { return "showWnd"; }
    KOVREL_RECORD(ShowWndRequestData)
    template <class V>
    void fields(V& v) {
        v("type", type);
        v("id", id);
    }
};

struct PermissionCodeRequestData : ILPCData {
    std::string url;
    int32_t method = 0;

    const char* GetName() const override { return "getPermCode"; }
    KOVREL_RECORD(PermissionCodeRequestData)
    template <class V>
    void fields(V& v) {
        v("url", url);
        v("method", method);
    }
};

struct PermissionCodeResponseData : ILPCData {
    std::string pcode;

    const char* GetName() const override { return "getPermCode"; }
    KOVREL_RECORD(PermissionCodeResponseData)
    template <class V>
    void fields(V& v) {
        v("pcode", pcode);
    }
};

struct ComponentClosedResponseData : ILPCData {
    std::string id;

    const char* GetName() const override { return "componentClosed"; }
    KOVREL_RECORD(ComponentClosedResponseData)
    template <class V>
    void fields(V& v) {
        v("id", id);
    }
};

struct ShowMenuWndRequestData : ILPCData {
    std::string id;

    explicit ShowMenuWndRequestData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "showMenuWnd"; }
    KOVREL_RECORD(ShowMenuWndRequestData)
    template <class V>
    void fields(V& v) {
        v("id", id);
    }
};

struct WidgetOperationRequestData : ILPCData {
    int32_t type = 0;
    int32_t command = 0;
    std::string id;

    explicit WidgetOperationRequestData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "widgetOperation"; }
    KOVREL_RECORD(WidgetOperationRequestData)
    template <class V>
    void fields(V& v) {
        v("type", type);
        v("command", command);
        v("id", id);
    }
};

struct WidgetOperateParamRequestData : ILPCData {
    int32_t type = 0;
    std::string id;
    std::string param;

    explicit WidgetOperateParamRequestData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "widgetOperateParam"; }
    KOVREL_RECORD(WidgetOperateParamRequestData)
    template <class V>
    void fields(V& v) {
        v("type", type);
        v("id", id);
        v("param", param);
    }
};

}  // namespace protocol
