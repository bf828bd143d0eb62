#pragma once

// The basic capability document: hardware and software halves. Port counts, versions and support
// indications are the device's texts; only the three ranges are numbers.

#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>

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
    std::string HardwareVersion;
    std::string AlarmInPortNum;
    std::string AlarmOutPortNum;
    std::string RS232Num;
    std::string RS485Num;
    std::string NetworkPortNum;
    std::string USBNum;
    std::string ResetSupport;
    std::string CompleteRestoreSupport;
    RS485Cap RS485;
    ElectroLockNoCap electroLockNo;

    explicit HardwareCap(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "HardwareCapability"; }
    KOVREL_RECORD(HardwareCap)
    template <class V>
    void fields(V& v) {
        v("HardwareVersion", HardwareVersion);
        v("AlarmInPortNum", AlarmInPortNum);
        v("AlarmOutPortNum", AlarmOutPortNum);
        v("RS232Num", RS232Num);
        v("RS485Num", RS485Num);
        v("NetworkPortNum", NetworkPortNum);
        v("USBNum", USBNum);
        v("ResetSupport", ResetSupport);
        v("CompleteRestoreSupport", CompleteRestoreSupport);
        v("RS485", RS485);
        v("electroLockNo", electroLockNo);
    }
};

// The operations after which the device may need a reboot.
struct NeedRebootCap : IInboundData {
    std::string ImportConfigurationFileReboot;
    std::string RestoreConfig;
    std::string NetPortChange;
    std::string CompleteRestoreReboot;
    std::string MTUChange;
    std::string DeviceLanguageChange;
    std::string CardReaderFPAlgorithmUpgradeReboot;
    std::string DeviceUpgradeReboot;
    std::string UbootUpgradeReboot;

    explicit NeedRebootCap(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "NeedReboot"; }
    KOVREL_RECORD(NeedRebootCap)
    template <class V>
    void fields(V& v) {
        v("ImportConfigurationFileReboot", ImportConfigurationFileReboot);
        v("RestoreConfig", RestoreConfig);
        v("NetPortChange", NetPortChange);
        v("CompleteRestoreReboot", CompleteRestoreReboot);
        v("MTUChange", MTUChange);
        v("DeviceLanguageChange", DeviceLanguageChange);
        v("CardReaderFPAlgorithmUpgradeReboot", CardReaderFPAlgorithmUpgradeReboot);
        v("DeviceUpgradeReboot", DeviceUpgradeReboot);
        v("UbootUpgradeReboot", UbootUpgradeReboot);
    }
};

struct SoftwareCap : IInboundData {
    std::string VESKAVersion;
    std::string MaxLoginNum;
    std::string NotSupportInputOutputConfigFile;
    NeedRebootCap NeedReboot;
    std::string isSupportClientProxyWEB;
    std::string WEBLocation;
    std::string deviceId;

    explicit SoftwareCap(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "SoftwareCapability"; }
    KOVREL_RECORD(SoftwareCap)
    template <class V>
    void fields(V& v) {
        v("VESKAVersion", VESKAVersion);
        v("MaxLoginNum", MaxLoginNum);
        v("NotSupportInputOutputConfigFile", NotSupportInputOutputConfigFile);
        v("NeedReboot", NeedReboot);
        v("isSupportClientProxyWEB", isSupportClientProxyWEB);
        v("WEBLocation", WEBLocation);
        v("deviceId", deviceId);
    }
};

struct BasicCap : IInboundData {
    HardwareCap HardwareCapability;
    SoftwareCap SoftwareCapability;

    explicit BasicCap(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "BasicCapability"; }
    KOVREL_RECORD(BasicCap)
    template <class V>
    void fields(V& v) {
        v("HardwareCapability", HardwareCapability);
        v("SoftwareCapability", SoftwareCapability);
    }
};

}  // namespace protocol
