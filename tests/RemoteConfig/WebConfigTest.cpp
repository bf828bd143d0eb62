#include <Fundra/Log.h>

#include <QDateTime>
#include <QRegularExpression>
#include <QUrl>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <random>

#include <Kovrel/JSONStruct/PassThrough/PassThrough.h>
#include <Kovrel/RemoteConfig/RemoteConfigInfo.h>
#include <Kovrel/RemoteConfig/RemoteConfigMgr.h>
#include "RemoteConfigFakes.h"

namespace RemoteConfigTest {
namespace {

using Kovrel::CRemoteConfigMgr;
using Kovrel::RemoteConfigInfo;
using Args = std::vector<std::string>;

const char kLocalCapabilities[] =
    R"({"capabilities":{"softHardwareCapabilities":{"supportIEBrowser":true,"webLocation":"local","deviceId":"DS-1"}}})";

class WebConfigTest : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        service->setReply("CDeviceCapabilitiesComm", kLocalCapabilities);
        service->setReply("CGetServerPortCommon", R"({"serverPort":{"nginxPort":18080}})");
        service->setReply("CDeviceGetHttpFromNginx",
                          "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n<html></html>");
    }

    static RemoteConfigInfo device() {
        RemoteConfigInfo info;
        info.strDeviceGUID = "dev-1";
        info.lUserID = 5;
        info.iDeviceType = 0;
        info.strUserName = "admin";
        info.strPassword = "pw";
        info.strAddress = "192.168.1.64";
        info.iAccessMode = 1;
        info.iHttpPort = 8080;
        info.bSupportWeb = true;
        return info;
    }

    void capabilities(const std::string& soft) {
        service->setReply("CDeviceCapabilitiesComm",
                          R"({"capabilities":{"softHardwareCapabilities":)" + soft + "}}");
    }

    // The one tool started with a parameter line: its file name and its arguments.
    std::pair<std::string, Args> launched() const {
        const auto launches = processes->launches();
        if (launches.size() != 1) {
            ADD_FAILURE() << launches.size() << " launches";
            return {};
        }
        return {fileName(launches[0].file), launches[0].arguments};
    }

    // Forgets what earlier calls asked, started and showed.
    void forget() {
        service->clear();
        processes->starts.clear();
        pelora->urls.clear();
        m_shown->clear();
    }

    // The last call refused its record at once: the failure shown, nothing asked or started.
    void expectRefusedAtOnce(const std::string& what) const {
        EXPECT_EQ(shown().join('|').toStdString(), "FailedToGetRemoteConfiguration") << what;
        EXPECT_TRUE(service->calls().empty()) << what;
        EXPECT_TRUE(pelora->urls.empty()) << what;
        EXPECT_TRUE(processes->starts.empty()) << what;
    }

    CRemoteConfigMgr mgr;
};

// Printable, with control characters written as escapes.
std::string visible(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
        if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof(escaped), "\\x%02x", c);
            out += escaped;
        }
    }
    return out;
}

TEST_F(WebConfigTest, DirectPageOnTheRecordsPortGoesToTheBasicTool) {
    mgr.ShowWebBrowserCfg(device(), nullptr);
    const auto tool = launched();
    EXPECT_EQ(tool.first, "Devtune.exe");
    EXPECT_EQ(tool.second, (Args{"http://192.168.1.64:8080", "admin", "pw", "192.168.1.64", "8080",
                                 "-1", "Error", "0", "en", "local", "DS-1"}));
    EXPECT_EQ(pelora->urls, Args{"http://192.168.1.64:8080"});
    EXPECT_EQ(processes->launches()[0].directory, m_clientFolder.toStdString());
    EXPECT_TRUE(shown().isEmpty());
    const auto calls = service->calls();
    ASSERT_GE(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "CDeviceCapabilitiesComm");
    EXPECT_EQ(calls[0].guids, Args{"dev-1"});
    EXPECT_EQ(calls[0].requests[0],
              R"({"capabilitiesFieldFilterList":["softHardwareCapabilities"]})");
}

TEST_F(WebConfigTest, ProbeStartsTheExtendedToolHiddenOnceInAManagersLife) {
    Fundra::details::ScopedLogCapture log;
    mgr.ShowWebBrowserCfg(device(), nullptr);
    mgr.ShowWebBrowserCfg(device(), nullptr);
    const auto probes = processes->probes();
    ASSERT_EQ(probes.size(), 1u);
    EXPECT_EQ(probes[0].file, toolPath("DevtuneEx.exe"));
    EXPECT_TRUE(probes[0].arguments.empty());
    EXPECT_TRUE(probes[0].hidden);
    EXPECT_EQ(processes->waits, std::vector<DWORD>{1000});
    EXPECT_TRUE(mgr.ExtendedToolProbed());
    EXPECT_TRUE(mgr.ExtendedToolUsable());
    const auto messages = log.Messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "[telmarin]WaitForSingleObject runing."),
              1);
}

