#pragma once

// Client-service bodies of the alarm window (subscription, window state, page jumps) and of the
// automatic backup (schedule, backup files, import and deletion).

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct AlarmSubscribe : IInboundData {
    // All bits set: every linkage type and alarm class, written as 4294967295, never as -1.
    uint32_t linkageType = 4294967295u;
    uint32_t alarmClass = 4294967295u;
    bool needAlarmPic = true;

    explicit AlarmSubscribe(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "alarmSubscribe"; }
    KOVREL_RECORD(AlarmSubscribe)
    template <class V>
    void fields(V& v) {
        v("linkageType", linkageType);
        v("alarmClass", alarmClass);
        v("needAlarmPic", needAlarmPic);
    }
};

struct AlarmUI : IInboundData {
    bool maximize = false;
    std::string expandMode;
    std::string lockMode;

    explicit AlarmUI(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "alarmUI"; }
    KOVREL_RECORD(AlarmUI)
    template <class V>
    void fields(V& v) {
        v("maximize", maximize);
        v("expandMode", expandMode);
        v("lockMode", lockMode);
    }
};

struct JumpUiTo : IInboundData {
    std::string mainPage;
    std::string subPage;
    std::string plugin;
    std::string param;

    explicit JumpUiTo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "jumpUiTo"; }
    KOVREL_RECORD(JumpUiTo)
    template <class V>
    void fields(V& v) {
        v("mainPage", mainPage);
        v("subPage", subPage);
        v("plugin", plugin);
        v("param", param);
    }
};

// The backup schedule: the request that sets it and the reply that reports it share its members.
struct AutoBackupSchedule {
    bool enable = false;
    bool monday = false;
    bool tuesday = false;
    bool wednesday = false;
    bool thursday = false;
    bool friday = false;
    bool saturday = false;
    bool sunday = false;
    int32_t RemainTime = 0;
    std::string time;
    std::string backupPath;

    template <class V>
    void fields(V& v) {
        v("enable", enable);
        v("monday", monday);
        v("tuesday", tuesday);
        v("wednesday", wednesday);
        v("thursday", thursday);
        v("friday", friday);
        v("saturday", saturday);
        v("sunday", sunday);
        v("RemainTime", RemainTime);
        v("time", time);
        v("backupPath", backupPath);
    }
};

struct AutoBackupParam : IInboundData, AutoBackupSchedule {
    explicit AutoBackupParam(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "autoBackupParam"; }
    KOVREL_RECORD(AutoBackupParam)
    using AutoBackupSchedule::fields;
};

struct AutoBackupConfig : IReturnData, AutoBackupSchedule {
    KOVREL_RECORD(AutoBackupConfig)
    using AutoBackupSchedule::fields;
};

struct AutoBackupFile : IReturnData {
    std::string name;
    std::string size;  // a text, not a number
    std::string time;

    KOVREL_RECORD(AutoBackupFile)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("size", size);
        v("time", time);
    }
};

struct AutoBackupFileInfo : IInboundData {
    std::string name;
    std::string size;
    std::string time;

    explicit AutoBackupFileInfo(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "autoBackupFileInfo"; }
    KOVREL_RECORD(AutoBackupFileInfo)
    template <class V>
    void fields(V& v) {
        v("name", name);
        v("size", size);
        v("time", time);
    }
};

struct AutoBackupName : IInboundData {
    std::string fileName;

    const char* GetName() const override { return "autoBackupName"; }
    KOVREL_RECORD(AutoBackupName)
    template <class V>
    void fields(V& v) {
        v("fileName", fileName);
    }
};

struct DeleteAutoBackFile : IInboundData {
    std::vector<AutoBackupName> autoBackupNameList;

    explicit DeleteAutoBackFile(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deleteAutoBackFile"; }
    KOVREL_RECORD(DeleteAutoBackFile)
    template <class V>
    void fields(V& v) {
        v("autoBackupNameList", autoBackupNameList);
    }
};

struct AutobackupImportFile : IInboundData {
    std::string autoFileName;

    explicit AutobackupImportFile(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "autobackupImportFile"; }
    KOVREL_RECORD(AutobackupImportFile)
    template <class V>
    void fields(V& v) {
        v("autoFileName", autoFileName);
    }
};

struct AutoBackupConfigData : IReturnData {
    AutoBackupConfig autoBackupConfig;

    explicit AutoBackupConfigData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AutoBackupConfigData)
    template <class V>
    void fields(V& v) {
        v("autoBackupConfig", autoBackupConfig);
    }
};

struct AutoBackupFileListData : IReturnData {
    std::vector<AutoBackupFile> autoBackupFileList;

    explicit AutoBackupFileListData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AutoBackupFileListData)
    template <class V>
    void fields(V& v) {
        v("autoBackupFileList", autoBackupFileList);
    }
};

}  // namespace protocol
