// The notifications about groups, elements, media, users and download tasks: numbers that are
// not flags, defaults other than zero, 64-bit sizes, and records that keep no present keys.

#include <functional>
#include <memory>
#include <string>

#include "JSONStruct/JsonTestUtil.h"
#include <Kovrel/JSONStruct/LPC/LPCJSONStructFactory.h>
#include <Kovrel/JSONStruct/ResourceNotify/BrenikModelNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/DeviceStateNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/DownloadTaskNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/ElementStateNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/GroupElementNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/MediaNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/StatusNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/UserClientNotify.h>

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

namespace {

template <class R>
std::function<std::string()> fresh() {
    return [] { return compact(R()); };
}

}  // namespace

TEST(ElementNotify, NewRecordsWriteTheirOwnKeysAndDefaults) {
    const std::pair<std::function<std::string()>, const char*> cases[] = {
        {fresh<ElementFWAddedNotifyData>(),
         R"({"guid":"","groupGuid":"","name":"","groupName":"","elementInfo":"","sequence":0,)"
         R"("type":0,"byDevice":false})"},
        {fresh<ElementBatteryChangedNotifyData>(), R"({"guid":"","groupGuid":"","battery":101})"},
        {fresh<ElementSmartRuleChangedNotifyData>(),
         R"({"guid":"","groupGuid":"","smartRuleEnable":-1})"},
        {fresh<AllElementSmartRuleChangedNotifyData>(), R"({"allSmartRuleEnable":-1})"},
        {fresh<ElementBatchOnlineChangedNotifyData>(),
         R"({"guids":[],"groupGuid":"","type":0,"online":false})"},
        {fresh<NetworkPerformanceNotifyData>(), R"({"NetPerformance":0})"},
        {fresh<AutoBackupNoEnoughSpaceNotifyData>(), R"({"enough":false})"},
        {fresh<UserInfoNotifyData>(),
         R"({"notifyType":0,"userRole":0,"userName":"","userIdList":[],)"
         R"("addedPermissionInfoList":[],"deletedPermissionInfoList":[]})"},
        {fresh<DownloadTaskUpdateNotifyData>(),
         R"({"notifyIndex":0,"guid":"","progress":0,"status":0,"filepath":"","filesize":0,)"
         R"("firstErrorCode":0,"secondErrorCode":0})"},
        {fresh<MediaElementAddedNotifyData>(),
         R"({"guid":"","groupGuid":"","name":"","sequence":0,"type":0,"filePath":"",)"
         R"("fileSize":0,"duration":0})"},
    };
    for (const auto& [write, expected] : cases) EXPECT_EQ(write(), expected);
}

TEST(ElementNotify, SmartRuleSettingsAreNumbersNotFlags) {
    const std::pair<const char*, const char*> cases[] = {
        {"true", "1"}, {"false", "0"}, {"5", "5"}, {"\"1\"", "0"}};
    for (const auto& [value, written] : cases) {
        ElementSmartRuleChangedNotifyData rule;
        readText(rule, std::string(R"({"smartRuleEnable": )") + value + "}");
        EXPECT_EQ(compact(rule),
                  std::string(R"({"guid":"","groupGuid":"","smartRuleEnable":)") + written + "}")
            << value;
    }
    NetworkPerformanceNotifyData performance(parse(R"({"netperformance": 7})").get());
    EXPECT_EQ(compact(performance), R"({"NetPerformance":7})");
}

TEST(UserClientNotify, UserInfoKeepsNoPresentKeysAndReadsEveryPermissionItem) {
    UserInfoNotifyData info(parse(R"({"notifyType": 1, "userRole": 2, "userName": "u",
        "userIdList": ["a", 5, "a"],
        "addedPermissionInfoList": [{"permissionCode": "p", "mainResource": "m"}, "x"],
        "deletedPermissionInfoList": []})")
                                .get());
    EXPECT_TRUE(info.presentKeys.empty());
    EXPECT_EQ(info.userIdList, (std::vector<std::string>{"a", "", "a"}));
    ASSERT_EQ(info.addedPermissionInfoList.size(), 2u);
    EXPECT_EQ(info.addedPermissionInfoList[0].permissionCode, "p");
    EXPECT_TRUE(info.addedPermissionInfoList[0].presentKeys.empty());
    EXPECT_EQ(compact(info),
              R"({"notifyType":1,"userRole":2,"userName":"u","userIdList":["a","","a"],)"
              R"("addedPermissionInfoList":[{"permissionCode":"p","mainResource":"m",)"
              R"("subResource":""},{"permissionCode":"","mainResource":"","subResource":""}],)"
              R"("deletedPermissionInfoList":[]})");

    readText(info, R"({"userRole": 3})");
    EXPECT_TRUE(info.addedPermissionInfoList.empty());
    EXPECT_EQ(info.userName, "u");
}