TEST_F(WebConfigTest, ProbeThatNeverEndsWaitsElevenTimesAndCountsAsFailed) {
    processes->scripts["DevtuneEx.exe"] = ProcessScript{false, -1, 0};
    pelora->kinds = {"a", "b", "c"};  // mode 0: the tool of the probe
    Fundra::details::ScopedLogCapture log;
    mgr.ShowWebBrowserCfg(device(), nullptr);
    EXPECT_EQ(processes->waits, std::vector<DWORD>(11, 1000));
    const auto messages = log.Messages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), "[telmarin]WaitForSingleObject runing."),
              11);
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "[telmarin]WaitForSingleObject time more than 10s."),
              messages.end());
    EXPECT_NE(
        std::find(messages.begin(), messages.end(), "Devtune Ex.exe return error Code is 259"),
        messages.end());
    EXPECT_FALSE(mgr.ExtendedToolUsable());
    EXPECT_EQ(launched().first, "Devtune.exe");
}

TEST_F(WebConfigTest, AfterAFailedProbeTheExtendedToolIsNeitherProbedNorStartedAgain) {
    processes->scripts["DevtuneEx.exe"] = ProcessScript{true, 0, 0};
    pelora->kinds = {"a", "b", "c"};
    Fundra::details::ScopedLogCapture log;
    mgr.ShowWebBrowserCfg(device(), nullptr);
    EXPECT_EQ(log.Messages().front(), "[harvenlo]Failed to Create ConfigBrowserEdge process.");
    mgr.ShowWebBrowserCfg(device(), nullptr);
    EXPECT_EQ(processes->probes().size(), 1u);  // the refused one
    EXPECT_EQ(processes->starts.size(), 3u);
    for (const auto& launch : processes->launches())
        EXPECT_EQ(fileName(launch.file), "Devtune.exe");
}

struct ModeCase {
    const char* name;
    std::vector<std::string> kinds;
    int deviceType;
    bool supportIE;
    DWORD probeExit;
    bool windows10;
    const char* tool;     // null: a message instead
    const char* message;  // the text shown when no tool starts
};

void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << c.name;
}

class WebModeTest : public WebConfigTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(WebModeTest, ToolByWebMode) {
    const ModeCase& c = GetParam();
    pelora->kinds = c.kinds;
    processes->scripts["DevtuneEx.exe"] = ProcessScript{false, 0, c.probeExit};
    if (!c.windows10) Windows::SetNtVersion(6, 1, 7601);
    capabilities(std::string(R"({"webLocation":"local","deviceId":"DS-1","supportIEBrowser":)") +
                 (c.supportIE ? "true" : "false") + "}");
    RemoteConfigInfo info = device();
    info.iDeviceType = c.deviceType;
    mgr.ShowWebBrowserCfg(info, nullptr);
    if (c.tool != nullptr) {
        EXPECT_EQ(launched().first, c.tool);
        EXPECT_TRUE(shown().isEmpty());
    } else {
        EXPECT_TRUE(processes->launches().empty());
        EXPECT_EQ(shown(), QStringList{c.message});
    }
}

const char kBrowserMessage[] = "Corvane_Client.UseEdgeChromeFireFox.msg";

