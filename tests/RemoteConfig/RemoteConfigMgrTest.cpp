#include <Fundra/Error.h>
#include <Fundra/Log.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <QCoreApplication>
#include <QFile>
#include <QWidget>
#include <cstring>

#include <Kovrel/RemoteConfig/RemoteConfigInfo.h>
#include <Kovrel/RemoteConfig/RemoteConfigMgr.h>
#include "RemoteConfigFakes.h"

extern char** environ;

namespace RemoteConfigTest {
namespace {

using Kovrel::CRemoteConfigMgr;

// The device display block as the display library reads it, built from its byte offsets.
std::vector<uint8_t> displayBlock(const std::string& name, const void* parent, uint8_t skin,
                                  uint8_t cloud, uint8_t flag, int32_t value,
                                  const std::string& password) {
    std::vector<uint8_t> block(176, 0);
    std::memcpy(block.data(), name.data(), std::min<size_t>(name.size(), 32));
    std::memcpy(block.data() + 32, &parent, 8);
    block[104] = skin;
    block[105] = cloud;
    block[106] = flag;
    std::memcpy(block.data() + 108, &value, 4);
    std::memcpy(block.data() + 112, password.data(), std::min<size_t>(password.size(), 16));
    return block;
}

std::vector<std::pair<int64_t, int64_t>> hiddenPairs(const CRecordingPalcot& palcot) {
    std::vector<std::pair<int64_t, int64_t>> pairs;
    for (const auto& call : palcot.callsOf("AB_REM_HideOneNode")) {
        pairs.emplace_back(call.values[0], call.values[1]);
    }
    return pairs;
}

class RemoteConfigMgrTest : public Fixture {
protected:
    CRemoteConfigMgr mgr;
};

TEST_F(RemoteConfigMgrTest, InitDisplayLibraryStartsTwiceAroundLanguageAndPath) {
    EXPECT_TRUE(mgr.InitDisplayLibrary(7, "/profiles/user"));
    EXPECT_EQ(palcot->functions(),
              (std::vector<std::string>{"AB_REM_InitwithPath", "AB_REM_SetLanguageType",
                                        "AB_REM_SetDefaultFilePath", "AB_REM_Cleanup",
                                        "AB_REM_InitwithPath", "AB_REM_SetWndProperty"}));
    EXPECT_EQ(palcot->calls[0].text, "/profiles/user");
    EXPECT_EQ(palcot->calls[1].values, std::vector<int64_t>{7});
    EXPECT_EQ(palcot->calls[2].text, "/profiles/user");
    EXPECT_EQ(palcot->calls[2].values, std::vector<int64_t>{-1});
    std::vector<uint8_t> property(16, 0);
    property[0] = 0x20;  // 800
    property[1] = 0x03;
    property[4] = 0x58;  // 600
    property[5] = 0x02;
    EXPECT_EQ(palcot->calls[5].block, property);
    EXPECT_EQ(mgr.LanguageIndex(), 7);
}

TEST_F(RemoteConfigMgrTest, InitDisplayLibraryFailuresShowTheLibrarysText) {
    palcot->setResult("AB_REM_InitwithPath", 0, "no display library here");
    EXPECT_FALSE(mgr.InitDisplayLibrary(3, "/p"));
    EXPECT_EQ(palcot->functions(), std::vector<std::string>{"AB_REM_InitwithPath"});
    EXPECT_EQ(events(), QStringList{"no display library here"});
    EXPECT_EQ(mgr.LanguageIndex(), 0);

    // A refused language is shown but does not stop the start.
    palcot->calls.clear();
    palcot->setResult("AB_REM_InitwithPath", 1);
    palcot->setResult("AB_REM_SetLanguageType", 0, "language refused");
    palcot->setResult("AB_REM_SetWndProperty", 0, "size refused");
    EXPECT_TRUE(mgr.InitDisplayLibrary(3, "/p"));
    EXPECT_EQ(palcot->calls.size(), 6u);
    EXPECT_EQ(events(),
              (QStringList{"no display library here", "language refused", "size refused"}));
    EXPECT_EQ(mgr.LanguageIndex(), 3);

    palcot->setResult("AB_REM_Cleanup", 0, "cleanup refused");
    EXPECT_FALSE(mgr.InitDisplayLibrary(3, "/p"));
    EXPECT_EQ(events().last(), "cleanup refused");
}

TEST_F(RemoteConfigMgrTest, WithoutTheLibraryItsOwnLastErrorIsShown) {
    Palcot::InstallHandler(nullptr);
    EXPECT_FALSE(mgr.SetDisplayDefaultPath("/p"));
    EXPECT_EQ(events(), QStringList{"The remote configuration library is not available."});
}

TEST_F(RemoteConfigMgrTest, LanguageOutsideOneToThirtySixGoesAsZero) {
    for (int language : {-1, 0, 1, 36, 37}) mgr.SetDisplayLanguage(language);
    std::vector<int64_t> sent;
    for (const auto& call : palcot->callsOf("AB_REM_SetLanguageType"))
        sent.push_back(call.values[0]);
    EXPECT_EQ(sent, (std::vector<int64_t>{0, 0, 1, 36, 0}));
}

TEST_F(RemoteConfigMgrTest, StreamKeyFieldKeepsAtMostThirtyOneBytes) {
    mgr.SetDisplayStreamKey(std::string(40, 'k'));
    mgr.SetDisplayStreamKey("abc");
    const auto calls = palcot->callsOf("AB_REM_SetStreamKey");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].values, (std::vector<int64_t>{0, 0, 1}));
    std::vector<uint8_t> longKey(32, 0);
    std::fill(longKey.begin(), longKey.begin() + 31, 'k');
    EXPECT_EQ(calls[0].block, longKey);
    std::vector<uint8_t> shortKey(32, 0);
    std::memcpy(shortKey.data(), "abc", 3);
    EXPECT_EQ(calls[1].block, shortKey);
}

