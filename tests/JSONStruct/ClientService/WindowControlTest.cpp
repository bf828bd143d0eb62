// Window control: keys written with the service's own capitals.

#include <Kovrel/JSONStruct/ClientService/WindowControl.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;

TEST(WindowControl, KeysKeepTheirSpelling) {
    JoystickKeyboardCtrlOutputData data(
        parse(R"({"joystickkeyboardctrloutput": {"bstop": true, "ISPEED": 7}})").get());
    EXPECT_EQ(data.presentKeys, KeySet{"JoystickKeyboardCtrlOutput"});
    EXPECT_EQ(data.JoystickKeyboardCtrlOutput.presentKeys, (KeySet{"bStop", "iSpeed"}));
    EXPECT_EQ(compact(data),
              R"({"JoystickKeyboardCtrlOutput":{"OuterDeviceControlWndType":0,"iWindowIndex":0,)"
              R"("OuterDeviceControlType":0,"bStop":true,"iIndex":0,"iSpeed":7,)"
              R"("bNeedJudge3DPTZAbility":false}})");
    EXPECT_EQ(compact(PckeyboardInput()), R"({"QEvent":0,"AutoRepeat":false,"pKeyEvent":0})");
    EXPECT_EQ(compact(ComponentIDListData(parse(R"({"componentIDList": ["a", "b", null]})").get())),
              R"({"componentIDList":["a","b",""]})");
}
