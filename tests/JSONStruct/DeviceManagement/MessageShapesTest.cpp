// Written forms of the device-management records whose keys, orders or starting values are
// their own: capitals and blanks in keys, write orders unlike the declarations, non-zero
// starting values, and member records that are written whatever was read.

#include <functional>

#include <Kovrel/JSONStruct/DeviceManagement/AlarmOutputRadarAttr.h>
#include <Kovrel/JSONStruct/DeviceManagement/BexilFeedback.h>
#include <Kovrel/JSONStruct/DeviceManagement/CertUpgradeConfig.h>
#include <Kovrel/JSONStruct/DeviceManagement/CloudIntercom.h>
#include <Kovrel/JSONStruct/DeviceManagement/DeviceApps.h>
#include <Kovrel/JSONStruct/DeviceManagement/PermissionUploadRefresh.h>
#include <Kovrel/JSONStruct/DeviceManagement/PurePwdDevices.h>
#include <Kovrel/JSONStruct/DeviceManagement/QrCodesPresets.h>
#include <Kovrel/JSONStruct/DeviceManagement/ResourceQueries.h>
#include <Kovrel/JSONStruct/DeviceManagement/SyncExistImport.h>
#include <Kovrel/JSONStruct/DeviceManagement/TalvoAccess.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;

namespace {

struct Shape {
    const char* label;
    std::function<std::string()> written;
    const char* expected;
};

// The compact text of a record of type R read from body.
template <class R>
std::function<std::string()> readBack(const char* body) {
    return [body] { return compact(R(parse(body).get())); };
}

}  // namespace

TEST(DeviceManagementShapes, WrittenForms) {
    const Shape shapes[] = {
        {"task order", readBack<Task>("{}"),
         R"({"guid":"","name":"","ID":"","monitorPointIndex":"","channelNo":0,"enable":false,)"
         R"("online":false})"},
        {"channel parameters", readBack<ChannelParamReq>(R"({"channelIdxList": [4, "x", 7]})"),
         R"({"needZeroChennel":false,"channelIdxList":[4,0,7]})"},
        {"broadcast wrapper", readBack<BroadcastData>(R"({"broadcastinfo": {"no": 2}})"),
         R"({"BroadcastInfo":{"guid":"","name":"","no":2,"online":false,"childDevID":"",)"
         R"("childDevIndex":0}})"},
        {"account wrapper",
         readBack<CloudP2PAccountResultData>(R"({"cloudP2PAccountResult": {"online": 1}})"),
         R"({"CloudP2PAccountResult":{"name":"","accessToken":"","areaDomain":"",)"
         R"("userToken":"","online":true}})"},
        {"intercom status wrapper", readBack<IntercomStatusRspData>(R"({"intercomStatusRsp": {}})"),
         R"({"IntercomStatusRsp":{"armStatus":""}})"},
        {"intercom control", readBack<IntercomControl>("{}"),
         R"({"controlMode":0,"cmdType":0,"sessionID":"","roomNo":{"period":0,"buildingNo":0,)"
         R"("unitNo":0,"floorNo":0,"roomNo":0}})"},
        {"alarm output guid last", readBack<AlarmOutputAttr>("{}"),
         R"({"name":"","no":0,"online":false,"guid":""})"},
        {"radar wrapper", readBack<RadarAttrData>(R"({"RadarAttr": {"no": 1}})"),
         R"({"radarAttr":{"name":"","no":1,"online":false}})"},
        {"qr codes without member", readBack<QrCodesRspData>("{}"),
         R"({"qrCodesRsp":{"imageData":"","deviceFailureList":[]}})"},
        {"failure code is text",
         readBack<DeviceFailure>(R"({"alias": "a", "guid": "g", "code": 17})"),
         R"({"alias":"a","guid":"g","code":""})"},
        {"preset keys in capitals", readBack<PresetInfo>(R"({"NO": 3, "CLOUDP2PNO": 4})"),
         R"({"guid":"","name":"","no":3,"cloudP2PNo":4})"},
        {"upgrade window without member", readBack<DeviceUpgradeConfigData>("{}"),
         R"({"deviceUpgradeConfig":{"mode":0,"beginTime":"","endTime":""}})"},
        {"existence result", readBack<DeviceExistedResult>("{}"),
         R"({"guid":"","logined":false,"loginID":-1})"},
        {"import order", readBack<ImportFiles>(R"({"deviceGuid": "d", "password": "p"})"),
         R"({"uploadFileGuid":"","password":"p","deviceGuid":"d"})"},
        {"sync result", readBack<SynchronousRet>(R"({"msgGuid": "m", "strmsgguid": "s"})"),
         R"({"strMsgGuid":"s","startTime":"","endTime":"","syncState":0,"deviceSyncList":[]})"},
        {"pure-password device", readBack<PurePwdDevice>(R"({"devicename": "n", "deviceip": "i"})"),
         R"({"DeviceName":"n","DeviceIP":"i"})"},
        {"app list without member", readBack<AppListData>("{}"),
         R"({"AppList":{"AppInfoList":[]}})"},
        {"app id bounds", readBack<AppInfo>(R"({"id": 4294967296})"),
         R"({"id":2147483647,"name":"","softVersion":""})"},
        {"permission starting values", readBack<DevicePermissionData>(R"({"DeviceSerial": "x"})"),
         R"({"OperateType":-1,"OperateCode":-1,"DeviceSerial":"x"})"},
        {"permission reply", readBack<DevicePermissionDataReturn>(R"({"operatetype": 2})"),
         R"({"OperateType":2,"OperateCode":-1,"DeviceSerial":""})"},
        {"refresh inside wrapper",
         readBack<DeviceAutoRefreshConfigData>(R"({"deviceAutoRefreshConfig": {}})"),
         R"({"deviceAutoRefreshConfig":{"refreshTime":3}})"},
        {"file name blanks", readBack<RecFileInfo>(R"({"FileName": "a", "StopTime": "t"})"),
         R"({" FileName ":"","StartTime":"","stopTime":"t","FileSize":0,"FileMainType":0,)"
         R"("FileSubType":0,"FileIndex":0,"TimeDiffH":0,"TimeDiffM":0})"},
        {"result list blank", readBack<TalvoRecFindResult>(R"({"RecFileInfoList": [{}]})"),
         R"({" RecFileInfoList":[]})"},
        {"search stop time", readBack<TalvoFindRecFileParam>(R"({"StopTime": "t"})"),
         R"({"SearchType":0,"Channel":0,"RecordType":0,"StartTime":"","stopTime":"t",)"
         R"("StartIndex":0,"MaxFileCountPer":0,"TimeType":0})"},
        {"playback parts always written", readBack<TalvoPlayBackParam>(R"({"Channel": 2})"),
         R"({"Channel":2,"PlayBackMode":0,"StreamPackage":0,"PlayBackbyName":{"FileName":"",)"
         R"("SeekType":0,"FileOffset":0,"FileSpan":0},"PlayBackbyTime":{"StartTime":"",)"
         R"("StopTime":"","LocalOrUTC":0,"DuplicateSegment":0},"StreamSever":{"StreamIP":"",)"
         R"("StreamPlayBackPort":0}})"},
        {"ports without member", readBack<TalvoSMSPortData>("{}"),
         R"({"talvoSMSPort":{"strIP":"","videoPort":0,"videoPortVIC":0,"audioPort":0,)"
         R"("playbackPort":0}})"},
        {"feedback form", readBack<BexilFeedbackInfo>(R"({"QuestionType": 3})"),
         R"({"Title":"","ClientVersion":"","QuestionType":"","QuestionDes":"",)"
         R"("AttachmentInfoList":[],"DevInfo":"","EmailAddr":""})"},
        {"attachment size bound", readBack<BexilAttachmentInfo>(R"({"FileSize": 3221225472})"),
         R"({"FilePath":"","FileSuffix":"","FileSize":2147483647})"},
    };
    for (const auto& shape : shapes) EXPECT_EQ(shape.written(), shape.expected) << shape.label;
}

