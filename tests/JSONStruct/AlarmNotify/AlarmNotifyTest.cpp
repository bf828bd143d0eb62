// Alarm notifications: the "pluseNo" and "pulseNo" spellings, defaults other than zero, members
// read in place, write orders unlike the declarations, and the reduced event-synchronisation copy.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <Kovrel/JSONStruct/AlarmNotify/AccessAlarmNotify.h>
#include <Kovrel/JSONStruct/AlarmNotify/AlarmImageNotify.h>
#include <Kovrel/JSONStruct/AlarmNotify/AlarmMessageNotify.h>
#include <Kovrel/JSONStruct/AlarmNotify/SyncEventNotify.h>
#include "JSONStruct/JsonTestUtil.h"
#include <Kovrel/JSONStruct/LPC/LPCJSONStructFactory.h>

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

namespace {

// The keys of an object, in order.
std::vector<std::string> keysOf(const cJSON* node) {
    std::vector<std::string> keys;
    for (const cJSON* child = node ? node->child : nullptr; child != nullptr; child = child->next)
        keys.push_back(child->string);
    return keys;
}

}  // namespace

TEST(AccessAlarmNotify, NewRecordsWriteTheirKeysAndDefaults) {
    EXPECT_EQ(compact(AlarmMsgNotifyData()),
              R"({"alarmInfo":{"alarmGuid":"","objectGuid":"","objectType":0,"objectName":"",)"
              R"("deviceGuid":"","deviceCategory":0,"deviceName":"","occurTime":"","alarmType":0,)"
              R"("alarmDetailInfo":"","pluseNo":0,"alarmState":0},"linkAction":{"enable":false,)"
              R"("voice":false,"voiceNo":0,"email":false,"image":false,"emap":false,"wall":false,)"
              R"("cameraGuidList":[]}})");
    EXPECT_EQ(compact(AlarmPicUrlNotifyData()),
              R"({"alarmGuid":"","pulseNo":0,"code":"0-0","cameraGuid":"","pictureUrlList":[]})");
    DownloadPermissionNotifyData permission(parse(R"({"AccessGroup": "a"})").get());
    EXPECT_EQ(permission.presentKeys, (KeySet{"accessgroup"}));
    EXPECT_EQ(compact(permission), R"({"guid":"","accessgroup":"a","result":0})");
}

TEST(AccessAlarmNotify, PulseNumberIsReadOnlyUnderItsOwnSpelling) {
    AlarmMsgNotifyData msg(parse(R"({"alarmInfo": {"pulseNo": 4, "alarmType": 7}})").get());
    EXPECT_EQ(msg.alarmInfo.pluseNo, 0);
    EXPECT_EQ(msg.alarmInfo.presentKeys, (KeySet{"alarmType"}));
    readText(msg, R"({"alarmInfo": {"PLUSENO": 5}})");
    EXPECT_EQ(msg.alarmInfo.pluseNo, 5);
    EXPECT_EQ(msg.alarmInfo.alarmType, 7);

    AlarmPicUrlNotifyData pictures(parse(R"({"pluseNo": 4, "code": "1-2"})").get());
    EXPECT_EQ(pictures.pulseNo, 0);
    EXPECT_EQ(pictures.code, "1-2");
}

TEST(AccessAlarmNotify, MembersAreReadInPlaceAndTheirListsEmptied) {
    AlarmMsgNotifyData msg(parse(R"({"alarmInfo": {"objectName": "o"},
        "linkAction": {"voice": true, "cameraGuidList": ["c", 2]}})")
                               .get());
    EXPECT_EQ(msg.linkAction.cameraGuidList, (std::vector<std::string>{"c", ""}));
    readText(msg, R"({"alarmInfo": "x", "linkAction": 1})");
    EXPECT_EQ(msg.alarmInfo.objectName, "o");
    EXPECT_TRUE(msg.linkAction.voice);
    EXPECT_TRUE(msg.linkAction.cameraGuidList.empty());
    EXPECT_EQ(msg.presentKeys, (KeySet{"alarmInfo", "linkAction"}));

    msg.ignoreItems = {"linkAction", "objectName"};
    EXPECT_EQ(keysOf(json::NodePtr(msg.ToJSON()).get()), std::vector<std::string>{"alarmInfo"});
    EXPECT_NE(compact(msg).find(R"("objectName":"o")"), std::string::npos);
}

