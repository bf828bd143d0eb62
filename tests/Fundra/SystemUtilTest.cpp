#include <Fundra/DiskDriveUtil.h>
#include <Fundra/FileUtil.h>
#include <Fundra/MemoryDriveUtil.h>
#include <Fundra/ProcessUtil.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <vector>

TEST(FundraFileUtil, CurExeDirIsTheTestsFolderWithATrailingSlash) {
    const std::string dir = Fundra::FileUtil::GetCurExeDirUtf8();
    ASSERT_FALSE(dir.empty());
    EXPECT_EQ(dir.front(), '/');
    EXPECT_EQ(dir.back(), '/');
    // Appending the file name gives this very program.
    EXPECT_EQ(access((dir + "fundra_tests").c_str(), X_OK), 0) << dir;
    EXPECT_EQ(Fundra::FileUtil::GetCurExeDir(), dir);  // an ASCII path reads the same in GBK
}

TEST(FundraDiskDriveUtil, GetLocalDriveSpaceOfARealAndAMissingPath) {
    uint64_t total = 0;
    uint64_t free = 0;
    ASSERT_EQ(Fundra::DiskDriveUtil::GetLocalDriveSpace("/", total, free), 0);
    EXPECT_GT(total, 0u);
    EXPECT_LE(free, total);

    ASSERT_EQ(Fundra::DiskDriveUtil::GetLocalDriveSpace("", total, free), 0);
    EXPECT_GT(total, 0u);

    uint64_t untouchedTotal = 11;
    uint64_t untouchedFree = 12;
    EXPECT_EQ(Fundra::DiskDriveUtil::GetLocalDriveSpace("/no/such/folder/here", untouchedTotal,
                                                        untouchedFree),
              -1);
    EXPECT_EQ(untouchedTotal, 11u);
    EXPECT_EQ(untouchedFree, 12u);
}

#if defined(__SANITIZE_THREAD__)
#define KOVREL_TEST_UNDER_TSAN 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KOVREL_TEST_UNDER_TSAN 1
#endif
#endif
#ifndef KOVREL_TEST_UNDER_TSAN
#define KOVREL_TEST_UNDER_TSAN 0
#endif

TEST(FundraMemoryDriveUtil, PagefileUsageGrowsWithCommittedMemory) {
#if KOVREL_TEST_UNDER_TSAN
    // The thread sanitizer's allocator reserves and commits its own shadow and heap regions, so
    // the process figure does not follow one block of the test.
    GTEST_SKIP() << "the thread sanitizer's allocator hides the growth";
#endif
    const uint64_t before = Fundra::MemoryDriveUtil::GetProcessPagefileUsage();
    EXPECT_GT(before, 0u);
    const size_t size = 64u << 20;
    std::vector<char> block(size);
    std::memset(block.data(), 1, block.size());  // touch every page
    const uint64_t after = Fundra::MemoryDriveUtil::GetProcessPagefileUsage();
    EXPECT_GE(after, before + size / 2) << before << " -> " << after;
    EXPECT_EQ(block[size - 1], 1);
}

namespace {

class CParentIs : public Fundra::ProcessUtil::ProcessFilter {
public:
    explicit CParentIs(uint32_t parent) : m_parent(parent) {}
    bool Includes(const Fundra::ProcessUtil::ProcessEntry& entry) const override {
        return entry.parentPid == m_parent;
    }

private:
    uint32_t m_parent;
};

}  // namespace

TEST(FundraProcessUtil, NamedProcessIteratorFindsThisProcess) {
    const uint32_t self = static_cast<uint32_t>(getpid());
    Fundra::ProcessUtil::CNamedProcessIterator iterator("fundra_tests");
    bool found = false;
    while (const Fundra::ProcessUtil::ProcessEntry* entry = iterator.NextProcessEntry()) {
        EXPECT_EQ(entry->exeFile, "fundra_tests");
        if (entry->pid == self) {
            found = true;
            EXPECT_EQ(entry->parentPid, static_cast<uint32_t>(getppid()));
        }
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(iterator.NextProcessEntry(), nullptr);  // stays at the end

    const CParentIs noSuchParent(0xFFFFFFFEu);
    Fundra::ProcessUtil::CNamedProcessIterator filtered("fundra_tests", &noSuchParent);
    EXPECT_EQ(filtered.NextProcessEntry(), nullptr);

    // A name that no test starts: the remote-configuration tests run processes named as the
    // configuration tool.
    Fundra::ProcessUtil::CNamedProcessIterator none("no-such-program.exe");
    EXPECT_EQ(none.NextProcessEntry(), nullptr);
    Fundra::ProcessUtil::CNamedProcessIterator empty("");
    EXPECT_EQ(empty.NextProcessEntry(), nullptr);
}
