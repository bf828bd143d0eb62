// The device notifications, and what every registered notification of the family owes the
// factory: its method name, its defaults, and a written body that reads back into the same record.

#include <memory>
#include <string>

#include "JSONStruct/JsonTestUtil.h"
#include <Kovrel/JSONStruct/LPC/LPCJSONStructFactory.h>
#include <Kovrel/JSONStruct/ResourceNotify/DeviceNotify.h>

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

namespace {

LPCJSONStructFactory& factory() {
    return Fundra::CSingleton<LPCJSONStructFactory>::Instance();
}

std::unique_ptr<IWebsocketData> createNotification(const std::string& method) {
    std::unique_ptr<IJSONStruct> record(
        factory().Create(method, LPCJSONStructFactory::Notification));
    auto* notification = dynamic_cast<IWebsocketData*>(record.get());
    if (notification != nullptr) record.release();
    return std::unique_ptr<IWebsocketData>(notification);
}

// The method names of every notification in the factory.
std::vector<std::string> notificationMethods() {
    std::vector<std::string> methods;
    for (const auto& entry : factory().GetTable()) {
        const std::string& key = entry.first;
        if (!key.empty() && key.back() == '2') methods.push_back(key.substr(0, key.size() - 1));
    }
    return methods;
}

}  // namespace

TEST(ResourceNotifyFactory, EveryNotificationAnswersItsMethodAndReadsBackWhatItWrites) {
    const auto methods = notificationMethods();
    ASSERT_FALSE(methods.empty());
    for (const std::string& method : methods) {
        SCOPED_TRACE(method);
        auto written = createNotification(method);
        ASSERT_NE(written, nullptr);
        ASSERT_NE(written->GetName(), nullptr);
        EXPECT_EQ(std::string(written->GetName()), method);
        EXPECT_TRUE(written->presentKeys.empty());

        // A second record filled from the first one's body writes the same body: every key is
        // read back into the member it was written from.
        json::NodePtr body(written->ToJSON());
        ASSERT_NE(body, nullptr);
        auto read = createNotification(method);
        read->FromJSON(body.get());
        EXPECT_EQ(compact(*read), json::PrintUnformatted(body.get()));
        EXPECT_EQ(read->presentKeys.size(), static_cast<size_t>(cJSON_GetArraySize(body.get())));
    }
}

TEST(DeviceNotify, NewRecordsWriteTheirDefaultsInTableOrder) {
    EXPECT_EQ(compact(DeviceLoginNotifyData()),
              R"({"guid":"","deviceCategory":0,"serailNo":"","loginIp":"","softwareVersion":"",)"
              R"("loginPort":0,"encryptLevel":0,"loginID":-1,"supportVEXO":-1,"deviceClass":-1,)"
              R"("analyzeSupportNewTask":false,"supportTextSearch":false,"textSearchMaxNum":128})");
    EXPECT_EQ(compact(DeviceAddedNotifyData()),
              R"({"guid":"","alias":"","addMode":0,"deviceMode":0,"address":"","port":0,)"
              R"("deviceInfo":"","username":"","password":"","shortSerialNo":"",)"
              R"("verificationCode":"","enableDDNS":false,"upnpMappingMode":0})");
    EXPECT_EQ(compact(DeviceModifiedNotifyData()),
              R"({"guid":"","alias":"","addMode":0,"deviceMode":0,"address":"","port":0,)"
              R"("deviceInfo":"","username":"","password":"","enableDDNS":false,)"
              R"("upnpMappingMode":0,"encryptLevel":0,"connectParamChanged":false})");
    EXPECT_EQ(compact(DeviceLoginFailedNotifyData()),
              R"({"guid":"","code":"","loginIp":"","lock":false,"retryTimes":0,"lockTime":0,)"
              R"("bAbnormal":false,"abnormalStatus":""})");
    EXPECT_EQ(compact(DeviceStreamKeyChangeNotifyData()), R"({"guid":"","streamkey":""})");
    EXPECT_EQ(compact(ElementRefreshNotifyData()), R"({"guid":"","securityHasSet":true})");
}

TEST(DeviceNotify, SecurityHasSetStaysTrueUntilABodySaysOtherwise) {
    ElementRefreshNotifyData absent(parse(R"({"guid": "g"})").get());
    EXPECT_TRUE(absent.securityHasSet);
    const std::pair<const char*, bool> cases[] = {
        {"false", false}, {"0", false}, {"2", false},  {"\"true\"", false},
        {"true", true},   {"1", true},  {"1.5", true},
    };
    for (const auto& [value, expected] : cases) {
        ElementRefreshNotifyData record;
        readText(record, std::string(R"({"securityHasSet": )") + value + "}");
        EXPECT_EQ(record.securityHasSet, expected) << value;
    }
}

TEST(DeviceNotify, MisspeltAndTextKeysAreReadOnlyAsDeclared) {
    DeviceLoginNotifyData login(
        parse(R"({"serialNo": "S1", "SOFTWAREVERSION": "v2", "supportVEXO": true})").get());
    EXPECT_EQ(login.serailNo, "");
    EXPECT_EQ(login.presentKeys.count("serailNo"), 0u);
    EXPECT_EQ(login.softwareVersion, "v2");
    EXPECT_EQ(login.presentKeys.count("softwareVersion"), 1u);
    EXPECT_EQ(login.supportVEXO, 1);

    DeviceLoginFailedNotifyData failed(parse(R"({"code": 1001, "lock": 1})").get());
    EXPECT_EQ(failed.code, "");
    EXPECT_EQ(failed.presentKeys.count("code"), 1u);
    EXPECT_TRUE(failed.lock);
}

TEST(DeviceNotify, OnlyNotificationDirectionCreatesThem) {
    EXPECT_NE(createNotification("deviceAdded"), nullptr);
    for (int32_t direction : {0, 1, 3}) {
        EXPECT_EQ(std::unique_ptr<IJSONStruct>(factory().Create("deviceAdded", direction)), nullptr)
            << direction;
    }
    EXPECT_EQ(createNotification("DeviceAdded"), nullptr);
}