TEST(AlarmMessageNotify, NewNotificationWritesEveryKeyWithMaskAtOne) {
    AlarmMessageNotifyData message;
    json::NodePtr node(message.ToJSON());
    const cJSON* content = cJSON_GetObjectItemCaseSensitive(node.get(), "alarmContent");
    EXPECT_EQ(keysOf(content).size(), 27u);
    const cJSON* access = cJSON_GetObjectItemCaseSensitive(content, "accessControlRelated");
    EXPECT_EQ(keysOf(access), (std::vector<std::string>{"cardNo",
                                                        "peopleGuid",
                                                        "peopleName",
                                                        "orgnizationGuid",
                                                        "orgnizationName",
                                                        "cardReaderGuid",
                                                        "cardReaderName",
                                                        "doorGuid",
                                                        "doorName",
                                                        "jobNo",
                                                        "temperatureValue",
                                                        "ThermometryUnit",
                                                        "temOver",
                                                        "direction",
                                                        "attendanceStatus",
                                                        "statusValue",
                                                        "eventType",
                                                        "currentVerifyMode",
                                                        "Mask",
                                                        "idCard",
                                                        "Helmet",
                                                        "customName"}));
    EXPECT_EQ(cJSON_GetObjectItemCaseSensitive(access, "Mask")->valuedouble, 1);
    EXPECT_EQ(keysOf(cJSON_GetObjectItemCaseSensitive(access, "idCard")).size(), 18u);
    EXPECT_EQ(json::PrintUnformatted(cJSON_GetObjectItemCaseSensitive(node.get(), "eventConfig")),
              R"({"priority":0,"cameraGuidList":[],"PtzChannel":"","PtzType":"","PtzPreset":"",)"
              R"("PtzGuid":"","RelatedPtzEnableList":"","broadcastsGuidList":[],)"
              R"("audioFileGuidList":[],"modeBroadcast":0,"loopTime":""})");
    EXPECT_EQ(json::PrintUnformatted(cJSON_GetObjectItemCaseSensitive(content, "alarmHostRelated")),
              R"({"cidCode":0,"cidEventType":0,"zoneNo":0,"zoneName":"","subsystemNo":0,)"
              R"("subsystemName":"","userName":"","userType":0,"linkCameraList":""})");
}

TEST(AlarmMessageNotify, KeysAndKindsAsSpelt) {
    AlarmMessageNotifyData message(parse(R"({"alarmContent": {"occurTime": "12",
        "imageGuidList": "i", "imageGuidInfoList": [{"imageType": 2}, 3],
        "accessControlRelated": {"mask": 0, "organizationGuid": "x", "orgnizationGuid": "o",
                                 "idCard": {"idNum": "N"}},
        "alarmHostRelated": {"linkCameraList": ["a"]}},
        "eventConfig": {"ptzchannel": "p", "RelatedPtzEnableList": [1]}})")
                                       .get());
    const AlarmContent& content = message.alarmContent;
    EXPECT_EQ(content.occurTime, 0);
    EXPECT_EQ(content.presentKeys.count("occurTime"), 1u);
    EXPECT_TRUE(content.imageGuidList.empty());
    EXPECT_EQ(content.presentKeys.count("imageGuidList"), 1u);
    ASSERT_EQ(content.imageGuidInfoList.size(), 2u);
    EXPECT_EQ(content.imageGuidInfoList[0].imageType, 2);
    EXPECT_EQ(content.accessControlRelated.Mask, 0);
    EXPECT_EQ(content.accessControlRelated.orgnizationGuid, "o");
    EXPECT_EQ(content.accessControlRelated.idCard.idNum, "N");
    EXPECT_EQ(content.alarmHostRelated.linkCameraList, "");
    EXPECT_EQ(message.eventConfig.PtzChannel, "p");
    EXPECT_EQ(message.eventConfig.RelatedPtzEnableList, "");

    // Lists held by a member record are emptied only when that record is read again.
    readText(message, R"({"eventConfig": {"priority": 2}})");
    EXPECT_EQ(content.imageGuidInfoList.size(), 2u);
    readText(message, R"({"alarmContent": {"guid": "g"}})");
    EXPECT_TRUE(content.imageGuidInfoList.empty());
    EXPECT_EQ(content.accessControlRelated.idCard.idNum, "N");

    message.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    message.ignoreItems = {"eventConfig"};
    json::NodePtr node(message.ToJSON());
    EXPECT_EQ(keysOf(node.get()), std::vector<std::string>{"eventConfig"});
    EXPECT_EQ(keysOf(node->child).size(), 11u);
}

