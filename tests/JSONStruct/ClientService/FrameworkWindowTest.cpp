// Framework-window and peer-to-peer records: odd capability keys and the nested device result.

#include <Kovrel/JSONStruct/ClientService/FrameworkWindow.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

TEST(FrameworkWindow, WindowRecords) {
    EXPECT_EQ(compact(AppMaximizeResultData()),
              R"({"appMaximizeResult":{"frameID":"","pluginID":"","maximize":false}})");
    AlarmCenertSizeResultData size(
        parse(R"({"alarmCenertSizeResult": {"X": -10, "Y": -20, "width": 640, "height": 480}})")
            .get());
    EXPECT_EQ(compact(size),
              R"({"alarmCenertSizeResult":{"x":-10,"y":-20,"width":640,"height":480}})");
    EXPECT_STREQ(AlarmCenertSize().GetName(), "alarmCenertSize");
    EXPECT_STREQ(AppIsMaximize().GetName(), "appIsMaximize");
    EXPECT_STREQ(FrameworkResize().GetName(), "frameworkResize");
}

TEST(FrameworkWindow, CapabilityKeysAreWrittenAsDeclared) {
    PeloraDeviceCapability cap(
        parse(R"({"v3": "1", "SC": "2", "SUPPORT_CHANNEL_NUMBER": 4})").get());
    EXPECT_EQ(cap.V3, "1");
    EXPECT_EQ(cap.sc, "2");
    EXPECT_EQ(compact(cap),
              R"({"V3Sec":"","DirectPlayback_EndFlag":"","support_smart_wifi":"",)"
              R"("ptz_left_right":"","V3Download":"","sc":"2","V3Playback":"",)"
              R"("support_wifi_userId":"","support_zorddns_config":"","ptz_top_bottom":"",)"
              R"("V3":"1","support_channel_number":4,"V3Talk":""})");
    EXPECT_STREQ(cap.GetName(), "peloraDeviceCapability");
}

TEST(FrameworkWindow, DeviceResultRoundTrip) {
    const std::string text =
        R"({"code":"200","data":{"serverInfos":[{"ip":"10.0.0.1","port":6000},)"
        R"({"ip":"10.0.0.2","port":6001}],"defaultKey":"k","defaultKeyVer":"2",)"
        R"("peloraDeviceCapability":"{\"V3\":\"1\",\"sc\":\"0\"}"},"msg":"ok"})";
    P2PDeviceResult result(parse(text).get());
    ASSERT_EQ(result.data.serverInfos.size(), 2u);
    EXPECT_EQ(result.data.serverInfos[1].port, 6001);
    // The capability document travels as a text and comes through intact.
    EXPECT_EQ(result.data.peloraDeviceCapability, R"({"V3":"1","sc":"0"})");
    EXPECT_EQ(compact(result), text);
    EXPECT_EQ(compact(P2PDeviceResult(parse(compact(result)).get())), text);
    EXPECT_STREQ(result.GetName(), "result");
    EXPECT_STREQ(result.data.GetName(), "data");
    EXPECT_STREQ(result.data.serverInfos[0].GetName(), "serverInfos");

    // Without "data" the nested record stays; without "serverInfos" only the list empties.
    readText(result, R"({"code": 5})");
    EXPECT_EQ(result.code, "");
    EXPECT_EQ(result.data.defaultKey, "k");
    readText(result, R"({"data": {"defaultKey": "k2", "peloraDeviceCapability": {"V3": "1"}}})");
    EXPECT_TRUE(result.data.serverInfos.empty());
    EXPECT_EQ(result.data.defaultKey, "k2");
    EXPECT_EQ(result.data.defaultKeyVer, "2");
    EXPECT_EQ(result.data.peloraDeviceCapability, "");  // an object is not a text
}
