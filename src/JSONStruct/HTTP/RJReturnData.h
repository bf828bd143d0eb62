#pragma once

// The reply envelope on RapidJSON: the same three members, exact-case keys, compact output.

#include <rapidjson/document.h>

#include <memory>
#include <string>

#include "Fundra/Error.h"

namespace protocol {

// A payload that reads itself from a RapidJSON value and writes itself as one.
class IRJStruct {
public:
    virtual ~IRJStruct() = default;
    virtual void FromRapidJSON(const rapidjson::Value& value) = 0;
    virtual rapidjson::Value ToRapidJSON(rapidjson::Document::AllocatorType& allocator) const = 0;
};

struct RJReturnData {
    explicit RJReturnData(const std::shared_ptr<IRJStruct>& payload = nullptr) : data(payload) {}

    // False for empty text and for a parse error (the whole text must be one JSON value).
    bool parse(const std::string& text);
    std::string serialize() const;

    Fundra::Error::ErrorCode code;
    std::string msg;
    std::shared_ptr<IRJStruct> data;
};

}  // namespace protocol
