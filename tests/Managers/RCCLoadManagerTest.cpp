#include <Fundra/Log.h>
#include <Kovrel/Managers/SkinImage.h>
#include <Kovrel/RCCLoadManager.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <map>
#include <memory>
#include <random>
#include <set>

#include "Managers/ResourceTools.h"
#include "support/BoundedChild.h"
#include "support/FifoGuard.h"
#include "support/SkinPictures.h"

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

// Where a skin file's tree keeps its nodes, as Qt's resource compiler writes them: the header's
// words, then nodes of a name offset, flags and either a child count and first child (a folder)
// or a locale and a data offset (a file).
struct ResourceTree {
    explicit ResourceTree(const QByteArray& file) : bytes(file) {
        tree = Word(8);
        data = Word(12);
        names = Word(16);
        nodeSize = Word(4) >= 2 ? 22 : 14;
    }
    quint32 Word(quint32 at) const { return qFromBigEndian<quint32>(bytes.constData() + at); }
    void SetWord(quint32 at, quint32 value) { qToBigEndian(value, bytes.data() + at); }
    quint32 Node(quint32 index) const { return tree + index * nodeSize; }
    bool IsFolder(quint32 index) const {
        return (qFromBigEndian<quint16>(bytes.constData() + Node(index) + 4) & 2) != 0;
    }
    // The first file below the root, down the first child of each folder.
    quint32 FirstFile() const {
        quint32 index = 0;
        while (IsFolder(index)) index = Word(Node(index) + 10);
        return index;
    }

    QByteArray bytes;
    quint32 tree, data, names, nodeSize;
};

// A tree whose nodes point outside the file, or back up it, is refused before it is registered:
// Qt reads through it at the first use of a path (the first tree icon died in QResource). Each in
// a child bounded in time (10 s) and address space (512 MiB beyond what it maps), with one line
// in the log and the current skin kept and readable.
TEST_F(RCCLoadManagerTest, ATreeThatLeavesTheFileIsRefused) {
    if (KovrelTest::RccTool().isEmpty()) GTEST_SKIP() << "rcc is not installed";
    ASSERT_TRUE(makeRcc("Light", "a.rcc", "light-a.txt"));
    ASSERT_TRUE(makeRcc("Sound", "a.rcc", "bad.txt"));
    QFile soundFile(skinDir("Sound") + "/a.rcc");
    ASSERT_TRUE(soundFile.open(QIODevice::ReadOnly));
    const ResourceTree sound(soundFile.readAll());
    const quint32 file = sound.FirstFile();
    const quint32 folder = sound.Word(sound.Node(0) + 10);  // the prefix's folder
    const struct {
        const char* what;
        quint32 at;
        quint32 value;
    } cases[] = {
        {"a data offset outside", sound.Node(file) + 10, 0x7ffffff0},
        {"a name offset outside", sound.Node(file), 0x7ffffff0},
        {"a data length past the end", sound.data + sound.Word(sound.Node(file) + 10), 0x7ffffff0},
        {"children past the end", sound.Node(0) + 6, 100000},
        {"a first child outside", sound.Node(folder) + 10, 0x7ffffff0},
        {"a folder that holds the root", sound.Node(folder) + 10, 0},
    };
    ASSERT_TRUE(mgr->setRccSkinType("Light"));
    for (const auto& c : cases) {
        ResourceTree bad = sound;
        bad.SetWord(c.at, c.value);
        ASSERT_TRUE(KovrelTest::WriteFile(skinDir("Bad") + "/a.rcc", bad.bytes));
        const std::string outcome = KovrelTest::RunBounded(10, 512LL << 20, [&]() -> std::string {
            Fundra::details::ScopedLogCapture log;
            if (mgr->setRccSkinType("Bad")) return "the skin was taken";
            (void)LoadSkinIcon(":/KovrelTest/bad.txt");
            (void)present("bad.txt");
            int lines = 0;
            for (const std::string& message : log.Messages()) {
                lines += message.find("Bad/a.rcc") != std::string::npos ? 1 : 0;
            }
            if (lines != 1) return std::to_string(lines) + " log lines";
            if (mgr->getRccSkinType() != "Light" || read("light-a.txt") != "light-a.txt") {
                return "the current skin went";
            }
            return "";
        });
        EXPECT_EQ(outcome, "") << c.what;
    }
    // The file as compiled is sound.
    ASSERT_TRUE(KovrelTest::WriteFile(skinDir("Bad") + "/a.rcc", sound.bytes));
    EXPECT_TRUE(mgr->setRccSkinType("Bad"));
    EXPECT_EQ(read("bad.txt"), "bad.txt");
}

// Links that lead only to each other give a skin of no file: it says so.
TEST_F(RCCLoadManagerTest, ASkinOfLoopingLinksIsLoggedAsEmpty) {
    const QString loops = skinDir("Loops");
    ASSERT_TRUE(QFile::link(loops + "/b.rcc", loops + "/a.rcc"));
    ASSERT_TRUE(QFile::link(loops + "/a.rcc", loops + "/b.rcc"));
    Fundra::details::ScopedLogCapture log;
    mgr->setRccSkinType("Loops");
    EXPECT_TRUE(log.Mentions("Loops"));
}

// A refusal is logged once per path in each skin that refuses it; a picture the skin lacks gives
// an empty icon that draws nothing and says nothing.
TEST_F(RCCLoadManagerTest, ARefusedPictureIsLoggedInEverySkinAndAMissingOneSaysNothing) {
    if (KovrelTest::RccTool().isEmpty()) GTEST_SKIP() << "rcc is not installed";
    const QByteArray refused = KovrelTest::PngBytes(8192, 8192);
    for (const char* skin : {"One", "Two"}) {
        ASSERT_TRUE(KovrelTest::MakeRcc(skinDir(skin) + "/a.rcc", "KovrelRefusals", "refused.png",
                                        refused, work.path()));
    }
    const QString path = QStringLiteral(":/KovrelRefusals/refused.png");
    for (const char* skin : {"One", "Two", "One"}) {
        ASSERT_TRUE(mgr->setRccSkinType(skin));
        Fundra::details::ScopedLogCapture log;
        for (int again = 0; again < 3; ++again) EXPECT_TRUE(LoadSkinIcon(path).isNull()) << skin;
        int lines = 0;
        for (const std::string& message : log.Messages()) {
            lines += message.find("refused.png") != std::string::npos ? 1 : 0;
        }
        EXPECT_EQ(lines, 1) << skin;
    }
    static int s_warnings;
    s_warnings = 0;
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString&) { ++s_warnings; });
    Fundra::details::ScopedLogCapture log;
    int shown = 0;
    for (int row = 0; row < 100; ++row) {
        const QIcon missing = LoadSkinIcon(QStringLiteral(":/KovrelRefusals/missing.png"));
        shown += missing.isNull() ? 0 : 1;
        (void)missing.pixmap(16, 16);
    }
    EXPECT_EQ(shown, 0);
    qInstallMessageHandler(previous);
    EXPECT_EQ(s_warnings, 0);
    EXPECT_TRUE(log.Messages().empty());
}

}  // namespace Kovrel
