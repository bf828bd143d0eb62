// Account-security records: the answer check's defaults and lock time, and the password filter.

#include <Kovrel/JSONStruct/ClientService/AccountSecurity.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

TEST(AccountSecurity, CheckAnswerResultDefaultsAndLockTime) {
    CheckAnswerResult result;
    EXPECT_EQ(compact(result),
              R"({"adopt":false,"checkCode":"","falseID":"","LockRetryTimes":-1,"tmLock":0})");

    // The lock time comes in as a 32-bit integer: held at its limits, sign kept.
    readText(result, R"({"tmLock": 5000000000, "lockretrytimes": 2})");
    EXPECT_EQ(result.tmLock, 2147483647);
    EXPECT_EQ(result.LockRetryTimes, 2);
    readText(result, R"({"tmLock": -7})");
    EXPECT_EQ(result.tmLock, -7);

    result.tmLock = 6000000000;  // written from its full 64-bit value
    EXPECT_EQ(
        compact(result),
        R"({"adopt":false,"checkCode":"","falseID":"","LockRetryTimes":2,"tmLock":6000000000})");

    CheckAnswerResultData data(
        parse(R"({"checkAnswerResult": {"adopt": 1, "checkCode": "c"}})").get());
    EXPECT_TRUE(data.checkAnswerResult.adopt);
    EXPECT_EQ(data.checkAnswerResult.LockRetryTimes, -1);
}

TEST(AccountSecurity, WrapperKeys) {
    for (const char* key :
         {"UserSafeProblemIsSet", "usersafeproblemisset", "USERSAFEPROBLEMISSET"}) {
        UserSafeProblemIsSetData data(
            parse(std::string("{\"") + key + R"(": {"isSet": true}})").get());
        EXPECT_TRUE(data.UserSafeProblemIsSet.isSet) << key;
        EXPECT_EQ(compact(data), R"({"UserSafeProblemIsSet":{"isSet":true}})");
    }
    UserIsExistData exist(parse(R"({"userIsExist": {"bExist": "1"}})").get());
    EXPECT_FALSE(exist.userIsExist.bExist);  // a text is not a flag
    EXPECT_EQ(compact(exist), R"({"userIsExist":{"bExist":false}})");
    EXPECT_EQ(compact(ServerSafetyProblemData(
                  parse(R"({"serverSafetyProblem": {"problemID": "q1"}})").get())),
              R"({"serverSafetyProblem":{"problemID":"q1"}})");
}

TEST(AccountSecurity, PasswordCanBeLeftOut) {
    ResetPassword reset(
        parse(R"({"userName": "admin", "password": "secret", "checkCode": "c"})").get());
    EXPECT_EQ(compact(reset), R"({"userName":"admin","password":"secret","checkCode":"c"})");
    reset.ignoreItems = {"password"};
    EXPECT_EQ(compact(reset), R"({"userName":"admin","checkCode":"c"})");

    EXPECT_EQ(compact(SafetyProblem(parse(R"({"problemID": "p", "ANSWER2": "b"})").get())),
              R"({"problemID":"p","answer1":"","answer2":"b","answer3":""})");
    EXPECT_STREQ(SafetyProblem().GetName(), "safetyProblem");
    EXPECT_STREQ(UserExist().GetName(), "userExist");
    EXPECT_STREQ(CheckAnswer().GetName(), "checkAnswer");
    EXPECT_STREQ(reset.GetName(), "resetPassword");
}
