#pragma once

// The upgrade check and the start of the client framework, local procedure calls between
// client components; each message holds one member record under one key.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct CheckUpgradeReq : ILPCData {
    int32_t upgradeTime = 0;
    int32_t clientType = 0;

    explicit CheckUpgradeReq(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CheckUpgradeReq)
    template <class V>
    void fields(V& v) {
        v("upgradeTime", upgradeTime);
        v("clientType", clientType);
    }
};

// Read and written with the language package before the icon, although declared after it.
struct CheckUpgradeResp : ILPCData {
    std::string localVersion;
    std::string serverVersion;
    int32_t upgradeType = 0;
    std::string clientName;
    std::string clientIcon;
    std::string LanguagePackageName;

    explicit CheckUpgradeResp(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CheckUpgradeResp)
    template <class V>
    void fields(V& v) {
        v("localVersion", localVersion);
        v("serverVersion", serverVersion);
        v("upgradeType", upgradeType);
        v("clientName", clientName);
        v("LanguagePackageName", LanguagePackageName);
        v("clientIcon", clientIcon);
    }
};

struct StartParam : ILPCData {
    int32_t sleepTimeS = 0;
    std::string runPath;
    int32_t processId = 0;
    std::string UpgradeIniPath;
    std::string PackagePath;
    std::string LanguagePackagePath;
    std::string ProductVersion;
    std::string PackageName;
    std::string LanguagePackageName;
    std::string PackageVersion;
    std::string RegionCode;
    std::string UploadLogUrl;

    explicit StartParam(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(StartParam)
    template <class V>
    void fields(V& v) {
        v("sleepTimeS", sleepTimeS);
        v("runPath", runPath);
        v("processId", processId);
        v("UpgradeIniPath", UpgradeIniPath);
        v("PackagePath", PackagePath);
        v("LanguagePackagePath", LanguagePackagePath);
        v("ProductVersion", ProductVersion);
        v("PackageName", PackageName);
        v("LanguagePackageName", LanguagePackageName);
        v("PackageVersion", PackageVersion);
        v("RegionCode", RegionCode);
        v("UploadLogUrl", UploadLogUrl);
    }
};

// Neither "checkUpgrade" record is registered in the factory.
struct CheckUpgradeRequestData : ILPCData {
    CheckUpgradeReq checkUpgradeReq;

    explicit CheckUpgradeRequestData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "checkUpgrade"; }
    KOVREL_RECORD(CheckUpgradeRequestData)
    template <class V>
    void fields(V& v) {
        v("checkUpgradeReq", checkUpgradeReq);
    }
};

struct CheckUpgradeResponseData : ILPCData {
    CheckUpgradeResp checkUpgradeResp;

    explicit CheckUpgradeResponseData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "checkUpgrade"; }
    KOVREL_RECORD(CheckUpgradeResponseData)
    template <class V>
    void fields(V& v) {
        v("checkUpgradeResp", checkUpgradeResp);
    }
};

struct StartframeworkRequestData : ILPCData {
    StartParam startParam;

    const char* GetName() const override { return "startframework"; }
    KOVREL_RECORD(StartframeworkRequestData)
    template <class V>
    void fields(V& v) {
        v("startParam", startParam);
    }
};

}  // namespace protocol
