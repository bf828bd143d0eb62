#pragma once

// Device security and clock settings, and the device log query with its result.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct DeviceSecurityConfig : IInboundData {
    int32_t commMode = 0;
    int32_t webAuthen = 0;
    int32_t rtspAuthen = 0;
    bool telnetServerEnabled = false;
    bool sshServerEnabled = false;
    bool loginLockEnabled = false;
    bool streamEncryption = false;
    bool antiAttack = false;

    explicit DeviceSecurityConfig(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceSecurityConfigReq"; }
    KOVREL_RECORD(DeviceSecurityConfig)
    template <class V>
    void fields(V& v) {
        v("commMode", commMode);
        v("webAuthen", webAuthen);
        v("rtspAuthen", rtspAuthen);
        v("telnetServerEnabled", telnetServerEnabled);
        v("sshServerEnabled", sshServerEnabled);
        v("loginLockEnabled", loginLockEnabled);
        v("streamEncryption", streamEncryption);
        v("antiAttack", antiAttack);
    }
};

struct DeviceTimeConfig : IInboundData {
    int32_t year = 0;
    int32_t month = 0;
    int32_t day = 0;
    int32_t hour = 0;
    int32_t minute = 0;
    int32_t second = 0;

    explicit DeviceTimeConfig(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceTimeConfigReq"; }
    KOVREL_RECORD(DeviceTimeConfig)
    template <class V>
    void fields(V& v) {
        v("year", year);
        v("month", month);
        v("day", day);
        v("hour", hour);
        v("minute", minute);
        v("second", second);
    }
};

struct DeviceLogQueryCondition : IInboundData {
    int32_t queryMode = 0;
    int32_t majorType = 0;
    int32_t minorType = 0;
    int32_t startTime = 0;  // a number, not a time text
    int32_t endTime = 0;

    explicit DeviceLogQueryCondition(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceLogQueryCondition"; }
    KOVREL_RECORD(DeviceLogQueryCondition)
    template <class V>
    void fields(V& v) {
        v("queryMode", queryMode);
        v("majorType", majorType);
        v("minorType", minorType);
        v("startTime", startTime);
        v("endTime", endTime);
    }
};

struct DeviceLogQueryResult : IReturnData {
    int32_t logTime = 0;
    int32_t majorType = 0;
    int32_t minorType = 0;
    std::string panelUser;
    std::string netUser;
    std::string remoteAddress;
    std::string logDetails;

    explicit DeviceLogQueryResult(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DeviceLogQueryResult)
    template <class V>
    void fields(V& v) {
        v("logTime", logTime);
        v("majorType", majorType);
        v("minorType", minorType);
        v("panelUser", panelUser);
        v("netUser", netUser);
        v("remoteAddress", remoteAddress);
        v("logDetails", logDetails);
    }
};

struct DeviceLogQueryResultData : IReturnData {
    DeviceLogQueryResult deviceLogQueryResult;

    explicit DeviceLogQueryResultData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DeviceLogQueryResultData)
    template <class V>
    void fields(V& v) {
        v("deviceLogQueryResult", deviceLogQueryResult);
    }
};

}  // namespace protocol