INSTANTIATE_TEST_SUITE_P(
    Modes, WebModeTest,
    ::testing::Values(
        ModeCase{"NoAnswerIsIeOnly", {}, 0, true, 0, true, "Devtune.exe", nullptr},
        ModeCase{"OnlyIe", {"IE"}, 0, true, 0, true, "Devtune.exe", nullptr},
        ModeCase{"OnlyNonIe", {"NONIE"}, 0, true, 0, true, "DevtuneEx.exe", nullptr},
        ModeCase{
            "OnlyNonIeWithoutExtended", {"NONIE"}, 0, true, 1, true, "DevtuneChrome.exe", nullptr},
        ModeCase{"OnlyNonIeRestricted", {"NONIE"}, 120, false, 1, true, nullptr, kBrowserMessage},
        ModeCase{"IeThenNonIe", {"IE", "NONIE"}, 0, true, 0, true, "Devtune.exe", nullptr},
        ModeCase{"NonIeThenIe", {"NONIE", "IE"}, 0, true, 0, true, "DevtuneEx.exe", nullptr},
        ModeCase{"NonIeThenIeWithoutExtended",
                 {"NONIE", "IE"},
                 0,
                 true,
                 1,
                 true,
                 "DevtuneChrome.exe",
                 nullptr},
        ModeCase{"ThreeKindsUseTheProbedTool",
                 {"a", "b", "c"},
                 0,
                 true,
                 0,
                 true,
                 "DevtuneEx.exe",
                 nullptr},
        ModeCase{"UnknownKind", {"X"}, 0, true, 1, true, "Devtune.exe", nullptr},
        ModeCase{"RestrictedOnWindows10", {}, 121, false, 0, true, "DevtuneEx.exe", nullptr},
        ModeCase{"RestrictedOnOlderWindows", {}, 120, false, 0, false, nullptr, kBrowserMessage},
        ModeCase{"RestrictedWithoutExtended", {}, 120, false, 1, true, nullptr, kBrowserMessage},
        ModeCase{"IeSupportLiftsTheRestriction", {}, 120, true, 0, true, "Devtune.exe", nullptr}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

TEST_F(WebConfigTest, ProxyPageGoesThroughTheLocalWebService) {
    capabilities(R"({"webLocation":"remote","deviceId":"DS-9","supportClientProxyInsert":false})");
    const qint64 before = QDateTime::currentDateTime().toTime_t();
    Fundra::details::ScopedLogCapture log;
    mgr.ShowWebBrowserCfg(device(), nullptr);
    const qint64 after = QDateTime::currentDateTime().toTime_t();
    EXPECT_TRUE(pelora->urls.empty());
    const auto tool = launched();
    EXPECT_EQ(tool.first, "DevtuneEx.exe");
    ASSERT_EQ(tool.second.size(), 11u);
    const QRegularExpression url(
        "^http://127\\.0\\.0\\.1:18080/dispatchConfig\\.html\\?timestamp=(\\d+)$");
    const auto match = url.match(QString::fromStdString(tool.second[0]));
    ASSERT_TRUE(match.hasMatch()) << tool.second[0];
    const qint64 timestamp = match.captured(1).toLongLong();
    EXPECT_GE(timestamp, before);
    EXPECT_LE(timestamp, after);
    EXPECT_EQ(
        Args(tool.second.begin() + 1, tool.second.end()),
        (Args{"admin", "pw", "192.168.1.64", "8080", "-1", "Error", "0", "en", "remote", "DS-9"}));
    const auto messages = log.Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "[REMOTE_CONFIG_DEBUG] strDispatchConfigUrl:" + tool.second[0]),
              messages.end());
    EXPECT_EQ(service->count("CDeviceGetHttpFromNginx"), 1u);
    for (const auto& call : service->calls()) {
        if (call.name == "CDeviceGetHttpFromNginx") {
            EXPECT_EQ(call.guids, (Args{"dev-1", "18080"}));
        }
    }
    EXPECT_TRUE(mgr.ProxyAsked());
    EXPECT_TRUE(mgr.ProxyServesPage());

    // The question is asked once in the manager's life.
    mgr.ShowWebBrowserCfg(device(), nullptr);
    EXPECT_EQ(service->count("CDeviceGetHttpFromNginx"), 1u);
}

TEST_F(WebConfigTest, ProxyModeWithoutAPageFailsAndWithoutTheExtendedToolUsesTheBrowserTool) {
    capabilities(R"({"webLocation":"local","supportClientProxyInsert":true})");
    service->setReply("CDeviceGetHttpFromNginx", "HTTP/1.1 404 Not Found\r\n\r\n");
    RemoteConfigInfo info = device();
    mgr.ShowWebBrowserCfg(info, nullptr);
    EXPECT_TRUE(processes->launches().empty());
    EXPECT_EQ(shown(), QStringList{"FailedToGetRemoteConfiguration"});

    CRemoteConfigMgr withoutExtended;
    processes->scripts["DevtuneEx.exe"] = ProcessScript{false, 0, 2};
    info.iDeviceType = 7;
    withoutExtended.ShowWebBrowserCfg(info, nullptr);
    const auto tool = launched();
    EXPECT_EQ(tool.first, "DevtuneChrome.exe");
    // A proxy-inserted device names its location "remoteVideo" (except type 108).
    EXPECT_EQ(tool.second[9], "remoteVideo");
    EXPECT_FALSE(withoutExtended.ProxyAsked());
}

