#include <gtest/gtest.h>

#include <QMetaType>
#include <thread>
#include <vector>

#include <Kovrel/LogicModel/LogicEvent.h>

namespace {

using namespace Kovrel;

struct StateCase {
    int state;
    int expected;
};

// Every number of the layer's three records and what each event makes of it; anything outside
// the tables gives 0, on which no receiver acts.
TEST(LogicEvent, AreaStatesTranslate) {
    const StateCase cases[] = {{0, 1}, {1, 5},  {2, 6}, {3, 7},  {4, 8},
                               {5, 9}, {6, 10}, {7, 0}, {-1, 0}, {99, 0}};
    for (const StateCase& c : cases) {
        corvane::IGroupObserver::Param param;
        param.state = static_cast<corvane::IGroupObserver::State>(c.state);
        EXPECT_EQ(CAreaEvent(param).GetStateType(), c.expected) << "state " << c.state;
    }
}

TEST(LogicEvent, ElementStatesTranslate) {
    const StateCase cases[] = {{0, 1},  {1, 2},  {2, 3},   {3, 4},  {4, 5},
                               {5, 0},  {9, 6},  {10, 7},  {11, 0}, {14, 8},
                               {15, 0}, {17, 9}, {18, 10}, {19, 0}, {-3, 0}};
    for (const StateCase& c : cases) {
        corvane::IElementObserver::Param param;
        param.state = static_cast<corvane::IElementObserver::State>(c.state);
        EXPECT_EQ(CElementEvent(param).GetStateType(), c.expected) << "state " << c.state;
    }
}

TEST(LogicEvent, SiteStatesTranslate) {
    const StateCase cases[] = {{0, 4}, {1, 5}, {2, 6}, {3, 0}, {-1, 0}};
    for (const StateCase& c : cases) {
        corvane::IGroupManagerObserver::Param param;
        param.state = static_cast<corvane::IGroupManagerObserver::State>(c.state);
        EXPECT_EQ(CSiteEvent(param).GetStateType(), c.expected) << "state " << c.state;
    }
}

TEST(LogicEvent, RecordsFillTheirFieldsAndLeaveTheRestAtTheirDefaults) {
    corvane::IGroupObserver::Param area;
    area.strGroupGUID = "g";
    area.state = corvane::IGroupObserver::ElementsDeleted;
    area.strGroupName = "Hall";
    area.strElementGUID = "e";
    area.setElementGUIDs = {"a", "b"};
    area.strElementInfo = "info";
    area.uiChangeOrderIndex = 3;
    const CAreaEvent areaEvent(area);
    EXPECT_EQ(areaEvent.GetAreaGUID(), "g");
    EXPECT_EQ(areaEvent.GetAreaName(), "Hall");
    EXPECT_EQ(areaEvent.GetElementGUID(), "e");
    EXPECT_EQ(areaEvent.GetElementGUIDList(), (std::unordered_set<std::string>{"a", "b"}));
    EXPECT_EQ(areaEvent.GetElementInfo(), "info");
    EXPECT_EQ(areaEvent.GetChangeOrderIndex(), 3u);

    corvane::IElementObserver::Param element;
    element.strGUID = "e";
    element.state = corvane::IElementObserver::BatteryChanged;
    element.iBatteryPercentage = 57;
    const CElementEvent elementEvent(element);
    EXPECT_EQ(elementEvent.GetElementGUID(), "");  // the record's GUID is not taken
    EXPECT_EQ(elementEvent.GetBatteyPercentage(), 57);

    corvane::IGroupManagerObserver::Param site;
    site.state = corvane::IGroupManagerObserver::GroupAdded;
    site.strGroupGUID = "g";
    site.uiChangeOrderIndex = 2;
    site.strGroupName = "New";
    const CSiteEvent siteEvent(site);
    EXPECT_EQ(siteEvent.GetChildAreaGUID(), "g");
    EXPECT_EQ(siteEvent.GetChangeOrderIndex(), 2u);
    EXPECT_EQ(siteEvent.GetCreateAreaName(), "New");
    EXPECT_EQ(siteEvent.GetChildAreaName(), "");
    EXPECT_EQ(siteEvent.GetChildSiteGUID(), "");
    EXPECT_EQ(siteEvent.GetDeviceGUID(), "");
    int module = -1, code = -1;
    siteEvent.GetErrorCode(module, code);
    EXPECT_EQ(module, 0);
    EXPECT_EQ(code, 0);
}

TEST(LogicEvent, DefaultsMeanNoReadingAndTheEnd) {
    EXPECT_EQ(CCommonElementEvent().GetBatteyPercentage(), 101);
    EXPECT_EQ(CElementEvent().GetStateType(), 0);
    EXPECT_EQ(CAreaEvent().GetChangeOrderIndex(), 0xFFFFFFFFu);
    EXPECT_EQ(CSiteEvent().GetChangeOrderIndex(), 0xFFFFFFFFu);
    EXPECT_EQ(CAreaEvent().type(), QEvent::User);
}

TEST(LogicEvent, CopiesAndMovesCarryEveryMember) {
    corvane::IGroupObserver::Param param;
    param.strGroupGUID = "g";
    param.setElementGUIDs = {"x"};
    param.uiChangeOrderIndex = 7;
    CAreaEvent original(param);
    CAreaEvent copy(original);
    CAreaEvent moved(std::move(copy));
    CAreaEvent assigned;
    assigned = moved;
    EXPECT_EQ(assigned.GetAreaGUID(), "g");
    EXPECT_EQ(assigned.GetElementGUIDList().count("x"), 1u);
    EXPECT_EQ(assigned.GetChangeOrderIndex(), 7u);
}

// The constructors register the types, from whatever thread builds them first; the registry
// keeps one id per name.
TEST(LogicEvent, ConstructionOnManyThreadsRegistersEachTypeOnce) {
    std::vector<std::thread> threads;
    for (int i = 0; i < 8; ++i) {
        threads.emplace_back([] {
            for (int j = 0; j < 100; ++j) {
                CAreaEvent area;
                CElementEvent element;
                CSiteEvent site;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    const int area = QMetaType::type("Kovrel::CAreaEvent");
    EXPECT_NE(area, QMetaType::UnknownType);
    EXPECT_EQ(area, qMetaTypeId<CAreaEvent>());
    EXPECT_EQ(QMetaType::type("Kovrel::CElementEvent"), qMetaTypeId<CElementEvent>());
    EXPECT_EQ(QMetaType::type("Kovrel::CSiteEvent"), qMetaTypeId<CSiteEvent>());
}

}  // namespace
