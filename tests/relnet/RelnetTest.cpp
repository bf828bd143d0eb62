/*
 * Checks how a relnet request behaves with and without an installed handler, and what each side
 * sees. A request turns its arguments into GUID texts and JSON records, passes them to the
 * handler, and parses the answer into the caller's reply or leaves an error pair as the last
 * error. The handler is shared by the whole process, so the tests install theirs through a scoped
 * object or put the previous one back before they end.
 */
#include <Fundra/Error.h>
#include <gtest/gtest.h>

#include <thread>

#include <Kovrel/JSONStruct/DeviceManagement/Capabilities.h>
#include <Kovrel/JSONStruct/PassThrough/PassThrough.h>
#include "relnet/DeviceCapabilitiesComm.h"
#include "relnet/DeviceWebComm.h"
#include "relnet/Relnet.h"
#include "support/RecordingRelnetHandler.h"

namespace {

// The handler test compares the JSON of this condition text for text, so a field added here
// changes that expected string too.
protocol::CapabilitiesQueryCondition switchQuery() {
    protocol::CapabilitiesQueryCondition condition;
    condition.capabilitiesFieldFilterList.push_back("SwitchCapabilities");
    return condition;
}

TEST(Relnet, WithoutHandlerEveryCallFailsAndSaysWhy) {
    relnet::UninstallHandler();
    // Emptied first, so that the module and code read after the call can only come from that call.
    Fundra::Error::SetLastError({});
    protocol::CapabilitiesData reply;
    EXPECT_FALSE(relnet::CDeviceCapabilitiesComm::request(reply, "dev-1", switchQuery()));
    const Fundra::Error::ErrorCode error = Fundra::Error::GetLastError();
    EXPECT_EQ(error.module, relnet::RELNET_ERROR_MODULE);
    EXPECT_EQ(error.code, relnet::RELNET_ERR_NO_SERVICE);
    // A failed request leaves the reply at its default values.
    EXPECT_FALSE(reply.capabilities.SwitchCapabilities.supportRegion);
}

TEST(Relnet, HandlerSeesTheCallAndFillsTheReply) {
    KovrelTest::CScopedRelnetHandler service;
    // The reply carries the flag as the number 1, which the record must read as true.
    service->setReply("CDeviceCapabilitiesComm",
                      R"({"capabilities":{"SwitchCapabilities":{"supportRegion":1}}})");
    protocol::CapabilitiesData reply;
    ASSERT_TRUE(relnet::CDeviceCapabilitiesComm::request(reply, "dev-1", switchQuery()));
    EXPECT_TRUE(reply.capabilities.SwitchCapabilities.supportRegion);

    const auto calls = service->calls();
    // ASSERT rather than EXPECT, because the lines below index the first call, which an empty list
    // would not have.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].name, "CDeviceCapabilitiesComm");
    EXPECT_EQ(calls[0].guids, std::vector<std::string>{"dev-1"});
    ASSERT_EQ(calls[0].requests.size(), 1u);
    EXPECT_EQ(calls[0].requests[0], R"({"capabilitiesFieldFilterList":["SwitchCapabilities"]})");
}

TEST(Relnet, HandlerErrorsAndThrowsBecomeTheCallersLastError) {
    KovrelTest::CScopedRelnetHandler service;
    // The scripted pair must come back unchanged: module 17, code 4001.
    service->setError("CDeviceCapabilitiesComm", 17, 4001);
    protocol::CapabilitiesData reply;
    EXPECT_FALSE(relnet::CDeviceCapabilitiesComm::request(reply, "dev-1", switchQuery()));
    EXPECT_EQ(Fundra::Error::GetLastError(), (Fundra::Error::ErrorCode{17, 4001}));

    // Throws an int, which is no std::exception, so the request has to catch any type to report
    // RELNET_ERR_FAILED.
    struct Throwing : relnet::IRelnetHandler {
        void OnCall(const relnet::CallInfo&, uint32_t&, uint32_t&) override { throw 1; }
    };
    auto previous = relnet::InstallHandler(std::make_shared<Throwing>());
    EXPECT_FALSE(relnet::CDeviceCapabilitiesComm::request(reply, "dev-1", switchQuery()));
    EXPECT_EQ(Fundra::Error::GetLastError(),
              (Fundra::Error::ErrorCode{relnet::RELNET_ERROR_MODULE, relnet::RELNET_ERR_FAILED}));
    // The recording handler goes back in before its scoped owner ends.
    relnet::InstallHandler(previous);
}

// Installing and calling race freely: a call finishes with the handler it started with.
TEST(Relnet, InstallingWhileOthersCallIsSafe) {
    KovrelTest::CScopedRelnetHandler service;
    std::thread caller([] {
        for (int i = 0; i < 2000; ++i) {
            protocol::CapabilitiesData reply;
            // The result is ignored, since a call that falls between uninstalling and reinstalling
            // finds no handler and fails.
            relnet::CDeviceCapabilitiesComm::request(reply, "dev", switchQuery());
        }
    });
    for (int i = 0; i < 2000; ++i) {
        auto previous = relnet::UninstallHandler();
        relnet::InstallHandler(previous);
    }
    // Joined before counting, so that the total no longer changes.
    caller.join();
    EXPECT_GT(service->count("CDeviceCapabilitiesComm"), 0u);
}

// A call that answers in a text gets the scripted reply as it is, and its text arguments come
// after the GUID.
TEST(Relnet, TextRepliesAndTextArguments) {
    KovrelTest::CScopedRelnetHandler service;
    service->setReply("CDeviceGetHttpFromNginx", "HTTP/1.1 200 OK\r\n\r\n");
    std::string page;
    ASSERT_TRUE(relnet::CDeviceGetHttpFromNginx::request(page, "dev-1", "18080"));
    EXPECT_EQ(page, "HTTP/1.1 200 OK\r\n\r\n");

    service->setReply("CTEMBRAPassThroughComm", R"({"tembraPassThroughRsp":{"outBuffer":"{}"}})");
    protocol::TembraPassThroughRspData reply;
    protocol::TembraPassThroughReq request;
    request.domain = "UPnPMgr";
    ASSERT_TRUE(relnet::CTEMBRAPassThroughComm::request(reply, request, "dev-2"));
    EXPECT_EQ(reply.tembraPassThroughRsp.outBuffer, "{}");

    const auto calls = service->calls();
    ASSERT_EQ(calls.size(), 2u);
    // The port text "18080" is recorded behind the GUID in the same list, which is why this call
    // has no request record.
    EXPECT_EQ(calls[0].guids, (std::vector<std::string>{"dev-1", "18080"}));
    EXPECT_TRUE(calls[0].requests.empty());
    EXPECT_EQ(calls[1].guids, std::vector<std::string>{"dev-2"});
    ASSERT_EQ(calls[1].requests.size(), 1u);
}

}  // namespace
