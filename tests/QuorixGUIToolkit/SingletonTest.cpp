#include <gtest/gtest.h>

#include <QColor>
#include <QObject>
#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "QuorixGUIToolkit/ColorManager.h"
#include "QuorixGUIToolkit/ObjectSingleton.h"
#include "QuorixGUIToolkit/UiSingleton.h"

using QuorixGUIToolkit::CObjectSingleton;
using QuorixGUIToolkit::CUiSingleton;

namespace {

// Throws on its first construction only.
class Flaky : public QObject, public CUiSingleton<Flaky> {
    friend class CUiSingleton<Flaky>;

public:
    static int attempts;
    ~Flaky() override = default;

private:
    explicit Flaky(QObject* parent = nullptr) : QObject(parent) {
        if (attempts++ == 0) throw std::runtime_error("first construction fails");
    }
};
int Flaky::attempts = 0;

// Slow to build, so that concurrent first calls really overlap.
class Slow : public CUiSingleton<Slow> {
    friend class CUiSingleton<Slow>;

public:
    static std::atomic<int> constructions;
    ~Slow() override = default;

private:
    Slow() {
        ++constructions;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
};
std::atomic<int> Slow::constructions{0};

class Manager : public QObject, public CObjectSingleton<Manager> {
    friend class CObjectSingleton<Manager>;

public:
    static int alive;

private:
    explicit Manager(QObject* parent = nullptr) : QObject(parent) { ++alive; }
    ~Manager() override { --alive; }
};
int Manager::alive = 0;

TEST(UiSingleton, FailedConstructionLeavesNothingAndTheNextCallRetries) {
    EXPECT_THROW(CUiSingleton<Flaky>::Instance(), std::runtime_error);
    Flaky& first = CUiSingleton<Flaky>::Instance();
    EXPECT_EQ(&CUiSingleton<Flaky>::Instance(), &first);
    EXPECT_EQ(Flaky::attempts, 2);
    EXPECT_EQ(first.parent(), nullptr);
}

TEST(UiSingleton, ConcurrentFirstCallsBuildOneInstance) {
    std::atomic<bool> go{false};
    std::vector<Slow*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&, i] {
            while (!go.load()) std::this_thread::yield();
            seen[i] = &CUiSingleton<Slow>::Instance();
        });
    }
    go = true;
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(Slow::constructions.load(), 1);
    for (Slow* instance : seen) EXPECT_EQ(instance, seen.front());
}

TEST(ObjectSingleton, LivesBetweenCreateAndDelete) {
    EXPECT_EQ(CObjectSingleton<Manager>::Instance(), nullptr);
    QObject first;
    QObject second;
    Manager* manager = CObjectSingleton<Manager>::CreateInstance(&first);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->parent(), &first);
    EXPECT_EQ(CObjectSingleton<Manager>::Instance(), manager);

    // A second creation returns the live one and does not re-parent it.
    EXPECT_EQ(CObjectSingleton<Manager>::CreateInstance(&second), manager);
    EXPECT_EQ(manager->parent(), &first);
    EXPECT_EQ(Manager::alive, 1);

    CObjectSingleton<Manager>::DeleteInstance();
    EXPECT_EQ(CObjectSingleton<Manager>::Instance(), nullptr);
    EXPECT_EQ(Manager::alive, 0);
    CObjectSingleton<Manager>::DeleteInstance();  // nothing left: nothing happens
    EXPECT_EQ(Manager::alive, 0);
}

TEST(ObjectSingleton, GoneWithItsParentAndBuiltAfreshAfterwards) {
    auto* parent = new QObject;
    Manager* first = CObjectSingleton<Manager>::CreateInstance(parent);
    ASSERT_NE(first, nullptr);
    delete parent;
    EXPECT_EQ(CObjectSingleton<Manager>::Instance(), nullptr);
    EXPECT_EQ(Manager::alive, 0);

    Manager* fresh = CObjectSingleton<Manager>::CreateInstance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->parent(), nullptr);
    EXPECT_EQ(Manager::alive, 1);
    CObjectSingleton<Manager>::DeleteInstance();
    EXPECT_EQ(Manager::alive, 0);
}

TEST(ColorManager, GivesParsableColoursPerSkin) {
    using QuorixGUIToolkit::CColorManager;
    const QString before = QuorixGUIToolkit::getSkinType();
    CColorManager& colors = CUiSingleton<CColorManager>::Instance();
    for (const QString& skin : {QStringLiteral("BlackRedSkin"), QStringLiteral("WhiteBlueSkin"),
                                QStringLiteral("NoSuchSkin"), QString()}) {
        const QColor online(colors.getModelOnlineColor(skin));
        const QColor offline(colors.getModelOfflineColor(skin));
        EXPECT_TRUE(online.isValid()) << skin.toStdString();
        EXPECT_TRUE(offline.isValid()) << skin.toStdString();
        EXPECT_NE(online, offline) << skin.toStdString();
    }
    // The dark skin dims offline rows; a light one greys them out.
    EXPECT_EQ(colors.getModelOfflineColor("BlackRedSkin"), "#666666");
    EXPECT_EQ(colors.getModelOfflineColor("WhiteBlueSkin"), "#CCCCCC");

    QuorixGUIToolkit::setSkinType("WhiteBlueSkin");
    EXPECT_EQ(QuorixGUIToolkit::getSkinType(), "WhiteBlueSkin");
    QuorixGUIToolkit::setSkinType(before);
}

}  // namespace