TEST_F(RemoteConfigMgrTest, HideDisplayNodesHidesTheFixedListInOrder) {
    EXPECT_TRUE(mgr.HideDisplayNodes(false));
    const auto pairs = hiddenPairs(*palcot);
    ASSERT_EQ(pairs.size(), 89u);
    std::vector<std::pair<int64_t, int64_t>> expected;
    auto add = [&expected](int parent, std::initializer_list<int> subs) {
        for (int sub : subs) expected.emplace_back(sub, parent);
    };
    add(0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 17, 18, 19, 20, 21, 23});
    add(1, {-1});
    add(2, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    for (int sub = 10; sub <= 29; ++sub) expected.emplace_back(sub, 2);
    for (int sub = 32; sub <= 42; ++sub) expected.emplace_back(sub, 2);
    add(3, {1, 2, 3, 6, 7, 8, 9});
    add(16, {2, 1, 4, 5, 6, 7, 8, 10, 11, 12});
    for (int parent : {15, 17, 18, 19, 20, 21}) add(parent, {-1});
    add(24, {-1});
    add(25, {0, 1, 4});
    add(26, {-1});
    EXPECT_EQ(pairs, expected);

    palcot->calls.clear();
    EXPECT_TRUE(mgr.HideDisplayNodes(true));
    const auto kept = hiddenPairs(*palcot);
    EXPECT_EQ(kept.size(), 88u);
    for (const auto& pair : kept) EXPECT_NE(pair.second, 24);
}

TEST_F(RemoteConfigMgrTest, OneRefusedNodeFailsTheResultButAllAreStillHidden) {
    palcot->refuseNode(5, 0);
    EXPECT_FALSE(mgr.HideDisplayNodes(false));
    EXPECT_EQ(hiddenPairs(*palcot).size(), 89u);
}

TEST_F(RemoteConfigMgrTest, DeviceDisplayBlockCarriesEveryValueAtItsOffset) {
    QWidget parent;
    mgr.SetVersionType(0x0105);
    const std::string longName(40, 'n');
    const std::string password = "0123456789abcdefghij";  // 20 bytes
    EXPECT_TRUE(mgr.ShowDeviceDisplay(12, longName, password, &parent, true, true, -7));
    const auto calls = palcot->callsOf("AB_REM_ShowDeviceConfig");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].values, std::vector<int64_t>{12});
    EXPECT_EQ(calls[0].block,
              displayBlock(std::string(32, 'n'), &parent, 5, 1, 1, -7, "0123456789abcdef"));
}

