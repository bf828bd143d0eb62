// Login reply: written in an order of its own, with a starting value that reads must keep.

#include <Kovrel/JSONStruct/ClientService/Session.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;

TEST(Session, UserResponseInfoWritesGuidLastAndStartsLockRetriesAtMinusOne) {
    EXPECT_EQ(compact(UserResponseInfo()),
              R"({"sToken":"","websocketPort":0,"LockRetryTimes":-1,"tmLock":0,"guid":""})");

    UserResponseInfoData data(
        parse(R"({"userResponseInfo": {"guid": "g", "tmLock": 5000000000, "sToken": "t"}})").get());
    const UserResponseInfo& info = data.userResponseInfo;
    EXPECT_EQ(info.tmLock, 2147483647);  // the tree's integer value, widened
    EXPECT_EQ(info.LockRetryTimes, -1);
    EXPECT_EQ(info.presentKeys, (KeySet{"guid", "tmLock", "sToken"}));
    EXPECT_EQ(compact(data),
              R"({"userResponseInfo":{"sToken":"t","websocketPort":0,"LockRetryTimes":-1,)"
              R"("tmLock":2147483647,"guid":"g"}})");
}
