#pragma once

#include <set>
#include <string>
#include <vector>

#include <Kovrel/JSONStruct/JSONStruct.h>
#include <Kovrel/JSONStruct/Record.h>

namespace kovrel_test {

// The keys that a record's FromJSON found, sorted.
inline std::set<std::string> keysOf(const protocol::IJSONStruct& record) {
    std::set<std::string> keys;
    for (std::string_view key : record.presentKeys) keys.emplace(key);
    return keys;
}

// The top-level keys of a record's ToJSON, in written order.
template <class R>
std::vector<std::string> writtenKeys(const R& record) {
    protocol::json::NodePtr node(record.ToJSON());
    std::vector<std::string> keys;
    for (const cJSON* child = node->child; child != nullptr; child = child->next) {
        keys.emplace_back(child->string);
    }
    return keys;
}

}  // namespace kovrel_test
