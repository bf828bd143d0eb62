#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/AbilityFilterDeviceManagerModel.h>
#include <Kovrel/DeviceModel/CheckedDeviceManagerModel.h>
#include <Kovrel/DeviceModel/ItemDataRole.h>
#include "DeviceTreeTestUtil.h"
#include "support/RecordingRelnetHandler.h"

namespace {

using namespace Kovrel;
using DeviceTreeTest::deliver;
using DeviceTreeTest::deviceSpec;
using KovrelTest::CRecordingRelnetHandler;
using Guids = std::vector<std::string>;
using Tester = QAbstractItemModelTester;

VideoDeviceNodeParam deviceRows() {
    VideoDeviceNodeParam param;
    param.bShowDevice = true;
    return param;
}

// The client service answers per device: a reply text, or a failure where none is scripted.
class AbilityFilterTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* call : {"CGetAcsCommonCap", "CDeviceCapabilitiesComm"}) {
            service->setResponder(call, [this](const CRecordingRelnetHandler::Call& c) {
                CRecordingRelnetHandler::Answer answer;
                const auto it = replies.find(c.guids.empty() ? std::string() : c.guids[0]);
                if (it == replies.end()) {
                    answer.module = 17;
                    answer.code = 4;
                } else {
                    answer.replyJSON = it->second;
                }
                return answer;
            });
        }
    }

    std::shared_ptr<KovrelTest::CFakeDevice> add(const std::string& guid, int category,
                                                 bool online = true) {
        KovrelTest::DeviceSpec spec = deviceSpec(guid, "Device " + guid, category);
        spec.online = online;
        return layer.deviceManager()->addDevice(spec);
    }
    // The device answers the access-control query with these function names.
    void supports(const std::string& guid, const std::vector<std::string>& names) {
        std::string list;
        for (const std::string& name : names) list += (list.empty() ? "\"" : ",\"") + name + "\"";
        replies[guid] = R"({"SupportedFunc":{"SupportedFuncList":[)" + list + "]}}";
    }
    void video(const std::string& guid, const std::string& capabilities) {
        replies[guid] = R"({"capabilities":{"videoCapabilities":)" + capabilities + "}}";
    }
    template <class Model>
    Guids shown(Model& model) const {
        Guids guids;
        for (int row = 0; row < model.rowCount(); ++row) {
            guids.push_back(model.index(row, 0).data(DeviceGUIDRole).toString().toStdString());
        }
        return guids;
    }
    std::size_t asked(const std::string& guid) const {
        std::size_t n = 0;
        for (const auto& call : service->calls()) n += !call.guids.empty() && call.guids[0] == guid;
        return n;
    }

    KovrelTest::CFakeLogicalLayer layer;
    KovrelTest::CScopedRelnetHandler service;
    std::map<std::string, std::string> replies;
};

TEST_F(AbilityFilterTest, AccessControlFilterJudgesCategoryThenAsksForSupportedFunctions) {
    add("door", 102);
    add("camera", 20);
    add("silent", 19);  // its request fails: its abilities are unknown, so it does not qualify
    add("panel", 181);
    supports("door", {});
    supports("panel", {"MultiCard"});
    AbilityFilterDeviceManagerModel model(deviceRows(), layer.deviceManager(),
                                          ControllerDeviceAbilityParam());
    Tester tester(&model, Tester::FailureReportingMode::Warning);
    // Built by the zore's rules alone: nothing is asked yet.
    EXPECT_EQ(shown(model), (Guids{"door", "camera", "silent", "panel"}));
    EXPECT_TRUE(service->calls().empty());

    model.filterByAbility();
    EXPECT_EQ(shown(model), (Guids{"door", "panel"}));
    EXPECT_EQ(asked("camera"), 0u);
    const auto calls = service->calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].name, "CGetAcsCommonCap");
    EXPECT_EQ(calls[0].guids, (Guids{"door", "SupportedFunc"}));

    // Once it answers, the next pass shows it again.
    supports("silent", {});
    model.filterByAbility();
    EXPECT_EQ(shown(model), (Guids{"door", "panel", "silent"}));
}

