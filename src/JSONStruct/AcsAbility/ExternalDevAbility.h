#pragma once

// External device, picture, basemap and personnel channel abilities.

#include <Kovrel/JSONStruct/AcsAbility/LaneGateAbility.h>
#include <Kovrel/JSONStruct/AcsAbility/PersonChannelAbility.h>
#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>

namespace protocol {

// clang-format off
struct IDCardUpMode : capability::Option { KOVREL_CAPABILITY_NAME("IDCardUpMode") };
struct CardVerifyMode : capability::Option { KOVREL_CAPABILITY_NAME("cardVerifyMode") };
struct ACSDevType : capability::Option { KOVREL_CAPABILITY_NAME("ACSDevType") };
struct DoorMode : capability::Option { KOVREL_CAPABILITY_NAME("doorMode") };
struct IDCardReaderType : capability::Option { KOVREL_CAPABILITY_NAME("IDCardReaderType") };
struct EnableUp : capability::Option { KOVREL_CAPABILITY_NAME("enableUp") };
struct EnableDel : capability::Option { KOVREL_CAPABILITY_NAME("enableDel") };
struct UseType : capability::Range { KOVREL_CAPABILITY_NAME("useType") };
struct Sequence : capability::Range { KOVREL_CAPABILITY_NAME("sequence") };
struct SourWidth : capability::Range { KOVREL_CAPABILITY_NAME("sourWidth") };
struct SourHeight : capability::Range { KOVREL_CAPABILITY_NAME("sourHeight") };
// clang-format on

struct DevDetailType : IInboundData {
    protocol::IDCardReaderType IDCardReaderType;
    ScreenType screenType;

    explicit DevDetailType(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "DevDetailType"; }
    KOVREL_RECORD(DevDetailType)
    template <class V>
    void fields(V& v) {
        v("IDCardReaderType", IDCardReaderType);
        v("screenType", screenType);
    }
};

struct ExternalDevCfg : IInboundData {
    protocol::IDCardUpMode IDCardUpMode;
    CardVerifyMode cardVerifyMode;
    protocol::ACSDevType ACSDevType;
    DoorMode doorMode;
    protocol::DevDetailType DevDetailType;

    explicit ExternalDevCfg(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ExternalDevCfg"; }
    KOVREL_RECORD(ExternalDevCfg)
    template <class V>
    void fields(V& v) {
        v("IDCardUpMode", IDCardUpMode);
        v("cardVerifyMode", cardVerifyMode);
        v("ACSDevType", ACSDevType);
        v("doorMode", doorMode);
        v("DevDetailType", DevDetailType);
    }
};

struct BasemapCfg : IInboundData {
    SourWidth sourWidth;
    SourHeight sourHeight;

    explicit BasemapCfg(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "BasemapCfg"; }
    KOVREL_RECORD(BasemapCfg)
    template <class V>
    void fields(V& v) {
        v("sourWidth", sourWidth);
        v("sourHeight", sourHeight);
    }
};

struct PictureCfg : IInboundData {
    EnableUp enableUp;
    EnableDel enableDel;
    UseType useType;
    Sequence sequence;
    protocol::BasemapCfg BasemapCfg;

    explicit PictureCfg(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "PictureCfg"; }
    KOVREL_RECORD(PictureCfg)
    template <class V>
    void fields(V& v) {
        v("enableUp", enableUp);
        v("enableDel", enableDel);
        v("useType", useType);
        v("sequence", sequence);
        v("BasemapCfg", BasemapCfg);
    }
};

struct PersonnelChannelCfg : IInboundData {
    protocol::ModeCfgList ModeCfgList;

    explicit PersonnelChannelCfg(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "PersonnelChannelCfg"; }
    KOVREL_RECORD(PersonnelChannelCfg)
    template <class V>
    void fields(V& v) {
        v("ModeCfgList", ModeCfgList);
    }
};

}  // namespace protocol