TEST_F(WebConfigTest, ProxyPageQuestionFailureIsLoggedAndTheBasicToolServes) {
    capabilities(R"({"webLocation":"remote","supportClientProxyInsert":true})");
    service->setError("CDeviceGetHttpFromNginx", 17, 22);
    pelora->kinds = {"IE"};
    Fundra::details::ScopedLogCapture log;
    RemoteConfigInfo info = device();
    info.iDeviceType = 108;
    mgr.ShowWebBrowserCfg(info, nullptr);
    EXPECT_TRUE(mgr.ProxyAsked());
    EXPECT_FALSE(mgr.ProxyServesPage());
    EXPECT_EQ(shown(), QStringList{"FailedToGetRemoteConfiguration"});
    const auto messages = log.Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "Failed to CDeviceGetHttpFromNginx. [error-17-22]."),
              messages.end());
}

TEST_F(WebConfigTest, ServiceFailuresAreLoggedAndShown) {
    Fundra::details::ScopedLogCapture log;
    service->setError("CDeviceCapabilitiesComm", 17, 3);
    mgr.ShowWebBrowserCfg(device(), nullptr);
    EXPECT_EQ(log.Messages(), Args{"Failed to CDeviceCapabilitiesComm. [error-17-3]."});
    EXPECT_EQ(shown(), QStringList{"FailedToGetRemoteConfiguration"});
    EXPECT_TRUE(processes->starts.empty());

    log.Clear();
    service->setReply("CDeviceCapabilitiesComm",
                      R"({"capabilities":{"softHardwareCapabilities":{"webLocation":"remote"}}})");
    service->setError("CGetServerPortCommon", 17, 4);
    mgr.ShowWebBrowserCfg(device(), nullptr);
    const auto messages = log.Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(),
                        "Failed to CGetServerPortCommon. [error-17-4]."),
              messages.end());
    EXPECT_EQ(shown().size(), 2);
    EXPECT_TRUE(processes->launches().empty());
}

TEST_F(WebConfigTest, AnAddressThatIsNoHostIsRefusedBeforeAnythingIsAsked) {
    for (const char* address : {"1.2.3.4 --profile x", "evil.example/x?y", "a\"b", "", "[::1]"}) {
        RemoteConfigInfo info = device();
        info.strAddress = address;
        mgr.ShowWebBrowserCfg(info, nullptr);
    }
    EXPECT_EQ(shown(), QStringList({"FailedToGetRemoteConfiguration"}) +
                           QStringList({"FailedToGetRemoteConfiguration"}) +
                           QStringList({"FailedToGetRemoteConfiguration"}) +
                           QStringList({"FailedToGetRemoteConfiguration"}) +
                           QStringList({"FailedToGetRemoteConfiguration"}));
    EXPECT_EQ(service->calls().size(), 0u);
    EXPECT_TRUE(processes->starts.empty());

    RemoteConfigInfo named = device();
    named.strAddress = "cam-3.site.example";
    mgr.ShowWebBrowserCfg(named, nullptr);
    EXPECT_EQ(launched().second[0], "http://cam-3.site.example:8080");
}

// Over generated addresses: each one whole reaches the tool; with a line break, blank, tab or
// other control character before or after it, it is refused before anything is asked. "$" in a
// pattern matches before a final line break, so a check anchored that way let "cam.example\n"
// through to the tool and to the consumer cloud.
TEST_F(WebConfigTest, AnAddressIsTakenOnlyWhole) {
    std::mt19937 random(27);
    auto pick = [&random](const std::string& alphabet, size_t length) {
        std::string text;
        for (size_t i = 0; i < length; ++i) text += alphabet[random() % alphabet.size()];
        return text;
    };
    std::vector<std::string> addresses = {"cam.example", "192.168.1.64", "fe80::1", "cam.example."};
    for (int i = 0; i < 24; ++i) {
        switch (i % 3) {
            case 0:
                addresses.push_back(
                    std::to_string(random() % 256) + "." + std::to_string(random() % 256) + "." +
                    std::to_string(random() % 256) + "." + std::to_string(random() % 256));
                break;
            case 1: {
                std::string name = pick("abcxyz019", 1 + random() % 8);
                for (unsigned labels = random() % 3; labels > 0; --labels) {
                    name += "." + pick("ab", 1) + pick("ab-_9", random() % 6) + pick("z0", 1);
                }
                addresses.push_back(name);
                break;
            }
            default:
                addresses.push_back(pick("0123456789abcdef", 1 + random() % 4) +
                                    "::" + pick("0123456789abcdef", 1 + random() % 4));
                break;
        }
    }
    const std::string around[] = {"\n",   "\r\n", "\r", "\t", " ", "\v", "\f", std::string(1, '\0'),
                                  "\x7f", "\n\n"};
    for (const std::string& address : addresses) {
        forget();
        RemoteConfigInfo info = device();
        info.strAddress = address;
        mgr.ShowWebBrowserCfg(info, nullptr);
        const std::string host =
            address.find(':') != std::string::npos ? "[" + address + "]" : address;
        const auto tool = launched();
        ASSERT_EQ(tool.second.size(), 11u) << address;
        EXPECT_EQ(tool.second[0], "http://" + host + ":8080");
        EXPECT_EQ(tool.second[3], address);

        for (const std::string& extra : around) {
            for (const std::string& text : {address + extra, extra + address}) {
                forget();
                info.strAddress = text;
                mgr.ShowWebBrowserCfg(info, nullptr);
                expectRefusedAtOnce(visible(text));
            }
        }
    }
}

