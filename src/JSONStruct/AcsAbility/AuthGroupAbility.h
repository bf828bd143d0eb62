#pragma once

// The functions that an access-control device supports, a validity period, and the
// authentication groups of a multi-card rule with their member groups.

#include <cstdint>
#include <string>
#include <vector>

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

// The device tree's access-control filter looks function names up in this list, whole text and
// case-sensitive.
struct SupportedFunc : IInboundData {
    std::vector<std::string> SupportedFuncList;

    explicit SupportedFunc(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "SupportedFunc"; }
    KOVREL_RECORD(SupportedFunc)
    template <class V>
    void fields(V& v) {
        v("SupportedFuncList", SupportedFuncList);
    }
};

struct ValidPeriodCfg : IInboundData {
    bool enable = false;
    std::string beginTime;
    std::string endTime;

    explicit ValidPeriodCfg(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "ValidPeriodCfg"; }
    KOVREL_RECORD(ValidPeriodCfg)
    template <class V>
    void fields(V& v) {
        v("enable", enable);
        v("beginTime", beginTime);
        v("endTime", endTime);
    }
};

struct GroupCombination : IInboundData {
    bool enable = false;
    int32_t memberNum = 0;
    int32_t sequenceNo = 0;
    int32_t groupNo = 0;

    explicit GroupCombination(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "GroupCombination"; }
    KOVREL_RECORD(GroupCombination)
    template <class V>
    void fields(V& v) {
        v("enable", enable);
        v("memberNum", memberNum);
        v("sequenceNo", sequenceNo);
        v("groupNo", groupNo);
    }
};

struct AuthGroupCfg : IInboundData {
    int32_t id = 0;
    bool enable = false;
    bool enableOfflineVerifyMode = false;
    int32_t templateNo = 0;
    std::vector<GroupCombination> GroupCombinationList;

    explicit AuthGroupCfg(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "GroupCfg"; }
    KOVREL_RECORD(AuthGroupCfg)
    template <class V>
    void fields(V& v) {
        v("id", id);
        v("enable", enable);
        v("enableOfflineVerifyMode", enableOfflineVerifyMode);
        v("templateNo", templateNo);
        v("GroupCombinationList", GroupCombinationList);
    }
    // No template is written as no "templateNo" at all.
    template <class V>
    void writeFields(V& v) {
        v("id", id);
        v("enable", enable);
        v("enableOfflineVerifyMode", enableOfflineVerifyMode);
        if (templateNo != 0) v("templateNo", templateNo);
        v("GroupCombinationList", GroupCombinationList);
    }
};

}  // namespace protocol
