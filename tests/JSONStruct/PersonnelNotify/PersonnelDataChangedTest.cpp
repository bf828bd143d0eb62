// Credential notifications and the personnel data change that carries them: which are
// registered, how the credential members are read, the nested members' keys and filters, and a
// full body read back from its own output.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "JSONStruct/JsonTestUtil.h"
#include <Kovrel/JSONStruct/LPC/LPCJSONStructFactory.h>
#include <Kovrel/JSONStruct/Personnel/SensitiveFieldCodec.h>
#include <Kovrel/JSONStruct/PersonnelNotify/AccessConfigNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/AccessGroupNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/ConsumerGroupNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/CredentialNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/OrganizationNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/PersonnelDataChangedNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/PersonnelDetailNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/PersonnelNotify.h>

using namespace protocol;
using namespace protocol::personnelcommon;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

namespace {

LPCJSONStructFactory& factory() {
    return Fundra::CSingleton<LPCJSONStructFactory>::Instance();
}

}  // namespace

TEST(CredentialNotify, VoiceprintAndPalmNotificationsAndElementsAreNotRegistered) {
    const std::pair<const char*, std::function<const char*()>> unregistered[] = {
        {"voiceprintAdded", [] { return VoiceprintAddedNotifyData().GetName(); }},
        {"voiceprintModified", [] { return VoiceprintModifiedNotifyData().GetName(); }},
        {"voiceprintRemoved", [] { return VoiceprintRemovedNotifyData().GetName(); }},
        {"PPAndPVAdded", [] { return PPAndPVAddedNotifyData().GetName(); }},
        {"PPAndPVModified", [] { return PPAndPVModifiedNotifyData().GetName(); }},
        {"PPAndPVRemoved", [] { return PPAndPVRemovedNotifyData().GetName(); }},
    };
    for (const auto& [method, name] : unregistered) {
        EXPECT_STREQ(name(), method);
        for (int32_t direction : {0, 1, 2}) {
            EXPECT_EQ(std::unique_ptr<IJSONStruct>(factory().Create(method, direction)), nullptr)
                << method << direction;
        }
    }
    const std::function<const char*()> elements[] = {
        [] { return AccessGroupSchedule().GetName(); },
        [] { return AccessGroupGuid().GetName(); },
        [] { return ObjectGuid().GetName(); },
        [] { return AccessGroupObject().GetName(); },
        [] { return AccessGroupState().GetName(); },
        [] { return AccessGroupPersonName().GetName(); },
        [] { return ReturnDetail().GetName(); },
        [] { return AccessPersonRemoved().GetName(); },
        [] { return AccessCardRemoved().GetName(); },
        [] { return ConsumerGroupState().GetName(); },
        [] { return OrganizationContent().GetName(); },
        [] { return PersonnelContent().GetName(); },
        [] { return PersonPrivateData().GetName(); },
        [] { return PersonSimple().GetName(); },
        [] { return BasicInfoNotifyData().GetName(); },
        [] { return CardModifyExtend().GetName(); },
        [] { return FingerModifyExtend().GetName(); },
        [] { return FaceModifyExtend().GetName(); },
        [] { return IrisModifyExtend().GetName(); },
        [] { return VoiceprintModifyExtend().GetName(); },
    };
    for (const auto& name : elements) EXPECT_EQ(name(), nullptr);
}

TEST(CredentialNotify, CredentialMembersByKind) {
    CardAddedNotifyData added(
        parse(R"({"CARDLIST": [{"no": "01"}, 3], "personnelGUID": "p"})").get());
    ASSERT_EQ(added.cardList.size(), 2u);
    EXPECT_EQ(added.cardList[0].no, "01");
    EXPECT_TRUE(added.cardList[1].presentKeys.empty());
    EXPECT_EQ(added.presentKeys, (KeySet{"cardList", "personnelGUID"}));

    readText(added, R"({"organizationGUID": "o"})");
    EXPECT_TRUE(added.cardList.empty());
    EXPECT_EQ(added.personnelGUID, "p");

    FingerRemovedNotifyData fingers(parse(R"({"indexList": [1, "2", 3.9]})").get());
    EXPECT_EQ(fingers.indexList, (std::vector<int32_t>{1, 0, 3}));
    CardRemovedNotifyData cards(parse(R"({"cardNoList": {"a": "x", "b": 4}})").get());
    EXPECT_EQ(cards.cardNoList, (std::vector<std::string>{"x", ""}));
    FaceRemovedNotifyData faces(parse(R"({"faceList": "f"})").get());
    EXPECT_TRUE(faces.faceList.empty());
    EXPECT_EQ(faces.presentKeys, (KeySet{"faceList"}));

    FingerModifiedNotifyData modified(
        parse(R"({"fingerprint": {"index": 2, "nickname": "thumb"}})").get());
    readText(modified, R"({"fingerprint": {"quality": 80}})");
    EXPECT_EQ(modified.fingerprint.nickname, "thumb");
    EXPECT_EQ(modified.fingerprint.quality, 80);
    EXPECT_EQ(
        compact(modified),
        R"({"organizationGUID":"","personnelGUID":"","fingerprint":{"index":2,)"
        R"("nickname":"thumb","fingerGuid":"","quality":80,"type":0,"ext":{"deviceSN":""}}})");

    PPAndPVAddedNotifyData palms;
    palms.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    palms.ignoreItems = {"PPAndPVList"};
    EXPECT_EQ(compact(palms), R"({"PPAndPVList":[]})");
    palms.ignoreMode = SerializationIgnoreItemFeatures::IgnoreListed;
    EXPECT_EQ(compact(palms), R"({"organizationGUID":"","personnelGUID":""})");
}

