// Resources into a group, and the resource-overview element that the overview list shares with
// the local-procedure-call messages.

#include <memory>

#include <Kovrel/JSONStruct/ClientService/ResourceGroup.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;

TEST(ResourceGroup, ResourcesMovedIntoTheRequestTravelWhole) {
    ResourceToGroup request;
    for (const char* guid : {"r1", "r2"}) {
        Resource resource;
        resource.guid = guid;
        resource.type = 3;
        resource.ignoreItems = {"deviceGuid"};
        request.resourceList.push_back(std::move(resource));
        EXPECT_TRUE(resource.guid.empty());  // NOLINT(bugprone-use-after-move)
        EXPECT_EQ(resource.type, 3);         // NOLINT(bugprone-use-after-move)
    }
    EXPECT_EQ(compact(request), R"({"resourceList":[{"guid":"r1","type":3,"componentID":""},)"
                                R"({"guid":"r2","type":3,"componentID":""}]})");
    request.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    EXPECT_EQ(compact(request), "{}");
}

TEST(ResourceGroup, OverviewListRoundTripsAndItsElementCopiesAndMoves) {
    const std::string text =
        R"({"resourceOverviewList":[{"resourceName":"Camera","resourceType":"1","used":3,)"
        R"("total":64},{"resourceName":"","resourceType":"","used":0,"total":0}]})";
    ResourceOverviewListData list(parse(text).get());
    EXPECT_EQ(compact(list), text);
    ASSERT_EQ(list.resourceOverviewList.size(), 2u);
    ResourceOverview& first = list.resourceOverviewList[0];
    EXPECT_EQ(first.presentKeys, (KeySet{"resourceName", "resourceType", "used", "total"}));
    EXPECT_EQ(first.GetName(), nullptr);

    first.ignoreItems = {"total"};
    ResourceOverview copy(first);
    EXPECT_EQ(compact(copy), compact(first));
    ResourceOverview moved(std::move(first));
    EXPECT_EQ(compact(moved), R"({"resourceName":"Camera","resourceType":"1","used":3})");
    EXPECT_EQ(compact(first),  // NOLINT(bugprone-use-after-move)
              R"({"resourceName":"","resourceType":"","used":3,"total":64})");

    std::unique_ptr<ILPCData> owned = std::make_unique<ResourceOverview>(copy);
    owned->FromJSON(parse(R"({"used": 4})").get());
    EXPECT_EQ(static_cast<ResourceOverview&>(*owned).used, 4);
}
