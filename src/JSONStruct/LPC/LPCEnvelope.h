#pragma once

// The outer shape of every local-procedure-call message: {"method", "data"} for requests and
// notifications, {"errorCode", "errorModule", "method", "data"} for responses. Reading a text
// asks the message factory for an empty record of the named method and lets it read "data".
// Plain structures: no filter and no present keys of their own.

#include <cstdint>
#include <memory>
#include <string>

#include <Kovrel/JSONStruct/JSONStruct.h>

namespace protocol {

struct LPCRequestData {
    // method takes the record's name when it has one.
    explicit LPCRequestData(const std::shared_ptr<ILPCData>& record = nullptr);

    // False for empty text or text that is not JSON (logged), and then nothing changes. True
    // for any JSON text, whether or not a record could be made for it: check data afterwards.
    bool Parse(const std::string& text);
    // The formatted text; empty when it cannot be built.
    std::string Serialize() const;

    std::string method;
    std::shared_ptr<ILPCData> data;
};

struct LPCResponseData {
    explicit LPCResponseData(const std::shared_ptr<ILPCData>& record = nullptr);

    bool Parse(const std::string& text);
    std::string Serialize() const;

    int32_t errorCode = 0;
    int32_t errorModule = 0;
    std::string method;
    std::shared_ptr<ILPCData> data;
};

}  // namespace protocol
