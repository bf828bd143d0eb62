// Log text as the masking leaves it: every record key of the tree judged by the key table, each
// shape in which a line carries a secret, control characters, and the work on any text.

#include <Kovrel/JSONStruct/LogText.h>
#include <Kovrel/JSONStruct/LogTextWork.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/LogTextForms.h"
#include "support/LogTextShapes.h"

using protocol::json::LastLogTextWork;
using protocol::json::TailForLog;
using protocol::json::TextForLog;

namespace {

constexpr size_t kWhole = std::string::npos;

// The literal that starts at text[at], and where the text goes on after it.
std::string literalAt(const std::string& text, size_t& at) {
    const size_t end = text.find('"', at);
    std::string literal = text.substr(at, end - at);
    at = end == std::string::npos ? text.size() : end + 1;
    return literal;
}

// Whether text[at] stands in a line comment (an example in a header's documentation).
bool inComment(const std::string& text, size_t at) {
    const size_t lineStart = text.rfind('\n', at);
    const size_t code =
        text.find_first_not_of(" \t", lineStart == std::string::npos ? 0 : lineStart + 1);
    return text.compare(code, 2, "//") == 0;
}

// Every key that a record of the tree declares: the key of each member line, v("key", ...),
// and the second spellings and pair keys that its options name.
std::set<std::string> recordKeysOfTheTree() {
    std::set<std::string> keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(KOVREL_SOURCE_DIR)) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".h" && extension != ".cpp") continue;
        std::ifstream in(entry.path());
        std::stringstream content;
        content << in.rdbuf();
        const std::string text = content.str();
        for (const char* opener : {"v(\"", "altKey(\"", "pairKeys(\""}) {
            const size_t length = std::strlen(opener);
            for (size_t at = text.find(opener); at != std::string::npos;
                 at = text.find(opener, at + 1)) {
                const unsigned char before = at > 0 ? text[at - 1] : ' ';
                if (std::isalnum(before) || before == '_' || inComment(text, at)) continue;
                size_t next = at + length;
                keys.insert(literalAt(text, next));
                if (std::strcmp(opener, "pairKeys(\"") == 0 && text.compare(next, 3, ", \"") == 0) {
                    next += 3;
                    keys.insert(literalAt(text, next));
                }
            }
        }
    }
    return keys;
}

bool isMasked(const std::string& key) {
    const std::string text = "{\"" + key + "\": \"V\"}";
    return TextForLog(text, kWhole) != text;
}

std::string joined(const std::vector<std::string>& keys) {
    std::string text;
    for (const std::string& key : keys) text += (text.empty() ? "" : ", ") + key;
    return text;
}

struct Row {
    std::string text;
    std::string logged;
};

void expectLogged(const std::vector<Row>& rows) {
    for (const Row& row : rows) EXPECT_EQ(TextForLog(row.text, kWhole), row.logged) << row.text;
}

}  // namespace

// The whole key list of the tree, run through the table: a key that starts or stops being
// masked shows here by name. A value under a key that keeps objects ("data") counts as masked,
// since a text under it is.
TEST(LogTextKeys, EveryRecordKeyOfTheTreeIsMaskedExactlyAsListed) {
    const std::set<std::string> expected = {
        "AppKey",
        "AutoKey",
        "Card",
        "CardNoList",
        "EmailAddr",
        "FaceData",
        "IDNum",
        "InfraredFaceData",
        "IrisData",
        "KeyControl",
        "No",
        "PersonPassword",
        "PersonPwd",
        "PersonPwdDumpState",
        "PhoneLinkageDoor",
        "PictureQRCodeInfo",
        "SessionID",
        "VerificationCode",
        "accessToken",
        "access_key",
        "address",
        "answer1",
        "answer2",
        "answer3",
        "appKey",
        "appSecret",
        "authCode",
        "bEnablePasswordSafeTip",
        "card",
        "cardNo",
        "cardNoList",
        "cardNoResList",
        "cardNoState",
        "cardPassword",
        "checkAnswerResult",
        "checkCardNo",
        "checkCode",
        "ciphertext",
        "ciphertextList",
        "clientPublicKey",
        "cloudPassword",
        "clouldAccessKey",
        "clouldSecretKey",
        "credNo",
        "credentials",
        "credentialsNo",
        "data",
        "defaultKey",
        "defaultKeyVer",
        "email",
        "emailConfig",
        "enableReverseCardNo",
        "exportFaceKey",
        "faceData",
        "faceDataList",
        "faceDataResultList",
        "fingerData",
        "fingerDataList",
        "fingerDataResponse",
        "idCard",
        "idNum",
        "inputCardNo",
        "irisData",
        "irisDataList",
        "irisDataResponse",
        "isSupportCaptureIrisData",
        "isSupportFingerData",
        "isSupportPhoneDoorRightCfg",
        "mailAddress",
        "mobile",
        "newPassword",
        "no",
        "oldPassword",
        "onlyPasswdOpen",
        "pKeyEvent",
        "passNo",
        "passportNum",
        "password",
        "pcode",
        "permanentResidenceCardNo",
        "personPasswordRepeatList",
        "personPwdInfoList",
        "personPwdResultList",
        "phone",
        "picData",
        "plaintext",
        "plaintextList",
        "ppData",
        "ppDataList",
        "ppDataResponse",
        "ppPicData",
        "purePwdDeviceList",
        "purePwdVerifyEnable",
        "purePwdVerityEnableDeviceRsp",
        "pushSecret",
        "pvData",
        "pvPicData",
        "repeatPassword",
        "sToken",
        "secret_key",
        "serverPublicKey",
        "sessionID",
        "sessionId",
        "sessionStringID",
        "showCardNo",
        "showEmailConfigEmptyTip",
        "soldPasswd",
        "spasswd",
        "strEmailFrom",
        "strKey",
        "strSMTPPassowrd",
        "streamKey",
        "streamSessionID",
        "streamkey",
        "stressPassword",
        "superPassword",
        "tokenFileContent",
        "tokenFileName",
        "unlockPassword",
        "userToken",
        "verificationCode",
        "voiceprintData",
        "voiceprintDataList",
        "voiceprintDataResponse",
    };
    const std::set<std::string> keys = recordKeysOfTheTree();
    ASSERT_GT(keys.size(), 2000u);
    std::vector<std::string> unlisted;
    std::vector<std::string> readable;
    std::vector<std::string> unknown;
    for (const std::string& key : keys) {
        const bool masked = isMasked(key);
        if (masked && expected.count(key) == 0) unlisted.push_back(key);
        if (!masked && expected.count(key) != 0) readable.push_back(key);
    }
    for (const std::string& key : expected) {
        if (keys.count(key) == 0) unknown.push_back(key);
    }
    EXPECT_TRUE(unlisted.empty()) << "masked, not listed: " << joined(unlisted);
    EXPECT_TRUE(readable.empty()) << "listed, not masked: " << joined(readable);
    EXPECT_TRUE(unknown.empty()) << "listed, no record key: " << joined(unknown);
}

