#pragma once

#include <gtest/gtest.h>

#include <string>

#include <Kovrel/JSONStruct/Record.h>

namespace kovrel_test {

// Parses text that a test knows to be valid JSON.
inline protocol::json::NodePtr parse(const std::string& text) {
    protocol::json::NodePtr node(protocol::json::Parse(text));
    EXPECT_NE(node, nullptr) << text;
    return node;
}

template <class R>
void readText(R& record, const std::string& text) {
    record.FromJSON(parse(text).get());
}

// The compact text of a record's ToJSON.
template <class R>
std::string compact(const R& record) {
    protocol::json::NodePtr node(record.ToJSON());
    return protocol::json::PrintUnformatted(node.get());
}

}  // namespace kovrel_test