TEST(UserClientNotify, FailedResourcesKeepTheirOwnPresentKeys) {
    DeviceToGroupFailedNotifyData failed(
        parse(R"({"code": 1001, "failedResourceList": [{"name": "n"}, {}]})").get());
    EXPECT_EQ(failed.code, "");
    EXPECT_EQ(failed.presentKeys.count("code"), 1u);
    ASSERT_EQ(failed.failedResourceList.size(), 2u);
    EXPECT_EQ(failed.failedResourceList[0].presentKeys.count("name"), 1u);
    EXPECT_TRUE(failed.failedResourceList[1].presentKeys.empty());
}

TEST(DownloadTaskNotify, FileSizesKeepSixtyFourBits) {
    const std::pair<const char*, int64_t> cases[] = {
        {"5000000000", 5000000000}, {"12.9", 12}, {"\"77\"", 0}, {"-3.5", -3}};
    for (const auto& [value, expected] : cases) {
        DownloadTaskAddNotifyData task;
        readText(task, std::string(R"({"fileSize": )") + value + "}");
        EXPECT_EQ(task.filesize, expected) << value;
        EXPECT_EQ(task.presentKeys.count("filesize"), 1u);
    }
    DownloadTaskUpdateNotifyData update(parse(R"({"filesize": 5000000000})").get());
    EXPECT_NE(compact(update).find(R"("filesize":5000000000,)"), std::string::npos);
}

// Records that the factory never creates: element records, which have no method name, and the
// notifications that are not registered.
TEST(ResourceNotifyFactory, UnregisteredRecordsAreNotCreated) {
    const std::pair<const char*, std::function<const char*()>> elements[] = {
        {"UpgradeResult", [] { return UpgradeResult().GetName(); }},
        {"DeviceSynchronous", [] { return DeviceSynchronous().GetName(); }},
        {"CenterStatus", [] { return CenterStatus().GetName(); }},
        {"AnalogInfoList", [] { return AnalogInfoList().GetName(); }},
        {"BrenikModelParamChange", [] { return BrenikModelParamChange().GetName(); }},
        {"BrenikDescriptionChange", [] { return BrenikDescriptionChange().GetName(); }},
        {"BrenikDescriptionLabelChange", [] { return BrenikDescriptionLabelChange().GetName(); }},
        {"BrenikDescriptionChildLabelChange",
         [] { return BrenikDescriptionChildLabelChange().GetName(); }},
        {"PermissionInfo", [] { return PermissionInfo().GetName(); }},
        {"FailedResource", [] { return FailedResource().GetName(); }},
    };
    for (const auto& [type, name] : elements) EXPECT_EQ(name(), nullptr) << type;

    EXPECT_STREQ(UserInfoNotifyData().GetName(), "UserInfo");
    EXPECT_STREQ(DownloadTaskAddNotifyData().GetName(), "downloadTaskAdded");
    EXPECT_STREQ(DownloadTaskRemoveNotifyData().GetName(), "downloadTaskRemoved");
    EXPECT_STREQ(DownloadTaskUpdateNotifyData().GetName(), "downloadTaskUpdate");
    auto& factory = Fundra::CSingleton<LPCJSONStructFactory>::Instance();
    for (const char* method :
         {"UserInfo", "downloadTaskAdded", "downloadTaskRemoved", "downloadTaskUpdate"}) {
        for (int32_t direction : {0, 1, 2}) {
            EXPECT_EQ(std::unique_ptr<IJSONStruct>(factory.Create(method, direction)), nullptr)
                << method << direction;
        }
    }
}
