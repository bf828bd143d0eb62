#pragma once

// The client service's HTTP reply envelope, {"code", "msg", "data"}, on cJSON.

#include <memory>
#include <string>

#include "Fundra/Error.h"
#include <Kovrel/JSONStruct/JSONStruct.h>

namespace protocol {

struct ReturnData {
    explicit ReturnData(const std::shared_ptr<IJSONStruct>& payload = nullptr) : data(payload) {}

    // Reads a reply; false for empty text or text that is not JSON, and then nothing changes.
    // Keys are found without regard to case; "data" goes to the payload whatever its type.
    bool Parse(const std::string& text);
    // The formatted text of {"code", "msg"[, "data"]}; empty when it cannot be built.
    std::string Serialize() const;

    Fundra::Error::ErrorCode code;
    std::string msg;
    std::shared_ptr<IJSONStruct> data;
};

}  // namespace protocol