TEST_F(WebConfigTest, Ipv6IsBracketedOnlyInTheDispatchUrl) {
    RemoteConfigInfo info = device();
    info.strAddress = "fe80::1";
    mgr.ShowWebBrowserCfg(info, nullptr);
    const auto tool = launched();
    EXPECT_EQ(tool.second[0], "http://[fe80::1]:8080");
    EXPECT_EQ(tool.second[3], "fe80::1");
    EXPECT_EQ(pelora->urls, Args{"http://fe80::1:8080"});
}

TEST_F(WebConfigTest, CredentialsReachTheToolAsSingleArguments) {
    RemoteConfigInfo info = device();
    info.strUserName = "a b";
    info.strPassword = "p\"w d\\\"";
    mgr.ShowWebBrowserCfg(info, nullptr);
    auto tool = launched();
    EXPECT_EQ(tool.second[1],
              "a\x7f"
              "b");
    EXPECT_EQ(tool.second[2],
              "p\"w\x7f"
              "d\\\"");
    EXPECT_EQ(tool.second.size(), 11u);

    // An empty password and a device id with blanks keep every later item in its place.
    processes->starts.clear();
    capabilities(R"({"webLocation":"local","deviceId":"id with blanks"})");
    info.strUserName = "u\"x";
    info.strPassword.clear();
    mgr.ShowWebBrowserCfg(info, nullptr);
    tool = launched();
    ASSERT_EQ(tool.second.size(), 11u);
    EXPECT_EQ(tool.second[1], "u\"x");
    EXPECT_EQ(tool.second[2], "");
    EXPECT_EQ(tool.second[3], "192.168.1.64");
    EXPECT_EQ(tool.second[10], "id with blanks");
}

// The tool gets its parameters as one C string. Over generated user names and passwords: one
// that holds a NUL is refused before anything is asked or started (it would cut the line short);
// every other reaches the tool as its own item, blanks as 0x7F, with every later item in place.
TEST_F(WebConfigTest, CredentialsWithANulAreRefusedAndOthersArriveWhole) {
    std::mt19937 random(27);
    const std::string alphabet[] = {
        "a", " ", "\"", "\\", "\t", "\n", "\x7f", "\xC3\xA9", std::string(1, '\0')};
    auto generated = [&] {
        std::string text;
        for (unsigned length = random() % 5; length > 0; --length) text += alphabet[random() % 9];
        return text;
    };
    auto blanksAs7F = [](std::string text) {
        std::replace(text.begin(), text.end(), ' ', '\x7f');
        return text;
    };
    for (int i = 0; i < 150; ++i) {
        RemoteConfigInfo info = device();
        info.strUserName = generated();
        info.strPassword = generated();
        info.iPeloraDeviceKind = 153;
        const bool nul = info.strUserName.find('\0') != std::string::npos ||
                         info.strPassword.find('\0') != std::string::npos;
        const std::string what = visible(info.strUserName) + " / " + visible(info.strPassword);
        for (const bool cloud : {false, true}) {
            forget();
            if (cloud) {
                mgr.ShowWebBrowserCfgWithPelora(info, nullptr);
            } else {
                mgr.ShowWebBrowserCfg(info, nullptr);
            }
            if (nul) {
                expectRefusedAtOnce(what);
                continue;
            }
            const Args arguments = launched().second;
            ASSERT_EQ(arguments.size(), cloud ? 14u : 11u) << what;
            EXPECT_EQ(arguments[1], blanksAs7F(info.strUserName)) << what;
            EXPECT_EQ(arguments[2], blanksAs7F(info.strPassword)) << what;
            EXPECT_EQ(arguments[3], cloud ? "None" : "192.168.1.64") << what;
        }
    }
}

