// The card-reader configuration document: its 43 keys, its flag from text and how its leaves take
// the forms that devices send.

#include <gtest/gtest.h>

#include "AbilityTestUtil.h"
#include <Kovrel/JSONStruct/AcsAbility/CardReaderAbility.h>

using namespace protocol;
using acs_test::kOpt;
using acs_test::kRange;
using acs_test::kText;
using acs_test::obj;
using kovrel_test::compact;
using kovrel_test::parse;
using kovrel_test::readText;

namespace {

// The whole document is compared as one string, so a renamed key, a changed default or two swapped
// entries fails here. The entries must stay in the order in which the class writes them. One entry
// stands apart from the leaves and texts: the offline permission flag is written as a bare false.
TEST(CardReaderCfg, DefaultDocumentWritesEveryKeyInOrder) {
    const std::string expected = obj({
        {"cardReaderType", kOpt},
        {"okLedPolarity", kOpt},
        {"errorLedPolarity", kOpt},
        {"buzzerLedPolarity", kOpt},
        {"swipeInterval", kRange},
        {"pressTimeout", kRange},
        {"enableFailAlarm", kText},
        {"maxReadCardFailNum", kRange},
        {"enableTamperCheck", kText},
        {"QRCodeEnabled", kText},
        {"offlineCheckTime", kRange},
        {"fingerPrintCheckLevel", kOpt},
        {"cardReaderChannel", kOpt},
        {"fingerPrintImageQuality", kRange},
        {"fingerPrintContrastTimeOut", kRange},
        {"fingerPrintRecogizeInterval", kRange},
        {"fingerPrintMatchFastMode", kRange},
        {"fingerPrintModuleSensitive", kRange},
        {"fingerPrintModuleLightCondition", kOpt},
        {"faceMatchThresholdN", kRange},
        {"faceQuality", kRange},
        {"faceRecogizeTimeOut", kRange},
        {"faceRecogizeInterval", kRange},
        {"cardReaderFunction", kOpt},
        {"envirMode", kOpt},
        {"liveDetLevelSet", kOpt},
        {"enableLiveDetAntiAttack", kOpt},
        {"cardReaderDescription", kRange},
        {"isSupportOfflineSendPermission", "false"},
        {"faceImageSensitometryl", kRange},
        {"livingBodyDetect", kOpt},
        {"faceMatchThreshold1", kRange},
        {"buzzerTime", kRange},
        {"liveDetAntiAttackCntLimit", kRange},
        {"faceMatch1SecurityLevel", kOpt},
        {"faceMatchNSecurityLevel", kOpt},
        {"supportDelFPByID", kOpt},
        {"defaultVerifyMode", kOpt},
        {"fingerPrintCapacity", kRange},
        {"fingerPrintNum", kRange},
        {"enableFingerPrintNum", kOpt},
        {"faceRecogizeEnable", kOpt},
        {"independSwipeIntervals", kRange},
    });
    CardReaderCfg cfg;
    readText(cfg, "{}");
    // Reading an empty object records no key, yet the next check finds every key in the output.
    // presentKeys tells what the input held and does not limit what is written.
    EXPECT_TRUE(cfg.presentKeys.empty());
    EXPECT_EQ(compact(cfg), expected);
    EXPECT_EQ(acs_test::writtenKeys(cfg).size(), 43u);
    EXPECT_STREQ(cfg.GetName(), "CardReaderCfg");
}

// The flag works as a latch: the quoted text "true" raises it, and the other values tried here
// leave it as it was. A value that should mean false therefore does not lower a flag that is
// already up.
TEST(CardReaderCfg, OfflinePermissionIsTrueOnlyFromTheTextTrue) {
    struct Case {
        const char* value;
        bool before;
        bool after;
        const char* written;
    };
    // The values are raw JSON, so the quotes matter: R"("true")" is a text and raises the flag,
    // while a bare true is a boolean and leaves it false. The two rows that start from true show
    // that neither "false" nor false clears it. The written form changes with the state: a bare
    // false, but a quoted "true".
    const Case cases[] = {
        {R"("true")", false, true, R"("true")"}, {"true", false, false, "false"},
        {R"("TRUE")", false, false, "false"},    {R"("false")", true, true, R"("true")"},
        {"false", true, true, R"("true")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        CardReaderCfg cfg;
        // The starting state has to be set before the read. With a fresh false in each row, a
        // reader that ignores "false" could not be told from one that clears the flag.
        cfg.isSupportOfflineSendPermission = c.before;
        readText(cfg, std::string(R"({"isSupportOfflineSendPermission": )") + c.value + "}");
        EXPECT_EQ(cfg.isSupportOfflineSendPermission, c.after);
        // The key is recorded even when its value left the flag unchanged, so a key in presentKeys
        // does not prove that the value was accepted.
        EXPECT_EQ(cfg.presentKeys, KeySet{"isSupportOfflineSendPermission"});
        const std::string text = compact(cfg);
        // The search text runs from the key to the comma behind the value, so it pins the quoting
        // as well as the value. It also relies on the flag not being the last key written.
        EXPECT_NE(text.find(std::string(R"("isSupportOfflineSendPermission":)") + c.written + ","),
                  std::string::npos);
    }
    CardReaderCfg filtered;
    filtered.ignoreItems = {"isSupportOfflineSendPermission"};
    // Both states are tried because each has its own written form, and the filter has to hold back
    // both.
    for (bool value : {false, true}) {
        filtered.isSupportOfflineSendPermission = value;
        EXPECT_EQ(compact(filtered).find("isSupportOfflineSendPermission"), std::string::npos);
    }
}

TEST(CardReaderCfg, MembersTakeTheFormsDevicesSend) {
    CardReaderCfg cfg(parse(R"({
        "livingBodyDetect": "on",
        "cardReaderType": "reader",
        "swipeInterval": {"@min": 1, "@max": 9},
        "faceQuality": {"@min": 40},
        "enableTamperCheck": true,
        "qrcodeenabled": "yes"})")
                          .get());
    // The two option leaves differ when a bare text stands where an object could: livingBodyDetect
    // takes "on" as its opt, whereas cardReaderType drops "reader" and records no key of its own.
    EXPECT_EQ(cfg.livingBodyDetect.opt, "on");
    EXPECT_EQ(cfg.cardReaderType.opt, "");
    EXPECT_TRUE(cfg.cardReaderType.presentKeys.empty());
    // The swipe interval accepts the keys with "@" but writes the plain ones, so
    // {"@min":1,"@max":9} comes out as {"min":1,"max":9}.
    EXPECT_EQ(compact(cfg.swipeInterval), R"({"min":1,"max":9})");
    // The capability leaf of face quality knows only the plain keys.
    EXPECT_EQ(cfg.faceQuality.min, 0);
    // A boolean is not converted for a text member: true gives an empty text, not "true".
    EXPECT_EQ(cfg.enableTamperCheck, "");
    EXPECT_EQ(cfg.QRCodeEnabled, "yes");
    // The outer document lists each key it met, even cardReaderType, whose value was of no use to
    // the leaf. The names have the declared spelling, so the input "qrcodeenabled" appears as
    // QRCodeEnabled.
    EXPECT_EQ(cfg.presentKeys, (KeySet{"livingBodyDetect", "cardReaderType", "swipeInterval",
                                       "faceQuality", "enableTamperCheck", "QRCodeEnabled"}));

    const std::string text = compact(cfg);
    EXPECT_NE(text.find(R"("livingBodyDetect":{"opt":"on"})"), std::string::npos);
    EXPECT_NE(text.find(R"("enableTamperCheck":"")"), std::string::npos);
    // Forms are unified on writing: no "@" key and no bare option text is left, which lets the
    // text be read again with the same result.
    EXPECT_EQ(text.find('@'), std::string::npos);
    // What it writes reads back the same.
    EXPECT_EQ(compact(CardReaderCfg(parse(text).get())), text);
}

}  // namespace
