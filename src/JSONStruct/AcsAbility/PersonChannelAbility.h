#pragma once

// Person statistics and platform verification abilities, and the work modes of a personnel
// channel with their entry and exit mode pairs.

#include <string>
#include <vector>

#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>
#include <Kovrel/JSONStruct/AcsCapability/RightPlanCapability.h>

namespace protocol {

// clang-format off
struct EnableStatistics : capability::Option { KOVREL_CAPABILITY_NAME("enableStatistics") };
struct EnableOfflineStatistics : capability::Option {
    KOVREL_CAPABILITY_NAME("enableOfflineStatistics")
};
struct CountSignalStatisticalStandard : capability::Option {
    KOVREL_CAPABILITY_NAME("countSignalStatisticalStandard")
};
struct ResultType : capability::Option { KOVREL_CAPABILITY_NAME("resultType") };
struct ScreenDisplay : capability::Range { KOVREL_CAPABILITY_NAME("screenDisplay") };
struct OutMode : capability::Option { KOVREL_CAPABILITY_NAME("outMode") };
// clang-format on

struct PersonStatisticsCfg : IInboundData {
    EnableStatistics enableStatistics;
    EnableOfflineStatistics enableOfflineStatistics;
    CountSignalStatisticalStandard countSignalStatisticalStandard;

    explicit PersonStatisticsCfg(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "PersonStatisticsCfg"; }
    KOVREL_RECORD(PersonStatisticsCfg)
    template <class V>
    void fields(V& v) {
        v("enableStatistics", enableStatistics);
        v("enableOfflineStatistics", enableOfflineStatistics);
        v("countSignalStatisticalStandard", countSignalStatisticalStandard);
    }
};

struct PlatformVerifyCfg : IInboundData {
    DoorNoCap doorNo;
    ResultType resultType;
    ScreenDisplay screenDisplay;

    explicit PlatformVerifyCfg(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "PlatformVerifyCfg"; }
    KOVREL_RECORD(PlatformVerifyCfg)
    template <class V>
    void fields(V& v) {
        v("doorNo", doorNo);
        v("resultType", resultType);
        v("screenDisplay", screenDisplay);
    }
};

// One entry and exit mode pair: the entry mode is a plain text, the exit mode an option.
struct InOunt : IInboundData {
    std::string inMode;
    OutMode outMode;

    explicit InOunt(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "InOunt"; }
    KOVREL_RECORD(InOunt)
    template <class V>
    void fields(V& v) {
        v("inMode", inMode);
        v("outMode", outMode);
    }
};

struct InOuntModeList : IInboundData {
    std::vector<InOunt> InOuntMode;

    explicit InOuntModeList(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "InOuntModeList"; }
    KOVREL_RECORD(InOuntModeList)
    template <class V>
    void fields(V& v) {
        v("InOuntMode", InOuntMode);
    }
};

struct Mod : IInboundData {
    std::string workMode;
    protocol::InOuntModeList InOuntModeList;

    explicit Mod(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "Mod"; }
    KOVREL_RECORD(Mod)
    template <class V>
    void fields(V& v) {
        v("workMode", workMode);
        v("InOuntModeList", InOuntModeList);
    }
};

// The list key is "ModeCfg" although its elements are named "Mod".
struct ModeCfgList : IInboundData {
    std::vector<Mod> ModeCfg;

    explicit ModeCfgList(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ModeCfgList"; }
    KOVREL_RECORD(ModeCfgList)
    template <class V>
    void fields(V& v) {
        v("ModeCfg", ModeCfg);
    }
};

}  // namespace protocol
