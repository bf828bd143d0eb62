#include <Fundra/Error.h>

#include <QWidget>
#include <cstring>
#include <sstream>

#include <Kovrel/ErrorInfoMgr.h>
#include <Kovrel/RemoteConfig/RemoteConfigController.h>
#include <Kovrel/RemoteConfig/RemoteConfigInfo.h>
#include <Kovrel/RemoteConfig/RemoteConfigMenu.h>
#include "RemoteConfigFakes.h"

namespace RemoteConfigTest {
namespace {

using Kovrel::CRemoteConfigController;
using Kovrel::RemoteConfigInfo;

class ControllerTest : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        service->setReply("CGetSystemConfigFile",
                          R"({"ConfigFilePath":{"filePath":"/profiles/u1"}})");
        // The manager belongs to the controller's parent, which each test owns.
        controller = CRemoteConfigController::CreateInstance(&owner);
        ASSERT_NE(controller, nullptr);
    }
    void TearDown() override {
        CRemoteConfigController::DeleteInstance();
        Fixture::TearDown();
    }

    static RemoteConfigInfo device(int type) {
        RemoteConfigInfo info;
        info.strDeviceGUID = "dev-1";
        info.lUserID = 9;
        info.iDeviceType = type;
        info.strUserName = "u";
        info.strPassword = "p";
        info.strStreamKey = "key";
        info.strAddress = "10.0.0.1";
        info.bDisplayFlag = true;
        info.iDisplayValue = 4;
        info.iCloudMode = 1;
        return info;
    }

    // What reached the display library, in short: hidden nodes, single nodes, matrix node
    // modes and the device display with cloud flag, option flag, option value and password.
    std::string displayed() const {
        std::ostringstream out;
        out << "hide" << palcot->callsOf("AB_REM_HideOneNode").size();
        for (const auto& call : palcot->callsOf("AB_REM_ShowOnlyOneNode")) {
            out << " only" << call.values[0] << "," << call.values[1];
        }
        out << " ndx" << palcot->callsOf("NDX_SetRemConfigNode").size();
        for (const auto& call : palcot->callsOf("AB_REM_ShowDeviceConfig")) {
            const auto& b = call.block;
            out << " show" << call.values[0] << ":" << int(b[105]) << int(b[106]) << int(b[108])
                << ":" << reinterpret_cast<const char*>(b.data() + 112);
        }
        return out.str();
    }

    std::vector<std::string> defaultPaths() const {
        std::vector<std::string> paths;
        for (const auto& call : palcot->callsOf("AB_REM_SetDefaultFilePath"))
            paths.push_back(call.text);
        return paths;
    }

    QObject owner;
    CRemoteConfigController* controller = nullptr;
};

struct DispatchCase {
    int type;
    const char* remote;   // through ShowRemoteConfig
    const char* library;  // through ShowRemoteLibConfig
};

const char kDevice[] = "hide89 ndx0 show9:114:p";
const char kPlain[] = "hide0 ndx0 show9:000:p";
const char kMatrix[] = "hide0 ndx2 show9:000:";
const char kDecoder[] = "hide0 ndx0 show9:000:";
const char kDecoderFlag[] = "hide0 ndx0 show9:010:";
const char kNothing[] = "hide0 ndx0";

