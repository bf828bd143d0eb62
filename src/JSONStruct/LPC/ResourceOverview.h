#pragma once

// One resource kind with its used and total counts: the element of the overview list, in the
// local-procedure-call answer and in the client service's reply alike.

#include "JSONStruct/Record.h"

namespace protocol {

struct ResourceOverview : ILPCData {
    std::string resourceName;
    std::string resourceType;
    int32_t used = 0;
    int32_t total = 0;

    KOVREL_RECORD(ResourceOverview)
    template <class V>
    void fields(V& v) {
        v("resourceName", resourceName)("resourceType", resourceType)("used", used)("total", total);
    }
};

}  // namespace protocol
