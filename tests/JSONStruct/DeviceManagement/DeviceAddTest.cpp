// The add-device request's field rules, which depend on the add mode.

#include <Kovrel/JSONStruct/DeviceManagement/DeviceAdd.h>
#include "JSONStruct/JsonTestUtil.h"

using namespace protocol;
using kovrel_test::compact;
using kovrel_test::parse;

namespace {

struct CheckCase {
    const char* what;
    const char* body;
    bool passes;
    const char* error;  // checked on failure only: on success the text means nothing
};

// Valid single-device settings of each mode, which the cases below break one rule at a time.
#define BY_ADDRESS \
    R"("alias": "cam", "addressList": ["10.0.0.1"], "username": "u", "password": "p")"
#define DDNS_SN \
    R"("addMode": 7, "enableDDNS": true, "shortSerialNo": "SN1", "username": "u", "password": "p")"

const CheckCase kCases[] = {
    {"mode 0, one device", R"({"addMode": 0, "port": 8000, )" BY_ADDRESS "}", true, ""},
    {"mode 0, a batch needs no alias",
     R"({"addMode": 0, "addressList": ["a", "b"], "port": 8000, "username": "u", "password": "p"})",
     true, ""},
    {"mode 0, one device without alias",
     R"({"addMode": 0, "addressList": ["a"], "port": 8000, "username": "u", "password": "p"})",
     false, "alias can't be empty!"},
    {"alias of 33 bytes",
     R"({"addMode": 0, "port": 8000, "addressList": ["a"], "username": "u", "password": "p",)"
     R"( "alias": "123456789012345678901234567890123"})",
     false, "alias length is greater than 32."},
    {"alias counted in the local code page: 11 ideographs are 22 bytes there",
     R"({"addMode": 0, "port": 8000, "addressList": ["a"], "username": "u", "password": "p",)"
     R"( "alias": "\u6444\u50cf\u673a\u6444\u50cf\u673a\u6444\u50cf\u673a\u6444\u50cf"})",
     true, ""},
    {"alias with an invalid character",
     R"({"addMode": 0, "port": 8000, "addressList": ["a"], "username": "u", "password": "p",)"
     R"( "alias": "a/b"})",
     false, "alias contain invalid char [/:*?\xA1\xB0<>|]."},
    {"mode unknown", R"({"addMode": 2, "port": 8000, )" BY_ADDRESS "}", false,
     "Unknown addMode value."},
    {"mode not given", R"({"port": 8000, )" BY_ADDRESS "}", false, ""},
    {"user name missing",
     R"({"addMode": 0, "port": 8000, "alias": "c", "addressList": ["a"], "password": "p"})", false,
     "username can't be empty!"},
    {"password missing",
     R"({"addMode": 0, "port": 8000, "alias": "c", "addressList": ["a"], "username": "u"})", false,
     "password can't be empty!"},
    {"no address",
     R"({"addMode": 0, "port": 8000, "alias": "c", "addressList": [], "username": "u",)"
     R"( "password": "p"})",
     false, "addressList can't be empty!"},
    {"offline with 33 cameras",
     R"({"addMode": 0, "port": 8000, "isOffline": true, "offlineCameras": 33, )" BY_ADDRESS "}",
     false, "offlineCameras is greater than 32."},
    {"offline with negative alarm inputs",
     R"({"addMode": 0, "port": 8000, "isOffline": true, "offlineAlarmInputs": -1, )" BY_ADDRESS "}",
     false, "offlineAlarmInputs is lesser than 0."},
    {"offline counts unread when not offline",
     R"({"addMode": 0, "port": 8000, "offlineCameras": 33, )" BY_ADDRESS "}", true, ""},
    {"mode 8 reads no offline counts",
     R"({"addMode": 8, "port": 8000, "isOffline": true, "offlineCameras": 33, )" BY_ADDRESS "}",
     true, ""},
    {"port 0", R"({"addMode": 0, "port": 0, )" BY_ADDRESS "}", false, "port is lesser than 1."},
    {"port 65536", R"({"addMode": 8, "port": 65536, )" BY_ADDRESS "}", false,
     "port is greater than 65535."},
    {"mode 3", R"({"addMode": 3, "port": 80, "deviceInfo": "d", )" BY_ADDRESS "}", true, ""},
    {"mode 3 with two addresses",
     R"({"addMode": 3, "port": 80, "deviceInfo": "d", "alias": "c", "addressList": ["a", "b"],)"
     R"( "username": "u", "password": "p"})",
     false, ""},
    {"mode 3 on another port", R"({"addMode": 3, "port": 8000, "deviceInfo": "d", )" BY_ADDRESS "}",
     false, "port is not match."},
    {"mode 3 without device information", R"({"addMode": 3, "port": 80, )" BY_ADDRESS "}", false,
     "deviceInfo can't be empty!"},
    {"mode 6 needs no credentials", R"({"addMode": 6, "alias": "c", "deviceInfo": "d"})", true, ""},
    {"mode 9 needs no credentials", R"({"addMode": 9, "alias": "c", "deviceInfo": "d"})", true, ""},
    {"mode 6 with 65 characters of device information",
     R"({"addMode": 6, "alias": "c", "deviceInfo":)"
     R"( "12345678901234567890123456789012345678901234567890123456789012345"})",
     false, "deviceInfo not match format!"},
    {"mode 7 without dynamic DNS needs only the serial number",
     R"({"addMode": 7, "shortSerialNo": "ABC123def", "upnpMappingMode": 1})", true, ""},
    {"mode 7 serial number of ten characters", R"({"addMode": 7, "shortSerialNo": "ABC123defg"})",
     false, "shortSerialNo not match format!"},
    {"mode 7 without serial number", R"({"addMode": 7})", false, "shortSerialNo can't be empty!"},
    {"mode 7 mapping mode 2", R"({"addMode": 7, "shortSerialNo": "A", "upnpMappingMode": 2})",
     false, "Unknown upnpMappingMode value."},
    {"mode 7 mapped port 0 is reported under the mapping mode",
     "{" DDNS_SN R"(, "upnpMappingMode": 1, "port": 0})", false,
     "upnpMappingMode is lesser than 1."},
    {"mode 7 with dynamic DNS needs a user name",
     R"({"addMode": 7, "enableDDNS": true, "shortSerialNo": "SN1", "password": "p"})", false,
     "username can't be empty!"},
    {"mode 7 mapped port, label equal to the serial number",
     "{" DDNS_SN R"(, "upnpMappingMode": 1, "port": 8000, "deviceInfo": "SN1"})", true, ""},
    {"mode 7 label with an inner dash", "{" DDNS_SN R"(, "deviceInfo": "ab-c12"})", true, ""},
    {"mode 7 label ending in a dash", "{" DDNS_SN R"(, "deviceInfo": "abc12-"})", false, ""},
    {"mode 7 label beginning with a digit", "{" DDNS_SN R"(, "deviceInfo": "1abcde"})", false,
     "deviceInfo is lesser than 97."},
    {"mode 7 label beginning with a dash", "{" DDNS_SN R"(, "deviceInfo": "-abcde"})", false,
     "deviceInfo is lesser than 97."},
    {"mode 7 label with a capital", "{" DDNS_SN R"(, "deviceInfo": "Abcdef"})", false,
     "deviceInfo not match format!"},
    {"mode 7 label of five characters", "{" DDNS_SN R"(, "deviceInfo": "abcde"})", false,
     "deviceInfo not match format!"},
};

#undef BY_ADDRESS
#undef DDNS_SN

}  // namespace

