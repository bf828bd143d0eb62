#include "JSONStruct/AcsCapability/PersonCardCapability.h"
#include "JSONStruct/JsonTestUtil.h"

#include <gtest/gtest.h>

namespace {

using kovrel_test::compact;
using kovrel_test::readText;

TEST(CapabilityLeaf, Smoke) {
    protocol::MaxResults leaf;
    readText(leaf, R"({"@MAX": 12})");
    EXPECT_EQ(compact(leaf), R"({"@min":0,"@max":12})");
}

}  // namespace
