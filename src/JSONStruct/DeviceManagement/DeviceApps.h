#pragma once

// Device-management bodies about apps on devices: an app task, the app list and an app command.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct AppTask : IInboundData {
    std::string appPath;
    std::vector<std::string> GUIDlist;

    explicit AppTask(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "appTask"; }
    KOVREL_RECORD(AppTask)
    template <class V>
    void fields(V& v) {
        v("appPath", appPath);
        v("GUIDlist", GUIDlist);
    }
};

struct AppInfo : IReturnData {
    int32_t id = 0;
    std::string name;
    std::string softVersion;

    explicit AppInfo(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AppInfo)
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("name", name);
        v("softVersion", softVersion);
    }
};

struct AppList : IReturnData {
    std::vector<AppInfo> AppInfoList;

    explicit AppList(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AppList)
    template <class V>
    void fields(V& v) {
        v("AppInfoList", AppInfoList);
    }
};

struct AppListData : IReturnData {
    protocol::AppList AppList;

    explicit AppListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AppListData)
    template <class V>
    void fields(V& v) {
        v("AppList", AppList);
    }
};

struct AppManage : IInboundData {
    int32_t id = 0;
    std::string manualCmd;

    explicit AppManage(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "AppManage"; }
    KOVREL_RECORD(AppManage)
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("manualCmd", manualCmd);
    }
};

}  // namespace protocol