TEST_F(ControllerTest, DeviceTypeChoosesTheDisplay) {
    const DispatchCase cases[] = {
        {0, kDevice, kDevice},
        {4, kDevice, kDevice},
        {100, kDevice, kDevice},
        {107, kDevice, kDevice},
        {182, kDevice, kDevice},
        {128, kNothing, kDevice},
        {14, kPlain, kPlain},
        {18, kPlain, kPlain},
        {1, kMatrix, kMatrix},
        {2, kDecoder, kDecoder},
        {160, kDecoder, kDecoder},
        {106, kNothing, kDecoder},
        {19, kDecoderFlag, kDecoderFlag},
        {181, kDecoderFlag, kDecoderFlag},
        {102, kDecoderFlag, kDecoderFlag},
        {109, kDecoderFlag, kNothing},
        {120, kNothing, kDecoder},
        {126, kNothing, kDecoder},
        {190, kNothing, kDecoder},
        {5, kNothing, kNothing},
        {-1, kNothing, kNothing},
    };
    for (const DispatchCase& c : cases) {
        palcot->calls.clear();
        EXPECT_TRUE(controller->ShowRemoteConfig(device(c.type), nullptr, false, false));
        EXPECT_EQ(displayed(), c.remote) << "ShowRemoteConfig, type " << c.type;
        palcot->calls.clear();
        EXPECT_TRUE(controller->ShowRemoteLibConfig(device(c.type), nullptr, false, false, {0, 0}));
        EXPECT_EQ(displayed(), c.library) << "ShowRemoteLibConfig, type " << c.type;
    }
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(ControllerTest, AllNodesKeptNodesAndTheSingleNode) {
    controller->ShowRemoteConfig(device(0), nullptr, false, true);
    EXPECT_EQ(displayed(), "hide0 ndx0 show9:114:p");
    palcot->calls.clear();
    controller->ShowRemoteLibConfig(device(0), nullptr, false, true, {0, 5});
    EXPECT_EQ(displayed(), "hide88 ndx0 show9:114:p");
    palcot->calls.clear();
    controller->ShowRemoteLibConfig(device(0), nullptr, false, false, {3, 5});
    EXPECT_EQ(displayed(), "hide89 only3,5 ndx0 show9:114:p");
    palcot->calls.clear();
    controller->ShowRemoteLibConfig(device(0), nullptr, true, false, {3, 5});
    EXPECT_EQ(displayed(), "hide0 ndx0 show9:114:p");
}

TEST_F(ControllerTest, LibraryFailureIsShownAndTheResultStaysTrue) {
    palcot->setResult("AB_REM_ShowDeviceConfig", 0, "device refused the page");
    EXPECT_TRUE(controller->ShowRemoteLibConfig(device(0), nullptr, false, false, {0, 0}));
    EXPECT_EQ(shown(), QStringList{"device refused the page"});
    EXPECT_EQ(events(), QStringList{"device refused the page"});
}

TEST_F(ControllerTest, NotLoggedInShowsTheFailedLoginAndStops) {
    Fundra::Error::SetLastError({17, 4001});
    const QString error = Kovrel::CErrorInfoMgr::Instance().GetErrorInfo();
    RemoteConfigInfo info = device(0);
    info.lUserID = -1;
    QWidget parent;
    EXPECT_FALSE(controller->ShowRemoteConfig(info, &parent, false, false));
    EXPECT_FALSE(controller->ShowRemoteLibConfig(info, &parent, false, false, {0, 0}));
    EXPECT_FALSE(controller->ShowWebRemoteConfig(info, &parent));
    const QString expected = "Device10.0.0.1 LoginFailed " + error;
    EXPECT_EQ(shown(), QStringList({expected, expected, expected}));
    EXPECT_EQ(m_shown->at(0).at(1).value<QWidget*>(), &parent);
    EXPECT_TRUE(palcot->calls.empty());
    EXPECT_EQ(service->calls().size(), 0u);
}

TEST_F(ControllerTest, StreamKeyGoesOnlyForTheEntrysTypes) {
    struct Case {
        int type;
        bool encrypt;
        size_t remote, library, web;
    } cases[] = {{107, true, 1, 0, 1}, {100, true, 1, 1, 0}, {0, true, 1, 1, 1},
                 {182, true, 1, 1, 1}, {4, true, 0, 0, 0},   {0, false, 0, 0, 0}};
    std::vector<uint8_t> sentKey;
    for (const Case& c : cases) {
        RemoteConfigInfo info = device(c.type);
        info.bStreamEncrypt = c.encrypt;
        palcot->calls.clear();
        controller->ShowRemoteConfig(info, nullptr, false, false);
        const auto keys = palcot->callsOf("AB_REM_SetStreamKey");
        EXPECT_EQ(keys.size(), c.remote) << c.type;
        if (!keys.empty()) sentKey = keys[0].block;
        palcot->calls.clear();
        controller->ShowRemoteLibConfig(info, nullptr, false, false, {0, 0});
        EXPECT_EQ(palcot->callsOf("AB_REM_SetStreamKey").size(), c.library) << c.type;
        palcot->calls.clear();
        controller->ShowWebRemoteConfig(info, nullptr);  // no web flag: nothing opens
        EXPECT_EQ(palcot->callsOf("AB_REM_SetStreamKey").size(), c.web) << c.type;
    }
    std::vector<uint8_t> key(32, 0);
    std::memcpy(key.data(), "key", 3);
    EXPECT_EQ(sentKey, key);
    EXPECT_TRUE(processes->starts.empty());
}

TEST_F(ControllerTest, DefaultPathIsEmptyForShowRemoteConfigAndTheProfileFolderElsewhere) {
    controller->ShowRemoteConfig(device(5), nullptr, false, false);
    controller->ShowRemoteLibConfig(device(5), nullptr, false, false, {0, 0});
    controller->ShowWebRemoteConfig(device(5), nullptr);
    EXPECT_EQ(defaultPaths(), (std::vector<std::string>{"", "/profiles/u1", "/profiles/u1"}));

    // Without the service the path is empty.
    service->setError("CGetSystemConfigFile", 2, 1);
    palcot->calls.clear();
    controller->ShowRemoteLibConfig(device(5), nullptr, false, false, {0, 0});
    EXPECT_EQ(defaultPaths(), std::vector<std::string>{""});
}

TEST_F(ControllerTest, DisplayParentIsTheWindowHoldingTheCallersWidget) {
    QWidget window;
    QWidget* inner = new QWidget(&window);
    controller->ShowRemoteLibConfig(device(0), inner, true, false, {0, 0});
    controller->ShowRemoteLibConfig(device(0), &window, true, false, {0, 0});
    controller->ShowRemoteLibConfig(device(0), nullptr, true, false, {0, 0});
    const auto shows = palcot->callsOf("AB_REM_ShowDeviceConfig");
    ASSERT_EQ(shows.size(), 3u);
    auto parentOf = [](const Palcot::Call& call) {
        void* parent = nullptr;
        std::memcpy(&parent, call.block.data() + 32, sizeof(parent));
        return parent;
    };
    EXPECT_EQ(parentOf(shows[0]), &window);
    EXPECT_EQ(parentOf(shows[1]), &window);
    EXPECT_EQ(parentOf(shows[2]), nullptr);
}

TEST_F(ControllerTest, WebRouteOfShowRemoteConfig) {
    service->setReply("CDeviceCapabilitiesComm",
                      R"({"capabilities":{"softHardwareCapabilities":{"webLocation":"local"}}})");
    RemoteConfigInfo info = device(0);
    info.bSupportWeb = true;
    info.iAccessMode = 1;
    info.iHttpPort = 80;
    info.strAddress.clear();
    EXPECT_FALSE(controller->ShowRemoteConfig(info, nullptr, false, false));
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(palcot->callsOf("AB_REM_ShowDeviceConfig").size(), 0u);

    EXPECT_TRUE(controller->ShowRemoteConfig(info, nullptr, true, false));
    EXPECT_EQ(palcot->callsOf("AB_REM_ShowDeviceConfig").size(), 1u);

    info.strAddress = "10.0.0.1";
    info.bSupportWeb = false;
    info.bSupportProxyWeb = true;
    EXPECT_TRUE(controller->ShowRemoteConfig(info, nullptr, false, false));
    ASSERT_EQ(processes->launches().size(), 1u);
    EXPECT_EQ(processes->launches()[0].arguments[0], "http://10.0.0.1:80");
    EXPECT_EQ(palcot->callsOf("AB_REM_ShowDeviceConfig").size(), 1u);
}

TEST_F(ControllerTest, WebEntryRefusesWhatHasNoWebPage) {
    QWidget parent;
    RemoteConfigInfo info = device(102);
    info.iAccessMode = 1;
    EXPECT_FALSE(controller->ShowWebRemoteConfig(info, &parent));
    EXPECT_EQ(shown(), QStringList{"DeviceNotSupportediDbsFCJu"});
    EXPECT_EQ(m_shown->at(0).at(1).value<QWidget*>(), &parent);

    info.iAccessMode = 0;
    EXPECT_TRUE(controller->ShowWebRemoteConfig(info, &parent));
    EXPECT_EQ(shown().size(), 1);

    info.bSupportWeb = true;
    info.strAddress.clear();
    EXPECT_FALSE(controller->ShowWebRemoteConfig(info, &parent));
    EXPECT_EQ(shown().size(), 2);
    EXPECT_TRUE(processes->starts.empty());
}

TEST_F(ControllerTest, LibrarySettingsPassThrough) {
    controller->InitRemoteConfig(5);
    EXPECT_EQ(palcot->calls.front().function, "AB_REM_InitwithPath");
    EXPECT_EQ(palcot->calls.front().text, "/profiles/u1");
    palcot->calls.clear();
    controller->UninitRemoteConfig();
    EXPECT_EQ(palcot->functions(), std::vector<std::string>{"AB_REM_Cleanup"});

    EXPECT_TRUE(controller->SetRemoteConfigLanguageType(40));
    controller->SetRemoteLanguageType(2);
    const auto languages = palcot->callsOf("AB_REM_SetLanguageType");
    ASSERT_EQ(languages.size(), 2u);
    EXPECT_EQ(languages[0].values[0], 0);
    EXPECT_EQ(languages[1].values[0], 2);

    EXPECT_TRUE(controller->SetRemoteDisplayMode(1, 2, false));
    EXPECT_EQ(palcot->callsOf("NDX_SetRemConfigNode")[0].values, (std::vector<int64_t>{1, 2, 0}));
    EXPECT_TRUE(controller->SetRemoteLocateToNode(3, 4));

    controller->setRemoteSkinType("GreyRedSkin");
    controller->setRemoteVersionType(1);
    controller->ShowRemoteConfig(7, "simple", nullptr);
    const auto shows = palcot->callsOf("AB_REM_ShowDeviceConfig");
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].values[0], 7);
    EXPECT_EQ(shows[0].block[104], 3);
    EXPECT_STREQ(reinterpret_cast<const char*>(shows[0].block.data()), "simple");
}

