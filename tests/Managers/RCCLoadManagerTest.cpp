#include <Fundra/Log.h>
#include <Kovrel/RCCLoadManager.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "Managers/ResourceTools.h"
#include "support/FifoGuard.h"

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
    static QByteArray read(const QString& resource) {
        QFile file(":/KovrelTest/" + resource);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

// A skin file that is no regular file (a FIFO, or a link to one) would hold Qt's registration
// until some writer came. The skin is refused as one whose file Qt refuses, with a line in the
// log naming the file, and the current skin stays.
TEST_F(RCCLoadManagerTest, ASkinWithAFileThatIsNoRegularFileIsRefused) {
    if (KovrelTest::RccTool().isEmpty()) GTEST_SKIP() << "rcc is not installed";
    ASSERT_TRUE(makeRcc("Light", "a.rcc", "light-a.txt"));
    ASSERT_TRUE(mgr->setRccSkinType("Light"));
    const QString fifo = skinDir("Piped") + "/b.rcc";
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(fifo, skinDir("Linked") + "/b.rcc"));

    for (const QString skin : {"Piped", "Linked"}) {
        ASSERT_TRUE(makeRcc(skin, "a.rcc", skin + "-a.txt"));
        Fundra::details::ScopedLogCapture log;
        bool switched = true;
        EXPECT_TRUE(KovrelTest::ReturnsWithoutAWriter(fifo.toStdString(), [&] {
            switched = mgr->setRccSkinType(skin.toStdString());
        })) << skin.toStdString();
        EXPECT_FALSE(switched) << skin.toStdString();
        EXPECT_EQ(mgr->getRccSkinType(), "Light");
        EXPECT_TRUE(present("light-a.txt"));
        EXPECT_FALSE(present(skin + "-a.txt")) << skin.toStdString();
        EXPECT_TRUE(log.Mentions((skinDir(skin) + "/b.rcc").toStdString())) << skin.toStdString();
    }
}

// What Qt holds is the skin as it was read: a file cut short in place afterwards (an update
// copied over a running client) must not reach the reads of its resources.
TEST_F(RCCLoadManagerTest, AFileCutShortAfterTheSwitchLeavesItsResourcesReadable) {
    if (KovrelTest::RccTool().isEmpty()) GTEST_SKIP() << "rcc is not installed";
    ASSERT_TRUE(makeRcc("Dark", "a.rcc", "dark-a.txt"));
    ASSERT_TRUE(mgr->setRccSkinType("Dark"));
    ASSERT_TRUE(QFile::resize(skinDir("Dark") + "/a.rcc", 0));
    EXPECT_EQ(read("dark-a.txt"), "dark-a.txt");
}

// Headers that point outside the file are refused before Qt reads through them.
TEST_F(RCCLoadManagerTest, AFileTooShortForItsHeaderIsRefused) {
    const auto number = [](quint32 value) {
        const char bytes[] = {char(value >> 24), char(value >> 16), char(value >> 8), char(value)};
        return QByteArray(bytes, 4);
    };
    const QByteArray header = "qres" + number(1);
    const QByteArray files[] = {
        "qre",
        header,
        header + number(20) + number(20) + number(4000),
        header + number(0x7fffffff) + number(20) + number(20) + QByteArray(8, '\0'),
        header + number(0xfffffff0) + number(20) + number(20) + QByteArray(8, '\0'),
    };
    for (const QByteArray& content : files) {
        ASSERT_TRUE(KovrelTest::WriteFile(skinDir("Short") + "/a.rcc", content));
        EXPECT_FALSE(mgr->setRccSkinType("Short")) << content.toHex().constData();
        EXPECT_EQ(mgr->getRccSkinType(), "");
    }
}

// A file of the old skin renamed after it was registered: a listing of the folder no longer
// finds it, but Qt still holds it as it was registered, and that is how it goes.
TEST_F(RCCLoadManagerTest, TheOldSkinGoesByTheNamesItWasRegisteredWith) {
    if (KovrelTest::RccTool().isEmpty()) GTEST_SKIP() << "rcc is not installed";
    ASSERT_TRUE(KovrelTest::MakeRcc(skinDir("A") + "/name.rcc", "KovrelTest", "name.txt", "A",
                                    work.path()));
    ASSERT_TRUE(KovrelTest::MakeRcc(skinDir("B") + "/name.rcc", "KovrelTest", "name.txt", "B",
                                    work.path()));
    ASSERT_TRUE(mgr->setRccSkinType("A"));
    EXPECT_EQ(read("name.txt"), "A");
    ASSERT_TRUE(QFile::rename(skinDir("A") + "/name.rcc", skinDir("A") + "/name.rcc.old"));
    EXPECT_TRUE(mgr->setRccSkinType("B"));
    EXPECT_EQ(read("name.txt"), "B");
}

// Over generated runs of switches, renames and removals: after each switch exactly the files
// that the new skin's folder held at that moment are registered, whatever became of the files
// registered before.
TEST_F(RCCLoadManagerTest, ASwitchLeavesExactlyTheNewSkinRegistered) {
    if (KovrelTest::RccTool().isEmpty()) GTEST_SKIP() << "rcc is not installed";
    const QStringList skinNames = {"S0", "S1", "S2"};
    std::map<QString, QString> resourceOf;  // file path -> the resource it holds
    for (const QString& skin : skinNames) {
        for (const QString& file : {QString("f0.rcc"), QString("f1.rcc")}) {
            const QString resource = skin + "-" + file + ".txt";
            const QString path = skinDir(skin) + "/" + file;
            ASSERT_TRUE(KovrelTest::MakeRcc(path, "KovrelTest", resource, "x", work.path()));
            resourceOf[path] = resource;
        }
    }
    std::vector<QString> allResources;
    for (const auto& entry : resourceOf) allResources.push_back(entry.second);

    std::mt19937 random(27);
    int renames = 0;
    for (int step = 0; step < 60; ++step) {
        const QString skin = skinNames[static_cast<int>(random() % 3)];
        switch (random() % 6) {
            case 0:
            case 1:
            case 2: {
                ASSERT_TRUE(mgr->setRccSkinType(skin.toStdString())) << step;
                std::set<QString> expected;
                for (const auto& entry : resourceOf) {
                    if (entry.first.startsWith(skinDir(skin) + "/") &&
                        entry.first.endsWith(".rcc")) {
                        expected.insert(entry.second);
                    }
                }
                for (const QString& resource : allResources) {
                    EXPECT_EQ(present(resource), expected.count(resource) == 1)
                        << step << " " << resource.toStdString();
                }
                break;
            }
            case 3:
            case 4: {  // renamed, to a name that is or is not listed as a skin file
                auto it = resourceOf.lower_bound(skinDir(skin) + "/");
                if (it == resourceOf.end() || !it->first.startsWith(skinDir(skin) + "/")) break;
                const QString target = skinDir(skin) + QStringLiteral("/g%1").arg(renames++) +
                                       (random() % 2 ? ".rcc" : ".old");
                ASSERT_TRUE(QFile::rename(it->first, target));
                resourceOf[target] = it->second;
                resourceOf.erase(it);
                break;
            }
            default: {  // removed
                auto it = resourceOf.lower_bound(skinDir(skin) + "/");
                if (it == resourceOf.end() || !it->first.startsWith(skinDir(skin) + "/")) break;
                ASSERT_TRUE(QFile::remove(it->first));
                resourceOf.erase(it);
                break;
            }
        }
    }
}

}  // namespace Kovrel
