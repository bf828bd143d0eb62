#pragma once

// The shared forms of the access-control capability documents. A capability leaf states one
// parameter's range or allowed values and nothing else; the many leaf classes of one form differ
// only in their JSON name, so each form is written once here and a leaf is one line:
//
//     struct MaxResultsCapPer : capability::AttrRange { KOVREL_CAPABILITY_NAME("maxResults") };
//
// The JSON name of a leaf is also the key under which its holders keep it. The form's own reader
// and writer are instantiated once per form, not once per leaf.

#include <cstdint>
#include <string>

#include <Kovrel/JSONStruct/Record.h>

// The body of a record that takes its members from a shared form and adds only its JSON name.
// clang-format off
#define KOVREL_CAPABILITY_NAME(jsonName)                   \
public:                                                    \
    using Form::Form;                                      \
    static constexpr const char* kName = jsonName;         \
    const char* GetName() const override { return kName; }
// clang-format on

namespace protocol {
namespace capability {

// Attribute range leaf: the bounds under "@min" and "@max", each read on its own.
struct AttrRange : IInboundData {
    using Form = AttrRange;
    int32_t min = 0;
    int32_t max = 0;

    explicit AttrRange(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AttrRange)
    template <class V>
    void fields(V& v) {
        v("@min", min);
        v("@max", max);
    }
};

// Plain range leaf: the same under "min" and "max"; neither form reads the other's keys.
struct Range : IInboundData {
    using Form = Range;
    int32_t min = 0;
    int32_t max = 0;

    explicit Range(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(Range)
    template <class V>
    void fields(V& v) {
        v("min", min);
        v("max", max);
    }
};

// Attribute option leaf: the allowed values under "@opt", kept as the device wrote them.
struct AttrOption : IInboundData {
    using Form = AttrOption;
    std::string opt;

    explicit AttrOption(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(AttrOption)
    template <class V>
    void fields(V& v) {
        v("@opt", opt);
    }
};

// Plain option leaf: the same under "opt".
struct Option : IInboundData {
    using Form = Option;
    std::string opt;

    explicit Option(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(Option)
    template <class V>
    void fields(V& v) {
        v("opt", opt);
    }
};

// List wrappers: the most elements a list parameter may hold, and the capability of one element.
// The element member is named after its key, so there is one form per element key; the element
// type picks the attribute or the plain range. Each use is instantiated once, in the source that
// declares the wrapper class (with an extern template in its header).
template <class EmployeeNo>
struct EmployeeNoListWrapper : IInboundData {
    using Form = EmployeeNoListWrapper;
    int32_t maxSize = 0;
    EmployeeNo employeeNo;

    explicit EmployeeNoListWrapper(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(EmployeeNoListWrapper)
    template <class V>
    void fields(V& v) {
        v("maxSize", maxSize);
        v("employeeNo", employeeNo);
    }
};

template <class CardNo>
struct CardNoListWrapper : IInboundData {
    using Form = CardNoListWrapper;
    int32_t maxSize = 0;
    CardNo cardNo;

    explicit CardNoListWrapper(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(CardNoListWrapper)
    template <class V>
    void fields(V& v) {
        v("maxSize", maxSize);
        v("cardNo", cardNo);
    }
};

// Paired list wrapper of a right plan: doors and plan templates, each list capped on its own.
template <class DoorNo, class PlanTemplateNo>
struct PairedListWrapper : IInboundData {
    using Form = PairedListWrapper;
    int32_t maxSize = 0;
    DoorNo doorNo;
    int32_t maxPlanTemplate = 0;
    PlanTemplateNo planTemplateNo;

    explicit PairedListWrapper(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(PairedListWrapper)
    template <class V>
    void fields(V& v) {
        v("maxSize", maxSize);
        v("doorNo", doorNo);
        v("maxPlanTemplate", maxPlanTemplate);
        v("planTemplateNo", planTemplateNo);
    }
};

// Not inline, so that the extern template declarations keep them out of other sources.
template <class EmployeeNo>
void EmployeeNoListWrapper<EmployeeNo>::FromJSON(const cJSON* node) {
    json::readRecord(*this, node);
}
template <class EmployeeNo>
cJSON* EmployeeNoListWrapper<EmployeeNo>::ToJSON() const {
    return json::writeRecord(*this);
}
template <class CardNo>
void CardNoListWrapper<CardNo>::FromJSON(const cJSON* node) {
    json::readRecord(*this, node);
}
template <class CardNo>
cJSON* CardNoListWrapper<CardNo>::ToJSON() const {
    return json::writeRecord(*this);
}
template <class DoorNo, class PlanTemplateNo>
void PairedListWrapper<DoorNo, PlanTemplateNo>::FromJSON(const cJSON* node) {
    json::readRecord(*this, node);
}
template <class DoorNo, class PlanTemplateNo>
cJSON* PairedListWrapper<DoorNo, PlanTemplateNo>::ToJSON() const {
    return json::writeRecord(*this);
}

}  // namespace capability
}  // namespace protocol
