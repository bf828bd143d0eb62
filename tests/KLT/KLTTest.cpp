#include <gtest/gtest.h>
#include <net/if.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "KLT/KLT.h"

namespace {

TEST(KLTTest, ProcessorCountersGrow) {
    ASSERT_EQ(KLT_Init(), 0);
    const int count = KLT_GetCPUNumber();
    ASSERT_GE(count, 1);
    std::vector<KLT_CPU_PERFORMANCE> first(static_cast<size_t>(count)), second = first;
    ASSERT_EQ(KLT_GetCPUPerformance(first.data(), count), 0);
    KLT_Sleep(50);
    ASSERT_EQ(KLT_GetCPUPerformance(second.data(), count), 0);
    uint64_t grown = 0;
    for (int i = 0; i < count; ++i) {
        const KLT_CPU_PERFORMANCE& a = first[static_cast<size_t>(i)];
        const KLT_CPU_PERFORMANCE& b = second[static_cast<size_t>(i)];
        EXPECT_GE(b.KernelTime, a.KernelTime);
        EXPECT_GE(b.IdleTime, a.IdleTime);
        EXPECT_LE(a.IdleTime, a.KernelTime);  // the kernel time includes the idle time
        grown += (b.KernelTime + b.UserTime + b.DpcTime + b.InterruptTime) -
                 (a.KernelTime + a.UserTime + a.DpcTime + a.InterruptTime);
    }
    EXPECT_GT(grown, 0u);
    // More processors than there are cannot be read.
    std::vector<KLT_CPU_PERFORMANCE> tooMany(static_cast<size_t>(count) + 1);
    EXPECT_EQ(KLT_GetCPUPerformance(tooMany.data(), count + 1), -1);
}

TEST(KLTTest, AdaptersAreThoseOfTheSystem) {
    std::set<std::string> listed;
    std::ifstream table("/proc/net/dev");
    std::string line;
    for (int n = 0; std::getline(table, line); ++n) {
        const size_t colon = line.find(':');
        if (n < 2 || colon == std::string::npos) continue;
        std::istringstream name(line.substr(0, colon));
        std::string device;
        name >> device;
        if (device != "lo") listed.insert(device);
    }
    KLT_ADAPTER_INFO* adapters = nullptr;
    ASSERT_EQ(KLT_GetAdapterInfo(&adapters), 0);
    std::set<std::string> found;
    for (KLT_ADAPTER_INFO* a = adapters; a != nullptr; a = a->Next) {
        found.insert(a->Name);
        EXPECT_EQ(if_nametoindex(a->Name), a->Index);
        KLT_NETWORK_FLOW flow{};
        flow.Index = a->Index;
        EXPECT_EQ(KLT_GetNetWorkFlowData(&flow), 0) << a->Name;
        EXPECT_EQ(flow.Index, a->Index);
    }
    KLT_FreeAdapterInfo(adapters);
    EXPECT_EQ(found, listed);

    KLT_NETWORK_FLOW missing{};
    missing.Index = 0;
    EXPECT_EQ(KLT_GetNetWorkFlowData(&missing), -1);
}

TEST(KLTTest, TicksAndSleep) {
    const uint32_t before = KLT_GetTimeTick();
    KLT_Sleep(30);
    const uint32_t elapsed = KLT_GetTimeTick() - before;
    EXPECT_GE(elapsed, 30u);
}

void* Worker(void* argument) {
    auto* sema = static_cast<KLT_Sema>(argument);
    KLT_SemPost(sema);
    KLT_Thread_Exit(0);
}

TEST(KLTTest, ThreadsAndSemaphores) {
    KLT_Sema sema = nullptr;
    ASSERT_EQ(KLT_SemCreate(&sema, 0), 0);
    KLT_Thread thread = KLT_Thread_Create(&Worker, sema, 0, 0, 0);
    ASSERT_NE(thread, nullptr);
    EXPECT_EQ(KLT_SemWait(sema), 0);
    EXPECT_EQ(KLT_Thread_Wait(thread), 0);
    EXPECT_EQ(KLT_Thread_Wait(nullptr), -1);
    EXPECT_EQ(KLT_SemDestroy(sema), 0);
    EXPECT_EQ(KLT_Thread_GetSelfId(), static_cast<uint64_t>(getpid()));  // the main thread
    EXPECT_EQ(KLT_Thread_Create(nullptr, nullptr, 0, 0, 0), nullptr);
}

TEST(KLTTest, FilesAreCopiedWholeOrNotAtAll) {
    QTemporaryDir dir;
    const std::string source = dir.filePath("source").toStdString();
    const std::string target = dir.filePath("target").toStdString();
    std::ofstream(source) << "content";
    EXPECT_EQ(KLT_AccessFile(source.c_str(), KLT_ACCESS_READWRITE), 0);
    EXPECT_EQ(KLT_AccessFile(target.c_str(), KLT_ACCESS_EXIST), -1);
    EXPECT_EQ(KLT_AccessFile(dir.path().toUtf8().constData(), KLT_ACCESS_EXIST), -1);  // a folder

    EXPECT_EQ(KLT_CopyFile(source.c_str(), target.c_str(), 0), 0);
    std::ifstream copied(target);
    std::string text;
    copied >> text;
    EXPECT_EQ(text, "content");
    EXPECT_EQ(KLT_CopyFile(source.c_str(), target.c_str(), 1), -1);  // exists
    EXPECT_EQ(KLT_CopyFile(dir.filePath("none").toUtf8().constData(), target.c_str(), 0), -1);
    EXPECT_EQ(KLT_CopyFile(source.c_str(), dir.filePath("no/dir/x").toUtf8().constData(), 0), -1);
    // Nothing half-written stays beside the target.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);

    EXPECT_EQ(KLT_DeleteFile(target.c_str()), 0);
    EXPECT_EQ(KLT_DeleteFile(target.c_str()), -1);
}

}  // namespace