// An HTTP header's credential is its scheme and everything after it on its line; a header
// written into a string ends where the string's line does.
TEST(LogTextShapes, AnAuthorizationHeaderLosesItsWholeCredential) {
    expectLogged({
        {"Authorization: Basic S3CRET", "Authorization: ***"},
        {"Authorization: Bearer S3CRET", "Authorization: ***"},
        {"authorization:Basic S3CRET", "authorization:***"},
        {"GET /cfg HTTP/1.1\r\nAuthorization: Digest username=\"admin\", realm=\"cam\", "
         "response=\"S3CRET\"\r\nHost: cam",
         "GET /cfg HTTP/1.1\\r\\nAuthorization: ***\\r\\nHost: cam"},
        {"Proxy-Authorization: Basic S3CRET\nAccept: */*",
         "Proxy-Authorization: ***\\nAccept: */*"},
        {"Cookie: sid=S3CRET; theme=dark", "Cookie: ***"},
        {R"({"headers": "Authorization: Basic S3CRET\r\nAccept: */*"})",
         R"({"headers": "Authorization: ***\r\nAccept: */*"})"},
        {R"(headers=Authorization: Basic S3CRET\r\nHost: cam)",
         R"(headers=Authorization: ***\r\nHost: cam)"},
        // A single token in a list or an object without quotes is a value like any other.
        {"{authorization: S3CRET, post: clerk}", "{authorization: ***, post: clerk}"},
        {R"({"authorization": "Basic S3CRET", "post": "clerk"})",
         R"({"authorization": "***", "post": "clerk"})"},
        // A challenge proves nothing.
        {"WWW-Authenticate: Digest realm=\"cam\"", "WWW-Authenticate: Digest realm=\"cam\""},
    });
}

// An element named like a secret's key loses its content up to its own closing tag; one whose
// name also names containers ("data") keeps its child elements and loses only its text.
TEST(LogTextShapes, XmlElementsNamedLikeSecretsLoseTheirContent) {
    expectLogged({
        {"<password>S3CRET</password>", "<password>***</password>"},
        {"<Password>S3CRET</Password><ipAddress>10.0.0.1</ipAddress>",
         "<Password>***</Password><ipAddress>10.0.0.1</ipAddress>"},
        {"<user><userName>admin</userName><password type=\"plain\">S3CRET</password></user>",
         "<user><userName>admin</userName><password type=\"plain\">***</password></user>"},
        {"<ns:strSMTPPassowrd>S3CRET</ns:strSMTPPassowrd>",
         "<ns:strSMTPPassowrd>***</ns:strSMTPPassowrd>"},
        {"<password><old>S3CRET</old><new>S3CRET</new></password><name>Door 1</name>",
         "<password>***</password><name>Door 1</name>"},
        {"<password><![CDATA[a</b>S3CRET]]></password>", "<password>***</password>"},
        {"<password><!-- </password> -->S3CRET</password>", "<password>***</password>"},
        {"<password>S3CRET", "<password>***"},
        {"<password/><name>Door 1</name>", "<password/><name>Door 1</name>"},
        {"<user password=\"S3CRET\" name=\"ann\"/>", "<user password=\"***\" name=\"ann\"/>"},
        {"<data>S3CRET</data>", "<data>***</data>"},
        {"<data><size>3</size></data>", "<data><size>3</size></data>"},
        {"<data>\n  <authCode>S3CRET</authCode>\n</data>",
         "<data>\\n  <authCode>***</authCode>\\n</data>"},
        {"<password: S3CRET>", "<password: ***"},
        {R"({"outBuffer": "<password>S3CRET</password>"})",
         R"({"outBuffer": "<password>***</password>"})"},
        {R"({"outBuffer": "<?xml version=\"1.0\"?><PPPoE><user>u</user><password>S3CRET</password></PPPoE>"})",
         R"({"outBuffer": "<?xml version=\"1.0\"?><PPPoE><user>u</user><password>***</password></PPPoE>"})"},
        {"<deviceName>Door: 1</deviceName><macAddress>a4:14:37:00:00:01</macAddress>",
         "<deviceName>Door: 1</deviceName><macAddress>a4:14:37:00:00:01</macAddress>"},
        {"a < b and c > d", "a < b and c > d"},
    });
}

