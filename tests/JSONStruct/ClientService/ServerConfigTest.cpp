// Server configuration: each request and its reply part carry the same keys, spelled exactly as
// the service spells them.

#include <Kovrel/JSONStruct/ClientService/ServerConfig.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;

namespace {

const char* const kSystem =
    R"({"uLogRetentionTime":-1,"enumNetworkPerfor":2,"bEnablePasswordSafeTip":true,)"
    R"("bAutoSyncTime":false,"strSyncTime":"03:00:00","cloudP2PRegion":1,"bEnableGDPR":true,)"
    R"("bEnableESD":false,"bUpLoadSystemData":true})";
const char* const kEmail =
    R"({"bSmtpServerVerify":true,"strSMTPAddress":"smtp.example","bEnableSSL":true,)"
    R"("bEnableSTARTTLS":false,"uSMTPPort":465,"strSMTPUserName":"u","strSMTPPassowrd":"p",)"
    R"("strEmailFrom":"a@example","strEmialTo":"b@example","bAttachment":false})";
const char* const kPaths = R"({"picture":"C:\\pic","video":"D:\\video","alarmPic":"E:\\alarm"})";

template <class Request, class Reply>
void expectSameKeys(const char* text) {
    Request request(parse(text).get());
    Reply reply;
    reply.FromJSON(parse(text).get());
    EXPECT_EQ(compact(request), text);
    EXPECT_EQ(compact(reply), text);
    EXPECT_EQ(request.presentKeys, reply.presentKeys);
}

}  // namespace

TEST(ServerConfig, RequestAndReplyPartsShareTheirKeys) {
    expectSameKeys<SystemConfigAdd, SystemServerConfig>(kSystem);
    expectSameKeys<EmailAddConfig, EmailConfig>(kEmail);
    expectSameKeys<UpdateFilePath, FilePath>(kPaths);
    expectSameKeys<UpdateConfigFilePath, ConfigFilePath>(R"({"filePath":"/cfg"})");
    EXPECT_STREQ(SystemConfigAdd().GetName(), "SystemConfigAdd");
    EXPECT_STREQ(EmailAddConfig().GetName(), "emailAddConfig");
}

TEST(ServerConfig, WrapperKeysKeepTheirCapitals) {
    EXPECT_EQ(compact(FilePathData()), R"({"FilePath":{"picture":"","video":"","alarmPic":""}})");
    ConfigFilePathData config(parse(R"({"configfilepath": {"FILEPATH": "/profiles"}})").get());
    EXPECT_EQ(config.ConfigFilePath.filePath, "/profiles");
    EXPECT_EQ(config.presentKeys, KeySet{"ConfigFilePath"});
    EXPECT_EQ(compact(config), R"({"ConfigFilePath":{"filePath":"/profiles"}})");
}

TEST(ServerConfig, PasswordCanBeLeftOut) {
    EmailAddConfig request(parse(kEmail).get());
    request.ignoreItems = {"strSMTPPassowrd"};
    EXPECT_EQ(compact(request),
              R"({"bSmtpServerVerify":true,"strSMTPAddress":"smtp.example","bEnableSSL":true,)"
              R"("bEnableSTARTTLS":false,"uSMTPPort":465,"strSMTPUserName":"u",)"
              R"("strEmailFrom":"a@example","strEmialTo":"b@example","bAttachment":false})");
}
