// Large nested element bodies survive a trip through text unchanged.

#include <Kovrel/JSONStruct/ClientService/Element.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;

namespace {

const std::string kElement =
    R"({"guid":"e1","name":"Door camera","type":1,"sequence":2,"online":true,"enable":false,)"
    R"("resourceID":"r1","resourceNo":3,"resourceSubtype":4,"batteryPercentage":55,)"
    R"("resourceGuid":"rg","deviceGuid":"dg","componentID":"c","extInfo":"{\"a\":1}",)"
    R"("ip":"10.0.0.5","serialNo":"SN","smartRuleEnable":1,"childDevID":"cd",)"
    R"("childDevIndex":-7,"elementCapData":{"supportTextSearch":true}})";

// Reads text into a fresh record, writes it out, and reads that output again.
template <class R>
void expectRoundTrip(const std::string& text) {
    R first(parse(text).get());
    const std::string written = compact(first);
    EXPECT_EQ(written, text);
    R second(parse(json::PrintFormatted(parse(written).get())).get());
    EXPECT_EQ(compact(second), text);
}

}  // namespace

TEST(Element, NestedRepliesRoundTripThroughText) {
    expectRoundTrip<GroupAddData>(
        R"({"group":{"guid":"g","sequence":1,"name":"Hall","elementType":2,"elementList":[)" +
        kElement + "," + kElement +
        R"(]},"deviceToGroupResultList":[{"deviceGuid":"d","groupGuid":"g","sequence":9,)"
        R"("code":"0-0"},{"deviceGuid":"","groupGuid":"","sequence":0,"code":"17-3"}]})");
    expectRoundTrip<QueryElementsResultData>(
        R"({"queryElementsResult":{"elementType":5,"elementList":[)" + kElement + "]}}");
    expectRoundTrip<GroupImport>(R"({"guid":"g","name":"n","deviceGuid":"d","elementList":[)" +
                                 kElement + "]}");
    expectRoundTrip<GroupImportResultData>(
        R"({"groupImportResult":{"elementResultList":[{"guid":"a","resourceGuid":"b",)"
        R"("code":"1-2"}]}})");
}
