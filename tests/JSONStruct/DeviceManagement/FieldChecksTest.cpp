// The field rules of the device-management requests, one table of cases per request: each rule's
// message and the passing cases. A request is judged on what reading found, not on its members.

#include <functional>

#include <Kovrel/JSONStruct/DeviceManagement/ChannelInfo.h>
#include <Kovrel/JSONStruct/DeviceManagement/DoorControl.h>
#include <Kovrel/JSONStruct/DeviceManagement/PartitionControl.h>
#include <Kovrel/JSONStruct/DeviceManagement/RelayControl.h>
#include <Kovrel/JSONStruct/DeviceManagement/Sms.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::parse;

namespace {

struct Verdict {
    bool passes;
    std::string error;
};

template <class R>
Verdict check(const char* body) {
    R request(parse(body).get());
    Verdict v{false, "stale"};
    v.passes = request.Check(v.error);
    return v;
}

struct CheckCase {
    const char* what;
    std::function<Verdict(const char*)> run;
    const char* body;
    bool passes;
    const char* error;  // after a success too: these checks leave the text empty then
};

const std::string k33(33, 'a');
const std::string k65(65, 'b');

const std::vector<CheckCase>& cases() {
    static const std::vector<CheckCase> all = {
        {"door: command and doors", check<DoorControl>, R"({"cmd": "OPEN", "guidList": ["g"]})",
         true, ""},
        {"door: keys in capitals", check<DoorControl>,
         R"({"CMD": "ALWAYSCLOSE", "GUIDLIST": ["g"]})", true, ""},
        {"door: no command", check<DoorControl>, R"({"guidList": ["g"]})", false,
         "cmd field not exist!"},
        {"door: empty command", check<DoorControl>, R"({"cmd": "", "guidList": ["g"]})", false,
         "cmd can't be empty!"},
        {"door: command in lower case", check<DoorControl>, R"({"cmd": "open", "guidList": ["g"]})",
         false, "Unknown cmd value."},
        {"door: no doors", check<DoorControl>, R"({"cmd": "CLOSE"})", false,
         "guidList field not exist!"},
        {"door: empty door list", check<DoorControl>, R"({"cmd": "ALWAYSOPEN", "guidList": []})",
         false, "guidList can't be empty!"},
        {"door: doors given as numbers still count", check<DoorControl>,
         R"({"cmd": "OPEN", "guidList": [1, 2]})", true, ""},

        {"door state: doors", check<DoorStatusReq>, R"({"guidList": ["g"]})", true, ""},
        {"door state: no doors", check<DoorStatusReq>, "{}", false, "guidList field not exist!"},
        {"door state: empty list", check<DoorStatusReq>, R"({"guidList": []})", false,
         "guidList can't be empty!"},

        {"alarm output: off", check<AlarmOutputControl>, R"({"enable": false})", true, ""},
        {"alarm output: only a port", check<AlarmOutputControl>, R"({"alarmOutPort": 3})", false,
         "enable field not exist!"},

        {"partition: command and partitions", check<PartitionControl>,
         R"({"cmd": "away", "guidList": ["g"]})", true, ""},
        {"partition: last command, keys in capitals", check<PartitionControl>,
         R"({"CMD": "bypassRecover", "GUIDLIST": ["g"]})", true, ""},
        {"partition: no command", check<PartitionControl>, R"({"guidList": ["g"]})", false,
         "cmd field not exist!"},
        {"partition: command as a number", check<PartitionControl>,
         R"({"cmd": 1, "guidList": ["g"]})", false, "cmd can't be empty!"},
        {"partition: command in other case", check<PartitionControl>,
         R"({"cmd": "clearalarm", "guidList": ["g"]})", false, "Unknown cmd value."},
        {"partition: no partitions", check<PartitionControl>, R"({"cmd": "stay"})", false,
         "guidList field not exist!"},
        {"partition: partitions as a text", check<PartitionControl>,
         R"({"cmd": "disarm", "guidList": "g"})", false, "guidList can't be empty!"},
        {"partition: a number among the partitions", check<PartitionControl>,
         R"({"cmd": "instant", "guidList": [5, "g"]})", true, ""},

        {"relay: command and relays", check<RelayControl>, R"({"cmd": "open", "noList": [1, 2]})",
         true, ""},
        {"relay: close, keys in capitals", check<RelayControl>,
         R"({"CMD": "close", "NOLIST": [-1, -1]})", true, ""},
        {"relay: no command", check<RelayControl>, R"({"noList": [1]})", false,
         "cmd field not exist!"},
        {"relay: command as a number", check<RelayControl>, R"({"cmd": 1, "noList": [1]})", false,
         "cmd can't be empty!"},
        {"relay: command in capitals", check<RelayControl>, R"({"cmd": "OPEN", "noList": [1]})",
         false, "Unknown cmd value."},
        {"relay: no relays", check<RelayControl>, R"({"cmd": "open"})", false,
         "noList field not exist!"},
        {"relay: relays as a number", check<RelayControl>, R"({"cmd": "open", "noList": 3})", false,
         "noList can't be empty!"},
        {"relay: a relay number spelled as text", check<RelayControl>,
         R"({"cmd": "open", "noList": ["3"]})", true, ""},

        {"server change: nothing read", check<SmsModificationReq>, "{}", false, "no field exist!"},
        {"server change: only the port", check<SmsModificationReq>, R"({"port": -5})", true, ""},
        {"server change: empty alias", check<SmsModificationReq>, R"({"alias": ""})", false,
         "alias can't be empty!"},
        {"server change: alias key in other case", check<SmsModificationReq>,
         R"({"ALIAS": "", "ip": "1.2.3.4"})", false, "alias can't be empty!"},
        {"server change: empty address", check<SmsModificationReq>, R"({"alias": "a", "ip": ""})",
         false, "ip can't be empty!"},

        {"server list: one empty GUID", check<SmsGuidList>, R"({"guidList": [""]})", true, ""},
        {"server list: empty", check<SmsGuidList>, R"({"guidList": []})", false,
         "guidList can't be empty!"},
        {"server list: missing", check<SmsGuidList>, "{}", false, "guidList can't be empty!"},

        {"skelvo: nothing read", check<SkelvoInfo>, "{}", true, ""},
        {"skelvo: type 1", check<SkelvoInfo>, R"({"type": 1})", true, ""},
        {"skelvo: type 2", check<SkelvoInfo>, R"({"type": 2})", false, "Unknown type value."},
        {"skelvo: type -1", check<SkelvoInfo>, R"({"type": -1})", false, "Unknown type value."},

        {"channel extra: fisheye 0 before the nested check", check<ChannelExtra>,
         R"({"fishEyeType": 0, "skelvoInfo": {"type": 5}})", false, "Unknown fishEyeType value."},
        {"channel extra: nested type 5", check<ChannelExtra>,
         R"({"fishEyeType": 3, "skelvoInfo": {"type": 5}})", false, "Unknown type value."},
        {"channel extra: no nested settings; a top-level type is not theirs", check<ChannelExtra>,
         R"({"fishEyeType": 2, "type": 5})", true, ""},
        {"channel extra: nothing read", check<ChannelExtra>, "{}", true, ""},
    };
    return all;
}

}  // namespace