TEST_F(AbilityFilterTest, EachAccessControlFlagNeedsItsOwnNameExactly) {
    const struct {
        bool ControllerDeviceAbilityParam::*flag;
        const char* name;
    } flags[] = {
        {&ControllerDeviceAbilityParam::bCardReaderVerifyTypePlan, "CardReaderVerifyTypePlan"},
        {&ControllerDeviceAbilityParam::bDoorStatusPlan, "DoorStatusPlan"},
        {&ControllerDeviceAbilityParam::bMultiCard, "MultiCard"},
        {&ControllerDeviceAbilityParam::bLeaderCard, "LeaderCard"},
        {&ControllerDeviceAbilityParam::bAntiSneak, "AntiSneak"},
        {&ControllerDeviceAbilityParam::bMultiDoorInterlock, "MultiDoorInterlock"},
        {&ControllerDeviceAbilityParam::bPhoneWhiteList, "PhoneWhiteList"},
        {&ControllerDeviceAbilityParam::bPasswordVerify, "PasswordVerify"},
        {&ControllerDeviceAbilityParam::bCustomWiegand, "CustomWiegand"},
        {&ControllerDeviceAbilityParam::bRelayConfig, "RelayConfig"},
        {&ControllerDeviceAbilityParam::bBlackListPictureParam, "BlackListPictureParam"},
    };
    add("only", 19);
    add("others", 99);
    add("lower", 109);
    for (const auto& f : flags) {
        SCOPED_TRACE(f.name);
        std::vector<std::string> others;
        for (const auto& g : flags) {
            if (g.name != f.name) others.push_back(g.name);
        }
        supports("only", {f.name});
        supports("others", others);
        supports("lower", {QString(f.name).toLower().toStdString()});
        ControllerDeviceAbilityParam ability;
        ability.*f.flag = true;
        AbilityFilterDeviceManagerModel model(deviceRows(), layer.deviceManager(), ability);
        Tester tester(&model, Tester::FailureReportingMode::Warning);
        model.filterByAbility();
        EXPECT_EQ(shown(model), (Guids{"only"}));
    }

    // Two flags: both names are needed.
    supports("only", {"MultiCard"});
    supports("others", {"AntiSneak", "MultiCard"});
    ControllerDeviceAbilityParam both;
    both.bMultiCard = both.bAntiSneak = true;
    both.bAnalysisFace = both.bTextSearch = true;  // read by the video filter only
    AbilityFilterDeviceManagerModel model(deviceRows(), layer.deviceManager(), both);
    model.filterByAbility();
    EXPECT_EQ(shown(model), (Guids{"others"}));
}

TEST_F(AbilityFilterTest, ClearingOnlineOnlyShowsTheOfflineDevicesAgain) {
    add("a", 19);
    add("b", 19, false);
    add("c", 19);
    add("d", 19, false);
    for (const char* guid : {"a", "b", "c", "d"}) supports(guid, {});

    AbilityFilterDeviceManagerModel acs(deviceRows(), layer.deviceManager(),
                                        ControllerDeviceAbilityParam());
    BAAbilityFilterDeviceManagerModel ba(deviceRows(), layer.deviceManager());
    Tester acsTester(&acs, Tester::FailureReportingMode::Warning);
    Tester baTester(&ba, Tester::FailureReportingMode::Warning);

    acs.setFilterOnline(true);
    ba.setFilterOnline(true);
    EXPECT_EQ(shown(acs), (Guids{"a", "b", "c", "d"}));  // nothing until asked to filter
    acs.filterByAbility();
    ba.filterByAbility();
    EXPECT_EQ(shown(acs), (Guids{"a", "c"}));
    EXPECT_EQ(shown(ba), (Guids{"a", "c"}));
    EXPECT_EQ(asked("b"), 0u);  // offline devices are not asked

    acs.setFilterOnline(false);
    ba.setFilterOnline(false);
    acs.filterByAbility();
    ba.filterByAbility();
    // Put back in the order in which they were hidden, after the shown ones.
    EXPECT_EQ(shown(acs), (Guids{"a", "c", "b", "d"}));
    EXPECT_EQ(shown(ba), (Guids{"a", "c", "b", "d"}));
}