// A URL keeps its user name and loses its password; the last "@" of the authority ends it.
TEST(LogTextShapes, AUrlLosesThePasswordOfItsUserInformation) {
    expectLogged({
        {"rtsp://admin:S3CRET@10.0.0.1:554/Streaming/Channels/101",
         "rtsp://admin:***@10.0.0.1:554/Streaming/Channels/101"},
        {R"({"url": "rtsp://admin:S3CRET@10.0.0.1:554/x"})",
         R"({"url": "rtsp://admin:***@10.0.0.1:554/x"})"},
        {R"({"url": "rtsp:\/\/admin:S3CRET@10.0.0.1\/x"})",
         R"({"url": "rtsp://admin:***@10.0.0.1/x"})"},
        {"http://user:p@ss@cam.example/", "http://user:***@cam.example/"},
        {"https://admin:S3CRET@[fe80::1]:443", "https://admin:***@[fe80::1]:443"},
        {"rtsp://admin:S3CRET@10.0.0.1 and rtsp://u:S3CRET@h/",
         "rtsp://admin:***@10.0.0.1 and rtsp://u:***@h/"},
        {"http://cam/a?user=admin&password=S3CRET", "http://cam/a?user=admin&password=***"},
        {"see rtsp://10.0.0.1:554/x and mailto:ann@x",
         "see rtsp://10.0.0.1:554/x and mailto:ann@x"},
        {"http://admin@cam.example:80/", "http://admin@cam.example:80/"},
        // A password holds what its user typed, raw: the user information still ends at the
        // last "@" of its piece, and each URL of a line is judged by itself.
        {"rtsp://admin:S1#S2@10.0.0.1/ch1 and rtsp://u:S3/S4@h/ for ann@x",
         "rtsp://admin:***@10.0.0.1/ch1 and rtsp://u:***@h/ for ann@x"},
        {"rtsp://admin:S1 S2@10.0.0.1/ch1 and mailto:ann@x",
         "rtsp://admin:***@10.0.0.1/ch1 and mailto:ann@x"},
        {"http://user:p@ss@cam/a?mail=ann@x", "http://user:***@cam/a?mail=***"},
        {"http://cam:80?mail=ann@x", "http://cam:80?mail=***"},
        // Digits before a query or a fragment are a port unless an "@" follows them.
        {"rtsp://admin:12#34@cam/", "rtsp://admin:***@cam/"},
        {"http://cam:8080?chan=1 and http://cam:80#top",
         "http://cam:8080?chan=1 and http://cam:80#top"},
        // Without its "@" before the end of the line, the password was cut off: it goes whole.
        {"rtsp://admin:S1 S2\nnext", "rtsp://admin:***\\nnext"},
        {"rtsp://admin:S1#S2 and http://cam:80/", "rtsp://admin:*** http://cam:80/"},
        // In a string cut off, an "@" may have followed what the cut left.
        {R"({"url": "http://cam:8080?chan)", R"({"url": "http://cam:***)"},
    });
}

// A password holds whatever its user pasted, a slash first too; the host, port and fields after
// it stay, whichever comes next; schemes without "//" and URLs without a scheme carry one too.
TEST(LogTextShapes, AUrlPasswordGoesWhateverItStartsWithAndWhateverFollowsItsHost) {
    expectLogged({
        {"rtsp://admin:/Qp7Zs9Wk@10.0.0.1/live", "rtsp://admin:***@10.0.0.1/live"},
        {"rtsp://admin:\\Qp7Zs9Wk@10.0.0.1/live", "rtsp://admin:***@10.0.0.1/live"},
        {R"({"url": "rtsp:\/\/admin:\/Qp7Zs9Wk@10.0.0.1\/live"})",
         R"({"url": "rtsp://admin:***@10.0.0.1/live"})"},
        {"7,rtsp://admin:PW@192.168.7.21,main,1", "7,rtsp://admin:***@192.168.7.21,main,1"},
        {"GET /a?next=rtsp://admin:PW@10.0.0.1&x=1 HTTP/1.1",
         "GET /a?next=rtsp://admin:***@10.0.0.1&x=1 HTTP/1.1"},
        // An "@" later in the piece: the first one was the password's.
        {"7,rtsp://admin:Q@Z,W@cam.example/live,main", "7,rtsp://admin:***@cam.example/live,main"},
        // A single name after an "@" ends the password only where no dotted host or port
        // follows in its piece; "\r" written out is two characters of a password.
        {"rtsp://admin:Q@d/W@10.0.0.1:554/live", "rtsp://admin:***@10.0.0.1:554/live"},
        {"rtsp://admin:pw@cam/users/ann@x.example/feed", "rtsp://admin:***@x.example/feed"},
        {"rtsp://admin:pw@cam/users/ann@x/feed", "rtsp://admin:***@cam/users/ann@x/feed"},
        {"rtsp://admin:Z\\rv32W@10.0.0.1/live", "rtsp://admin:***@10.0.0.1/live"},
        {"sip:user:password@host", "sip:user:***@host"},
        {"sip:alice:S3CRET@pbx.example;transport=tcp", "sip:alice:***@pbx.example;transport=tcp"},
        {"SIPS:alice:S3CRET@pbx.example", "SIPS:alice:***@pbx.example"},
        {"sip:alice@pbx.example:5060", "sip:alice@pbx.example:5060"},
        {"gossip:a:b@c.example", "gossip:a:b@c.example"},
        {"//admin:S3CRET@10.0.0.1/live", "//admin:***@10.0.0.1/live"},
        {"src=sip%3Aalice%3AS3CRET%40pbx.example", "src=sip%3Aalice%3A***%40pbx.example"},
        {"src=%2F%2Fadmin%3AS3CRET%40cam.example", "src=%2F%2Fadmin%3A***%40cam.example"},
        // Paths after an empty port or a drive, and comments, hold no password.
        {"file://C:/Program Files/x", "file://C:/Program Files/x"},
        {"see http://cam:/live now", "see http://cam:/live now"},
        {"// note: admin@x", "// note: admin@x"},
        {"http://cam.example:8000", "http://cam.example:8000"},
        {"rtsp://admin@10.0.0.1:554", "rtsp://admin@10.0.0.1:554"},
    });
}

// Where all the text ends within a password, none of it shows: digits after a user name, digits
// then letters, a path's slash, or a name after a raw "@" that mixes cases as no host name does.
TEST(LogTextShapes, AUrlPasswordCutAtTheEndOfTheTextShowsNothing) {
    expectLogged({
        {"rtsp://admin:1234", "rtsp://admin:***"},
        {"rtsp://admin:12ab", "rtsp://admin:***"},
        {"rtsp://admin:123456", "rtsp://admin:***"},
        {"rtsp://admin:/Qp7Z", "rtsp://admin:***"},
        {"rtsp://admin:Qp7@Zs9W", "rtsp://admin:***"},
        {"rtsp://admin:Qp7@1234", "rtsp://admin:***"},
        // A host as host names are written, and a port after a dotted one, stay.
        {"rtsp://admin:pw@cam", "rtsp://admin:***@cam"},
        {"rtsp://admin:pw@10.0", "rtsp://admin:***@10.0"},
        {"rtsp://10.0.0.1:55", "rtsp://10.0.0.1:55"},
    });
}

// A value without quotes runs over the blanks, commas and "&" its user typed, to whatever starts
// another field; keys that name a password, a passphrase, a pre-shared key or a code are
// secrets however they are written.
TEST(LogTextShapes, AValueWithoutQuotesGoesWholeAndWhatFollowsItStays) {
    expectLogged({
        {"password: Kx3R t8Vm", "password: ***"},
        {"password: Kx3R t8Vm\nname: Door", "password: ***\\nname: Door"},
        {"GET /x?password=Kx3R t8Vm&x=1 HTTP/1.1", "GET /x?password=***&x=1 HTTP/1.1"},
        {"GET /x?password=Kx3R&t8Vm&x=1 HTTP/1.1", "GET /x?password=***&x=1 HTTP/1.1"},
        {"password=Kx3R t8Vm level=3", "password=*** level=3"},
        {"password=Kx3R,t8Vm", "password=***"},
        {"user=ann,password=Kx3R,level=3", "user=ann,password=***,level=3"},
        {"{pin: 1234, name: Door}", "{pin: ***, name: Door}"},
        {"{\"pin\": 1234, \"name\": \"Door\"}", "{\"pin\": ***, \"name\": \"Door\"}"},
        {"{\n  \"pin\": 1234,\n  \"name\": \"Door\"\n}",
         "{\\n  \"pin\": ***,\\n  \"name\": \"Door\"\\n}"},
        {"user=ann&pass=S3CRET&remember=1", "user=ann&pass=***&remember=1"},
        {"http://cam/x?auth=S3CRET&ch=1", "http://cam/x?auth=***&ch=1"},
        {R"({"auth": "S3CRET", "pass": "S3CRET", "passThroughRsp": "ok"})",
         R"({"auth": "***", "pass": "***", "passThroughRsp": "ok"})"},
        {"{newPass: S3CRET, passphrase: S3CRET, psk: S3CRET}",
         "{newPass: ***, passphrase: ***, psk: ***}"},
        {"credential=S3CRET smsVerifyCode=S3CRET securityCode=S3CRET session=S3CRET",
         "credential=*** smsVerifyCode=*** securityCode=*** session=***"},
        {"credentials=2 credentialsType=1", "credentials=*** credentialsType=1"},
        // A folded value, and a header folded over the next line.
        {"wifi:\n  password: >\n    Kx3R\n    t8Vm\n  ssid: Door",
         "wifi:\\n  password: ***\\n  ssid: Door"},
        {"Authorization: Digest username=\"admin\",\r\n response=\"S3CRET\"\r\nHost: cam",
         "Authorization: ***\\r\\nHost: cam"},
        {"token: abc\r\n\r\n body", "token: ***\\r\\n\\r\\n body"},
        {"password\tKx3R t8Vm\tlevel\t3", "password\\t***\\tlevel\\t3"},
        // XML that carries XML or JSON written with entities.
        {"<v>&lt;password&gt;S3CRET&lt;/password&gt;</v>",
         "<v>&lt;password&gt;***&lt;/password&gt;</v>"},
        {"<v>&amp;lt;password&amp;gt;S3CRET&amp;lt;/password&amp;gt;</v>",
         "<v>&amp;lt;password&amp;gt;***&amp;lt;/password&amp;gt;</v>"},
        {R"(<s v="&quot;password&quot;: &quot;S3CRET&quot;" post="clerk"/>)",
         R"(<s v="&quot;password&quot;: &quot;***&quot;" post="clerk"/>)"},
        {"http://cam/x?user=ann&amp;password=S3CRET&amp;ch=1",
         "http://cam/x?user=ann&amp;password=***&amp;ch=1"},
        // A credential in settings; on a command line only the header's own.
        {"Authorization=Basic S3CRET", "Authorization=***"},
        {"Authorization: Basic S3CRET level=3", "Authorization: *** level=3"},
        {"curl -H 'Authorization: Bearer S3CRET' -H 'Accept: text/plain' http://cam/x",
         "curl -H 'Authorization: ***' -H 'Accept: text/plain' http://cam/x"},
        {R"(curl -H 'Authorization: Digest username="a", response="S3CRET"' http://cam/x)",
         "curl -H 'Authorization: ***' http://cam/x"},
    });
}

// A password's level and length, a key frame, a keyword, a shortcut key and a token's expiry are
// no secrets.
TEST(LogTextKeys, KeysThatOnlyShareAWordWithASecretStayReadable) {
    const std::string text =
        R"({"passwordLevel": 2, "passwordLen": 8, "passwordLength": 8, "keyFrame": 25, )"
        R"("filterKeyWord": "door", "hotKey": "F5", "tokenExpire": 3600})";
    EXPECT_EQ(TextForLog(text, kWhole), text);
    EXPECT_EQ(TextForLog("keyword=door&token=S3CRET", kWhole), "keyword=door&token=***");
}

// In a string cut off (its quote at text[quote]) right within the digits after "scheme://host:",
// which may be a password of digits that the cut left: the line of TailForLog(text, from) that
// hides them. Otherwise nothing.
std::string cutPortMasked(const std::string& text, size_t from, size_t quote) {
    const size_t colon = text.rfind(':');
    const size_t scheme = text.find("://", quote);
    if (colon == std::string::npos || scheme == std::string::npos || colon <= scheme ||
        colon + 1 >= text.size() ||
        text.find_first_not_of("0123456789", colon + 1) != std::string::npos ||
        text.find('@', scheme) < colon)
        return std::string();
    const std::string masked = text.substr(0, colon + 1) + "***";
    return masked.substr(std::min(from, quote));
}

// A password shows nothing of itself, whatever it holds, wherever the text is cut and wherever
// its tail starts: the cases of a parse failure's tail. In a string that the text cuts off, a
// password cut after an "@" of its own goes whole too; in other text such a cut may read as a
// complete URL, whose host is what follows the "@", and is held to showing no more than that.
// User names, hosts and ports stay.
TEST(LogTextShapes, AUrlPasswordShowsNothingOfItselfWhereverTheTextIsCut) {
    struct Shape {
        const char* head;      // up to the password
        const char* password;  // its capital letters stand nowhere else; empty: nothing to mask
        const char* tail;      // from the "@" on
    };
    const Shape shapes[] = {
        {"rtsp://admin:", "Q#Z", "@10.0.0.1:554/ch1"},
        {"rtsp://admin:", "Q/Z", "@10.0.0.1/ch1"},
        {"rtsp://admin:", "Q?Z", "@cam.local/ch1?x=1"},
        {"rtsp://admin:", "Q Z", "@10.0.0.1/ch1"},
        {"rtsp://admin:", "Q@Z", "@10.0.0.1/ch1"},
        {"rtsp://admin:", "Q@Z@X", "@10.0.0.1/ch1"},
        {"rtsp://admin:", "Q Z@X", "@10.0.0.1/ch1"},
        {"rtsp://admin:", "Q#Z/X?J@K", "@10.0.0.1:554/ch1"},
        {"rtsp://admin:", "Qy7Secretva", "@10.0.0.1/ch1"},
        {"rtsp://admin:", "Q%23Z%40X", "@cam/ch1"},
        {"rtsp://admin:", "9999", "@10.0.0.1:554/ch1"},
        {"rtsp://admin:", "99#99", "@cam/ch1"},
        {"rtsp://admin:", "Q:Z", "@[::1]:554/ch1"},
        {"https://ann@corp.example:", "Q#Z", "@cam/"},
        {"rtsp://10.0.0.1:554/ch1", "", ""},
        {"rtsp://[::1]:554/ch1", "", ""},
        {"http://admin@cam.example:8080/x", "", ""},
    };
    struct Context {
        const char* open;
        const char* close;
        bool cutString;  // a cut inside the URL leaves its string open
    };
    const Context contexts[] = {
        {"open ", " now", false},
        {R"({"url": ")", R"(", "post": "clerk"})", true},
        {"<url>", "</url>", false},
    };
    for (const Shape& shape : shapes) {
        const std::string password = shape.password;
        for (const Context& context : contexts) {
            const std::string open = context.open;
            const std::string text = open + shape.head + password + shape.tail + context.close;
            const std::string logged =
                open + shape.head + (password.empty() ? "" : "***") + shape.tail + context.close;
            EXPECT_EQ(TextForLog(text, kWhole), logged);
            const size_t begin = open.size() + std::strlen(shape.head);
            const size_t end = begin + password.size();
            const size_t urlEnd = end + std::strlen(shape.tail) + (context.cutString ? 1 : 0);
            std::string failure;
            for (size_t cut = 0; cut <= text.size() && failure.empty(); ++cut) {
                const std::string cutText = text.substr(0, cut);
                // The capitals and nines of the password that the cut text holds must not show;
                // where the cut text reads as a complete URL, what follows its last "@" is its
                // host, and digits after its colon are a port (before a query or a fragment too).
                size_t shown = std::min(cut, end);
                if (!context.cutString && cut > begin && cut <= end) {
                    const size_t lastAt = cutText.rfind('@');
                    if (lastAt != std::string::npos && lastAt >= begin) shown = lastAt;
                    const size_t digits = cutText.find_first_not_of("0123456789", begin);
                    if (digits == std::string::npos ||
                        (digits > begin && (text[digits] == '?' || text[digits] == '#') &&
                         cutText.find('@', digits) == std::string::npos))
                        shown = begin;
                }
                std::string hidden;
                for (size_t k = begin; k < shown; ++k)
                    if (std::isupper(static_cast<unsigned char>(text[k])) || text[k] == '9')
                        hidden += text[k];
                for (size_t from = 0; from <= cut && failure.empty(); ++from) {
                    // A tail that starts inside the hidden part starts with the mask, or with
                    // the string that its mask replaced.
                    const std::string line = TailForLog(cutText, from, kWhole);
                    const char* masked = context.cutString ? "\"" : "***";
                    const bool leaks =
                        line.find_first_of(hidden) != std::string::npos ||
                        (from >= begin && from < shown && line.rfind(masked, 0) != 0);
                    const bool changed = password.empty() && line != cutText.substr(from) &&
                                         line != cutPortMasked(cutText, from, open.size() - 1);
                    if (leaks || changed)
                        failure = "TailForLog(\"" + cutText + "\", " + std::to_string(from) +
                                  ") = \"" + line + "\"";
                }
                // Once the URL is whole, its user name, host and port read as they came.
                if (failure.empty() && !password.empty() && cut >= urlEnd) {
                    const std::string line = TailForLog(cutText, 0, kWhole);
                    const std::string expected = logged.substr(0, cut - password.size() + 3);
                    if (line != expected)
                        failure = "TailForLog(\"" + cutText + "\", 0) = \"" + line + "\"";
                }
            }
            EXPECT_EQ(failure, "") << text;
            // A line cut at its maximum length shows less, never more.
            std::string capitals;
            for (const char c : password)
                if (std::isupper(static_cast<unsigned char>(c)) || c == '9') capitals += c;
            for (size_t length = 0; length <= logged.size() && !capitals.empty(); ++length) {
                const std::string line = TailForLog(text, 0, length);
                EXPECT_EQ(line.find_first_of(capitals), std::string::npos) << line;
            }
        }
    }
}

// The parts of a URL that a support engineer reads: every one stays where the password goes.
// Among them an "@" in a path, a port followed by the marks a sentence puts after a URL, and a
// drive's colon.
TEST(LogTextShapes, AUrlLosesItsPasswordAndNothingElse) {
    expectLogged({
        {"rtsp://admin:P@10.0.0.1:554/users/ann@x/feed",
         "rtsp://admin:***@10.0.0.1:554/users/ann@x/feed"},
        {"rtsp://admin:P@ss@10.0.0.1:554/users/ann@x/feed",
         "rtsp://admin:***@10.0.0.1:554/users/ann@x/feed"},
        {"see (http://10.0.0.1:8000) for details", "see (http://10.0.0.1:8000) for details"},
        {"open https://cam.example:443.", "open https://cam.example:443."},
        {"open https://cam.example:443, then rtsp://u:S3CRET@cam/",
         "open https://cam.example:443, then rtsp://u:***@cam/"},
        {"file://C:/Program Files/Kovrel/log.txt", "file://C:/Program Files/Kovrel/log.txt"},
        {"see (rtsp://admin:S3CRET@cam). Then", "see (rtsp://admin:***@cam). Then"},
        {"open rtsp://admin:S3CRET@cam.example:554.", "open rtsp://admin:***@cam.example:554."},
        // A URL percent-encoded whole as a query's value.
        {"http://gw/play?src=rtsp%3A%2F%2Fadmin%3AS3%23CRET%40cam%3A554%2Fch1&x=1",
         "http://gw/play?src=rtsp%3A%2F%2Fadmin%3A***%40cam%3A554%2Fch1&x=1"},
        {R"({"src": "rtsp%3a%2f%2fadmin%3aS3CRET%40cam"})",
         R"({"src": "rtsp%3a%2f%2fadmin%3a***%40cam"})"},
        {"src=http%3A%2F%2F10.0.0.1%3A8000%2Fx", "src=http%3A%2F%2F10.0.0.1%3A8000%2Fx"},
        // A raw quote in a password that an attribute's or a member's quotes hold.
        {R"(<stream url="rtsp://admin:S3"CRET@10.0.0.1/ch1" name="Door 1"/>)",
         R"(<stream url="rtsp://admin:***@10.0.0.1/ch1" name="Door 1"/>)"},
        {R"({"url": "rtsp://admin:S3"CR"ET@cam/", "post": "clerk"})",
         R"({"url": "rtsp://admin:***@cam/", "post": "clerk"})"},
        {R"({"url": "rtsp://admin:S3CRET", "post": "clerk"})",
         R"({"url": "rtsp://admin:***", "post": "clerk"})"},
        // A string cut within a password of digits, or within a port after a user's host.
        {R"({"url": "rtsp://admin:123)", R"({"url": "rtsp://admin:***)"},
        {R"({"url": "rtsp://ann@cam:55)", R"({"url": "rtsp://ann@cam:55)"},
    });
    // Each mark a sentence may put after "scheme://host:port" leaves the port and what follows.
    for (const char mark : std::string("!\"#$%&'()*+,-./:;<=>?@[\\]^_`{|}~")) {
        const std::string text = std::string("see http://10.0.0.1:8000") + mark + " for details";
        EXPECT_EQ(TextForLog(text, kWhole), text);
    }
}

// Over a grid of URLs, with and without user information, in the shapes a line carries them
// (plain in a sentence, in a JSON string, in an XML attribute or element, percent-encoded as a
// query's value): the password's letters never show, and every other character of the line
// reads as it came. Counted both ways, each must be none.
TEST(LogTextShapes, AGridOfUrlsHidesEveryPasswordAndKeepsEveryReadablePart) {
    // Passwords use capitals and a run of nines that stand nowhere else in the grid.
    const char* passwords[] = {"",    "QyZ7va", "Q#Z",   "Q/Z",   "Q?Z=1", "Q Z", "Q@Z",
                               "Q:Z", "999",    "99#99", "Q%40Z", "Q\"Z",  "Q'Z"};
    const char* users[] = {"admin", "ann@corp.example"};
    const char* hosts[] = {"10.0.0.1", "cam.example", "[fe80::1]"};
    const char* ports[] = {"", ":554", ":8000"};
    const char* paths[] = {"", "/", "/Streaming/Channels/101", "/users/ann@x/feed"};
    const char* queries[] = {"", "?chan=1&by=ann@x", "#top"};
    struct Shape {
        const char* open;
        const char* close;
        bool json;     // the URL is escaped as a JSON string's text
        bool encoded;  // the URL is percent-encoded whole
    };
    const Shape shapes[] = {
        {"open ", " now", false, false},
        {"see (", ") for details.", false, false},
        {"open ", ", then close", false, false},
        {"see ", ".", false, false},
        {"", "", false, false},
        {R"({"url": ")", R"(", "post": "clerk"})", true, false},
        {R"(<stream url=")", R"(" name="Door 1"/>)", false, false},
        {"<stream url='", "' name='Door 1'/>", false, false},
        {"<url>", "</url>", false, false},
        {"http://gw/play?src=", "&x=1 for details", false, true},
        {R"({"play": "http://gw/play?src=)", R"("})", false, true},
    };
    uint64_t urls = 0;
    uint64_t leaks = 0;
    uint64_t lost = 0;
    std::vector<std::string> faults;
    for (const char* scheme : {"rtsp", "https"})
        for (const char* password : passwords)
            for (const char* user : users)
                for (const char* host : hosts)
                    for (const char* port : ports)
                        for (const char* path : paths)
                            for (const char* query : queries)
                                for (const Shape& shape : shapes) {
                                    const std::string pass = password;
                                    const std::string head = std::string(scheme) + "://" + user +
                                                             (pass.empty() ? "" : ":");
                                    const std::string tail = (pass.empty() ? "" : "@") +
                                                             std::string(host) + port + path +
                                                             query;
                                    auto form = [&](const std::string& text) {
                                        if (shape.encoded)
                                            return kovrel_test::PercentEncoded(text, "-_.!~*'()");
                                        return shape.json ? kovrel_test::JsonEscaped(text) : text;
                                    };
                                    const std::string text = shape.open + form(head) + form(pass) +
                                                             form(tail) + shape.close;
                                    const std::string expected = shape.open + form(head) +
                                                                 (pass.empty() ? "" : "***") +
                                                                 form(tail) + shape.close;
                                    const std::string logged = TextForLog(text, kWhole);
                                    ++urls;
                                    if (logged == expected) continue;
                                    const bool leak =
                                        logged.find_first_of("QZ") != std::string::npos ||
                                        logged.find("99") != std::string::npos;
                                    ++(leak ? leaks : lost);
                                    if (faults.size() < 20)
                                        faults.push_back(text + "\n    logged   " + logged +
                                                         "\n    expected " + expected);
                                }
    std::cout << urls << " URLs: " << leaks << " show their password, " << lost
              << " lose a readable part\n";
    EXPECT_GT(urls, 30000u);
    EXPECT_EQ(leaks, 0u);
    EXPECT_EQ(lost, 0u);
    for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

// Over generated passwords of the characters a user may type: the whole password goes, plain
// and in a JSON string, unless it holds an "@" before a letter or a bracket (which may start the
// host that ends it), or "://".
TEST(LogTextShapes, GeneratedUrlPasswordsNeverShow) {
    const std::string alphabet = "QZX#/?@ :%&=;,.!$*+'()[]{}~\"<>|^`-_\\";
    std::mt19937 random(33);
    int checked = 0;
    for (int round = 0; round < 4000; ++round) {
        std::string password(1, "QZX"[random() % 3]);
        const size_t length = random() % 12;
        for (size_t k = 0; k < length; ++k) password += alphabet[random() % alphabet.size()];
        if (password.find("://") != std::string::npos) continue;
        bool host = false;
        for (size_t at = password.find('@'); at != std::string::npos && !host;
             at = password.find('@', at + 1))
            host = at + 1 < password.size() && std::strchr("QZX[", password[at + 1]) != nullptr;
        if (host) continue;
        ++checked;
        const std::string plain = "rtsp://admin:" + password + "@cam/ch1";
        EXPECT_EQ(TextForLog(plain, kWhole), "rtsp://admin:***@cam/ch1") << plain;
        const std::string carried = kovrel_test::JsonEscaped(plain);
        EXPECT_EQ(TextForLog("{\"url\": \"" + carried + "\"}", kWhole),
                  "{\"url\": \"rtsp://admin:***@cam/ch1\"}")
            << carried;
    }
    EXPECT_GT(checked, 2000);
}

// No byte that a peer sent can end a line or start a forged one: control characters are
// written as escapes, everything else as it came.
TEST(LogTextShapes, ControlCharactersAreWrittenAsEscapes) {
    expectLogged({
        {"x\nERROR Forged line", "x\\nERROR Forged line"},
        {"a\rb\tc", "a\\rb\\tc"},
        {std::string("nul\0here", 8), "nul\\x00here"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {"del\x7f", "del\\x7f"},
        {"caf\xc3\xa9", "caf\xc3\xa9"},
        {R"({"a": "x\ny"})", R"({"a": "x\ny"})"},
        {"{\"password\": \"S3\nCRET\"}", "{\"password\": \"***\"}"},
    });
    // A cut line ends in "..." and never cuts an escape.
    EXPECT_EQ(TextForLog("abcdef", 4), "abcd...");
    EXPECT_EQ(TextForLog("ab\x01"
                         "cd",
                         4),
              "ab...");
    EXPECT_EQ(TextForLog("ab\ncd", 4), "ab\\n...");
    EXPECT_EQ(TextForLog("password=x", 11), "password=**...");
    EXPECT_EQ(TailForLog("ab\ncd", 2, 3), "\\nc...");

    // Over generated bytes: no control character is left, and reading the escapes back gives
    // the text again.
    std::mt19937 random(7);
    const std::string alphabet = std::string("a1 \x7f\x80\xc3\xa9", 7) + std::string("\0", 1);
    for (int round = 0; round < 500; ++round) {
        std::string text;
        const size_t length = random() % 40;
        for (size_t k = 0; k < length; ++k) {
            text.push_back(random() % 3 == 0 ? static_cast<char>(random() % 0x20)
                                             : alphabet[random() % alphabet.size()]);
        }
        const std::string logged = TextForLog(text, kWhole);
        std::string back;
        for (size_t k = 0; k < logged.size(); ++k) {
            const unsigned char c = logged[k];
            ASSERT_FALSE(c < 0x20 || c == 0x7f) << "raw control character in " << logged;
            if (c != '\\') {
                back.push_back(logged[k]);
            } else if (logged[k + 1] == 'x') {
                back.push_back(static_cast<char>(std::stoi(logged.substr(k + 2, 2), nullptr, 16)));
                k += 3;
            } else {
                back.push_back(logged[k + 1] == 'n' ? '\n' : logged[k + 1] == 'r' ? '\r' : '\t');
                ++k;
            }
        }
        EXPECT_EQ(back, text);
    }
}

// Over generated texts: lines of secrets in every shape, with every kind of secret key, between
// lines of readable members, plain and carried in a JSON string. No secret reaches the line,
// every readable value does.
TEST(LogTextShapes, GeneratedTextsNeverShowASecretAndKeepWhatIsReadable) {
    const char* secretKeys[] = {"password",   "strSMTPPassowrd",  "authCode", "checkCode",
                                "pcode",      "credNo",           "answer2",  "plaintext",
                                "ciphertext", "sessionStringID",  "token",    "userPIN",
                                "smsCode",    "PictureQRCodeInfo"};
    const char* readableKeys[] = {"ipAddress", "macAddress", "deviceName", "errorCode",
                                  "cidCode",   "RegionCode", "userName",   "permissionCode",
                                  "credType",  "code",       "statusCode", "verificationCodeType"};
    // K is the key, V the value.
    const char* keyShapes[] = {
        R"("K": "V")",
        R"("K":V)",
        "K: V",
        "K=V",
        "'K': 'V'",
        "<K>V</K>",
        R"(<K type="t">V</K>)",
        R"(<item K="V"/>)",
        R"("note": "{\"K\":\"V\"}")",
        R"("note": "a=1&K=V")",
        R"("outBuffer": "<K>V</K>")",
    };
    const char* secretShapes[] = {
        "Authorization: Basic V",
        "Proxy-Authorization: Digest username=\"u\", response=\"V\"",
        "rtsp://admin:V@10.0.0.1:554/x",
        R"("url": "rtsp://admin:V@10.0.0.1/")",
        R"("headers": "Authorization: Bearer V\r\nHost: cam")",
    };
    const char* readableShapes[] = {"rtsp://10.0.0.1:554/V", "http://admin@cam/V"};
    auto fill = [](std::string shape, const std::string& key, const std::string& value) {
        for (size_t at = shape.find('K'); at != std::string::npos; at = shape.find('K', at))
            shape.replace(at, 1, key), at += key.size();
        for (size_t at = shape.find('V'); at != std::string::npos; at = shape.find('V', at))
            shape.replace(at, 1, value), at += value.size();
        return shape;
    };
    std::mt19937 random(27);
    auto pick = [&](const auto& list) { return list[random() % (sizeof(list) / sizeof(list[0]))]; };
    for (int round = 0; round < 300; ++round) {
        std::string text;
        std::vector<std::string> secrets;
        std::vector<std::string> kept;
        for (int line = 0; line < 6; ++line) {
            const std::string marker = std::to_string(round * 10 + line);
            std::string part;
            switch (random() % 4) {
                case 0:
                    part = fill(pick(keyShapes), pick(secretKeys), "S3CRET" + marker);
                    secrets.push_back("S3CRET" + marker);
                    break;
                case 1:
                    part = fill(pick(secretShapes), "", "S3CRET" + marker);
                    secrets.push_back("S3CRET" + marker);
                    break;
                case 2:
                    part = fill(pick(keyShapes), pick(readableKeys), "KEEP" + marker);
                    kept.push_back("KEEP" + marker);
                    break;
                default:
                    part = fill(pick(readableShapes), "", "KEEP" + marker);
                    kept.push_back("KEEP" + marker);
            }
            text += (line > 0 ? ",\n" : "") + part;
        }
        for (const bool inString : {false, true}) {
            std::string carried = text;
            if (inString) carried = "{\"outBuffer\": \"" + kovrel_test::JsonEscaped(text) + "\"}";
            const std::string logged = TextForLog(carried, kWhole);
            for (const std::string& secret : secrets)
                EXPECT_EQ(logged.find(secret), std::string::npos) << carried << "\n" << logged;
            for (const std::string& value : kept)
                EXPECT_NE(logged.find(value), std::string::npos) << carried << "\n" << logged;
            EXPECT_EQ(logged.find('\n'), std::string::npos) << logged;
        }
    }
}

// What one call reads, counted by the characters its scan steps over, at two sizes of every
// shape that ever made a pass read the same stretch again: ten times the text costs ten times
// the work, and never more than a fixed number of steps a byte (each of at most ten levels of
// strings within strings steps over a byte at most four times, the escaping once more).
TEST(LogTextWork, IsLinearInTheTextWhateverItsBytes) {
    constexpr size_t kSmall = 8 * 1024;
    constexpr double kStepsPerByte = 48;
    for (const kovrel_test::LogTextShape& shape : kovrel_test::AdversarialLogTextShapes()) {
        const std::string small = shape.make(kSmall);
        const std::string large = shape.make(10 * kSmall);
        const struct {
            const char* call;
            std::function<void(const std::string&)> run;
        } calls[] = {
            {"TextForLog", [](const std::string& text) { TextForLog(text, kWhole); }},
            {"TailForLog",
             [](const std::string& text) { TailForLog(text, text.size() - 8, kWhole); }},
        };
        for (const auto& call : calls) {
            call.run(small);
            const double smallWork = static_cast<double>(LastLogTextWork());
            call.run(large);
            const double largeWork = static_cast<double>(LastLogTextWork());
            EXPECT_LE(largeWork / smallWork, 11.0) << call.call << ", " << shape.name;
            EXPECT_LE(largeWork / static_cast<double>(large.size()), kStepsPerByte)
                << call.call << ", " << shape.name;
        }
    }
}