TEST_F(RemoteConfigMgrTest, DecoderMatrixAndSimpleBlocksCarryOnlyTheirValues) {
    QWidget parent;
    mgr.SetSkinName("BlueSkin");
    mgr.ShowDecoderDisplay(3, "dec", &parent, true);
    mgr.ShowSimpleDisplay(4, std::string(40, 's'), &parent);
    const auto shows = palcot->callsOf("AB_REM_ShowDeviceConfig");
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_EQ(shows[0].block, displayBlock("dec", &parent, 2, 0, 1, 0, ""));
    EXPECT_EQ(shows[1].block, displayBlock(std::string(31, 's'), &parent, 2, 0, 0, 0, ""));

    palcot->calls.clear();
    EXPECT_TRUE(mgr.ShowMatrixDisplay(5, "mx", false, &parent));
    EXPECT_EQ(palcot->functions(),
              (std::vector<std::string>{"NDX_SetRemConfigNode", "AB_REM_ShowDeviceConfig",
                                        "NDX_SetRemConfigNode"}));
    EXPECT_EQ(palcot->calls[0].values, (std::vector<int64_t>{0, 9, 0}));
    EXPECT_EQ(palcot->calls[1].block, displayBlock("mx", &parent, 2, 0, 0, 0, ""));
    EXPECT_EQ(palcot->calls[2].values, (std::vector<int64_t>{-1, -1, 1}));

    // Kept nodes are not touched; a refused display is shown over the display parent.
    palcot->calls.clear();
    palcot->setResult("AB_REM_ShowDeviceConfig", 0, "device busy");
    EXPECT_FALSE(mgr.ShowMatrixDisplay(5, "mx", true, &parent));
    EXPECT_EQ(palcot->functions(), std::vector<std::string>{"AB_REM_ShowDeviceConfig"});
    ASSERT_EQ(shown(), QStringList{"device busy"});
    EXPECT_EQ(m_shown->at(0).at(1).value<QWidget*>(), &parent);
}

TEST_F(RemoteConfigMgrTest, SkinIndexByExactNameElseVersionLowByte) {
    struct Case {
        const char* skin;
        int version;
        uint8_t index;
    } cases[] = {{"GreyRedSkin", 0x1F7, 3},
                 {"BlueSkin", 0x1F7, 2},
                 {"greyredskin", 0x1F7, 0xF7},
                 {"BlackRedSkin", 0x100, 0},
                 {"BlackRedSkin", 1, 1}};
    for (const Case& c : cases) {
        mgr.SetSkinName(c.skin);
        mgr.SetVersionType(c.version);
        EXPECT_EQ(mgr.DisplaySkinIndex(), c.index) << c.skin;
    }
}

TEST_F(RemoteConfigMgrTest, NodeModeIsTrueOnlyForOneAndLocateForNonZero) {
    palcot->setResult("NDX_SetRemConfigNode", 2);
    EXPECT_FALSE(mgr.SetDisplayNodeMode(1, 2, true));
    palcot->setResult("NDX_SetRemConfigNode", 1);
    EXPECT_TRUE(mgr.SetDisplayNodeMode(1, 2, true));
    palcot->setResult("AB_REM_LocateToNode", 2);
    EXPECT_TRUE(mgr.LocateDisplayNode(4, 5));
    EXPECT_EQ(palcot->callsOf("AB_REM_LocateToNode")[0].values, (std::vector<int64_t>{4, 5, -1}));
}

TEST_F(RemoteConfigMgrTest, ToolPathFallsBackToTheFolderAbove) {
    EXPECT_EQ(mgr.ToolPath("Devtune.exe").toStdString(), toolPath("Devtune.exe"));
    QFile above(m_folder.path() + "/client/Other.exe");
    ASSERT_TRUE(above.open(QIODevice::WriteOnly));
    EXPECT_EQ(mgr.ToolPath("Other.exe"), m_folder.path() + "/client/Other.exe");
}

TEST_F(RemoteConfigMgrTest, LaunchToolHandsTheLineToTheToolInItsFolder) {
    mgr.LaunchTool(QString::fromStdString(toolPath("Devtune.exe")), "a \"b c\" d\\\"e");
    const auto launches = processes->launches();
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].file, toolPath("Devtune.exe"));
    EXPECT_EQ(launches[0].directory, m_clientFolder.toStdString());
    EXPECT_EQ(launches[0].arguments, (std::vector<std::string>{"a", "b c", "d\"e"}));
    EXPECT_FALSE(launches[0].hidden);
}

// Copies of a short-lived program under the tool's name count as running tools.
class ToolLimitTest : public RemoteConfigMgrTest {
protected:
    void TearDown() override {
        for (pid_t pid : m_children) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        RemoteConfigMgrTest::TearDown();
    }
    void startTools(int count) {
        const QString copy = m_folder.path() + "/Devtune.exe";
        if (!QFile::exists(copy)) {
            ASSERT_TRUE(QFile::copy("/bin/sleep", copy));
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::ExeOwner);
        }
        const std::string path = copy.toStdString();
        for (int i = 0; i < count; ++i) {
            char* argv[] = {const_cast<char*>(path.c_str()), const_cast<char*>("30"), nullptr};
            pid_t pid = -1;
            ASSERT_EQ(posix_spawn(&pid, path.c_str(), nullptr, nullptr, argv, environ), 0);
            m_children.push_back(pid);
        }
    }
    std::vector<pid_t> m_children;
};