TEST(PersonnelDataChanged, OnlyTheMembersInTheBodyChange) {
    PersonnelDataChangedNotifyData changed;
    changed.orgGUID = "kept";
    readText(changed, R"({"guid": "g", "cardAdded": {"cardList": [{"no": "5"}]},
                         "fingerprintRemoved": {"indexList": [1]},
                         "ppandpvadded": {"PPAndPVList": [{"ppGuid": "pp"}]}})");
    EXPECT_EQ(changed.presentKeys, (KeySet{"guid", "cardAdded", "PPAndPVAdded"}));
    EXPECT_EQ(changed.orgGUID, "kept");
    ASSERT_EQ(changed.cardAdded.cardList.size(), 1u);
    EXPECT_EQ(changed.cardAdded.cardList[0].no, "5");
    EXPECT_TRUE(changed.fingerRemoved.indexList.empty());  // only "fingerRemoved" fills it
    ASSERT_EQ(changed.PPAndPVAdded.PPAndPVList.size(), 1u);

    readText(changed, R"({"fingerRemoved": {"indexList": [1, 2]}, "faceModified": "x",
                         "basicInfo": 3})");
    EXPECT_EQ(changed.fingerRemoved.indexList, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(changed.cardAdded.cardList.size(), 1u);
    EXPECT_EQ(changed.presentKeys.count("faceModified"), 1u);
    EXPECT_EQ(changed.presentKeys.count("basicInfo"), 1u);
}

TEST(PersonnelDataChanged, WritesEveryMemberInOrderWithBasicGenderLast) {
    PersonnelDataChangedNotifyData changed(
        parse(R"({"basicInfo": {"gender": 2, "name": "n", "expireTime": "e"}})").get());
    json::NodePtr node(changed.ToJSON());
    std::vector<std::string> keys;
    for (const cJSON* child = node->child; child != nullptr; child = child->next)
        keys.push_back(child->string);
    EXPECT_EQ(keys, (std::vector<std::string>{"notifyType",
                                              "guid",
                                              "orgGUID",
                                              "basicInfo",
                                              "cardAdded",
                                              "cardModified",
                                              "cardRemoved",
                                              "fingerprintAdded",
                                              "fingerprintModified",
                                              "fingerRemoved",
                                              "faceAdded",
                                              "faceModified",
                                              "faceRemoved",
                                              "irisAdded",
                                              "irisModified",
                                              "irisRemoved",
                                              "voiceprintAdded",
                                              "voiceprintModified",
                                              "voiceprintRemoved",
                                              "PPAndPVAdded",
                                              "PPAndPVModified",
                                              "PPAndPVRemoved",
                                              "PersonPrivateData",
                                              "addition",
                                              "resident",
                                              "accessControlNotify",
                                              "cardBindingNotify",
                                              "moneyChanged"}));
    EXPECT_EQ(json::PrintUnformatted(cJSON_GetObjectItemCaseSensitive(node.get(), "basicInfo")),
              R"({"name":"n","sn":"","effectiveTime":"","expireTime":"e","gender":2})");
    EXPECT_EQ(json::PrintUnformatted(cJSON_GetObjectItemCaseSensitive(node.get(), "cardModified")),
              R"({"cardList":[],"cardLossed":{"organizationGUID":"","personnelGUID":"",)"
              R"("cardNoList":[]},"cardRegained":{"organizationGUID":"","personnelGUID":"",)"
              R"("cardList":[]}})");

    changed.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    changed.ignoreItems = {"moneyChanged"};
    EXPECT_EQ(compact(changed), R"({"moneyChanged":{"personGuid":"","amount":"","times":0}})");
}

