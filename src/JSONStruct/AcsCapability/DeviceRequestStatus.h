#pragma once

// The status that a device returns for a request, read from and written to a whole JSON text.

#include <cstdint>
#include <string>

#include <Kovrel/JSONStruct/JSONStruct.h>

namespace protocol {

// Not a message record: no name and no present-key set, only the key filter for the text it
// writes (a plain base here, not the virtual one of the records).
struct DeviceRequestStatus : SerializationIgnoreItemFeatures {
    std::string requestURL;
    int32_t statusCode = 0;
    std::string statusString;
    std::string subStatusCode;
    int32_t errorCode = 0;
    std::string errorMsg;

    explicit DeviceRequestStatus(const std::string& text = std::string()) { Parse(text); }

    // Fills the fields found in the text; an empty or invalid text changes nothing.
    void Parse(const std::string& text);
    // The formatted JSON text of the fields that the filter lets through ("" when it cannot be
    // built).
    std::string Serialize() const;

    template <class V>
    void fields(V& v) {
        v("requestURL", requestURL);
        v("statusCode", statusCode);
        v("statusString", statusString);
        v("subStatusCode", subStatusCode);
        v("errorCode", errorCode);
        v("errorMsg", errorMsg);
    }
};

}  // namespace protocol
