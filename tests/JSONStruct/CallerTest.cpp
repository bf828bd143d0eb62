// Code as a caller of the records writes it: members by their declared names, the present-key set
// used as a set of standard strings, the filter's add functions, and printed numbers read back.

#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include <Kovrel/JSONStruct/AlarmNotify/AlarmMessageNotify.h>
#include <Kovrel/JSONStruct/AlarmNotify/UpgradeMessages.h>
#include <Kovrel/JSONStruct/PersonnelNotify/CredentialNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/MoneyNotify.h>
#include <Kovrel/JSONStruct/PersonnelNotify/PersonnelDataChangedNotify.h>
#include <Kovrel/JSONStruct/ResourceNotify/StatusNotify.h>

namespace {

std::string print(const protocol::IJSONStruct& record) {
    cJSON* node = record.ToJSON();
    char* text = cJSON_PrintUnformatted(node);
    std::string out = text != nullptr ? text : "";
    cJSON_free(text);
    cJSON_Delete(node);
    return out;
}

bool sawKey(const std::unordered_set<std::string>& keys, const std::string& key) {
    return keys.find(key) != keys.end();
}

}  // namespace

TEST(Caller, CapitalKeysAreTheMemberNames) {
    cJSON* node =
        cJSON_Parse(R"({"organizationGUID": "o", "personnelGUID": "p", "PPAndPVList": [{}, {}]})");
    protocol::personnelcommon::PPAndPVAddedNotifyData added(node);
    cJSON_Delete(node);
    EXPECT_EQ(added.PPAndPVList.size(), 2u);
    EXPECT_EQ(added.presentKeys.find(std::string("PPAndPVList")) != added.presentKeys.end(), true);
    // A function that takes a standard set is handed a copy, which the caller spells out.
    EXPECT_TRUE(sawKey(std::unordered_set<std::string>(added.presentKeys), "organizationGUID"));
    for (const std::string& key : added.presentKeys) EXPECT_FALSE(key.empty());

    protocol::personnelcommon::PPAndPVModifiedNotifyData modified;
    modified.PPAndPV.presentKeys.insert("index");
    EXPECT_EQ(modified.PPAndPV.presentKeys.count("index"), 1u);
    modified.PPAndPV.presentKeys.erase("index");
    EXPECT_TRUE(modified.PPAndPV.presentKeys.empty());

    protocol::personnelcommon::PersonnelDataChangedNotifyData changed;
    changed.PPAndPVAdded.PPAndPVList.resize(1);
    changed.PPAndPVModified.personnelGUID = "g";
    changed.PPAndPVRemoved.indexList = {3};
    EXPECT_NE(print(changed).find(R"("PPAndPVRemoved":{"organizationGUID":"","personnelGUID":"",)"
                                  R"("indexList":[3]})"),
              std::string::npos);

    protocol::personnelcommon::MoneyOperationNotifyData money;
    money.EmployeeNo = "e";
    money.OrgnizationGuid = "g";
    money.SpareAmount = "1.50";
    const std::string text = print(money);
    EXPECT_NE(text.find(R"("EmployeeNo":"e","OrgnizationGuid":"g")"), std::string::npos);
    EXPECT_NE(text.find(R"("SpareAmount":"1.50")"), std::string::npos);

    protocol::AccessControlRelated access;
    access.Mask = 2;
    access.Helmet = 1;
    protocol::EventConfig event;
    event.PtzGuid = "ptz";
    event.PtzPreset = "4";
    protocol::CheckUpgradeResp upgrade;
    upgrade.LanguagePackageName = "en.pkg";
    EXPECT_NE(print(access).find(R"("Mask":2,)"), std::string::npos);
    EXPECT_NE(print(event).find(R"("PtzGuid":"ptz")"), std::string::npos);
    EXPECT_NE(print(event).find(R"("PtzPreset":"4")"), std::string::npos);
    EXPECT_NE(print(upgrade).find(R"("LanguagePackageName":"en.pkg")"), std::string::npos);

    protocol::RunningStatusNotifyData running;
    running.CenterStatus.resize(1);
    protocol::DetectorStatusNotifyData detector;
    detector.AnalogInfoList.resize(2);
    EXPECT_EQ(running.CenterStatus.size() + detector.AnalogInfoList.size(), 3u);
}

TEST(Caller, FilterAddsUnderANullKeyWithoutAName) {
    protocol::SerializationIgnoreItemFeatures filter;
    cJSON* object = cJSON_CreateObject();
    filter.AddNumberToObject(object, nullptr, 1);
    filter.AddItemToObject(object, nullptr, cJSON_CreateNull());
    ASSERT_EQ(cJSON_GetArraySize(object), 2);
    EXPECT_EQ(object->child->string, nullptr);
    cJSON_Delete(object);
}