TEST_F(ToolLimitTest, FiftyRunningToolsReachTheLimit) {
    startTools(49);
    EXPECT_FALSE(mgr.IsToolLimitReached());
    startTools(1);
    EXPECT_TRUE(mgr.IsToolLimitReached());

    Kovrel::RemoteConfigInfo info;
    info.strAddress = "10.0.0.1";
    info.iAccessMode = 1;
    mgr.ShowWebBrowserCfg(info, nullptr);
    mgr.ShowWebBrowserCfgWithPelora(info, nullptr);
    EXPECT_EQ(shown(), QStringList({"NoMoreBasicConfigurationWindowsAreAllowed",
                                    "NoMoreBasicConfigurationWindowsAreAllowed"}));
    EXPECT_TRUE(service->calls().empty());
    EXPECT_TRUE(processes->starts.empty());
}

TEST(CommMethod, ModelErrorRanges) {
    using Kovrel::comm_method::IsModelErrorCode;
    for (int code : {0x100001, 0x100007, 0x20000E, 0x500030, 0x500032, 0x600005, 0x1400009})
        EXPECT_TRUE(IsModelErrorCode(code)) << std::hex << code;
    for (int code : {0, -1, 0x100000, 0x100008, 0x500031, 0x600004, 0x600006, 0x1400010})
        EXPECT_FALSE(IsModelErrorCode(code)) << std::hex << code;
}

TEST_F(RemoteConfigMgrTest, SdkErrorIsTheModelCodeUnderSeventyTwoElseTheErrorUnderFifty) {
    sdk->failConfig = true;
    sdk->failure = VuvoNetSDK::SdkError{23, true, 0x500032, 0x11};
    uint8_t buffer[8];
    NDX_GetDVRConfig(1, 1, -1, buffer, sizeof(buffer), nullptr);
    Fundra::details::ScopedLogCapture log;
    int module = 0;
    int code = 0;
    Kovrel::comm_method::getLastSDKError(module, code, true);
    EXPECT_EQ(module, 72);
    EXPECT_EQ(code, 0x500032);
    EXPECT_EQ(log.Messages(),
              (std::vector<std::string>{
                  "NDX_GetLastError: [23]",
                  "NDX_GetLastErrorModelCode, ErrModelCode:[0x500032], MErrDevSelfEx:[0x11]."}));

    sdk->failure = VuvoNetSDK::SdkError{23, true, 0x500031, 0};
    NDX_GetDVRConfig(1, 1, -1, buffer, sizeof(buffer), nullptr);
    Kovrel::comm_method::getLastSDKError(module, code, false);
    EXPECT_EQ(module, 50);
    EXPECT_EQ(code, 23);
    EXPECT_EQ(log.Messages().size(), 2u);

    // Without a model code both stay at -1.
    sdk->failure = VuvoNetSDK::SdkError{41, false, 0, 0};
    NDX_GetDVRConfig(1, 1, -1, buffer, sizeof(buffer), nullptr);
    Kovrel::comm_method::getLastSDKError(module, code, true);
    EXPECT_EQ(log.Messages().back(),
              "NDX_GetLastErrorModelCode, ErrModelCode:[0xffffffff], MErrDevSelfEx:[0xffffffff].");
    EXPECT_EQ(module, 50);
}

TEST_F(RemoteConfigMgrTest, SystemVersionIsNamedOnlyForTenZero) {
    Fundra::details::ScopedLogCapture log;
    EXPECT_EQ(mgr.getSystemVersion(), "Microsoft Windows 11or10");
    EXPECT_EQ(log.Messages(), std::vector<std::string>{"[pellokar] dwMajor is 10 ,dwMinor is 0"});
    Windows::SetNtVersion(6, 3, 9600);
    EXPECT_EQ(mgr.getSystemVersion(), "");
    Windows::SetNtVersion(10, 0, 22631, false);
    EXPECT_EQ(mgr.getSystemVersion(), "");
}

