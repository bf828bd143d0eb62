#include <Fundra/SafeMap.h>
#include <Fundra/Singleton.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

class CSlowManager : public Fundra::CSingleton<CSlowManager> {
public:
    static std::atomic<int> s_constructed;

private:
    friend class Fundra::CSingleton<CSlowManager>;
    CSlowManager() {
        // Long enough that every racing thread reaches Instance() before the object exists.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        ++s_constructed;
    }
};
std::atomic<int> CSlowManager::s_constructed{0};

class CFlakyManager : public Fundra::CSingleton<CFlakyManager> {
public:
    static int s_attempts;
    int value = 5;

private:
    friend class Fundra::CSingleton<CFlakyManager>;
    CFlakyManager() {
        if (++s_attempts == 1) {
            throw std::runtime_error("first construction fails");
        }
    }
};
int CFlakyManager::s_attempts = 0;

}  // namespace

// Both cases need the process's first Instance() call; a repeated run has none left.
TEST(FundraSingleton, ConcurrentFirstCallsShareOneInstance) {
    if (CSlowManager::s_constructed != 0) {
        GTEST_SKIP() << "the instance exists from an earlier run";
    }
    std::atomic<bool> go{false};
    std::vector<CSlowManager*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&, i] {
            while (!go) {
                std::this_thread::yield();
            }
            seen[i] = &CSlowManager::Instance();
        });
    }
    go = true;
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(CSlowManager::s_constructed, 1);
    for (CSlowManager* instance : seen) {
        EXPECT_EQ(instance, seen[0]);
    }
    EXPECT_EQ(&CSlowManager::Instance(), seen[0]);
}

TEST(FundraSingleton, ThrowingConstructorLeavesItEmptyAndIsRetried) {
    if (CFlakyManager::s_attempts != 0) {
        GTEST_SKIP() << "the instance exists from an earlier run";
    }
    EXPECT_THROW(CFlakyManager::Instance(), std::runtime_error);
    CFlakyManager& instance = CFlakyManager::Instance();
    EXPECT_EQ(CFlakyManager::s_attempts, 2);
    EXPECT_EQ(instance.value, 5);
    EXPECT_EQ(&CFlakyManager::Instance(), &instance);
    EXPECT_EQ(CFlakyManager::s_attempts, 2);
}

TEST(FundraSafeMap, FindStorageForceStorageRemove) {
    Fundra::CSafeMap<int, std::string> map;
    std::string value = "untouched";
    EXPECT_FALSE(map.Find(value, 1));
    EXPECT_EQ(value, "untouched");

    EXPECT_TRUE(map.Storage(1, "first"));
    EXPECT_FALSE(map.Storage(1, "second"));  // a present value stays
    ASSERT_TRUE(map.Find(value, 1));
    EXPECT_EQ(value, "first");

    map.ForceStorage(1, "forced");
    map.ForceStorage(2, "two");
    ASSERT_TRUE(map.Find(value, 1));
    EXPECT_EQ(value, "forced");

    map.Remove(3);  // absent: nothing happens
    map.Remove(1);
    EXPECT_FALSE(map.Find(value, 1));
    ASSERT_TRUE(map.Find(value, 2));
    EXPECT_EQ(value, "two");
}

TEST(FundraSafeMap, ConcurrentWritersLoseNothing) {
    Fundra::CSafeMap<int, int> map;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&map, t] {
            for (int i = 0; i < 500; ++i) {
                map.ForceStorage(t * 1000 + i, i);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    for (int t = 0; t < 4; ++t) {
        for (int i = 0; i < 500; ++i) {
            int value = -1;
            ASSERT_TRUE(map.Find(value, t * 1000 + i));
            EXPECT_EQ(value, i);
        }
    }
}
