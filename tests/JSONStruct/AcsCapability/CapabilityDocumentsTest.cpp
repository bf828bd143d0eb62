// The access-control, basic, fingerprint-configuration, progress, request-status and card-reader
// documents: what their declarations make particular.

#include <gtest/gtest.h>

#include "CapabilityTestUtil.h"
#include <Kovrel/JSONStruct/AcsCapability/AcsCapability.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::keysOf;
using kovrel_test::readText;
using kovrel_test::writtenKeys;
using Keys = std::set<std::string>;
using Order = std::vector<std::string>;

namespace {

// The indications are held as texts, not as flags. "true" and "1" are kept letter for letter, and
// a JSON true, which is not a text, becomes an empty text. Code that tests such a member has to
// compare strings.
TEST(AccessControlCapability, SupportIndicationsAreTexts) {
    AccessControl doc;
    readText(
        doc,
        R"({"isSupportAcsEvent": "true", "ISSUPPORTUSERINFO": "1",)"
        R"( "isSupportCardInfo": true, "isSupportLadderControlRelay": ["true", false, "false"]})");
    EXPECT_EQ(doc.isSupportAcsEvent, "true");
    EXPECT_EQ(doc.isSupportUserInfo, "1");
    EXPECT_EQ(doc.isSupportCardInfo, "");
    // An array entry of the wrong kind keeps its place as an empty text: ["true", false, "false"]
    // yields three entries, the middle one empty. Dropping it would shift the entries behind it.
    EXPECT_EQ(doc.isSupportLadderControlRelay, (Order{"true", "", "false"}));
    EXPECT_EQ(keysOf(doc), (Keys{"isSupportAcsEvent", "isSupportUserInfo", "isSupportCardInfo",
                                 "isSupportLadderControlRelay"}));
    const std::string written = compact(doc);
    EXPECT_NE(written.find(R"("isSupportUserInfo":"1")"), std::string::npos);
    EXPECT_NE(written.find(R"("isSupportLadderControlRelay":["true","","false"])"),
              std::string::npos);

    // A single text in place of the array is not taken as a list of one; the list ends up empty
    // and loses the three entries read before.
    readText(doc, R"({"isSupportLadderControlRelay": "true"})");
    EXPECT_TRUE(doc.isSupportLadderControlRelay.empty());
    // A plain text member keeps its value when the key is missing, so "true" from the first read
    // survives two later reads that do not name it.
    readText(doc, "{}");
    EXPECT_EQ(doc.isSupportAcsEvent, "true");
}

TEST(AccessControlCapability, NewDocumentWritesAllKeysInTableOrder) {
    const Order keys = writtenKeys(AccessControl());
    // This must stop the test on failure, because the checks below index up to keys[88], the last
    // of the 89 entries, and would run past the end of a shorter list.
    ASSERT_EQ(keys.size(), 89u);
    EXPECT_EQ(Order(keys.begin(), keys.begin() + 7),
              (Order{"isSupportWiegandCfg", "isSupportModuleStatus", "isSupportSNAPConfig",
                     "LocalController", "isSupportUSBManage", "isSupportLadderControlRelay",
                     "isSupportIdentityTerminal"}));
    EXPECT_EQ(keys[28], "EmployeeNoInfo");
    EXPECT_EQ(keys[65], "isSupportMultiDoorInterLockCfg");
    EXPECT_EQ(keys[88], "isSupportPPAndPVRecognitionParams");
    EXPECT_EQ(compact(AccessControl().LocalController),
              R"({"isSupportLocalControllerManage":"","isSupportLocalControllerControl":""})");
}

// The port counts and the reboot indications start as empty texts, while the RS485 and lock ranges
// start as numbers under the plain min and max keys. The single string fixes the nesting and the
// order at every level.
TEST(BasicCapability, NewDocumentWritesTheWholeTree) {
    EXPECT_EQ(compact(BasicCap()),
              R"({"HardwareCapability":{"HardwareVersion":"","AlarmInPortNum":"",)"
              R"("AlarmOutPortNum":"","RS232Num":"","RS485Num":"","NetworkPortNum":"",)"
              R"("USBNum":"","ResetSupport":"","CompleteRestoreSupport":"",)"
              R"("RS485":{"localRs485No":{"min":0,"max":0},"semiDuplexRS485No":{"min":0,"max":0}},)"
              R"("electroLockNo":{"min":0,"max":0}},)"
              R"("SoftwareCapability":{"VESKAVersion":"","MaxLoginNum":"",)"
              R"("NotSupportInputOutputConfigFile":"","NeedReboot":{)"
              R"("ImportConfigurationFileReboot":"","RestoreConfig":"","NetPortChange":"",)"
              R"("CompleteRestoreReboot":"","MTUChange":"","DeviceLanguageChange":"",)"
              R"("CardReaderFPAlgorithmUpgradeReboot":"","DeviceUpgradeReboot":"",)"
              R"("UbootUpgradeReboot":""},"isSupportClientProxyWEB":"","WEBLocation":"",)"
              R"("deviceId":""}})");
}

// Values are not converted between kinds in either direction. The number 4 gives an empty text for
// AlarmInPortNum, and the text "1" gives 0 for the lower bound of the lock range.
TEST(BasicCapability, CountsAreTextsAndRangesNumbers) {
    BasicCap doc;
    readText(doc,
             R"({"HardwareCapability": {"AlarmInPortNum": 4, "RS232Num": "2",)"
             R"( "electroLockNo": {"min": "1"}}, "softwarecapability": {"veskaversion": "2.0"}})");
    EXPECT_EQ(doc.HardwareCapability.AlarmInPortNum, "");
    EXPECT_EQ(doc.HardwareCapability.RS232Num, "2");
    EXPECT_EQ(doc.HardwareCapability.electroLockNo.min, 0);
    // The bound stayed 0 because its value was a text, and its key is recorded all the same.
    // presentKeys thus separates a missing bound from one that could not be used.
    EXPECT_EQ(keysOf(doc.HardwareCapability.electroLockNo), Keys{"min"});
    // Letter case is ignored at both levels here, for the nested object's key and for the version
    // key inside it.
    EXPECT_EQ(doc.SoftwareCapability.VESKAVersion, "2.0");

    // Each object carries its own filter. deviceId is the last key of the software part, so
    // leaving it out makes WEBLocation the last one, and the outer document drops the whole part
    // with a filter of its own.
    doc.SoftwareCapability.ignoreItems = {"deviceId"};
    EXPECT_EQ(writtenKeys(doc.SoftwareCapability).back(), "WEBLocation");
    doc.ignoreItems = {"SoftwareCapability"};
    EXPECT_EQ(writtenKeys(doc), Order{"HardwareCapability"});
}

TEST(FingerPrintCfgCapability, NewDocumentWritesLeavesTextAndFlags) {
    // The ranges and options of this document are written with "@" keys, also inside StatusList,
    // and its two support flags are bare booleans.
    EXPECT_EQ(compact(FingerPrintCfgCap()),
              R"({"employeeNo":{"@min":0,"@max":0},"enableCardReader":{"@min":0,"@max":0},)"
              R"("fingerPrintID":{"@min":0,"@max":0},"fingerType":{"@opt":""},)"
              R"("leaderFP":{"@min":0,"@max":0},"checkEmployeeNo":"",)"
              R"("StatusList":{"id":{"@min":0,"@max":0},"cardReaderRecvStatus":{"@opt":""},)"
              R"("errorMsg":{"@min":0,"@max":0}},"totalStatus":{"@opt":""},)"
              R"("isSupportFingerCover":false,"isSupportSetUp":false})");
}

TEST(FingerPrintCfgCapability, FlagsAreIntegerFlagsAndStatusListIsOneObject) {
    // These flags follow a different rule from the offline permission of the card reader: true and
    // 1 raise them, and the text "true" does not.
    const std::vector<std::pair<const char*, bool>> cases = {
        {R"({"isSupportSetUp": true})", true},
        {R"({"isSupportSetUp": "true"})", false},
        {R"({"isSupportSetUp": 1})", true},
        {R"({"isSupportSetUp": 0})", false},
    };
    for (const auto& [text, expected] : cases) {
        FingerPrintCfgCap doc;
        // Starting from true shows that the read really lowers the flag. From a fresh false, the
        // rows expecting false would pass even if the value were ignored.
        doc.isSupportSetUp = true;
        readText(doc, text);
        EXPECT_EQ(doc.isSupportSetUp, expected) << text;
    }

    FingerPrintCfgCap doc;
    // Both values have the wrong shape. The range knows only "@min" and "@max", so the plain keys
    // leave it at 0, and StatusList is a single object here, so an array with one entry is not
    // unpacked. Both outer keys are recorded nevertheless.
    readText(doc, R"({"employeeNo": {"min": 1, "max": 32}, "StatusList": [{"id": {"@min": 1}}]})");
    EXPECT_EQ(doc.employeeNo.max, 0);
    EXPECT_EQ(doc.StatusList.id.min, 0);
    EXPECT_EQ(keysOf(doc), (Keys{"employeeNo", "StatusList"}));
}

TEST(ProgressDocuments, CredentialDownloadStartsAtTheZeroErrorText) {
    CredDownloadStatus status;
    // The receive status is the one text here whose default is not empty. It must outlast a read
    // without its key, as the next document shows, so that "0-0" still appears in the output.
    EXPECT_EQ(status.recvStatus, "0-0");
    readText(status,
             R"({"cardReaderStatusList": [{"cardReaderNo": 1, "cardReaderStatus": "success"}]})");
    ASSERT_EQ(status.cardReaderStatusList.size(), 1u);
    // The entry is written with all four members, and those missing from the input show their
    // defaults: an empty credentialsNo and a credentialsType of 0.
    EXPECT_EQ(compact(status),
              R"({"cardReaderStatusList":[{"cardReaderNo":1,"cardReaderStatus":"success",)"
              R"("credentialsNo":"","credentialsType":0}],"recvStatus":"0-0"})");

    // Two reads in a row show the two rules for a missing key side by side: the empty object
    // clears the list but leaves the text at "1-2".
    readText(status, R"({"recvStatus": "1-2"})");
    readText(status, R"({})");
    EXPECT_TRUE(status.cardReaderStatusList.empty());
    EXPECT_EQ(status.recvStatus, "1-2");
}

TEST(ProgressDocuments, FingerprintStatusListTakesAnyChildren) {
    FingerPrintProgress progress;
    // An object is accepted in place of an array: its children become the entries in the order
    // written, and the names "a" and "b" are not needed. The fraction of 100.7 is cut off, not
    // rounded up to 101.
    readText(progress, R"({"StatusList": {"a": {"id": 2}, "b": {"id": 3}}, "totalStatus": 100.7})");
    ASSERT_EQ(progress.StatusList.size(), 2u);
    EXPECT_EQ(progress.StatusList[1].id, 3);
    EXPECT_EQ(progress.totalStatus, 100);

    // The number 1 is not an object but still makes an entry with default values, so the size
    // stays 2 and the real entry keeps index 1.
    readText(progress, R"({"StatusList": [1, {"id": 4, "cardReaderRecvStatus": true}],)"
                       R"( "totalStatus": "100"})");
    ASSERT_EQ(progress.StatusList.size(), 2u);
    EXPECT_EQ(progress.StatusList[0].id, 0);
    // A boolean true read into an integer member gives 1.
    EXPECT_EQ(progress.StatusList[1].cardReaderRecvStatus, 1);
    // A text does not count as a number, and the 100 from the first read is not kept: a key that
    // is present with an unusable value resets the member to 0.
    EXPECT_EQ(progress.totalStatus, 0);
    EXPECT_EQ(compact(FingerPrintDeleteProcess()), R"({"status":""})");
}

TEST(DeviceRequestStatus, ReadsAWholeTextAndWritesFormattedText) {
    const std::string defaults =
        "{\n\t\"requestURL\":\t\"\",\n\t\"statusCode\":\t0,\n\t\"statusString\":\t\"\",\n"
        "\t\"subStatusCode\":\t\"\",\n\t\"errorCode\":\t0,\n\t\"errorMsg\":\t\"\"\n}";
    // Input that is empty, is not JSON or has an array at the top leaves the defaults in place,
    // and the object can still be written.
    for (const char* text : {"", "not json", "[1, 2]"}) {
        EXPECT_EQ(DeviceRequestStatus(text).Serialize(), defaults) << text;
    }

    DeviceRequestStatus status(R"({"STATUSCODE": 4, "errorMsg": "bad", "subStatusCode": 5})");
    EXPECT_EQ(status.statusCode, 4);
    EXPECT_EQ(status.errorMsg, "bad");
    // The number 5 does not become the text "5"; the member is left empty.
    EXPECT_EQ(status.subStatusCode, "");
    // Parsing again updates the same object instead of starting afresh. The text "4" resets
    // statusCode from 4 to 0, while errorMsg, which this text does not name, keeps "bad".
    status.Parse(R"({"errorCode": 7, "statusCode": "4"})");
    EXPECT_EQ(status.errorCode, 7);
    EXPECT_EQ(status.statusCode, 0);
    EXPECT_EQ(status.errorMsg, "bad");

    status.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    // In this mode the list names the keys to write, so one line remains of the six.
    status.ignoreItems = {"errorCode"};
    EXPECT_EQ(status.Serialize(), "{\n\t\"errorCode\":\t7\n}");
}

TEST(CardReaderCfgCapability, OfflinePermissionFlagIsReadFromAndWrittenAsText) {
    // Only the exact text "true" raises the flag. A JSON true, the number 1 and capital letters,
    // which the other flags or keys partly tolerate, all leave it down.
    const std::vector<std::pair<const char*, bool>> cases = {
        {R"({"isSupportOfflineSendPermission": "true"})", true},
        {R"({"isSupportOfflineSendPermission": true})", false},
        {R"({"isSupportOfflineSendPermission": "TRUE"})", false},
        {R"({"isSupportOfflineSendPermission": 1})", false},
    };
    for (const auto& [text, expected] : cases) {
        CardReaderCfgCap doc;
        readText(doc, text);
        EXPECT_EQ(doc.isSupportOfflineSendPermission, expected) << text;
        EXPECT_EQ(keysOf(doc), Keys{"isSupportOfflineSendPermission"}) << text;
    }

    CardReaderCfgCap doc;
    // The two states are written in different forms: a bare false here, and the quoted "true"
    // below. The quoted form is needed because the reader does not accept a bare true.
    EXPECT_NE(compact(doc).find(R"("isSupportOfflineSendPermission":false)"), std::string::npos);
    readText(doc, R"({"isSupportOfflineSendPermission": "true"})");
    // The text "false" does not lower a flag raised by an earlier read. To get false back, the
    // caller has to set the member or use a new object.
    readText(doc, R"({"isSupportOfflineSendPermission": "false"})");
    EXPECT_TRUE(doc.isSupportOfflineSendPermission);
    const std::string written = compact(doc);
    EXPECT_NE(written.find(R"("isSupportOfflineSendPermission":"true")"), std::string::npos);
    // A new object starts at false, so the true found after this read can come only from the
    // written text.
    CardReaderCfgCap back;
    readText(back, written);
    EXPECT_TRUE(back.isSupportOfflineSendPermission);
}

TEST(CardReaderCfgCapability, LeavesAndTextsInTableOrder) {
    CardReaderCfgCap doc;
    // FPAlgorithmVersion, without the ending, is not a key of this document, so its 3 is dropped
    // and unrecorded. The lower-case key with the ending matches and supplies the 4.
    readText(doc, R"({"faceQuality": {"@min": 1, "@max": 100}, "enable": true,)"
                  R"( "FPAlgorithmVersion": {"@max": 3}, "fpalgorithmversioncap": {"@max": 4}})");
    EXPECT_EQ(doc.faceQuality.max, 100);
    // The leaf records its keys with the "@" that belongs to its attribute form.
    EXPECT_EQ(keysOf(doc.faceQuality), (Keys{"@min", "@max"}));
    EXPECT_EQ(doc.FPAlgorithmVersionCap.max, 4);
    EXPECT_EQ(keysOf(doc), (Keys{"faceQuality", "enable", "FPAlgorithmVersionCap"}));

    const Order keys = writtenKeys(doc);
    // The count does not depend on the input: three keys were read and 49 are written. The test
    // stops here on a mismatch, since the ranges and indexes below rely on that length; the tail
    // from index 43 holds the last six.
    ASSERT_EQ(keys.size(), 49u);
    EXPECT_EQ(Order(keys.begin(), keys.begin() + 3),
              (Order{"cardReaderNo", "enable", "okLedPolarity"}));
    EXPECT_EQ(keys[28], "isSupportOfflineSendPermission");
    EXPECT_EQ(Order(keys.begin() + 43, keys.end()),
              (Order{"FPAlgorithmVersionCap", "cardReaderVersion", "faceRecogizeEnable",
                     "enableReverseCardNo", "independSwipeIntervals", "maskFaceMatchThresholdN"}));

    doc.ignoreMode = SerializationIgnoreItemFeatures::WriteOnlyListed;
    doc.ignoreItems = {"cardReaderNo"};
    EXPECT_EQ(compact(doc), R"({"cardReaderNo":{"@min":0,"@max":0}})");
}

// Where the capability documents hold ranges and options, this one holds the settings themselves,
// so the defaults are plain numbers, flags and texts. cardReaderFunction is the only list, written
// as [].
TEST(CardReaderCfg, NewDocumentWritesAllKeys) {
    EXPECT_EQ(
        compact(CardReaderCfgPer()),
        R"({"enable":false,"okLedPolarity":"","errorLedPolarity":"","buzzerPolarity":"",)"
        R"("swipeInterval":0,"pressTimeout":0,"enableFailAlarm":false,"maxReadCardFailNum":0,)"
        R"("enableTamperCheck":false,"offlineCheckTime":0,"fingerPrintCheckLevel":0,)"
        R"("useLocalController":false,"localControllerID":0,"localControllerReaderID":0,)"
        R"("cardReaderChannel":0,"fingerPrintImageQuality":0,"fingerPrintContrastTimeOut":0,)"
        R"("fingerPrintRecogizeInterval":0,"fingerPrintMatchFastMode":0,)"
        R"("fingerPrintModuleSensitive":0,"fingerPrintModuleLightCondition":"",)"
        R"("faceMatchThresholdN":0,"faceQuality":0,"faceRecogizeTimeOut":0,)"
        R"("faceRecogizeInterval":0,"cardReaderFunction":[],"cardReaderDescription":"",)"
        R"("faceImageSensitometry":0,"livingBodyDetect":false,"faceMatchThreshold1":0,)"
        R"("buzzerTime":0,"faceMatch1SecurityLevel":0,"faceMatchNSecurityLevel":0,)"
        R"("envirMode":"","liveDetLevelSet":"","liveDetAntiAttackCntLimit":0,)"
        R"("enableLiveDetAntiAttack":false,"supportDelFPByID":false,"fingerPrintCapacity":0,)"
        R"("fingerPrintNum":0,"defaultVerifyMode":"","faceRecogizeEnable":0,)"
        R"("FPAlgorithmVersion":"","cardReaderVersion":"","enableReverseCardNo":false,)"
        R"("independSwipeIntervals":0,"maskFaceMatchThresholdN":0})");
}

TEST(CardReaderCfg, ValuesReadByTheirKinds) {
    CardReaderCfgPer doc;
    // The key with the ending Cap belongs to the capability document. Names match as a whole, so
    // it does not fill FPAlgorithmVersion, which stays empty.
    readText(doc, R"({"enable": true, "cardReaderFunction": ["a", 1, "b"],)"
                  R"( "FPAlgorithmVersionCap": "x", "faceRecogizeEnable": 2})");
    EXPECT_TRUE(doc.enable);
    // The number in the middle keeps its place as an empty text, so "b" is still the third entry.
    EXPECT_EQ(doc.cardReaderFunction, (Order{"a", "", "b"}));
    EXPECT_EQ(doc.FPAlgorithmVersion, "");
    EXPECT_EQ(doc.faceRecogizeEnable, 2);
    // The second read shows three outcomes. enable is present with a text and falls to false, the
    // list is missing and is emptied, and the number is missing and keeps its 2.
    readText(doc, R"({"enable": "true"})");
    EXPECT_FALSE(doc.enable);
    EXPECT_TRUE(doc.cardReaderFunction.empty());
    EXPECT_EQ(doc.faceRecogizeEnable, 2);
}

}  // namespace
