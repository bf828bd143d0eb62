#include <gtest/gtest.h>

#include "JSONStruct/AcsCapability/AcsCapability.h"
#include "JSONStruct/JsonTestUtil.h"

namespace {

using kovrel_test::compact;
using kovrel_test::readText;

TEST(CapabilityLeaf, Smoke) {
    protocol::MaxResults leaf;
    readText(leaf, R"({"@MAX": 12})");
    EXPECT_EQ(compact(leaf), R"({"@min":0,"@max":12})");
}

}  // namespace
