#include <gtest/gtest.h>

#include <Kovrel/JSONStruct/DeviceManagement/Capabilities.h>

using namespace protocol;

namespace {
json::NodePtr parse(const char* text) {
    return json::NodePtr(json::Parse(text));
}
std::string compact(const IJSONStruct& r) {
    json::NodePtr node(r.ToJSON());
    return json::PrintUnformatted(node.get());
}
}  // namespace

TEST(Capabilities, MissingPartsKeepTheirStartingValues) {
    CapabilitiesData data(
        parse(R"({"capabilities": {"videoCapabilities": {"TextSearch": true}}})").get());
    const auto& c = data.capabilities;
    EXPECT_TRUE(c.videoCapabilities.TextSearch);
    EXPECT_TRUE(c.softHardwareCapabilities.supportIEBrowser);
    EXPECT_TRUE(c.softHardwareCapabilities.showClientRemote);
    EXPECT_EQ(c.SwitchCapabilities.switchPriority, -1);
    EXPECT_TRUE(c.detectorCapabilities.channelDetectorCapList.empty());
    const std::string text = compact(data);
    for (const char* part : {"softHardwareCapabilities", "securityCPCapabilities",
                             "videoCapabilities", "detectorCapabilities", "SwitchCapabilities"}) {
        EXPECT_NE(text.find(std::string("\"") + part + "\":{"), std::string::npos) << part;
    }
}

TEST(Capabilities, VideoWriteOrderAndDefaults) {
    EXPECT_EQ(compact(VideoCapabilities()),
              R"({"clickToThermometry":false,"SensorCapabilities":false,"BrenikPlatform":false,)"
              R"("Skelvo":false,"BrenikPictureTask":false,"BrenikPictureUpload":false,)"
              R"("AnalysisFace":false,"FalseAlarmLibMgr":false,"SmartSearch":false,)"
              R"("TelqoSearch":false,"Is2DP":false,"WhiteLightAlarm":false,"AudioAlarm":false,)"
              R"("IsSkelvoPTZChannel":[],"TextSearch":false,"TextSearchTextLength":-1,)"
              R"("TelqoDevReleaseDate":"","SupportSearchExampleKeyword":false,)"
              R"("IsSupportDevDeclaration":false})");
}

TEST(Capabilities, ChannelListAppendsButFilterListIsRebuilt) {
    VideoCapabilities video;
    video.FromJSON(parse(R"({"IsSkelvoPTZChannel": ["1", 2]})").get());
    video.FromJSON(parse(R"({"IsSkelvoPTZChannel": ["3"]})").get());
    EXPECT_EQ(video.IsSkelvoPTZChannel, (std::vector<std::string>{"1", "", "3"}));

    CapabilitiesQueryCondition query;
    query.FromJSON(parse(R"({"capabilitiesFieldFilterList": ["a", "b"]})").get());
    query.FromJSON(parse(R"({"capabilitiesFieldFilterList": ["c"]})").get());
    EXPECT_EQ(query.capabilitiesFieldFilterList, std::vector<std::string>{"c"});
    query.FromJSON(parse("{}").get());
    EXPECT_TRUE(query.capabilitiesFieldFilterList.empty());
    query.ignoreItems = {"capabilitiesFieldFilterList"};
    EXPECT_EQ(compact(query), "{}");
}

TEST(Capabilities, VideoInputCountIsReadAndWrittenUnderTwoNames) {
    SoftHardwareCapabilities caps(parse(R"({"iVideoInNum": 8})").get());
    const std::string text = compact(caps);
    EXPECT_NE(text.find(R"("videoInNum":8)"), std::string::npos);
    EXPECT_EQ(text.find("iVideoInNum"), std::string::npos);
    EXPECT_EQ(SoftHardwareCapabilities(parse(R"({"videoInNum": 8})").get()).iVideoInNum, 0);
}

TEST(Capabilities, DetectorChannelsAreAnOrderedMap) {
    DetectorCapability d(parse(R"({"channelDetectorCapList": [
        {"channelNo": 3, "channelSupportSilence": true}, {"channelNo": 1},
        {"channelNo": 3, "channelSupportSilence": false}, {"channelSupportSilence": true}]})")
                             .get());
    EXPECT_EQ(compact(d), R"({"supportSilence":false,"channelDetectorCapList":[)"
                          R"({"channelSupportSilence":true,"channelNo":-1},)"
                          R"({"channelSupportSilence":false,"channelNo":1},)"
                          R"({"channelSupportSilence":false,"channelNo":3}]})");
    EXPECT_EQ(d.presentKeys, KeySet{"channelDetectorCapList"});
    d.ignoreItems = {"channelDetectorCapList"};
    EXPECT_EQ(compact(d), R"({"supportSilence":false})");
}

TEST(Capabilities, SwitchOrder) {
    const std::string text = compact(SwitchCapabilities());
    EXPECT_LT(text.find("isLayer3Switch"), text.find("isDiscoveryMode"));
    EXPECT_TRUE(SwitchCapabilities(parse(R"({"supportRegion": 1})").get()).supportRegion);
}