TEST(AlarmImageNotify, MembersAreReadInPlaceUnderTheirSpelling) {
    EXPECT_EQ(compact(AlarmImageNotifyData()),
              R"({"imageInfo":{"guid":"","alarmGuid":"","url":"","code":"","occurTime":0}})");
    AlarmImageNotifyData image(parse(R"({"imageInfo": {"url": "u", "code": 3}})").get());
    readText(image, R"({"imageInfo": {"occurTime": "9", "guid": "g"}})");
    EXPECT_EQ(compact(image),
              R"({"imageInfo":{"guid":"g","alarmGuid":"","url":"u","code":"","occurTime":0}})");

    ProsessingAlarmNotifyData processing(parse(R"({"processingInfo": {"userName": "u"}})").get());
    EXPECT_EQ(compact(processing),
              R"({"processingInfo":{"alarmGuid":"","username":"u","time":"","processedInfo":""}})");
    auto& factory = Fundra::CSingleton<LPCJSONStructFactory>::Instance();
    EXPECT_EQ(std::unique_ptr<IJSONStruct>(factory.Create("processingAlarm", 2)), nullptr);
    EXPECT_EQ(compact(NoticeReceiptNotifyData(parse(R"({"noticeId": 5})").get())),
              R"({"deviceGuid":"","noticeId":""})");
}

TEST(SyncEventNotify, ReducedCopyReadsAndWritesOnlyItsOwnKeys) {
    SyncEventMessageNotifyData sync(
        parse(R"({"alarmContent": {"guid": "a"}, "eventConfig": {}})").get());
    EXPECT_TRUE(sync.presentKeys.empty());
    EXPECT_EQ(sync.syncEventContent.guid, "");

    readText(sync, R"({"syncEventContent": {"custom3": "x", "playbackTime": 4, "custom2": "c",
        "syncAccessControlRelated": {"Mask": 0, "idCard": {"guid": "i"},
                                     "syncEventIdCard": {"passNo": "p", "nation": 3}}}})");
    EXPECT_EQ(sync.syncEventContent.presentKeys, (KeySet{"custom2", "syncAccessControlRelated"}));
    EXPECT_EQ(sync.syncEventContent.syncAccessControlRelated.presentKeys,
              (KeySet{"syncEventIdCard"}));
    EXPECT_EQ(sync.syncEventContent.syncAccessControlRelated.syncEventIdCard.nation, 3);

    json::NodePtr node(SyncEventMessageNotifyData().ToJSON());
    const cJSON* content = cJSON_GetObjectItemCaseSensitive(node.get(), "syncEventContent");
    EXPECT_EQ(keysOf(content),
              (std::vector<std::string>{"guid", "alarmState", "eventType", "occurTime",
                                        "receiveTime", "detail", "objectGuid", "objectType",
                                        "objectName", "deviceGuid", "deviceCategory", "deviceName",
                                        "hddName", "imageGuidList", "custom", "custom2",
                                        "syncEventHostRelated", "syncAccessControlRelated"}));
    const cJSON* access = cJSON_GetObjectItemCaseSensitive(content, "syncAccessControlRelated");
    EXPECT_EQ(keysOf(access).back(), "syncEventIdCard");
    EXPECT_EQ(keysOf(access).size(), 14u);
    EXPECT_EQ(keysOf(cJSON_GetObjectItemCaseSensitive(access, "syncEventIdCard")).size(), 11u);
    EXPECT_EQ(keysOf(cJSON_GetObjectItemCaseSensitive(content, "syncEventHostRelated")).size(), 8u);
    EXPECT_EQ(
        json::PrintUnformatted(cJSON_GetObjectItemCaseSensitive(node.get(), "syncEventConfig")),
        R"({"priority":0,"cameraGuidList":[]})");
}