TEST(FieldChecks, FirstBrokenRuleWins) {
    for (const auto& c : cases()) {
        const Verdict v = c.run(c.body);
        EXPECT_EQ(v.passes, c.passes) << c.what;
        EXPECT_EQ(v.error, c.error) << c.what;
    }
}

TEST(FieldChecks, ServerChangeLengthsCountTheLocalCodePage) {
    auto body = [](const char* key, const std::string& value) {
        return std::string("{\"") + key + "\": \"" + value + "\"}";
    };
    EXPECT_TRUE(check<SmsModificationReq>(body("alias", k33.substr(1)).c_str()).passes);
    EXPECT_EQ(check<SmsModificationReq>(body("alias", k33).c_str()).error,
              "alias not match format!");
    EXPECT_TRUE(check<SmsModificationReq>(body("ip", k65.substr(1)).c_str()).passes);
    EXPECT_EQ(check<SmsModificationReq>(body("ip", k65).c_str()).error, "ip not match format!");
    // Seventeen ideographs: 51 bytes of UTF-8, 34 in the local code page, over the limit of 32.
    std::string ideographs;
    for (int i = 0; i < 17; ++i) ideographs += "\\u6444";
    EXPECT_EQ(check<SmsModificationReq>(body("alias", ideographs).c_str()).error,
              "alias not match format!");
    EXPECT_TRUE(check<SmsModificationReq>(body("ip", ideographs).c_str()).passes);
}

TEST(FieldChecks, RequestsFilledInCodeFailTheirFirstPresenceRule) {
    std::string error;
    DoorControl door;
    door.cmd = "OPEN";
    door.guidList = {"g"};
    EXPECT_FALSE(door.Check(error));
    EXPECT_EQ(error, "cmd field not exist!");
    RelayControl relay;
    relay.cmd = "open";
    relay.noList = {1};
    EXPECT_FALSE(relay.Check(error));
    EXPECT_EQ(error, "cmd field not exist!");
    PartitionControl partition;
    partition.cmd = "away";
    partition.guidList = {"g"};
    EXPECT_FALSE(partition.Check(error));
    SmsModificationReq server;
    server.alias = "a";
    EXPECT_FALSE(server.Check(error));
    EXPECT_EQ(error, "no field exist!");
}

TEST(FieldChecks, RequestsWithoutRulesPassAndLeaveTheTextAlone) {
    for (const auto& v :
         {check<AcsManualCaptureParam>("{}"), check<ZoneControl>(R"({"cmd": "anything"})"),
          check<RelayStatusReq>("{}"), check<ChannlGuid>("{}"), check<WiperReq>("{}"),
          check<SmsAddInfo>("{}")}) {
        EXPECT_TRUE(v.passes);
        EXPECT_EQ(v.error, "stale");
    }
}
