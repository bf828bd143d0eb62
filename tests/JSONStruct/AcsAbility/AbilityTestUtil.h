#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "JSONStruct/JsonTestUtil.h"

namespace acs_test {

// Compact texts of the default leaves, for building expected documents.
inline const std::string kRange = R"({"min":0,"max":0})";
inline const std::string kOpt = R"({"opt":""})";
inline const std::string kText = R"("")";

// The compact text of an object with these members, in this order.
inline std::string obj(std::initializer_list<std::pair<const char*, std::string>> members) {
    std::string text = "{";
    for (const auto& [key, value] : members) {
        if (text.size() > 1) text += ",";
        text += std::string("\"") + key + "\":" + value;
    }
    return text + "}";
}

// The same value under each key.
inline std::string objOf(std::initializer_list<const char*> keys, const std::string& value) {
    std::string text = "{";
    for (const char* key : keys) {
        if (text.size() > 1) text += ",";
        text += std::string("\"") + key + "\":" + value;
    }
    return text + "}";
}

// The keys of a record's output, in output order.
template <class R>
std::vector<std::string> writtenKeys(const R& record) {
    protocol::json::NodePtr node(record.ToJSON());
    std::vector<std::string> keys;
    for (const cJSON* c = node ? node->child : nullptr; c != nullptr; c = c->next) {
        keys.emplace_back(c->string);
    }
    return keys;
}

}  // namespace acs_test
