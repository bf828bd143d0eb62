// The notifications about device resources, device state, tasks, status and analysis models:
// keys spelt their own way, defaults other than empty, lists that reading appends to, a record
// without members, and the model notification's label maps.

#include <functional>
#include <string>

#include "JSONStruct/JsonTestUtil.h"
#include <Kovrel/JSONStruct/ResourceNotify/AudioBroadcastNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/BatchResourceNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/BrenikModelNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/ChannelNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/DeviceStateNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/ServerIntercomNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/StatusNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/TaskRuleNotify.h>

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

namespace {

struct FreshCase {
    const char* record;
    std::function<std::string()> write;
    const char* expected;
};

template <class R>
std::function<std::string()> fresh() {
    return [] { return compact(R()); };
}

// The two status lists keep what they hold and append each body's elements after it.
template <class R, class List>
void expectAppendingList(const char* key, List R::*list, const char* elementKey) {
    SCOPED_TRACE(key);
    const std::string body = std::string(R"({")") + key + R"(": [{")" + elementKey +
                             R"(": 1}, {")" + elementKey + R"(": 2}]})";
    R record;
    readText(record, body);
    ASSERT_EQ((record.*list).size(), 2u);
    readText(record, body);
    ASSERT_EQ((record.*list).size(), 4u);
    EXPECT_EQ((record.*list)[2].presentKeys.count(elementKey), 1u);

    readText(record, R"({"guid": "g"})");
    EXPECT_EQ((record.*list).size(), 4u);

    R empty;
    readText(empty, std::string(R"({")") + key + R"(": []})");
    EXPECT_TRUE((empty.*list).empty());
    EXPECT_EQ(empty.presentKeys.count(key), 1u);
    R text;
    readText(text, std::string(R"({")") + key + R"(": "x"})");
    EXPECT_TRUE((text.*list).empty());
    EXPECT_EQ(text.presentKeys.count(key), 1u);
}

}  // namespace

TEST(ResourceNotify, NewRecordsWriteTheirOwnKeysAndDefaults) {
    const FreshCase cases[] = {
        {"channelBatteryChanged", fresh<ChannelBatteryNotifyData>(),
         R"({"guid":"","deviceGuid":"","battery":101})"},
        {"channelEnableState", fresh<ChannelEnableStateNotifyData>(),
         R"({"guid":"","deviceGuid ":"","enable":false})"},
        {"videoIntercomNotify", fresh<VideoIntercomNotifyData>(),
         R"({"guid":"","userID":-1,"handle":-1,"cmdType":-1,"periodNo":0,"buildNo":0,)"
         R"("unitNo":0,"floorNo":0,"roomNo":0})"},
        {"CloudP2PLogout", fresh<CloudP2PLogoutNotifyData>(), R"({})"},
        {"taskAdded", fresh<TaskAddedNotifyData>(),
         R"({"guid":"","deviceGuid":"","name":"","type":0,"online":false,"enable":false,)"
         R"("channalNo":0,"taskID":"","componentID":"","extInfo":""})"},
        {"taskIDChanged", fresh<TaskIDChangedNotifyData>(),
         R"({"guid":"","deviceGuid":"","id":"","No":0})"},
        {"taskStateChanged", fresh<TaskStateChangedNotifyData>(),
         R"({"guid":"","deviceGuid":"","oline":false,"enable":false})"},
        {"terminalScreenshotFinished", fresh<TerminalScreenshotFinishedNotifyData>(),
         R"({"guid":"","filePath":"","state":0})"},
        {"appDownloadNotify", fresh<AppDownloadNotifyData>(),
         R"({"isDownloadSuccess":false,"errorCode":0,"uploadState":0,"deviceGUID":""})"},
        {"SynchronousDeviceEvent", fresh<SynchronousDeviceEventNotifyData>(),
         R"({"strMsgGuid":"","startTime":"","endTime":"","syncState":0,)"
         R"("deviceSynchronousList":[]})"},
        {"runningStatus", fresh<RunningStatusNotifyData>(),
         R"({"guid":"","deviceStatus":"","alarm":false,"mainPowerStatus":"",)"
         R"("backUpPowerStatus":"","backUpPowerVoltage":-1,"tamperStatus":"","RS232Status":"",)"
         R"("RS485Status":"","CenterStatus":[],"wirelessCommunicationStatus":"",)"
         R"("SIMCardStatus":""})"},
        {"detectorStatus", fresh<DetectorStatusNotifyData>(),
         R"({"guid":"","id":0,"detectorSerialNumber":"","detectorType":"","zoneName":"",)"
         R"("mode":"","alarm":"","detectorStatus":"","sensorStatus":"","powerStatus":"",)"
         R"("mainCharge":"","tamperStatus":"","mazeStatus":"","temperatureAlarmStatus":"",)"
         R"("smokeAlarmStatus":"","manualAlarmStatus":"","combustibleGasAlarmStatus":"",)"
         R"("electricity":-1,"registerStatus":"","preheatStatus":"","userfulLifeStatus":"",)"
         R"("signalStrength":-1,"snr":0,"AnalogInfoList":[],"totalCount":0,)"
         R"("armAndDisarmStatus":"","SDCardStatus":"","PIRStatus":"","cameraStatus":""})"},
        {"deviceAudioCompliance", fresh<DeviceAudioComplianceNotifyData>(),
         R"({"guid":"","Authorized":true})"},
        {"deviceLoginAbnormalInfo", fresh<DeviceLoginAbnormalInfoNotifyData>(),
         R"({"guid":"","loginAbnormalEnable":false,"loginTime":"","ipAddress":"",)"
         R"("failTimes":-1})"},
        {"resourceBatchEnableState", fresh<ResourceBatchEnableStateNotifyData>(),
         R"({"guids":[],"deviceGuid":"","enable":false,"resourceType":0})"},
    };
    for (const FreshCase& c : cases) EXPECT_EQ(c.write(), c.expected) << c.record;
}

