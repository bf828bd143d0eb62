// Alarm-window and automatic-backup records: what their declarations make particular.

#include <Kovrel/JSONStruct/ClientService/AlarmWindow.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

TEST(AlarmWindow, SubscribeDefaultsToEverythingWithPictures) {
    AlarmSubscribe sub;
    EXPECT_EQ(compact(sub),
              R"({"linkageType":4294967295,"alarmClass":4294967295,"needAlarmPic":true})");
    EXPECT_STREQ(sub.GetName(), "alarmSubscribe");

    // The two masks use the whole unsigned range; -1 is the all-bits mask.
    AlarmSubscribe read(parse(R"({"linkageType": -1, "alarmClass": 3000000000})").get());
    EXPECT_EQ(read.linkageType, 4294967295u);
    EXPECT_EQ(read.alarmClass, 3000000000u);
    EXPECT_TRUE(read.needAlarmPic);  // missing: keeps its default
    readText(read, R"({"needAlarmPic": 0})");
    EXPECT_FALSE(read.needAlarmPic);
}

TEST(AlarmWindow, BackupScheduleSharesKeysBetweenRequestAndReply) {
    const char* golden =
        R"({"enable":true,"monday":true,"tuesday":false,"wednesday":false,"thursday":false,)"
        R"("friday":false,"saturday":false,"sunday":false,"RemainTime":-3,"time":"02:00",)"
        R"("backupPath":"D:\\bak"})";
    AutoBackupParam param(parse(R"({"ENABLE": true, "Monday": 1, "remaintime": -3,)"
                                R"( "time": "02:00", "backupPath": "D:\\bak"})")
                              .get());
    EXPECT_EQ(compact(param), golden);
    EXPECT_EQ(param.presentKeys, (KeySet{"enable", "monday", "RemainTime", "time", "backupPath"}));

    AutoBackupConfigData data(parse(std::string(R"({"autoBackupConfig": )") + golden + "}").get());
    EXPECT_EQ(compact(data.autoBackupConfig), golden);
    EXPECT_EQ(compact(data), std::string(R"({"autoBackupConfig":)") + golden + "}");
}

TEST(AlarmWindow, BackupFilesAndNames) {
    AutoBackupFileListData files(
        parse(
            R"({"autoBackupFileList": [{"name": "a.bak", "size": 12, "time": "t"}, {"name": "b.bak",)"
            R"( "size": "3 MB"}]})")
            .get());
    ASSERT_EQ(files.autoBackupFileList.size(), 2u);
    EXPECT_EQ(files.autoBackupFileList[0].size, "");  // a number is not a size text
    EXPECT_EQ(files.autoBackupFileList[1].size, "3 MB");
    EXPECT_EQ(files.autoBackupFileList[1].presentKeys, (KeySet{"name", "size"}));

    DeleteAutoBackFile del(parse(R"({"autoBackupNameList": [{"fileName": "a.bak"}, 7]})").get());
    ASSERT_EQ(del.autoBackupNameList.size(), 2u);
    EXPECT_EQ(compact(del), R"({"autoBackupNameList":[{"fileName":"a.bak"},{"fileName":""}]})");
    EXPECT_STREQ(del.autoBackupNameList[0].GetName(), "autoBackupName");

    AutobackupImportFile import(parse(R"({"autoFileName": "a.bak"})").get());
    EXPECT_EQ(compact(import), R"({"autoFileName":"a.bak"})");
}
