#pragma once

// Shade frames over windows, and exporting and importing configuration files.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct ShowShadeFrameRequestData : ILPCData {
    std::string title;
    int32_t type = 0;
    std::string id;
    int32_t wndId = 0;

    const char* GetName() const override { return "showShadeFrame"; }
    KOVREL_RECORD(ShowShadeFrameRequestData)
    template <class V>
    void fields(V& v) {
        v("title", title);
        v("type", type);
        v("id", id);
        v("wndId", wndId);
    }
};

struct HideShadeFrameRequestData : ILPCData {
    int32_t type = 0;
    std::string id;

    const char* GetName() const override { return "hideShadeFrame"; }
    KOVREL_RECORD(HideShadeFrameRequestData)
    template <class V>
    void fields(V& v) {
        v("type", type);
        v("id", id);
    }
};

struct ExportConfigurationFilesRequestData : ILPCData {
    std::string path;
    bool exportall = false;

    const char* GetName() const override { return "exportConfigurationFiles"; }
    KOVREL_RECORD(ExportConfigurationFilesRequestData)
    template <class V>
    void fields(V& v) {
        v("path", path);
        v("exportall", exportall);
    }
};

struct ImportConfigurationFilesRequestData : ILPCData {
    std::string path;

    const char* GetName() const override { return "importConfigurationFiles"; }
    KOVREL_RECORD(ImportConfigurationFilesRequestData)
    template <class V>
    void fields(V& v) {
        v("path", path);
    }
};

}  // namespace protocol