TEST(ResourceNotify, OddlySpeltKeysMatchOnlyThemselvesInAnyCase) {
    ChannelEnableStateNotifyData enable(parse(R"({"DEVICEGUID ": "d", "enable": 1})").get());
    EXPECT_EQ(enable.deviceGuid, "d");
    EXPECT_EQ(enable.presentKeys.count("deviceGuid "), 1u);
    ChannelEnableStateNotifyData noBlank(parse(R"({"deviceGuid": "d", "guid": "g"})").get());
    EXPECT_EQ(noBlank.deviceGuid, "");
    EXPECT_EQ(noBlank.presentKeys.size(), 1u);

    TaskStateChangedNotifyData online(parse(R"({"online": true})").get());
    EXPECT_FALSE(online.oline);
    EXPECT_EQ(online.presentKeys.count("oline"), 0u);
    TaskStateChangedNotifyData oline(parse(R"({"OLINE": 1})").get());
    EXPECT_TRUE(oline.oline);
    EXPECT_EQ(oline.presentKeys.count("oline"), 1u);

    TaskAddedNotifyData task(parse(R"({"channelNo": 4})").get());
    EXPECT_EQ(task.channalNo, 0);

    TaskIDChangedNotifyData id(parse(R"({"id": 12, "no": 3})").get());
    EXPECT_EQ(id.id, "");
    EXPECT_EQ(id.No, 3);
    EXPECT_EQ(compact(id), R"({"guid":"","deviceGuid":"","id":"","No":3})");

    AppDownloadNotifyData app(parse(R"({"deviceGuid": "d", "isDownloadSuccess": 2})").get());
    EXPECT_EQ(app.deviceGUID, "d");
    EXPECT_EQ(app.presentKeys.count("deviceGUID"), 1u);
    EXPECT_FALSE(app.isDownloadSuccess);

    DetectorStatusNotifyData detector(parse(R"({"usefulLifeStatus": "ok"})").get());
    EXPECT_EQ(detector.userfulLifeStatus, "");
}

TEST(ResourceNotify, AlarmIsATextForDetectorsAndAFlagForRunningStatus) {
    DetectorStatusNotifyData detector(parse(R"({"alarm": "1"})").get());
    EXPECT_EQ(detector.alarm, "1");
    readText(detector, R"({"alarm": true})");
    EXPECT_EQ(detector.alarm, "");
    RunningStatusNotifyData running(parse(R"({"alarm": true})").get());
    EXPECT_TRUE(running.alarm);
    readText(running, R"({"alarm": "1"})");
    EXPECT_FALSE(running.alarm);
}

TEST(ResourceNotify, CloudP2PLogoutReadsNothingAndAlwaysWritesAnEmptyObject) {
    CloudP2PLogoutNotifyData logout(parse(R"({"name": "a", "accessToken": "t"})").get());
    EXPECT_TRUE(logout.presentKeys.empty());
    logout.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    logout.ignoreItems = {"name"};
    EXPECT_EQ(compact(logout), "{}");
}

TEST(ResourceNotify, StatusListsAppendWhatEachBodyCarries) {
    expectAppendingList("CenterStatus", &RunningStatusNotifyData::CenterStatus, "id");
    expectAppendingList("AnalogInfoList", &DetectorStatusNotifyData::AnalogInfoList, "analogID");

    RunningStatusNotifyData running(
        parse(R"({"CenterStatus": [{"id": 3, "type": "t", "status": "s"}]})").get());
    running.ignoreItems = {"CenterStatus"};
    EXPECT_EQ(compact(running).find("CenterStatus"), std::string::npos);
    running.ignoreItems.clear();
    EXPECT_NE(compact(running).find(R"("CenterStatus":[{"id":3,"type":"t","status":"s"}])"),
              std::string::npos);
}

