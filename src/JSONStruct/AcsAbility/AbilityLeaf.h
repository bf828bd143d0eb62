#pragma once

// The leaf forms of the access-control ability documents beyond the plain range and option of the
// capability documents: leaves that also take the at-sign spelling of their keys, and an option
// that a device may send as a bare string. A leaf of these forms is one line, as in
// CapabilityLeaf.h; the forms record and write the plain keys only.

#include <cstdint>
#include <string>

#include <Kovrel/JSONStruct/AcsCapability/CapabilityLeaf.h>

namespace protocol {
namespace ability {

// Range under "min" and "max", each falling back to "@min" and "@max" when missing.
struct EitherRange : IInboundData {
    using Form = EitherRange;
    int32_t min = 0;
    int32_t max = 0;

    explicit EitherRange(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(EitherRange)
    template <class V>
    void fields(V& v) {
        v("min", min, json::altKey("@min"));
        v("max", max, json::altKey("@max"));
    }
};

// Option under "opt", falling back to "@opt" when missing.
struct EitherOption : IInboundData {
    using Form = EitherOption;
    std::string opt;

    explicit EitherOption(const cJSON* node = nullptr) { FromJSON(node); }
    KOVREL_RECORD(EitherOption)
    template <class V>
    void fields(V& v) {
        v("opt", opt, json::altKey("@opt"));
    }
};

// An option that some devices send as a bare string in place of an object: when neither key
// yields a text, the node itself is taken as the text (a non-string node gives the empty text),
// so any node that is not null leaves "opt" recorded.
struct BareOption : EitherOption {
    using Form = BareOption;

    explicit BareOption(const cJSON* node = nullptr) { BareOption::FromJSON(node); }
    void FromJSON(const cJSON* node) override;
};

}  // namespace ability
}  // namespace protocol
