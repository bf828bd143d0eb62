/*
 * Checks that a module and id pair becomes a decimal permission text, that the user configuration
 * is asked for exactly that text, and that a refusal raises an event only when the caller wants
 * one. The fixture creates and deletes the manager around each test, hands it a fake user that
 * records each question, and spies on the shared information manager's signal. The last test needs
 * no fixture: it checks the table lookup and the code arithmetic directly.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <string>
#include <vector>

#include <Kovrel/InformationMgr.h>
#include <Kovrel/Managers/PermissionTables.h>
#include <Kovrel/PermissionManager.h>
#include "support/FakeServices.h"

using Kovrel::CPermissionManager;

namespace {

class PermissionManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        mgr = CPermissionManager::CreateInstance();
        mgr->init(&user);
    }
    // The manager was given the address of user, so it is deleted here, before the fixture's
    // members are destroyed.
    void TearDown() override { CPermissionManager::DeleteInstance(); }

    CPermissionManager* mgr = nullptr;
    KovrelTest::CFakeUserConfig user;
    // Built anew with the fixture, so each test counts events from zero although the signal's
    // sender is a shared instance.
    QSignalSpy events{&Kovrel::CInformationMgr::Instance(),
                      &Kovrel::CInformationMgr::SignalShowEventInfo};
};

TEST_F(PermissionManagerTest, AsksForThePermissionText) {
    user.grant("2014317568");
    // The bare code and the GUID-prefixed one are separate grants; the two calls below need one
    // each.
    user.grant("G1,2014317568");
    EXPECT_TRUE(mgr->verityFunPermission(2, 1, nullptr, Kovrel::NoPrivilegeShowInformation));
    EXPECT_TRUE(mgr->verityResPermission(2, 1, "G1", nullptr, Kovrel::NoPrivilegeShowInformation));
    // Not resource-scoped: the GUID is left out.
    EXPECT_FALSE(mgr->verityResPermission(1, 1, "G1", nullptr, Kovrel::NoPrivilegeShowNothing));
    // Module 2 is scoped, but an empty GUID leaves no prefix or comma: the text is 2014319616, one
    // id step (1 << 11) above 2014317568.
    EXPECT_FALSE(mgr->verityResPermission(2, 2, "", nullptr, Kovrel::NoPrivilegeShowNothing));
    EXPECT_EQ(user.asked(),
              (std::vector<std::string>{"2014317568", "G1,2014317568", "940051456", "2014319616"}));
    EXPECT_EQ(events.count(), 0);
}

TEST_F(PermissionManagerTest, UnknownResourcesAreRefusedWithoutAsking) {
    const int unknown[][2] = {{10, 0}, {11, 1}, {2, 15}, {14, 0}, {0, 1}, {-1, 1}};
    for (const auto& pair : unknown) {
        EXPECT_FALSE(
            mgr->verityFunPermission(pair[0], pair[1], nullptr, Kovrel::NoPrivilegeShowNothing));
    }
    EXPECT_TRUE(user.asked().empty());
    EXPECT_EQ(events.count(), 0);
    EXPECT_FALSE(mgr->verityFunPermission(10, 0, nullptr, Kovrel::NoPrivilegeShowInformation));
    // Asserted, since the next line indexes the first event.
    ASSERT_EQ(events.count(), 1);
    EXPECT_EQ(events[0][0].toString(), "TheUserHasNoPermission");
}

TEST_F(PermissionManagerTest, RefusalShowsThePopupOnlyWhenAsked) {
    EXPECT_FALSE(mgr->verityFunPermission(1, 7, nullptr, Kovrel::NoPrivilegeShowNothing));
    EXPECT_FALSE(
        mgr->verityFunPermission(1, 7, nullptr, static_cast<Kovrel::ShowNoPrivilegeWay>(2)));
    EXPECT_EQ(events.count(), 0);
    EXPECT_FALSE(mgr->verityFunPermission(1, 7, nullptr, Kovrel::NoPrivilegeShowInformation));
    EXPECT_EQ(events.count(), 1);
    // All three refusals reached the user configuration; the way of showing them affects only the
    // event.
    EXPECT_EQ(user.asked().size(), 3u);
}

TEST_F(PermissionManagerTest, NoUserConfigurationRefusesEverything) {
    user.grant("2014317568");
    // Replaces the fixture's user, so the grant above can no longer help.
    mgr->init(nullptr);
    EXPECT_FALSE(mgr->verityFunPermission(2, 1, nullptr, Kovrel::NoPrivilegeShowInformation));
    EXPECT_EQ(events.count(), 1);
    EXPECT_TRUE(user.asked().empty());
}

// For preview: 1 << 30 | 7 << 27 | 2 << 19 | 1 << 11 | 1 << 10 = 0x78100C00, or 2014317568 in
// decimal, the text granted in the first test.
TEST(PermissionTablesTest, CodesOfTheTableRows) {
    struct Case {
        int module, id;
        const char* name;
        uint32_t code;
        bool scoped;
    };
    // The code's fields: scoped bit 30, flags at 29..27, module at 19..26, id at 11..18, bit 10.
    const Case cases[] = {
        {2, 1, "preview", 0x78100C00u, true},
        {1, 1, "SendEmail", 940051456u, false},
        {3, 0, "Operator all log", (1u << 29) | (3u << 19) | 1024u, false},
        {5, 102, "Event Management Operator", (7u << 27) | (5u << 19) | (102u << 11) | 1024u,
         false},
        {2, 16, "AlarmoutputControl", (1u << 30) | (3u << 28) | (2u << 19) | (16u << 11) | 1024u,
         true},
        {13, 1, "DataRetrieval", (7u << 27) | (13u << 19) | (1u << 11) | 1024u, false},
    };
    for (const Case& c : cases) {
        const Kovrel::PermissionResourceItem* item = Kovrel::FindPermissionResource(c.module, c.id);
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_STREQ(item->name, c.name);
        EXPECT_EQ(Kovrel::PermissionCode(*item, 0), c.code) << c.name;
        EXPECT_EQ(Kovrel::PermissionText(*item, 0, "G"),
                  (c.scoped ? "G," : "") + std::to_string(c.code));
        EXPECT_EQ(Kovrel::PermissionText(*item, 0, ""), std::to_string(c.code));
    }
    // Ids next to existing rows (16 and 102) must give null, not a neighbouring row.
    EXPECT_EQ(Kovrel::FindPermissionResource(2, 17), nullptr);
    EXPECT_EQ(Kovrel::FindPermissionResource(5, 100), nullptr);
}

}  // namespace
