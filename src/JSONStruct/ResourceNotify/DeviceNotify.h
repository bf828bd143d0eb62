#pragma once

// Notifications that the client service pushes about devices: added, modified, removed,
// logged in or out, a failed login, a new stream key, and a refreshed element. Each is known by
// its method name, under which the message factory creates it.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct TemplateStateNotifyData : IWebsocketData {
    int32_t state = 0;

    explicit TemplateStateNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "templateState"; }
    KOVREL_RECORD(TemplateStateNotifyData)
    template <class V>
    void fields(V& v) {
        v("state", state);
    }
};

// The password travels as the service sent it; nothing here logs or keeps it.
struct DeviceAddedNotifyData : IWebsocketData {
    std::string guid;
    std::string alias;
    int32_t addMode = 0;
    int32_t deviceMode = 0;
    std::string address;
    int32_t port = 0;
    std::string deviceInfo;
    std::string username;
    std::string password;
    std::string shortSerialNo;
    std::string verificationCode;
    bool enableDDNS = false;
    int32_t upnpMappingMode = 0;

    explicit DeviceAddedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceAdded"; }
    KOVREL_RECORD(DeviceAddedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("alias", alias);
        v("addMode", addMode);
        v("deviceMode", deviceMode);
        v("address", address);
        v("port", port);
        v("deviceInfo", deviceInfo);
        v("username", username);
        v("password", password);
        v("shortSerialNo", shortSerialNo);
        v("verificationCode", verificationCode);
        v("enableDDNS", enableDDNS);
        v("upnpMappingMode", upnpMappingMode);
    }
};

struct DeviceModifiedNotifyData : IWebsocketData {
    std::string guid;
    std::string alias;
    int32_t addMode = 0;
    int32_t deviceMode = 0;
    std::string address;
    int32_t port = 0;
    std::string deviceInfo;
    std::string username;
    std::string password;
    bool enableDDNS = false;
    int32_t upnpMappingMode = 0;
    int32_t encryptLevel = 0;
    bool connectParamChanged = false;

    explicit DeviceModifiedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceModified"; }
    KOVREL_RECORD(DeviceModifiedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("alias", alias);
        v("addMode", addMode);
        v("deviceMode", deviceMode);
        v("address", address);
        v("port", port);
        v("deviceInfo", deviceInfo);
        v("username", username);
        v("password", password);
        v("enableDDNS", enableDDNS);
        v("upnpMappingMode", upnpMappingMode);
        v("encryptLevel", encryptLevel);
        v("connectParamChanged", connectParamChanged);
    }
};

// "serailNo" is the key the service sends, misspelt; "supportVEXO" is a number, not a flag.
struct DeviceLoginNotifyData : IWebsocketData {
    std::string guid;
    int32_t deviceCategory = 0;
    std::string serailNo;
    std::string loginIp;
    int32_t loginPort = 0;
    int32_t encryptLevel = 0;
    int32_t loginID = -1;
    int32_t supportVEXO = -1;
    int32_t deviceClass = -1;
    std::string softwareVersion;
    bool analyzeSupportNewTask = false;
    bool supportTextSearch = false;
    int32_t textSearchMaxNum = 128;

    explicit DeviceLoginNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceLogin"; }
    KOVREL_RECORD(DeviceLoginNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("deviceCategory", deviceCategory);
        v("serailNo", serailNo);
        v("loginIp", loginIp);
        v("softwareVersion", softwareVersion);
        v("loginPort", loginPort);
        v("encryptLevel", encryptLevel);
        v("loginID", loginID);
        v("supportVEXO", supportVEXO);
        v("deviceClass", deviceClass);
        v("analyzeSupportNewTask", analyzeSupportNewTask);
        v("supportTextSearch", supportTextSearch);
        v("textSearchMaxNum", textSearchMaxNum);
    }
};

struct DeviceLoginFailedNotifyData : IWebsocketData {
    std::string guid;
    std::string code;
    std::string loginIp;
    bool lock = false;
    int32_t retryTimes = 0;
    int32_t lockTime = 0;
    bool bAbnormal = false;
    std::string abnormalStatus;

    explicit DeviceLoginFailedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceLoginFailed"; }
    KOVREL_RECORD(DeviceLoginFailedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("code", code);
        v("loginIp", loginIp);
        v("lock", lock);
        v("retryTimes", retryTimes);
        v("lockTime", lockTime);
        v("bAbnormal", bAbnormal);
        v("abnormalStatus", abnormalStatus);
    }
};

struct DeviceRemovedNotifyData : IWebsocketData {
    std::string guid;

    explicit DeviceRemovedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceRemoved"; }
    KOVREL_RECORD(DeviceRemovedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
    }
};

struct DeviceLogoutNotifyData : IWebsocketData {
    std::string guid;

    explicit DeviceLogoutNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceLogout"; }
    KOVREL_RECORD(DeviceLogoutNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
    }
};

struct DeviceStreamKeyChangeNotifyData : IWebsocketData {
    std::string guid;
    std::string streamkey;

    explicit DeviceStreamKeyChangeNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceStreamKeyChange"; }
    KOVREL_RECORD(DeviceStreamKeyChangeNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("streamkey", streamkey);
    }
};

struct ElementRefreshNotifyData : IWebsocketData {
    std::string guid;
    bool securityHasSet = true;

    explicit ElementRefreshNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "elementRefresh"; }
    KOVREL_RECORD(ElementRefreshNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("securityHasSet", securityHasSet);
    }
};

struct ElementRefreshFailedNotifyData : IWebsocketData {
    std::string guid;
    std::string error;

    explicit ElementRefreshFailedNotifyData(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "elementRefreshFailed"; }
    KOVREL_RECORD(ElementRefreshFailedNotifyData)
    template <class V>
    void fields(V& v) {
        v("guid", guid);
        v("error", error);
    }
};

}  // namespace protocol
