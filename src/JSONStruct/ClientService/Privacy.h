#pragma once

// Client-service bodies of single system switches (personal-data protection, system-information
// upload, person export, ESD detection) and of the current-user check.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct EnableGDPR : IReturnData {
    bool enableGdpr = false;

    KOVREL_RECORD(EnableGDPR)
    template <class V>
    void fields(V& v) {
        v("enableGdpr", enableGdpr);
    }
};

struct EnableUpLoadSystemInfo : IReturnData {
    bool enableUpLoadSystemInfo = false;

    KOVREL_RECORD(EnableUpLoadSystemInfo)
    template <class V>
    void fields(V& v) {
        v("enableUpLoadSystemInfo", enableUpLoadSystemInfo);
    }
};

struct ExportPersonInforCfg : IReturnData {
    bool enableExportPersonInfor = false;

    KOVREL_RECORD(ExportPersonInforCfg)
    template <class V>
    void fields(V& v) {
        v("enableExportPersonInfor", enableExportPersonInfor);
    }
};

struct EsdDetectionCfg : IReturnData {
    bool enableEsdDetection = false;

    KOVREL_RECORD(EsdDetectionCfg)
    template <class V>
    void fields(V& v) {
        v("enableEsdDetection", enableEsdDetection);
    }
};

struct CurrentUserInfor : IInboundData {
    std::string userName;
    std::string password;

    explicit CurrentUserInfor(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "currentUserInfor"; }
    KOVREL_RECORD(CurrentUserInfor)
    template <class V>
    void fields(V& v) {
        v("userName", userName);
        v("password", password);
    }
};

struct CurrentUserInforRsp : IReturnData {
    bool isSuperUser = false;

    KOVREL_RECORD(CurrentUserInforRsp)
    template <class V>
    void fields(V& v) {
        v("isSuperUser", isSuperUser);
    }
};

struct EnableGDPRData : IReturnData {
    EnableGDPR GdprCfg;

    explicit EnableGDPRData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(EnableGDPRData)
    template <class V>
    void fields(V& v) {
        v("GdprCfg", GdprCfg);
    }
};

struct EnableUpLoadSystemData : IReturnData {
    EnableUpLoadSystemInfo UpLoadSystemDataCfg;

    explicit EnableUpLoadSystemData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(EnableUpLoadSystemData)
    template <class V>
    void fields(V& v) {
        v("UpLoadSystemDataCfg", UpLoadSystemDataCfg);
    }
};

struct ExportPersonInforCfgData : IReturnData {
    protocol::ExportPersonInforCfg ExportPersonInforCfg;

    explicit ExportPersonInforCfgData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ExportPersonInforCfgData)
    template <class V>
    void fields(V& v) {
        v("ExportPersonInforCfg", ExportPersonInforCfg);
    }
};

struct EsdDetectionCfgData : IReturnData {
    protocol::EsdDetectionCfg EsdDetectionCfg;

    explicit EsdDetectionCfgData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(EsdDetectionCfgData)
    template <class V>
    void fields(V& v) {
        v("EsdDetectionCfg", EsdDetectionCfg);
    }
};

struct CurrentUserInforRspData : IReturnData {
    CurrentUserInforRsp currentUserInforRsp;

    explicit CurrentUserInforRspData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CurrentUserInforRspData)
    template <class V>
    void fields(V& v) {
        v("currentUserInforRsp", currentUserInforRsp);
    }
};

}  // namespace protocol
