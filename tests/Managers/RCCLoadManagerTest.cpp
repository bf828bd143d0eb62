#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "Managers/ResourceTools.h"
#include <Kovrel/RCCLoadManager.h>

namespace Kovrel {

class RCCLoadManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        mgr.reset(new CRCCLoadManager());
        mgr->setRccPath(skins.path().toStdString());
    }
    void TearDown() override {
        // Leave nothing registered for the next test.
        if (!mgr->getRccSkinType().empty()) mgr->setRccSkinType("none");
    }

    std::vector<std::string> files(const std::string& skin) { return mgr->getRccFilesPath(skin); }
    QString skinDir(const QString& skin) {
        QDir(skins.path()).mkpath(skin);
        return skins.filePath(skin);
    }
    bool makeRcc(const QString& skin, const QString& file, const QString& resource) {
        return KovrelTest::MakeRcc(skinDir(skin) + "/" + file, "KovrelTest", resource,
                                   resource.toUtf8(), work.path());
    }
    static bool present(const QString& resource) {
        return QFile::exists(":/KovrelTest/" + resource);
    }

    std::unique_ptr<CRCCLoadManager> mgr;
    QTemporaryDir skins;
    QTemporaryDir work;
};

TEST_F(RCCLoadManagerTest, SkinFilesAreListedInNameOrder) {
    const QString dark = skinDir("Dark");
    for (const char* name : {"b.rcc", "a.rcc", "readme.txt"}) {
        ASSERT_TRUE(KovrelTest::WriteFile(dark + "/" + name, "x"));
    }
    QDir(dark).mkdir("folder.rcc");
    const std::string base = skins.path().toStdString() + "/Dark/";
    EXPECT_EQ(files("Dark"), (std::vector<std::string>{base + "a.rcc", base + "b.rcc"}));
    EXPECT_TRUE(files("Missing").empty());

    // With no resource path the skin folder hangs off the root.
    mgr->setRccPath("");
    EXPECT_EQ(files(skins.path().mid(1).toStdString() + "/Dark").size(), 2u);
}

TEST_F(RCCLoadManagerTest, SwitchingSkinsSwapsTheResources) {
    if (KovrelTest::RccTool().isEmpty()) GTEST_SKIP() << "rcc is not installed";
    ASSERT_TRUE(makeRcc("Dark", "a.rcc", "dark-a.txt"));
    ASSERT_TRUE(makeRcc("Dark", "b.rcc", "dark-b.txt"));
    ASSERT_TRUE(makeRcc("Light", "a.rcc", "light-a.txt"));

    EXPECT_TRUE(mgr->setRccSkinType("Dark"));  // nothing to unregister yet
    EXPECT_EQ(mgr->getRccSkinType(), "Dark");
    EXPECT_TRUE(present("dark-a.txt"));
    EXPECT_TRUE(present("dark-b.txt"));

    EXPECT_TRUE(mgr->setRccSkinType("Light"));
    EXPECT_FALSE(present("dark-a.txt"));
    EXPECT_FALSE(present("dark-b.txt"));
    EXPECT_TRUE(present("light-a.txt"));

    EXPECT_TRUE(mgr->setRccSkinType("Light"));  // the same skin again
    EXPECT_TRUE(present("light-a.txt"));
}

TEST_F(RCCLoadManagerTest, ASkinThatFailsHalfWayIsTakenBack) {
    if (KovrelTest::RccTool().isEmpty()) GTEST_SKIP() << "rcc is not installed";
    ASSERT_TRUE(makeRcc("Broken", "a.rcc", "broken-a.txt"));
    ASSERT_TRUE(KovrelTest::WriteFile(skinDir("Broken") + "/b.rcc", "not a resource file"));
    ASSERT_TRUE(makeRcc("Broken", "c.rcc", "broken-c.txt"));
    ASSERT_TRUE(makeRcc("Light", "a.rcc", "light-a.txt"));

    // A skin that cannot come in whole does not come in at all.
    EXPECT_FALSE(mgr->setRccSkinType("Broken"));
    EXPECT_EQ(mgr->getRccSkinType(), "");
    EXPECT_FALSE(present("broken-a.txt"));
    EXPECT_FALSE(present("broken-c.txt"));

    EXPECT_TRUE(mgr->setRccSkinType("Light"));
    EXPECT_EQ(mgr->getRccSkinType(), "Light");
    EXPECT_TRUE(present("light-a.txt"));

    // Failing half-way leaves the current skin current, with its resources.
    EXPECT_FALSE(mgr->setRccSkinType("Broken"));
    EXPECT_EQ(mgr->getRccSkinType(), "Light");
    EXPECT_TRUE(present("light-a.txt"));
    EXPECT_FALSE(present("broken-a.txt"));
}

}  // namespace Kovrel
