#include <Fundra/Error.h>
#include <gtest/gtest.h>

#include <thread>

using Fundra::Error::ErrorCode;

TEST(FundraError, LastErrorIsKeptPerThread) {
    Fundra::Error::SetLastError(ErrorCode{7, 42});

    ErrorCode seenBefore{1, 1};
    ErrorCode seenAfter;
    std::thread other([&] {
        seenBefore = Fundra::Error::GetLastError();
        Fundra::Error::SetLastError(ErrorCode{9, 99});
        seenAfter = Fundra::Error::GetLastError();
    });
    other.join();

    EXPECT_EQ(seenBefore, (ErrorCode{0, 0}));  // a new thread starts clean
    EXPECT_EQ(seenAfter, (ErrorCode{9, 99}));
    EXPECT_EQ(Fundra::Error::GetLastError(), (ErrorCode{7, 42}));  // untouched by the other thread
    EXPECT_NE(Fundra::Error::GetLastError(), (ErrorCode{7, 43}));
    EXPECT_NE(Fundra::Error::GetLastError(), (ErrorCode{8, 42}));
    Fundra::Error::SetLastError(ErrorCode{});
}