TEST(DeviceAddReq, CheckFollowsTheAddMode) {
    for (const auto& c : kCases) {
        DeviceAddReq request(parse(c.body).get());
        std::string error = "stale";
        EXPECT_EQ(request.Check(error), c.passes) << c.what << ": " << error;
        if (!c.passes) {
            EXPECT_EQ(error, c.error) << c.what;
        }
    }
}

TEST(DeviceAddReq, ModeSetInCodeFailsWithoutMessage) {
    DeviceAddReq request;
    request.addMode = 6;
    request.alias = "c";
    request.deviceInfo = "d";
    std::string error = "stale";
    EXPECT_FALSE(request.Check(error));
    EXPECT_EQ(error, "");
}

TEST(DeviceAddReq, WritesTheRemarkAfterTheDynamicDnsSettings) {
    EXPECT_EQ(compact(DeviceAddReq()),
              R"({"alias":"","addMode":0,"addressList":[],"port":0,"deviceInfo":"",)"
              R"("username":"","password":"","isOffline":false,"importGroup":false,)"
              R"("offlineCameras":0,"offlineAlarmInputs":0,"timeSynchronization":false,)"
              R"("shortSerialNo":"","verificationCode":"","enableDDNS":false,)"
              R"("upnpMappingMode":0,"useTls":0,"remark":"","peloraAddType":0})");
    EXPECT_STREQ(DeviceAddReq().GetName(), "deviceAddReq");
}