TEST(ResourceNotify, RebuiltListsOfDeviceStateStartAgainOnEachBody) {
    DeviceUpgradeResultNotifyData result(
        parse(R"({"upgradeResultList": [{"guid": "a", "success": 1}, {"success": 2}, 7]})").get());
    ASSERT_EQ(result.upgradeResultList.size(), 3u);
    EXPECT_TRUE(result.upgradeResultList[0].success);
    EXPECT_FALSE(result.upgradeResultList[1].success);
    EXPECT_EQ(compact(result.upgradeResultList[2]),
              R"({"guid":"","name":"","success":false,"code":""})");
    readText(result, R"({"other": 1})");
    EXPECT_TRUE(result.upgradeResultList.empty());
}

TEST(BrenikModelNotify, ReadsAndWritesTheWholeModelBody) {
    const char* body =
        R"({"BrenikModelParamList":[{"changeType":"add","deviceGuid":"d","MPID":"m1",)"
        R"("MPName":"n","status":2,"engineList":[1,2],"descriptionList":[{"model":"x",)"
        R"("type":3,"mutiProOld":true,"mapLabel":[{"strKey":"a","strValue":"1"}],)"
        R"("mapLabelChild":[{"strKey":"c","mapValueChild":[{"strKey":"k","strValue":"v"}]}]}],)"
        R"("algorithmID":"al","name":"nm","targetType":"tt","descriptionUrl":"u",)"
        R"("modelType":"mt","analysisSourceType":"as","packageType":"pt","version":"1.0",)"
        R"("enumType":4,"algSorting":true}]})";
    BrenikModelChangeNotifyData change(parse(body).get());
    ASSERT_EQ(change.BrenikModelParamList.size(), 1u);
    const BrenikModelParamChange& model = change.BrenikModelParamList[0];
    ASSERT_EQ(model.descriptionList.size(), 1u);
    const BrenikDescriptionChange& description = model.descriptionList[0];
    EXPECT_EQ(description.mapLabelChild.at("c").at("k"), "v");
    EXPECT_EQ(description.presentKeys.size(), 5u);
    EXPECT_EQ(compact(change), body);
}

TEST(BrenikModelNotify, LabelMapsHoldEachKeyOnceInAscendingOrder) {
    BrenikDescriptionChange description(parse(R"({
        "mapLabel": [{"strKey": "b", "strValue": "1"}, {"strKey": "a", "strValue": "2"},
                     {"strKey": "b", "strValue": "3"}, 5],
        "mapLabelChild": [{"strKey": "c", "mapValueChild": [{"strKey": "x", "strValue": "1"}]},
                          {"strKey": "c", "mapValueChild": [{"strKey": "y", "strValue": "2"}]}]
    })")
                                            .get());
    EXPECT_EQ(description.mapLabel,
              (std::map<std::string, std::string>{{"", ""}, {"a", "2"}, {"b", "3"}}));
    // A later child entry replaces the inner map whole; the two are not merged.
    ASSERT_EQ(description.mapLabelChild.size(), 1u);
    EXPECT_EQ(description.mapLabelChild.at("c"), (std::map<std::string, std::string>{{"y", "2"}}));
    EXPECT_EQ(compact(description),
              R"({"model":"","type":0,"mutiProOld":false,"mapLabel":[{"strKey":"",)"
              R"("strValue":""},{"strKey":"a","strValue":"2"},{"strKey":"b","strValue":"3"}],)"
              R"("mapLabelChild":[{"strKey":"c","mapValueChild":[{"strKey":"y",)"
              R"("strValue":"2"}]}]})");

    // A body without the maps empties them; both are written back as empty arrays.
    readText(description, R"({"model": "m"})");
    EXPECT_TRUE(description.mapLabel.empty());
    EXPECT_TRUE(description.mapLabelChild.empty());
    EXPECT_EQ(compact(description),
              R"({"model":"m","type":0,"mutiProOld":false,"mapLabel":[],"mapLabelChild":[]})");
}

TEST(BrenikModelNotify, TheChildLabelMapObeysTheDescriptionsFilter) {
    BrenikDescriptionChange description(
        parse(R"({"mapLabelChild": [{"strKey": "c", "mapValueChild": []}]})").get());
    EXPECT_EQ(description.presentKeys.count("mapLabelChild"), 1u);
    description.ignoreItems = {"mapLabelChild", "type"};
    EXPECT_EQ(compact(description), R"({"model":"","mutiProOld":false,"mapLabel":[]})");
    description.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    EXPECT_EQ(compact(description),
              R"({"type":0,"mapLabelChild":[{"strKey":"c","mapValueChild":[]}]})");
    description.FromJSON(nullptr);
    EXPECT_EQ(description.mapLabelChild.size(), 1u);
}

TEST(BrenikModelNotify, EngineListReadsIntegerValues) {
    BrenikModelParamChange model(parse(R"({"engineList": [3, "4", 5.9, true]})").get());
    EXPECT_EQ(model.engineList, (std::vector<int32_t>{3, 0, 5, 1}));
}
