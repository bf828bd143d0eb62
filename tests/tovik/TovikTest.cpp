// The local-procedure-call client: what a caller sees with and without a framework process.

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "LPC/RecordingLPCHandler.h"
#include "tovik/Tovik.h"

using kovrel_test::CRecordingLPCHandler;
using kovrel_test::ScopedRecordingHandler;

namespace {

tovik::tag_LPCRequestData request(const std::string& body) {
    tovik::tag_LPCRequestData data;
    data.target = "0";
    data.headers["k"] = "v";
    data.body = body;
    return data;
}

}  // namespace

TEST(Tovik, WithoutAFrameworkProcessEveryCallFails) {
    tovik::UninstallHandler();
    tovik::tag_LPCNotifyData notify;
    notify.body = "{}";
    EXPECT_FALSE(tovik::Notify(notify));
    EXPECT_EQ(tovik::GetLPCLastError(), tovik::LPC_ERR_NOT_CONNECTED);

    tovik::tag_LPCResponseData reply;
    reply.body = "untouched";
    EXPECT_FALSE(tovik::Send(reply, request("{}"), 100));
    EXPECT_EQ(reply.body, "untouched");
    EXPECT_EQ(tovik::GetLPCLastError(), tovik::LPC_ERR_NOT_CONNECTED);
}

TEST(Tovik, HandlerReceivesMessagesAndAnswers) {
    ScopedRecordingHandler handler;
    handler->SetReply("answer");

    tovik::tag_LPCNotifyData notify;
    notify.target = "0";
    notify.body = "note";
    EXPECT_TRUE(tovik::Notify(notify));
    tovik::tag_LPCResponseData reply;
    EXPECT_TRUE(tovik::Send(reply, request("ask"), 1000));
    EXPECT_EQ(reply.body, "answer");

    ASSERT_EQ(handler->Notifies().size(), 1u);
    EXPECT_EQ(handler->Notifies()[0].target, "0");
    EXPECT_EQ(handler->Notifies()[0].body, "note");
    ASSERT_EQ(handler->Requests().size(), 1u);
    EXPECT_EQ(handler->Requests()[0].body, "ask");
    EXPECT_EQ(handler->Requests()[0].headers.at("k"), "v");
}

TEST(Tovik, RefusalsSetTheCallingThreadsLastError) {
    ScopedRecordingHandler handler;
    handler->SetNotifyResult(7);
    handler->SetReply("ignored", tovik::LPC_ERR_REFUSED);

    EXPECT_FALSE(tovik::Notify(tovik::tag_LPCNotifyData()));
    EXPECT_EQ(tovik::GetLPCLastError(), 7);
    tovik::tag_LPCResponseData reply;
    EXPECT_FALSE(tovik::Send(reply, request("x"), 1000));
    EXPECT_EQ(tovik::GetLPCLastError(), tovik::LPC_ERR_REFUSED);
    EXPECT_TRUE(reply.body.empty());

    int32_t otherThread = -1;
    std::thread([&] { otherThread = tovik::GetLPCLastError(); }).join();
    EXPECT_EQ(otherThread, tovik::LPC_ERR_NONE);
}

TEST(Tovik, LateAnswerTimesOutAndLeavesTheReply) {
    ScopedRecordingHandler handler;
    handler->SetReply("late", tovik::LPC_ERR_NONE, std::chrono::milliseconds(300));
    tovik::tag_LPCResponseData reply;
    reply.body = "before";
    EXPECT_FALSE(tovik::Send(reply, request("x"), 20));
    EXPECT_EQ(tovik::GetLPCLastError(), tovik::LPC_ERR_TIMEOUT);
    EXPECT_EQ(reply.body, "before");
    // The framework's late answer must not reach the caller's reply once it gave up.
    handler->WaitAnswered(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(reply.body, "before");
}

TEST(Tovik, InstallingWhileCallsRunIsSafe) {
    auto first = std::make_shared<CRecordingLPCHandler>();
    first->SetReply("r");
    tovik::InstallHandler(first);
    std::atomic<bool> stop{false};
    std::atomic<int> succeeded{0};
    std::vector<std::thread> callers;
    for (int t = 0; t < 4; ++t) {
        callers.emplace_back([&] {
            while (!stop) {
                tovik::tag_LPCResponseData reply;
                if (tovik::Send(reply, request("x"), 1000)) {
                    EXPECT_EQ(reply.body, "r");
                    ++succeeded;
                } else {
                    EXPECT_EQ(tovik::GetLPCLastError(), tovik::LPC_ERR_NOT_CONNECTED);
                }
                tovik::Notify(tovik::tag_LPCNotifyData());
            }
        });
    }
    for (int i = 0; i < 200; ++i) {
        tovik::InstallHandler(i % 2 ? nullptr : first);
    }
    tovik::InstallHandler(first);
    while (succeeded < 10) std::this_thread::yield();
    stop = true;
    for (auto& t : callers) t.join();
    EXPECT_EQ(tovik::UninstallHandler(), first);
}