TEST_F(RemoteConfigMgrTest, AnswersAreLoggedWithTheirSecretsMasked) {
    service->setReply(
        "CTEMBRAPassThroughComm",
        R"({"tembraPassThroughRsp":{"outBuffer":"{\"enabled\":true,\"password\":\"S3CR3T\"}"}})");
    Fundra::details::ScopedLogCapture log;
    Abilex::HTTPAccess::HTTPAccessCfg::EnabledData http;
    EXPECT_TRUE(mgr.GetHTTPAccessCfg(http, "dev-7"));
    EXPECT_EQ(
        log.Messages(),
        std::vector<std::string>{"Get HTTP Access Cfg:[{\"enabled\":true,\"password\":\"***\"}]."});

    // Personal keys, JSON carried in a string, and an answer that is not JSON at all.
    const struct {
        const char* outBuffer;  // as the device's answer holds it
        const char* logged;
    } cases[] = {
        {R"({\"mailAddress\":\"S3CR3T@x\",\"tel\":\"S3CR3T\",\"hotel\":\"Ritz\"})",
         R"({"mailAddress":"***","tel":"***","hotel":"Ritz"})"},
        {R"({\"raw\":\"{\\\"salt\\\":\\\"S3CR3T\\\"}\"})", R"({"raw":"{\"salt\":\"***\"}"})"},
        {R"(user=admin&authorization=S3CR3T)", R"(user=admin&authorization=***)"},
        // Other shapes a device answers in, and an answer that tries to forge a line.
        {R"(<HTTPAccess><userName>admin</userName><password>S3CR3T</password></HTTPAccess>)",
         R"(<HTTPAccess><userName>admin</userName><password>***</password></HTTPAccess>)"},
        {R"(Authorization: Basic S3CR3T\r\nport: 80)", R"(Authorization: ***\r\nport: 80)"},
        {R"(rtsp://admin:S3CR3T@10.0.0.1:554/ch1)", R"(rtsp://admin:***@10.0.0.1:554/ch1)"},
        {R"(x\nERROR Forged line)", R"(x\nERROR Forged line)"},
    };
    for (const auto& c : cases) {
        service->setReply(
            "CTEMBRAPassThroughComm",
            std::string(R"({"tembraPassThroughRsp":{"outBuffer":")") + c.outBuffer + "\"}}");
        log.Clear();
        EXPECT_TRUE(mgr.GetHTTPAccessCfg(http, "dev-7"));
        EXPECT_EQ(log.Messages(),
                  std::vector<std::string>{std::string("Get HTTP Access Cfg:[") + c.logged + "]."});
    }
}

TEST_F(RemoteConfigMgrTest, AccessReadsAskThePassThroughAndReadItsAnswer) {
    service->setReply(
        "CTEMBRAPassThroughComm",
        R"({"tembraPassThroughRsp":{"outBuffer":"{\"enabled\":true,\"port\":8080}"}})");
    Fundra::details::ScopedLogCapture log;
    Abilex::HTTPAccess::HTTPAccessCfg::EnabledData http;
    EXPECT_TRUE(mgr.GetHTTPAccessCfg(http, "dev-7"));
    EXPECT_TRUE(http.enabled);
    EXPECT_EQ(http.port, 8080);
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{"Get HTTP Access Cfg:[{\"enabled\":true,\"port\":8080}]."});
    const auto calls = service->calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].guids, std::vector<std::string>{"dev-7"});
    EXPECT_EQ(
        calls[0].requests[0],
        R"({"requestUrl":"","inBuffer":"","recvTimeOut":5000,"operType":"GET","childID":"global","localIndex":"0","resType":"global","domain":"HTTPAccess","identifier":"HTTPAccessCfg"})");

    service->clear();
    service->setReply("CTEMBRAPassThroughComm",
                      R"({"tembraPassThroughRsp":{"outBuffer":"not json"}})");
    Abilex::UPnPMgr::GetUPnPPortStatusList::EnabledData upnp;
    EXPECT_TRUE(mgr.GetUPnPPortStatusList(upnp, "dev-7"));
    EXPECT_TRUE(upnp.portStatusList.empty());
    EXPECT_NE(
        service->calls()[0].requests[0].find(
            R"("operType":"OPERATE","childID":"global","localIndex":"0","resType":"global","domain":"UPnPMgr","identifier":"GetUPnPPortStatusList")"),
        std::string::npos);

    log.Clear();
    service->setError("CTEMBRAPassThroughComm", 17, 4001);
    Abilex::HTTPAccess::HTTPSAccessCfg::EnabledData https;
    EXPECT_FALSE(mgr.GetHTTPSAccessCfg(https, "dev-7"));
    EXPECT_EQ(https.port, -1);
    EXPECT_EQ(log.Messages(),
              std::vector<std::string>{"Failed To Get HTTPS Access Cfg:[].Error code is 17-4001."});
}

}  // namespace
}  // namespace RemoteConfigTest
