#pragma once

// The members of the capability leaves of the device documents. A leaf type adds only its name;
// each leaf answers to one attribute form, with or without the at sign, never both.

#include "JSONStruct/Record.h"

namespace protocol {
namespace acsdevice {

struct AtRangeLeaf : IInboundData {
    int32_t min = 0;
    int32_t max = 0;

    template <class V>
    void fields(V& v) {
        v("@min", min)("@max", max);
    }
};

struct AtOptionLeaf : IInboundData {
    std::string opt;

    template <class V>
    void fields(V& v) {
        v("@opt", opt);
    }
};

struct RangeLeaf : IInboundData {
    int32_t min = 0;
    int32_t max = 0;

    template <class V>
    void fields(V& v) {
        v("min", min)("max", max);
    }
};

struct OptionLeaf : IInboundData {
    std::string opt;

    template <class V>
    void fields(V& v) {
        v("opt", opt);
    }
};

}  // namespace acsdevice
}  // namespace protocol
