#pragma once

// Device-management bodies about certificate verification, a device's upgrade window and its
// certification standard.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct CertVerificationReq : IInboundData {
    bool deviceCert = false;

    explicit CertVerificationReq(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "certVerificationReq"; }
    KOVREL_RECORD(CertVerificationReq)
    template <class V>
    void fields(V& v) {
        v("deviceCert", deviceCert);
    }
};

struct CertVerificationResult : IReturnData {
    bool deviceCert = false;

    explicit CertVerificationResult(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CertVerificationResult)
    template <class V>
    void fields(V& v) {
        v("deviceCert", deviceCert);
    }
};

struct CertVerificationResultData : IReturnData {
    CertVerificationResult certVerificationResult;

    explicit CertVerificationResultData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CertVerificationResultData)
    template <class V>
    void fields(V& v) {
        v("certVerificationResult", certVerificationResult);
    }
};

struct DeviceUpgradeConfig : IInboundData {
    int32_t mode = 0;
    std::string beginTime;
    std::string endTime;

    explicit DeviceUpgradeConfig(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "deviceUpgradeConfig"; }
    KOVREL_RECORD(DeviceUpgradeConfig)
    template <class V>
    void fields(V& v) {
        v("mode", mode);
        v("beginTime", beginTime);
        v("endTime", endTime);
    }
};

struct DeviceUpgradeConfigData : IReturnData {
    DeviceUpgradeConfig deviceUpgradeConfig;

    explicit DeviceUpgradeConfigData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(DeviceUpgradeConfigData)
    template <class V>
    void fields(V& v) {
        v("deviceUpgradeConfig", deviceUpgradeConfig);
    }
};

struct CertificationStandard : IInboundData {
    std::string standard;

    explicit CertificationStandard(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "certificationStandard"; }
    KOVREL_RECORD(CertificationStandard)
    template <class V>
    void fields(V& v) {
        v("standard", standard);
    }
};

struct CertificationStandardData : IReturnData {
    CertificationStandard certificationStandard;

    explicit CertificationStandardData(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CertificationStandardData)
    template <class V>
    void fields(V& v) {
        v("certificationStandard", certificationStandard);
    }
};

}  // namespace protocol