TEST_F(ControllerTest, CloudDeviceDisplayUsesTheCloudAccount) {
    QWidget parent;
    EXPECT_FALSE(controller->ShowPeloraRemoteConfig(-1, &parent));
    palcot->setResult("AB_REM_ShowDeviceConfig", 0, "refused");
    EXPECT_TRUE(controller->ShowPeloraRemoteConfig(3, &parent));
    controller->setPeloraDisplayAccount("operator", "secret");
    EXPECT_TRUE(controller->ShowPeloraRemoteConfig(3, &parent));
    const auto shows = palcot->callsOf("AB_REM_ShowDeviceConfig");
    ASSERT_EQ(shows.size(), 2u);
    void* blockParent = nullptr;
    std::memcpy(&blockParent, shows[0].block.data() + 32, sizeof(blockParent));
    EXPECT_EQ(blockParent, &parent);
    EXPECT_STREQ(reinterpret_cast<const char*>(shows[0].block.data()), "admin");
    EXPECT_EQ(shows[0].block[105], 1);
    EXPECT_EQ(shows[0].block[112], 0);
    EXPECT_STREQ(reinterpret_cast<const char*>(shows[1].block.data()), "operator");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(shows[1].block.data() + 112), 6), "secret");
}

TEST_F(ControllerTest, CloudWebEntrySetsTheProfilePathAndOpensThePage) {
    service->setReply("CGetServerPortCommon", R"({"serverPort":{"nginxPort":9000}})");
    EXPECT_TRUE(controller->ShowWebRemoteConfigWithPelora(device(0), nullptr));
    EXPECT_EQ(defaultPaths(), std::vector<std::string>{"/profiles/u1"});
    ASSERT_EQ(processes->launches().size(), 1u);
    EXPECT_EQ(processes->launches()[0].arguments[0], "http://127.0.0.1:9000/dispatchConfig.html");
}

