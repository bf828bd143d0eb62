// Brenik model records: label maps ordered by byte keys, child-label maps whose repeated keys
// replace whole label maps, the coordination model's two spellings and its appending list.

#include <Kovrel/JSONStruct/DeviceManagement/BrenikModels.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

namespace {
std::string labels(const BrenikDescription& d) {
    const std::string text = compact(d);
    const size_t begin = text.find(R"("mapLabel":)");
    const size_t end = text.find(R"(,"mapLabelChild")");
    return text.substr(begin, end - begin);
}
}  // namespace

TEST(BrenikDescription, LabelMapIsOrderedByBytesAndLastValueWins) {
    BrenikDescription d(parse(R"({"mapLabel": [{"strKey": "b", "strValue": "2"},
        {"strKey": "a", "strValue": "1"}, {"strKey": "b", "strValue": "3"},
        {"strKey": "B", "strValue": "4"}, {"strKey": "ab", "strValue": "5"},
        {"strKey": "A", "strValue": "6"}, {"strValue": "7"}, 8]})")
                            .get());
    EXPECT_EQ(labels(d), R"("mapLabel":[{"strKey":"","strValue":""},{"strKey":"A","strValue":"6"},)"
                         R"({"strKey":"B","strValue":"4"},{"strKey":"a","strValue":"1"},)"
                         R"({"strKey":"ab","strValue":"5"},{"strKey":"b","strValue":"3"}])");
}

TEST(BrenikDescription, RepeatedChildLabelKeyReplacesTheWholeMap) {
    SingleBrenikDescription d(parse(R"({"mapLabelChild": [
        {"strKey": "k", "mapValueChild": [{"strKey": "x", "strValue": "1"}]},
        {"strKey": "k", "mapValueChild": [{"strKey": "y", "strValue": "2"}]},
        {"strKey": "j", "mapValueChild": []}]})")
                                  .get());
    ASSERT_EQ(d.mapLabelChild.size(), 2u);
    EXPECT_EQ(d.mapLabelChild["k"], (BrenikLabelMap{{"y", "2"}}));
    EXPECT_TRUE(d.presentKeys.count("mapLabelChild"));
    const std::string text = compact(d);
    EXPECT_NE(text.find(R"("mapLabelChild":[{"strKey":"j","mapValueChild":[]},)"
                        R"({"strKey":"k","mapValueChild":[{"strKey":"y","strValue":"2"}]}]})"),
              std::string::npos)
        << text;
    readText(d, "{}");
    EXPECT_TRUE(d.mapLabelChild.empty());
}

TEST(BrenikDescription, FilterDecidesOnlyWholeArrays) {
    BrenikDescription d;
    d.mapLabel = {{"a", "1"}};
    d.mapLabelChild = {{"c", {{"b", "2"}}}};
    d.ignoreItems = {"strKey", "mapLabelChild"};
    EXPECT_EQ(compact(d), R"({"model":"","type":0,"mutiProOld":false,)"
                          R"("mapLabel":[{"strKey":"a","strValue":"1"}]})");
}

TEST(BrenikModelParam, StartingValuesAndEngineList) {
    EXPECT_EQ(compact(BrenikModelParam()),
              R"({"deviceGuid":"","MPID":"","MPName":"","status":0,"engineList":[],)"
              R"("descriptionList":[],"algorithmID":"","name":"","targetType":"",)"
              R"("descriptionUrl":"","modelType":"","analysisSourceType":"","packageType":"",)"
              R"("version":"","enumType":0,"algSorting":false})");
    BrenikModelParam p(parse(R"({"engineList": [3, "4", true, 2.9]})").get());
    EXPECT_EQ(p.engineList, (std::vector<int32_t>{3, 0, 1, 2}));
}

TEST(BrenikCoordinationModelParam, SuperPrecisionIsReadAndWrittenUnderTwoNames) {
    BrenikCoordinationModelParam fresh;
    EXPECT_EQ(fresh.ApplicationMode, -1);
    BrenikCoordinationModelParam p(parse(R"({"SuperPrecisionMPID": "sp"})").get());
    EXPECT_EQ(p.presentKeys, KeySet{"SuperPrecisionMPID"});
    EXPECT_EQ(compact(p), R"({"MPID":"","MPName":"","MPVersion":"","PerformanceMPID":"",)"
                          R"("strSuperPrecisionMPID":"sp","ApplicationMode":-1})");
    EXPECT_EQ(BrenikCoordinationModelParam(parse(R"({"strSuperPrecisionMPID": "sp"})").get())
                  .SuperPrecisionMPID,
              "");
    p.ignoreItems = {"strSuperPrecisionMPID"};
    EXPECT_EQ(compact(p).find("SuperPrecision"), std::string::npos);
}

TEST(DeviceBrenikModelData, CoordinationModelsAccumulate) {
    const char* body =
        R"({"BrenikModelParamList": [{}], "BrenikCoordinationModelParamList": [{}]})";
    DeviceBrenikModelData data(parse(body).get());
    readText(data, body);
    EXPECT_EQ(data.BrenikModelParamList.size(), 1u);
    EXPECT_EQ(data.BrenikCoordinationModelParamList.size(), 2u);
    readText(data, R"({"BrenikCoordinationModelParamList": {"a": {}, "b": {}}})");
    EXPECT_EQ(data.BrenikModelParamList.size(), 0u);
    EXPECT_EQ(data.BrenikCoordinationModelParamList.size(), 4u);
    EXPECT_EQ(compact(ModelIDDescReq()), R"({"MPID":"","modelID":""})");
}