TEST_F(WebConfigTest, SdkPortsComeFromTheProtocolListAndTheRoutersMapping) {
    documents->adminAccessProtocols =
        "<AdminAccessProtocolList>"
        "<AdminAccessProtocol><protocol>HTTP</protocol><enabled>true</enabled><port>81</port></"
        "AdminAccessProtocol>"
        "<AdminAccessProtocol><protocol>HTTPS</protocol><enabled>true</enabled><port>444</port></"
        "AdminAccessProtocol>"
        "</AdminAccessProtocolList>";
    sdk->natConfig.wEnableUpnp = 1;
    sdk->upnpState.struHttp = NDX_UPNP_PORT_STATE{1, 82, 8082, NDX_UPNP_MAPPED, {}, {}};
    std::memcpy(sdk->upnpState.struHttp.szExternalIp, "192.168.1.64", 12);
    sdk->upnpState.struHttps = NDX_UPNP_PORT_STATE{1, 445, 8445, 2, {}, {}};
    std::memcpy(sdk->upnpState.struHttps.szExternalIp, "192.168.1.64", 12);
    RemoteConfigInfo info = device();
    info.iAccessMode = 0;
    mgr.ShowWebBrowserCfg(info, nullptr);
    EXPECT_EQ(sdk->lastCommand, 6111u);
    EXPECT_EQ(sdk->lastChannel, -1);
    EXPECT_EQ(sdk->lastBufferSize, 360u);
    const auto tool = launched();
    EXPECT_EQ(tool.second[0], "http://192.168.1.64:8082");
    EXPECT_EQ(tool.second[4], "8082");
    EXPECT_EQ(tool.second[5], "445");
    EXPECT_EQ(tool.second[7], "0");
}

TEST_F(WebConfigTest, SdkFailureKeepsTheProtocolListsPortsAndRedirectChoosesHttps) {
    documents->adminAccessProtocols =
        "<AdminAccessProtocolList>"
        "<AdminAccessProtocol><protocol>HTTP</protocol><enabled>true</enabled><port>81</port></"
        "AdminAccessProtocol>"
        "<AdminAccessProtocol><protocol>HTTPS</protocol><enabled>true</enabled><port>444</port>"
        "<redirectHTTP>true</redirectHTTP></AdminAccessProtocol>"
        "</AdminAccessProtocolList>";
    sdk->failUpnp = true;
    sdk->failure = VuvoNetSDK::SdkError{7, false, 0, 0};
    Fundra::details::ScopedLogCapture log;
    RemoteConfigInfo info = device();
    info.iAccessMode = 0;
    mgr.ShowWebBrowserCfg(info, nullptr);
    const auto tool = launched();
    EXPECT_EQ(tool.second[0], "https://192.168.1.64:444");
    EXPECT_EQ(tool.second[4], "81");
    EXPECT_EQ(tool.second[5], "444");
    EXPECT_EQ(tool.second[7], "1");
    EXPECT_EQ(pelora->urls, Args{"https://192.168.1.64:444"});
    const auto messages = log.Messages();
    EXPECT_NE(std::find(messages.begin(), messages.end(), "NDX_GetUpnpNatState failed, [50]-[7]."),
              messages.end());
}

TEST_F(WebConfigTest, SdkModeDefaultsWithoutLoginAndForType108WithoutAnHttpPort) {
    RemoteConfigInfo info = device();
    info.iAccessMode = 0;
    info.lUserID = -2;
    mgr.ShowWebBrowserCfg(info, nullptr);
    auto tool = launched();
    EXPECT_EQ(tool.second[0], "http://192.168.1.64:80");
    EXPECT_EQ(tool.second[5], "443");
    EXPECT_EQ(sdk->configCalls + sdk->upnpCalls + documents->calls, 0);

    processes->starts.clear();
    info.lUserID = 5;
    info.iDeviceType = 108;
    info.iHttpPort = 8000;
    mgr.ShowWebBrowserCfg(info, nullptr);
    tool = launched();
    EXPECT_EQ(tool.second[0], "http://192.168.1.64:8000");
    EXPECT_EQ(tool.second[5], "443");
    EXPECT_EQ(documents->calls, 1);
    EXPECT_EQ(sdk->configCalls + sdk->upnpCalls, 0);
}

