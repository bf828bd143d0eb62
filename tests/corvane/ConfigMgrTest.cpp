#include <gtest/gtest.h>

#include "vastrel/ConfigMgr.h"

namespace {

using vastrel::CConfigMgr;

class ConfigMgr : public ::testing::Test {
protected:
    void SetUp() override { CConfigMgr::Instance().reset(); }
    void TearDown() override { CConfigMgr::Instance().reset(); }
};

TEST_F(ConfigMgr, StartsWithNoSkinAndBothFlagsClear) {
    EXPECT_EQ(CConfigMgr::Instance().getSkinType(), "");
    EXPECT_EQ(CConfigMgr::Instance().getEditionFlag(), 0);
    EXPECT_EQ(CConfigMgr::Instance().getBrandFlag(), 0);
}

TEST_F(ConfigMgr, EverySettingIsKeptOnItsOwnAndSeenByEveryObject) {
    CConfigMgr::Instance().setSkinType("BlackRedSkin");
    CConfigMgr::Instance().setEditionFlag(1);

    // A separately made object, as a singleton template would make one, reads the same values.
    CConfigMgr other;
    EXPECT_EQ(other.getSkinType(), "BlackRedSkin");
    EXPECT_EQ(other.getEditionFlag(), 1);
    EXPECT_EQ(other.getBrandFlag(), 0);

    other.setBrandFlag(1);
    EXPECT_EQ(CConfigMgr::Instance().getBrandFlag(), 1);
    EXPECT_EQ(CConfigMgr::Instance().getEditionFlag(), 1);
}

}  // namespace
