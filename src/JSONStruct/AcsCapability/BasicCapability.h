#pragma once

// The basic capability document: hardware and software halves. Port counts, versions and support
// indications are the device's texts; only the three ranges are numbers.

#include "JSONStruct/AcsCapability/CapabilityLeaf.h"

namespace protocol {

// clang-format off
struct ElectroLockNoCap : capability::Range { KOVREL_CAPABILITY_NAME("electroLockNo") };
struct LocalRs485NoCap : capability::Range { KOVREL_CAPABILITY_NAME("localRs485No") };
struct SemiDuplexRS485NoCap : capability::Range { KOVREL_CAPABILITY_NAME("semiDuplexRS485No") };
// clang-format on

struct RS485Cap : IInboundData {
    LocalRs485NoCap localRs485No;
    SemiDuplexRS485NoCap semiDuplexRS485No;

    explicit RS485Cap(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "RS485"; }
    KOVREL_RECORD(RS485Cap)
    template <class V>
    void fields(V& v) {
        v("localRs485No", localRs485No);
        v("semiDuplexRS485No", semiDuplexRS485No);
    }
};

struct HardwareCap : IInboundData {
    std::string hardwareVersion;
    std::string alarmInPortNum;
    std::string alarmOutPortNum;
    std::string rs232Num;
    std::string rs485Num;
    std::string networkPortNum;
    std::string usbNum;
    std::string resetSupport;
    std::string completeRestoreSupport;
    RS485Cap rs485;
    ElectroLockNoCap electroLockNo;

    explicit HardwareCap(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "HardwareCapability"; }
    KOVREL_RECORD(HardwareCap)
    template <class V>
    void fields(V& v) {
        v("HardwareVersion", hardwareVersion);
        v("AlarmInPortNum", alarmInPortNum);
        v("AlarmOutPortNum", alarmOutPortNum);
        v("RS232Num", rs232Num);
        v("RS485Num", rs485Num);
        v("NetworkPortNum", networkPortNum);
        v("USBNum", usbNum);
        v("ResetSupport", resetSupport);
        v("CompleteRestoreSupport", completeRestoreSupport);
        v("RS485", rs485);
        v("electroLockNo", electroLockNo);
    }
};

// The operations after which the device may need a reboot.
struct NeedRebootCap : IInboundData {
    std::string importConfigurationFileReboot;
    std::string restoreConfig;
    std::string netPortChange;
    std::string completeRestoreReboot;
    std::string mtuChange;
    std::string deviceLanguageChange;
    std::string cardReaderFPAlgorithmUpgradeReboot;
    std::string deviceUpgradeReboot;
    std::string ubootUpgradeReboot;

    explicit NeedRebootCap(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "NeedReboot"; }
    KOVREL_RECORD(NeedRebootCap)
    template <class V>
    void fields(V& v) {
        v("ImportConfigurationFileReboot", importConfigurationFileReboot);
        v("RestoreConfig", restoreConfig);
        v("NetPortChange", netPortChange);
        v("CompleteRestoreReboot", completeRestoreReboot);
        v("MTUChange", mtuChange);
        v("DeviceLanguageChange", deviceLanguageChange);
        v("CardReaderFPAlgorithmUpgradeReboot", cardReaderFPAlgorithmUpgradeReboot);
        v("DeviceUpgradeReboot", deviceUpgradeReboot);
        v("UbootUpgradeReboot", ubootUpgradeReboot);
    }
};

struct SoftwareCap : IInboundData {
    std::string veskaVersion;
    std::string maxLoginNum;
    std::string notSupportInputOutputConfigFile;
    NeedRebootCap needReboot;
    std::string isSupportClientProxyWEB;
    std::string webLocation;
    std::string deviceId;

    explicit SoftwareCap(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "SoftwareCapability"; }
    KOVREL_RECORD(SoftwareCap)
    template <class V>
    void fields(V& v) {
        v("VESKAVersion", veskaVersion);
        v("MaxLoginNum", maxLoginNum);
        v("NotSupportInputOutputConfigFile", notSupportInputOutputConfigFile);
        v("NeedReboot", needReboot);
        v("isSupportClientProxyWEB", isSupportClientProxyWEB);
        v("WEBLocation", webLocation);
        v("deviceId", deviceId);
    }
};

struct BasicCap : IInboundData {
    HardwareCap hardwareCapability;
    SoftwareCap softwareCapability;

    explicit BasicCap(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "BasicCapability"; }
    KOVREL_RECORD(BasicCap)
    template <class V>
    void fields(V& v) {
        v("HardwareCapability", hardwareCapability);
        v("SoftwareCapability", softwareCapability);
    }
};

}  // namespace protocol