// Answers each IoT pass-through read by the identifier it asks for.
class AccessAnswers : public KovrelTest::CRecordingRelnetHandler {
public:
    void OnCall(const relnet::CallInfo& info, uint32_t& module, uint32_t& code) override {
        CRecordingRelnetHandler::OnCall(info, module, code);
        if (std::string(info.name) != "CTEMBRAPassThroughComm") return;
        const auto* request = dynamic_cast<const protocol::TembraPassThroughReq*>(info.requests[0]);
        auto* reply = dynamic_cast<protocol::TembraPassThroughRspData*>(info.reply);
        auto it = answers.find(request->identifier);
        if (it != answers.end()) reply->tembraPassThroughRsp.outBuffer = it->second;
    }
    std::map<std::string, std::string> answers;
};

TEST_F(WebConfigTest, PassThroughPortsAndHttpsWhenPlainHttpIsOff) {
    auto answers = std::make_shared<AccessAnswers>();
    answers->setReply("CDeviceCapabilitiesComm", kLocalCapabilities);
    answers->answers["HTTPAccessCfg"] = R"({"enabled":false,"port":8081})";
    answers->answers["HTTPSAccessCfg"] = R"({"enabled":true,"port":8443})";
    const auto previous = relnet::InstallHandler(answers);
    RemoteConfigInfo info = device();
    info.iAccessMode = 2;
    mgr.ShowWebBrowserCfg(info, nullptr);
    relnet::InstallHandler(previous);
    const auto tool = launched();
    EXPECT_EQ(tool.second[0], "https://192.168.1.64:8443");
    EXPECT_EQ(tool.second[4], "8081");
    EXPECT_EQ(tool.second[5], "8443");
    EXPECT_EQ(tool.second[7], "1");
    EXPECT_EQ(answers->count("CTEMBRAPassThroughComm"), 3u);
}