// An online filter follows the device's online state as it changes, with or without a category
// list: a device that comes online shows, one that goes offline (either way) hides.
TEST_F(AbilityFilterTest, OnlineFiltersFollowTheOnlineState) {
    for (const bool categories : {false, true}) {
        SCOPED_TRACE(categories ? "with a category list" : "without a category list");
        layer.deviceManager()->deleteDevice("a");
        auto a = add("a", 19, false);
        supports("a", {});
        VideoDeviceNodeParam param = deviceRows();
        if (categories) {
            param.vecDeviceCategory = {static_cast<corvane::Device::DeviceCategory>(19)};
            param.bIncludeCategory = true;
        }
        AbilityFilterDeviceManagerModel acs(param, layer.deviceManager(),
                                            ControllerDeviceAbilityParam());
        BAAbilityFilterDeviceManagerModel ba(param, layer.deviceManager());
        Tester acsTester(&acs, Tester::FailureReportingMode::Warning);
        Tester baTester(&ba, Tester::FailureReportingMode::Warning);
        acs.setFilterOnline(true);
        ba.setFilterOnline(true);
        acs.filterByAbility();
        ba.filterByAbility();

        const struct {
            const char* step;
            std::function<void()> change;
            Guids expected;
        } steps[] = {
            {"built offline", [] {}, {}},
            {"online", [&] { a->goOnline(); }, {"a"}},
            {"offline", [&] { a->goOffline(); }, {}},
            {"online again", [&] { a->goOnline(); }, {"a"}},
            {"offline with a login error", [&] { a->goOfflineWithLoginError("17-4"); }, {}},
        };
        for (const auto& step : steps) {
            step.change();
            deliver(layer);
            EXPECT_EQ(shown(acs), step.expected) << step.step;
            EXPECT_EQ(shown(ba), step.expected) << step.step;
        }
    }
}

TEST_F(AbilityFilterTest, OnlineOnlyFilterTakesTheZoresRulesFirst) {
    add("a", 0);
    add("b", 19);
    layer.deviceManager()->addDevice(deviceSpec("irs", "Information Release Server", 0));
    VideoDeviceNodeParam param = deviceRows();
    param.vecDeviceCategory = {static_cast<corvane::Device::DeviceCategory>(19)};
    param.bIncludeCategory = true;
    BAAbilityFilterDeviceManagerModel ba(param, layer.deviceManager());
    Tester tester(&ba, Tester::FailureReportingMode::Warning);
    ba.filterByAbility();
    EXPECT_EQ(shown(ba), (Guids{"b"}));
    EXPECT_TRUE(service->calls().empty());
}

TEST_F(AbilityFilterTest, VideoFilterShowsAnySelectedAbilityAndCategoryFour) {
    add("text", 0);
    add("face", 0);
    add("nvr", 4);
    add("failed", 4);  // no reply: hidden whatever its category
    add("brenik", 0);
    add("partly", 0);
    video("text", R"({"TextSearch":true,"AnalysisFace":false})");
    video("face", R"({"AnalysisFace":1,"TextSearch":0})");
    video("nvr", "{}");
    video("brenik", R"({"BrenikPlatform":1,"BrenikPictureTask":true,"BrenikPictureUpload":1})");
    video("partly", R"({"BrenikPlatform":1,"BrenikPictureTask":true})");

    const struct {
        bool brenik, face, text;
        Guids expected;
    } cases[] = {
        {false, true, true, {"text", "face", "nvr"}},
        {false, false, true, {"text", "nvr"}},
        {true, false, false, {"nvr", "brenik"}},
        {false, false, false, {"nvr"}},
    };
    for (const auto& c : cases) {
        ControllerDeviceAbilityParam ability;
        ability.bBrenikPicture = c.brenik;
        ability.bAnalysisFace = c.face;
        ability.bTextSearch = c.text;
        ability.bMultiCard = true;  // read by the access-control filter only
        VSAbilityFilterDeviceManagerModel model(deviceRows(), layer.deviceManager(), ability);
        Tester tester(&model, Tester::FailureReportingMode::Warning);
        service->clear();
        model.filterByAbility();
        EXPECT_EQ(shown(model), c.expected);
        const auto calls = service->calls();
        ASSERT_EQ(calls.size(), 6u);
        EXPECT_EQ(calls[0].name, "CDeviceCapabilitiesComm");
        EXPECT_EQ(calls[0].guids, (Guids{"text"}));
        EXPECT_EQ(calls[0].requests,
                  (Guids{R"({"capabilitiesFieldFilterList":["videoCapabilities"]})"}));
    }
}

