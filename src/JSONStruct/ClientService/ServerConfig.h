#pragma once

// Four pieces of system configuration, each as a request that sets it and a reply part that
// carries its current values, with the same keys: the system settings, the SMTP e-mail settings,
// the storage paths and the configuration file's path. The members of a pair are declared once,
// on either base.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

template <class Base>
struct SystemConfigMembers : Base {
    int32_t uLogRetentionTime = 0;
    int32_t enumNetworkPerfor = 0;
    bool bEnablePasswordSafeTip = false;
    bool bAutoSyncTime = false;
    std::string strSyncTime;
    int32_t cloudP2PRegion = 0;
    bool bEnableGDPR = false;
    bool bEnableESD = false;
    bool bUpLoadSystemData = false;

    template <class V>
    void fields(V& v) {
        v("uLogRetentionTime", uLogRetentionTime);
        v("enumNetworkPerfor", enumNetworkPerfor);
        v("bEnablePasswordSafeTip", bEnablePasswordSafeTip);
        v("bAutoSyncTime", bAutoSyncTime);
        v("strSyncTime", strSyncTime);
        v("cloudP2PRegion", cloudP2PRegion);
        v("bEnableGDPR", bEnableGDPR);
        v("bEnableESD", bEnableESD);
        v("bUpLoadSystemData", bUpLoadSystemData);
    }
};

template <class Base>
struct EmailConfigMembers : Base {
    bool bSmtpServerVerify = false;
    std::string strSMTPAddress;
    bool bEnableSSL = false;
    bool bEnableSTARTTLS = false;
    int32_t uSMTPPort = 0;
    std::string strSMTPUserName;
    std::string strSMTPPassowrd;
    std::string strEmailFrom;
    std::string strEmialTo;
    bool bAttachment = false;

    template <class V>
    void fields(V& v) {
        v("bSmtpServerVerify", bSmtpServerVerify);
        v("strSMTPAddress", strSMTPAddress);
        v("bEnableSSL", bEnableSSL);
        v("bEnableSTARTTLS", bEnableSTARTTLS);
        v("uSMTPPort", uSMTPPort);
        v("strSMTPUserName", strSMTPUserName);
        v("strSMTPPassowrd", strSMTPPassowrd);
        v("strEmailFrom", strEmailFrom);
        v("strEmialTo", strEmialTo);
        v("bAttachment", bAttachment);
    }
};

template <class Base>
struct FilePathMembers : Base {
    std::string picture;
    std::string video;
    std::string alarmPic;

    template <class V>
    void fields(V& v) {
        v("picture", picture);
        v("video", video);
        v("alarmPic", alarmPic);
    }
};

template <class Base>
struct ConfigFilePathMembers : Base {
    std::string filePath;

    template <class V>
    void fields(V& v) {
        v("filePath", filePath);
    }
};

struct SystemConfigAdd : SystemConfigMembers<IInboundData> {
    explicit SystemConfigAdd(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "SystemConfigAdd"; }
    KOVREL_RECORD(SystemConfigAdd)
};

struct SystemServerConfig : SystemConfigMembers<IReturnData> {
    KOVREL_RECORD(SystemServerConfig)
};

struct EmailAddConfig : EmailConfigMembers<IInboundData> {
    explicit EmailAddConfig(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "emailAddConfig"; }
    KOVREL_RECORD(EmailAddConfig)
};

struct EmailConfig : EmailConfigMembers<IReturnData> {
    KOVREL_RECORD(EmailConfig)
};

struct UpdateFilePath : FilePathMembers<IInboundData> {
    explicit UpdateFilePath(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "updateFilePath"; }
    KOVREL_RECORD(UpdateFilePath)
};

struct FilePath : FilePathMembers<IReturnData> {
    KOVREL_RECORD(FilePath)
};

struct UpdateConfigFilePath : ConfigFilePathMembers<IInboundData> {
    explicit UpdateConfigFilePath(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "updateConfigFilePath"; }
    KOVREL_RECORD(UpdateConfigFilePath)
};

struct ConfigFilePath : ConfigFilePathMembers<IReturnData> {
    KOVREL_RECORD(ConfigFilePath)
};

struct SystemServerConfigData : IReturnData {
    SystemServerConfig systemServerConfig;

    explicit SystemServerConfigData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(SystemServerConfigData)
    template <class V>
    void fields(V& v) {
        v("systemServerConfig", systemServerConfig);
    }
};

struct EmailConfigData : IReturnData {
    EmailConfig emailConfig;

    explicit EmailConfigData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(EmailConfigData)
    template <class V>
    void fields(V& v) {
        v("emailConfig", emailConfig);
    }
};

struct FilePathData : IReturnData {
    protocol::FilePath FilePath;

    explicit FilePathData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(FilePathData)
    template <class V>
    void fields(V& v) {
        v("FilePath", FilePath);
    }
};

struct ConfigFilePathData : IReturnData {
    protocol::ConfigFilePath ConfigFilePath;

    explicit ConfigFilePathData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(ConfigFilePathData)
    template <class V>
    void fields(V& v) {
        v("ConfigFilePath", ConfigFilePath);
    }
};

}  // namespace protocol