TEST_F(ControllerTest, MenuIsOfferedForItsDeviceTypes) {
    for (int type : {0, 4, 107, 120, 124, 130, 182}) {
        EXPECT_TRUE(controller->isNeedShowRemoteConfigMenu(device(type))) << type;
    }
    for (int type : {-1, 1, 100, 108, 121, 128}) {
        EXPECT_FALSE(controller->isNeedShowRemoteConfigMenu(device(type))) << type;
    }
}

TEST(RemoteConfigInfo, DefaultsAndCopies) {
    RemoteConfigInfo info;
    EXPECT_EQ(info.lUserID, -1);
    EXPECT_EQ(info.iDeviceType, -1);
    EXPECT_EQ(info.iAccessMode, 0);
    EXPECT_EQ(info.iHttpPort, 0);
    EXPECT_FALSE(info.bSupportWeb || info.bStreamEncrypt || info.bDisplayFlag ||
                 info.bSupportProxyWeb || info.bKeepExtraNode);
    EXPECT_TRUE(info.strDeviceGUID.empty() && info.strPassword.empty() && info.strVersion.empty());
    info.strExtraInfo = "extra";
    info.strVersion = "V1 build 230101";
    info.iPeloraDeviceKind = 154;
    const RemoteConfigInfo copy = info;
    EXPECT_EQ(copy.strExtraInfo, "extra");
    EXPECT_EQ(copy.strVersion, "V1 build 230101");
    EXPECT_EQ(copy.iPeloraDeviceKind, 154);
}