TEST_F(AbilityFilterTest, VideoFilterShowsHiddenNodesAgainWhenTheyPass) {
    add("a", 0);
    add("b", 0, false);
    video("a", R"({"TextSearch":1})");
    video("b", R"({"TextSearch":1})");
    ControllerDeviceAbilityParam ability;
    ability.bTextSearch = true;
    VSAbilityFilterDeviceManagerModel model(deviceRows(), layer.deviceManager(), ability);
    Tester tester(&model, Tester::FailureReportingMode::Warning);
    model.setFilterOnline(true);
    model.filterByAbility();
    EXPECT_EQ(shown(model), (Guids{"a"}));
    model.setFilterOnline(false);
    model.filterByAbility();
    EXPECT_EQ(shown(model), (Guids{"a", "b"}));
}

TEST_F(AbilityFilterTest, DevicesAddedLaterAreJudgedByTheSubclassRule) {
    add("a", 19);
    supports("a", {"RelayConfig"});
    supports("b", {"AntiSneak"});
    supports("c", {"RelayConfig"});
    ControllerDeviceAbilityParam ability;
    ability.bRelayConfig = true;
    AbilityFilterDeviceManagerModel model(deviceRows(), layer.deviceManager(), ability);
    Tester tester(&model, Tester::FailureReportingMode::Warning);
    add("b", 102);
    add("c", 102);
    add("d", 0);
    deliver(layer);
    EXPECT_EQ(shown(model), (Guids{"a", "c"}));
}

TEST(CheckedDeviceManagerModel, CheckStateLivesUnderTheCheckedRole) {
    KovrelTest::CFakeLogicalLayer layer;
    layer.deviceManager()->addDevice(deviceSpec("a", "NVR A"));
    layer.deviceManager()->addDevice(deviceSpec("b", "NVR B"));
    CCheckedDeviceManagerModel model(deviceRows(), layer.deviceManager());
    Tester tester(&model, Tester::FailureReportingMode::Warning);

    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "All");
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::CheckStateRole), QVariant(0));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, HeaderCheckableRole), QVariant(true));
    EXPECT_EQ(model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 129);

    const QModelIndex a = model.index(0, 0);
    ASSERT_TRUE(model.setData(a, 2, CheckedRole));
    EXPECT_EQ(a.data(Qt::CheckStateRole).toInt(), Qt::Checked);
    ASSERT_TRUE(model.setData(a, Qt::Unchecked, Qt::CheckStateRole));
    EXPECT_EQ(a.data(CheckedRole), QVariant(0));
    EXPECT_EQ(model.index(1, 0).data(CheckedRole), QVariant(0));  // the other row is untouched

    EXPECT_TRUE(model.flags(a) & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(model.flags(a) & Qt::ItemIsEnabled);
    model.setCheckable(false);
    EXPECT_FALSE(model.flags(a) & Qt::ItemIsEnabled);
    EXPECT_EQ(model.flags(a) & Qt::ItemIsUserCheckable,
              model.CIDeviceManagerModel::flags(a) & Qt::ItemIsUserCheckable);
}

}  // namespace
