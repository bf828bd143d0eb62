#pragma once

// What a device allows for employee numbers, and its local-controller support.

#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>

namespace protocol {

// The plain form; EmployeeNoCapPer and EmployeeNoCapa of the same name are attribute ranges.
struct EmployeeNoCap : capability::Range {
    KOVREL_CAPABILITY_NAME("employeeNo")
};
struct CharacterType : capability::Option {
    KOVREL_CAPABILITY_NAME("characterType")
};

struct EmployeeNoInfoCap : IInboundData {
    EmployeeNoCap employeeNo;
    CharacterType characterType;
    std::string isSupportCompress;

    explicit EmployeeNoInfoCap(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "EmployeeNoInfo"; }
    KOVREL_RECORD(EmployeeNoInfoCap)
    template <class V>
    void fields(V& v) {
        v("employeeNo", employeeNo);
        v("characterType", characterType);
        v("isSupportCompress", isSupportCompress);
    }
};

struct LocalController : IInboundData {
    std::string isSupportLocalControllerManage;
    std::string isSupportLocalControllerControl;

    explicit LocalController(const cJSON* node = nullptr) { FromJSON(node); }
    const char* GetName() const override { return "LocalController"; }
    KOVREL_RECORD(LocalController)
    template <class V>
    void fields(V& v) {
        v("isSupportLocalControllerManage", isSupportLocalControllerManage);
        v("isSupportLocalControllerControl", isSupportLocalControllerControl);
    }
};

}  // namespace protocol