// ---- the device menu ----

class MenuTest : public ControllerTest {};

TEST_F(MenuTest, OffersBasicThenAdvanced) {
    Kovrel::CRemoteConfigMenu menu;
    const auto actions = menu.actions();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0]->text(), "BasicSettings");
    EXPECT_EQ(actions[1]->text(), "AdvancedConfig");
    EXPECT_EQ(actions[0]->parent(), &menu);
    menu.setProxyWebConfigActionVisible(false);
    EXPECT_FALSE(actions[0]->isVisible());
    EXPECT_TRUE(actions[1]->isVisible());
}

TEST_F(MenuTest, AdvancedOpensTheLibraryWithTheRecordsKeptNode) {
    QWidget window;
    QWidget* list = new QWidget(&window);
    Kovrel::CRemoteConfigMenu menu(list);
    RemoteConfigInfo info = device(0);
    info.bKeepExtraNode = true;
    menu.setRemoteConfigInfo(info);
    menu.actions()[1]->trigger();
    EXPECT_EQ(displayed(), "hide88 ndx0 show9:114:p");
    for (const auto& call : palcot->callsOf("AB_REM_HideOneNode")) EXPECT_NE(call.values[1], 24);
    void* blockParent = nullptr;
    std::memcpy(&blockParent, palcot->callsOf("AB_REM_ShowDeviceConfig")[0].block.data() + 32,
                sizeof(blockParent));
    EXPECT_EQ(blockParent, &window);
}

TEST_F(MenuTest, BasicOpensTheWebConfigurationOverTheMenu) {
    Kovrel::CRemoteConfigMenu menu;
    RemoteConfigInfo info = device(102);
    info.iAccessMode = 1;
    menu.setRemoteConfigInfo(info);
    menu.actions()[0]->trigger();
    ASSERT_EQ(shown(), QStringList{"DeviceNotSupportediDbsFCJu"});
    EXPECT_EQ(m_shown->at(0).at(1).value<QWidget*>(), &menu);
}

TEST_F(MenuTest, WithoutARecordTheDeviceIsNotLoggedIn) {
    Kovrel::CRemoteConfigMenu menu;
    menu.actions()[1]->trigger();
    ASSERT_EQ(shown().size(), 1);
    EXPECT_TRUE(shown()[0].startsWith("Device LoginFailed "));
}

TEST_F(MenuTest, NothingOpensOnceTheControllerIsGone) {
    Kovrel::CRemoteConfigMenu menu;
    menu.setRemoteConfigInfo(device(0));
    CRemoteConfigController::DeleteInstance();
    ASSERT_EQ(CRemoteConfigController::Instance(), nullptr);
    menu.actions()[0]->trigger();
    menu.actions()[1]->trigger();
    EXPECT_TRUE(palcot->calls.empty());
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(service->calls().size(), 0u);
}

}  // namespace
}  // namespace RemoteConfigTest