TEST_F(WebConfigTest, PassThroughModeWithoutLoginAndUnknownModes) {
    RemoteConfigInfo info = device();
    info.iAccessMode = 2;
    info.lUserID = -1;
    mgr.ShowWebBrowserCfg(info, nullptr);
    EXPECT_EQ(launched().second[0], "http://192.168.1.64:80");
    EXPECT_EQ(service->count("CTEMBRAPassThroughComm"), 0u);

    processes->starts.clear();
    info.iAccessMode = 3;
    mgr.ShowWebBrowserCfg(info, nullptr);
    EXPECT_TRUE(processes->starts.empty());
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(WebConfigTest, LanguageCodesByTheLanguageIndex) {
    struct Case {
        int index;
        const char* web;
        const char* cloud;
    } cases[] = {{0, "en", "en"},     {1, "zh", "zh"},     {3, "nl", "en"},  {5, "en", "en"},
                 {8, "ru", "ru"},     {11, "zh_TW", "en"}, {19, "de", "de"}, {24, "tr", "tr"},
                 {33, "pt-br", "en"}, {36, "id", "en"},    {37, "en", "en"}, {-1, "en", "en"}};
    for (const Case& c : cases) {
        mgr.InitDisplayLibrary(c.index, "/p");
        EXPECT_EQ(mgr.WebLanguageCode(), c.web) << c.index;
        EXPECT_EQ(mgr.PeloraLanguageCode(), c.cloud) << c.index;
    }
}

TEST_F(WebConfigTest, CloudDevicePageGoesThroughTheLocalServiceWithItsApiPath) {
    RemoteConfigInfo info = device();
    info.strVersion = "V5.7.0 build 230512";
    info.iPeloraDeviceKind = 153;
    info.strDeviceGUID = "cloud/7";
    mgr.ShowWebBrowserCfgWithPelora(info, nullptr);
    const auto tool = launched();
    EXPECT_EQ(tool.first, "Devtune.exe");
    EXPECT_EQ(tool.second, (Args{"http://127.0.0.1:18080/dispatchConfig.html", "admin", "pw",
                                 "None", "-1", "-1", "Error", "0", "en", "remotePeloraPwa32",
                                 "None", "/api/velkan/cloud%2F7/", "false", "image"}));
    // A recent device on Windows 10 or 11 has the tool started once, hidden, for a second.
    const auto probes = processes->probes();
    ASSERT_EQ(probes.size(), 1u);
    EXPECT_EQ(fileName(probes[0].file), "Devtune.exe");
    EXPECT_EQ(processes->waits, std::vector<DWORD>{1000});
    EXPECT_FALSE(mgr.ExtendedToolProbed());
}

// Only the unreserved characters and the braces stand as they are: what ends a segment, what a
// server may read as more than data, and non-ASCII (as UTF-8 bytes) are percent-encoded.
TEST_F(WebConfigTest, CloudApiPathKeepsTheGuidBracesAndEncodesEverythingElse) {
    const struct {
        const char* guid;
        const char* path;
    } cases[] = {{"{6F96-19FF}", "/api/velkan/{6F96-19FF}/"},
                 {"a.b_c~d", "/api/velkan/a.b_c~d/"},
                 {"a b?c#d%", "/api/velkan/a%20b%3Fc%23d%25/"},
                 {"+=:@'()*", "/api/velkan/%2B%3D%3A%40%27%28%29%2A/"},
                 {"!$&,;\"", "/api/velkan/%21%24%26%2C%3B%22/"},
                 {"\xC3\xA9\xE4\xB8\xAD", "/api/velkan/%C3%A9%E4%B8%AD/"}};
    for (const auto& c : cases) {
        processes->starts.clear();
        RemoteConfigInfo info = device();
        info.iPeloraDeviceKind = 153;
        info.strDeviceGUID = c.guid;
        mgr.ShowWebBrowserCfgWithPelora(info, nullptr);
        const auto tool = launched();
        ASSERT_EQ(tool.second.size(), 14u) << c.guid;
        EXPECT_EQ(tool.second[11], c.path);
    }
}

// Over every GUID of up to three characters from an alphabet of dots, slashes, percent signs
// and what "%2E" is made of: ".", ".." and the empty GUID, which would climb out of or miss the
// device's path, are refused before anything is asked; every other GUID stands as one segment
// that is no dot-segment in any spelling and decodes back to the GUID.
TEST_F(WebConfigTest, CloudGuidStandsAsOneSegmentThatIsNoDotSegment) {
    const std::string alphabet = "./%2Ee{";
    std::vector<std::string> guids = {""};
    for (size_t first = 0; first < guids.size() && guids[first].size() < 3; ++first) {
        for (const char c : alphabet) guids.push_back(guids[first] + c);
    }
    ASSERT_EQ(guids.size(), 1u + 7u + 49u + 343u);
    const std::string prefix = "/api/velkan/";
    for (const std::string& guid : guids) {
        forget();
        RemoteConfigInfo info = device();
        info.iPeloraDeviceKind = 153;
        info.strDeviceGUID = guid;
        mgr.ShowWebBrowserCfgWithPelora(info, nullptr);
        if (guid.empty() || guid == "." || guid == "..") {
            expectRefusedAtOnce("GUID \"" + guid + "\"");
            continue;
        }
        const Args arguments = launched().second;
        ASSERT_EQ(arguments.size(), 14u) << guid;
        const std::string& path = arguments[11];
        ASSERT_GT(path.size(), prefix.size() + 1) << guid;
        ASSERT_EQ(path.compare(0, prefix.size(), prefix), 0) << guid;
        ASSERT_EQ(path.back(), '/') << guid;
        const std::string segment = path.substr(prefix.size(), path.size() - prefix.size() - 1);
        EXPECT_EQ(segment.find('/'), std::string::npos) << guid;
        // A URL parser takes "%2e" in any case for a dot.
        const QString dots =
            QString::fromStdString(segment).replace("%2e", ".", Qt::CaseInsensitive);
        EXPECT_NE(dots, ".") << guid;
        EXPECT_NE(dots, "..") << guid;
        EXPECT_EQ(QUrl::fromPercentEncoding(QByteArray::fromStdString(segment)).toStdString(),
                  guid);
    }
}

TEST_F(WebConfigTest, CloudDeviceKindAndAgeChooseNameAndStart) {
    struct Case {
        int kind;
        const char* version;
        int type;
        const char* application;
        size_t probes;
    } cases[] = {{154, "build 230512", 0, "remotePeloraPha32", 1},
                 {0, "build 230512", 0, "remotePeloraPwa32", 1},
                 {153, "build 200512", 0, "remotePeloraPwa32", 0},
                 {153, "build 230512", 15, "remotePeloraPwa32", 0},
                 {153, "2305", 0, "remotePeloraPwa32", 0}};
    for (const Case& c : cases) {
        processes->starts.clear();
        RemoteConfigInfo info = device();
        info.iPeloraDeviceKind = c.kind;
        info.strVersion = c.version;
        info.iDeviceType = c.type;
        mgr.ShowWebBrowserCfgWithPelora(info, nullptr);
        EXPECT_EQ(launched().second[9], c.application) << c.version;
        EXPECT_EQ(processes->probes().size(), c.probes) << c.version;
    }
    service->setError("CGetServerPortCommon", 17, 9);
    processes->starts.clear();
    mgr.ShowWebBrowserCfgWithPelora(device(), nullptr);
    EXPECT_TRUE(processes->launches().empty());
    EXPECT_EQ(shown(), QStringList{"FailedToGetRemoteConfiguration"});
}

}  // namespace
}  // namespace RemoteConfigTest