TEST(PersonnelDataChanged, CardModificationRebuildsItsListAndKeepsTheRest) {
    PersonnelDataChangedNotifyData changed(parse(R"({"cardModified": {"cardList": [{"no": "1"}],
        "cardLossed": {"personnelGUID": "p", "cardNoList": ["1"]}}})")
                                               .get());
    readText(changed, R"({"cardModified": {"cardRegained": {"organizationGUID": "o"}}})");
    EXPECT_TRUE(changed.cardModified.cardList.empty());
    EXPECT_EQ(changed.cardModified.cardLossed.personnelGUID, "p");
    EXPECT_EQ(changed.cardModified.cardLossed.cardNoList, std::vector<std::string>{"1"});
    EXPECT_EQ(changed.cardModified.cardRegained.organizationGUID, "o");
    EXPECT_STREQ(changed.cardModified.cardLossed.GetName(), "cardLoss");
}

TEST(PersonnelDataChanged, ReadsItsOwnOutputBackUnchanged) {
    const char* body = R"({"notifyType": 3, "guid": "g", "orgGUID": "o",
        "basicInfo": {"name": "n", "sn": "s", "gender": 1, "effectiveTime": "a", "expireTime": "b"},
        "cardAdded": {"organizationGUID": "o", "personnelGUID": "g",
                      "cardList": [{"no": "1", "type": 2, "smartCard": true, "ext": {"deviceSN": "d"}}]},
        "cardModified": {"cardList": [{"no": "2"}], "cardLossed": {"cardNoList": ["3"]},
                         "cardRegained": {"cardList": [{"no": "4", "lostStatus": true}]}},
        "cardRemoved": {"cardNoList": ["5"]},
        "fingerprintAdded": {"fingerprintList": [{"index": 1, "fingerGuid": "f"}]},
        "fingerprintModified": {"fingerList": [{"index": 2}]},
        "fingerRemoved": {"indexList": [3]},
        "faceAdded": {"faceList": [{"faceGuid": "fa", "ModelVersion": "v"}]},
        "faceModified": {"faceList": [{"imageSize": 9}]},
        "faceRemoved": {"faceList": [{"index": 4}]},
        "irisAdded": {"irisList": [{"irisGuid": "i"}]},
        "irisModified": {"irisList": [{"dataType": 1}]},
        "irisRemoved": {"indexList": [5]},
        "voiceprintAdded": {"voiceprintList": [{"voiceprintGuid": "vp"}]},
        "voiceprintModified": {"voiceprintList": [{"dataType": 2}]},
        "voiceprintRemoved": {"indexList": [6]},
        "PPAndPVAdded": {"PPAndPVList": [{"ppGuid": "pp", "ppData": "D", "pvPicData": "P"}]},
        "PPAndPVModified": {"PPAndPV": {"pvSize": 7}},
        "PPAndPVRemoved": {"indexList": [7]},
        "PersonPrivateData": {"PersonPrivateDataList": [{"guid": "g",
                              "privateDataList": [{"privateGUID": "k", "content": "c"}]}]},
        "addition": {"address": "addr", "credentialsNo": "id", "hireDuration": 2},
        "resident": {"roomNo": "r", "floorNo": "f"},
        "accessControlNotify": {"guid": "g", "accesscontrol": {"password": "pw", "visitor": true},
                                "changeSuperuser": true},
        "cardBindingNotify": {"personnelGUID": "g", "clearCapture": true,
            "currentCardBindingList": [{"cardNo": "1", "fingerprintIndexList": [1]}]},
        "moneyChanged": {"personGuid": "g", "amount": "1.50", "times": 2}})";
    // With a codec installed the sensitive texts make the round trip through it too.
    auto codecs = SetSensitiveFieldCodecs(
        [](const std::string& s) { return s.empty() ? s : "~" + s; },
        [](const std::string& s) { return s.size() > 0 && s[0] == '~' ? s.substr(1) : s; });
    PersonnelDataChangedNotifyData first(parse(body).get());
    EXPECT_EQ(first.addition.address, "addr");
    const std::string written = compact(first);
    EXPECT_NE(written.find(R"("password":"~pw")"), std::string::npos);
    EXPECT_NE(written.find(R"("credentialsNo":"~id")"), std::string::npos);
    PersonnelDataChangedNotifyData second(parse(written).get());
    EXPECT_EQ(compact(second), written);
    EXPECT_EQ(second.accessControlNotify.accesscontrol.password, "pw");
    EXPECT_EQ(second.PPAndPVAdded.PPAndPVList.at(0).ppData, "D");
}
