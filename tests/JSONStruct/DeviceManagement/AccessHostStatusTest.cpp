// The access-control host status document: its thirteen lists and the devices' own key
// spellings.

#include <Kovrel/JSONStruct/DeviceManagement/AccessHostStatus.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;

TEST(DeviceStatusResponse, EmptyDocumentWritesEveryListInOrder) {
    EXPECT_EQ(compact(DeviceStatusResponse()),
              R"({"doorState":[],"hostState":[],"cardReaderState":[],"alarmOutputState":[],)"
              R"("alarmInputState":[],"eventState":[],"doorSafeState":[],"defenceState":[],)"
              R"("gateHostNumberState":[],"gateAllState":[],"gateRayState":[],)"
              R"("gateDeviceState":[],"supportStatus":[]})");
}

TEST(DeviceStatusResponse, ElementsAndOddKeys) {
    DeviceStatusResponse doc(parse(R"({
        "doorState": [7, {"index": 2, "lockStatus": 1}],
        "alarmOutputState": [{"alarmOutStatus": 3}],
        "hostState": [{"name": "h", "value": "9"}],
        "gateAllState": [{"name": "g", "value": "9"}, {"value": 9}],
        "doorSafeState": [{"online": true, "desmantel": 4}],
        "supportStatus": ["door", 1]})")
                                 .get());
    ASSERT_EQ(doc.doorState.size(), 2u);
    EXPECT_EQ(doc.doorState[1].index, 2);
    EXPECT_EQ(doc.doorState[1].lockStauts, 0);  // the devices spell it "lockStauts"
    EXPECT_EQ(compact(doc.doorState[0]),
              R"({"index":0,"doorStatus":0,"lockStauts":0,"magnetic":0})");
    EXPECT_EQ(doc.alarmOutputState.at(0).AlarmOutStatus, 3);
    EXPECT_EQ(compact(doc.alarmOutputState[0]), R"({"index":0,"AlarmOutStatus":3})");
    EXPECT_EQ(doc.hostState.at(0).value, 0);
    ASSERT_EQ(doc.gateAllState.size(), 2u);
    EXPECT_EQ(doc.gateAllState[0].value, "9");
    EXPECT_EQ(doc.gateAllState[1].value, "");
    EXPECT_EQ(compact(doc.doorSafeState.at(0)), R"({"index":0,"online":1,"desmantel":4})");
    EXPECT_EQ(doc.supportStatus, (std::vector<std::string>{"door", ""}));
}

TEST(DeviceStatusResponse, DocumentFilterLeavesElementsWhole) {
    DeviceStatusResponse doc(
        parse(R"({"eventState": [{"index": 1}], "defenceState": [{"index": 1, "ip": "a"}]})")
            .get());
    doc.ignoreItems = {"eventState", "index"};
    const std::string text = compact(doc);
    EXPECT_EQ(text.find("eventState"), std::string::npos);
    EXPECT_NE(text.find(R"("defenceState":[{"index":1,"ip":"a","type":0}])"), std::string::npos);
    EXPECT_STREQ(GateRayS().GetName(), "gateRayS");
}
