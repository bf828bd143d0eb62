#pragma once

// The resource-overview element of the local-procedure-call messages: one resource kind with its
// used and total counts. The client service's overview list holds it too.

#include <Kovrel/JSONStruct/Record.h>

namespace protocol {

struct ResourceOverview : ILPCData {
    std::string resourceName;
    std::string resourceType;
    int32_t used = 0;
    int32_t total = 0;

    KOVREL_RECORD(ResourceOverview)
    template <class V>
    void fields(V& v) {
        v("resourceName", resourceName);
        v("resourceType", resourceType);
        v("used", used);
        v("total", total);
    }
};

}  // namespace protocol