TEST(DeviceManagementShapes, MessageNamesWithBlanksAndCapitals) {
    const std::pair<std::string, const char*> names[] = {
        {CloudP2PAccountInfo().GetName(), " CloudP2PAccountInfo"},
        {BexilAttachmentInfo().GetName(), " BexilAttachmentInfo"},
        {DownloadReq().GetName(), "downloadReq"},
        {AppManage().GetName(), "AppManage"},
        {DevicePermissionData().GetName(), "DevicePermissionData"},
        {StreamSever().GetName(), "StreamSever"},
        {PlayBackbyTime().GetName(), "PlayBackbyTime"},
        {TalvoFindRecFileParam().GetName(), "TalvoFindRecFileParam"},
    };
    for (const auto& [name, expected] : names) EXPECT_EQ(name, expected);
    EXPECT_EQ(std::string(CloudP2PAccountInfo().GetName()).size(), 20u);
}

TEST(DeviceManagementShapes, OuterFilterDecidesOnlyMemberKeys) {
    IntercomControl control;
    control.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    control.ignoreItems = {"roomNo"};
    EXPECT_EQ(compact(control),
              R"({"roomNo":{"period":0,"buildingNo":0,"unitNo":0,"floorNo":0,"roomNo":0}})");

    TalvoPlayBackParam playback;
    playback.StreamSever.ignoreItems = {"StreamSever"};
    EXPECT_NE(compact(playback).find(R"("StreamSever":{)"), std::string::npos);
    playback.ignoreItems = {"StreamSever"};
    EXPECT_EQ(compact(playback).find("StreamSever"), std::string::npos);

    BexilFeedbackInfo form(parse(R"({"AttachmentInfoList": [{"FileSize": 5}, 6]})").get());
    ASSERT_EQ(form.AttachmentInfoList.size(), 2u);
    form.ignoreItems = {"FileSize"};
    EXPECT_NE(compact(form).find(R"("FileSize":5)"), std::string::npos);
}
