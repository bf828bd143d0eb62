// System switches and the current-user check: wrapper keys and the wrappers' own filters.

#include <Kovrel/JSONStruct/ClientService/Privacy.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

TEST(Privacy, SwitchWrappersUseTheirOwnKeys) {
    EnableGDPRData gdpr(parse(R"({"gdprcfg": {"ENABLEGDPR": 1}})").get());
    EXPECT_TRUE(gdpr.GdprCfg.enableGdpr);
    EXPECT_EQ(compact(gdpr), R"({"GdprCfg":{"enableGdpr":true}})");
    readText(gdpr.GdprCfg, R"({"enableGdpr": 2})");
    EXPECT_FALSE(gdpr.GdprCfg.enableGdpr);

    EXPECT_EQ(compact(EnableUpLoadSystemData(parse("{}").get())),
              R"({"UpLoadSystemDataCfg":{"enableUpLoadSystemInfo":false}})");
    EXPECT_EQ(compact(ExportPersonInforCfgData()),
              R"({"ExportPersonInforCfg":{"enableExportPersonInfor":false}})");
    CurrentUserInforRspData rsp(parse(R"({"currentUserInforRsp": {}})").get());
    EXPECT_EQ(rsp.presentKeys, KeySet{"currentUserInforRsp"});
    EXPECT_EQ(compact(rsp), R"({"currentUserInforRsp":{"isSuperUser":false}})");
}

TEST(Privacy, WrapperFilterLeavesTheMemberItsOwn) {
    EsdDetectionCfgData esd(parse(R"({"EsdDetectionCfg": {"enableEsdDetection": true}})").get());
    esd.ignoreItems = {"EsdDetectionCfg"};
    EXPECT_EQ(compact(esd), "{}");
    esd.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    EXPECT_EQ(compact(esd), R"({"EsdDetectionCfg":{"enableEsdDetection":true}})");
}

TEST(Privacy, CurrentUser) {
    CurrentUserInfor user(parse(R"({"userName": "admin", "password": 5})").get());
    EXPECT_EQ(user.userName, "admin");
    EXPECT_EQ(user.password, "");
    EXPECT_EQ(compact(user), R"({"userName":"admin","password":""})");
    EXPECT_STREQ(user.GetName(), "currentUserInfor");
}
