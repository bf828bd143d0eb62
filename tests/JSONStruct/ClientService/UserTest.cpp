// Users and permissions. UserInfo, PermissionItem and PermissionCodeInfos are requests and reply
// parts at once: one filter shared by both bases, a present-key set in each that reading leaves
// empty, and either base reading, writing and deleting the whole record.

#include <memory>

#include <Kovrel/JSONStruct/ClientService/User.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;

namespace {

KeySet& inboundKeys(IInboundData& r) {
    return r.presentKeys;
}
KeySet& returnKeys(IReturnData& r) {
    return r.presentKeys;
}

UserInfo filledUser() {
    UserInfo u;
    u.FromJSON(parse(R"({"guid": "g", "type": 3, "sname": "admin", "soldPasswd": "o",)"
                     R"( "spasswd": "n", "validPermissionList": ["v"],)"
                     R"( "invalidPermissionList": ["i1", "i2"]})")
                   .get());
    return u;
}

}  // namespace

TEST(User, DualBaseRecordsShareOneFilter) {
    UserInfo u = filledUser();
    IInboundData& request = u;
    IReturnData& reply = u;
    EXPECT_EQ(&static_cast<SerializationIgnoreItemFeatures&>(request),
              &static_cast<SerializationIgnoreItemFeatures&>(reply));

    request.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    request.ignoreItems = {"sname"};
    json::NodePtr written(reply.ToJSON());
    EXPECT_EQ(json::PrintUnformatted(written.get()), R"({"sname":"admin"})");

    reply.ignoreMode = SerializationIgnoreItemFeatures::IgnoreListed;
    reply.ignoreItems = {"soldPasswd", "spasswd"};
    written.reset(request.ToJSON());
    EXPECT_EQ(json::PrintUnformatted(written.get()),
              R"({"guid":"g","type":3,"sname":"admin","validPermissionList":["v"],)"
              R"("invalidPermissionList":["i1","i2"]})");
}

TEST(User, EitherBaseReadsAndWritesTheWholeRecordAndRecordsNoKey) {
    PermissionItem item;
    IReturnData& reply = item;
    reply.FromJSON(parse(R"({"permissionCode": "c"})").get());
    EXPECT_EQ(item.permissionCode, "c");
    EXPECT_TRUE(inboundKeys(item).empty());
    EXPECT_TRUE(returnKeys(item).empty());

    json::NodePtr viaReply(reply.ToJSON());
    json::NodePtr viaRequest(static_cast<IInboundData&>(item).ToJSON());
    EXPECT_EQ(json::PrintUnformatted(viaReply.get()), R"({"permissionCode":"c","describe":""})");
    EXPECT_EQ(json::PrintUnformatted(viaRequest.get()), json::PrintUnformatted(viaReply.get()));

    UserInfo u = filledUser();
    EXPECT_TRUE(inboundKeys(u).empty());
    EXPECT_TRUE(returnKeys(u).empty());
    PermissionCodeInfos codes(parse(R"({"permissionCodeList": ["p1", 7, null]})").get());
    EXPECT_EQ(codes.permissionCodeList, (std::vector<std::string>{"p1", "", ""}));
    EXPECT_TRUE(inboundKeys(codes).empty());
    EXPECT_TRUE(returnKeys(codes).empty());
    EXPECT_STREQ(codes.GetName(), "permissionCodeInfos");
}

TEST(User, DeletedThroughEitherBase) {
    std::unique_ptr<IReturnData> reply = std::make_unique<UserInfo>(filledUser());
    reply->FromJSON(parse(R"({"sname": "other"})").get());
    EXPECT_EQ(static_cast<UserInfo&>(*reply).sname, "other");
    reply.reset();  // the sanitizer build checks that the whole record is released once

    std::unique_ptr<IInboundData> request = std::make_unique<PermissionCodeInfos>();
    EXPECT_STREQ(request->GetName(), "permissionCodeInfos");
}

TEST(User, CopyAndMoveCarryBothKeySetsApart) {
    UserInfo source = filledUser();
    inboundKeys(source) = {"in"};
    returnKeys(source) = {"out"};
    source.ignoreMode = 5;
    source.ignoreItems = {"guid"};

    UserInfo copy(source);
    EXPECT_EQ(inboundKeys(copy), KeySet{"in"});
    EXPECT_EQ(returnKeys(copy), KeySet{"out"});
    EXPECT_EQ(copy.ignoreItems, std::vector<std::string>{"guid"});
    EXPECT_EQ(compact(copy), compact(source));
    copy.ignoreItems.push_back("type");
    EXPECT_EQ(source.ignoreItems.size(), 1u);

    UserInfo moved(std::move(source));
    EXPECT_EQ(compact(moved), compact(filledUser()));
    EXPECT_EQ(moved.ignoreMode, 5u);
    EXPECT_EQ(moved.ignoreItems, std::vector<std::string>{"guid"});
    EXPECT_EQ(inboundKeys(moved), KeySet{"in"});
    EXPECT_EQ(returnKeys(moved), KeySet{"out"});

    // The source keeps its numbers, mode and key sets; texts, lists and ignored keys are taken.
    // NOLINTBEGIN(bugprone-use-after-move)
    EXPECT_EQ(source.type, 3);
    EXPECT_EQ(source.ignoreMode, 5u);
    EXPECT_TRUE(source.ignoreItems.empty());
    EXPECT_EQ(inboundKeys(source), KeySet{"in"});
    EXPECT_EQ(returnKeys(source), KeySet{"out"});
    EXPECT_EQ(compact(source), R"({"guid":"","type":3,"sname":"","soldPasswd":"","spasswd":"",)"
                               R"("validPermissionList":[],"invalidPermissionList":[]})");
    // NOLINTEND(bugprone-use-after-move)
}

TEST(User, ListsOfDualBaseRecords) {
    UserInfoListData users(parse(R"({"userInfoList": [{"guid": "a", "type": 2}, "b"]})").get());
    ASSERT_EQ(users.userInfoList.size(), 2u);
    EXPECT_EQ(users.userInfoList[0].guid, "a");
    EXPECT_EQ(users.userInfoList[0].type, 2);
    EXPECT_EQ(compact(users.userInfoList[1]), compact(UserInfo()));
    EXPECT_EQ(users.presentKeys, KeySet{"userInfoList"});

    const std::string items = R"({"permissionItemList":[{"permissionCode":"c1","describe":"d1"},)"
                              R"({"permissionCode":"c2","describe":""}]})";
    PermissionItemInfos request(parse(items).get());
    PermissionItemListData reply(parse(items).get());
    EXPECT_EQ(compact(request), items);
    EXPECT_EQ(compact(reply), items);
    EXPECT_TRUE(inboundKeys(request.permissionItemList[0]).empty());
}
