// A host that goes away while the people-counting requests of a refresh are still running,
// without waiting for them, in the order its argument names:
//   owner        the manager's owner is deleted, then the application;
//   application  the manager is the application's child and goes with it;
//   unowned      the application is deleted first, the manager after it;
//   exit         nothing is deleted: the host calls std::exit, and every request is refused;
//   stuck        no request ever gets an answer; the application is deleted, then main returns;
//   stuck-exit   no request ever gets an answer, and the host calls std::exit.
// Every request takes a while, so that some run and some wait in the queue while the host goes.
// It must exit with status 0, whatever the requests were doing, and soon.

#include <Kovrel/DeviceModel/PeopleCounting/FCDeviceGroupManager.h>

#include <QApplication>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>

#include "support/FakeLogicalLayer.h"
#include "support/RecordingRelnetHandler.h"
#include "vastrel/DeviceManagerDelegate.h"

// Qt's offscreen platform plugin never frees its screen; that is not ours to report.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libqoffscreen.so\n";
}

namespace {

using KovrelTest::CRecordingRelnetHandler;

const int kDevices = 10;  // more than the pool runs at once
// The replies' JSON: every device keeps one group.
const char kSupported[] =
    R"({"dorixPassThroughRsp":{"outBuffer":"{\"CameraGroupCap\":{\"isSupport\":true}}"}})";
const char kOneGroup[] =
    R"({"dorixPassThroughRsp":{"outBuffer":"{\"CameraGroupList\":[{\"id\":\"g\",\"name\":\"G\"}]}"}})";

// A refused request is logged by the thread that made it, so these reach the logger late.
CRecordingRelnetHandler::Answer slowAnswer(std::atomic<int>& entered, const std::string& json,
                                           bool refused) {
    ++entered;
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    CRecordingRelnetHandler::Answer answer;
    answer.replyJSON = json;
    if (refused) answer.code = 1;
    return answer;
}

// A device that never answers: the request waits for what never comes.
void neverAnswer(std::atomic<int>& entered) {
    static auto* mutex = new std::mutex;
    static auto* never = new std::condition_variable;
    ++entered;
    std::unique_lock<std::mutex> lock(*mutex);
    never->wait(lock, [] { return false; });
}

}  // namespace

int main(int argc, char** argv) {
    const std::string order = argc > 1 ? argv[1] : "";
    const bool stuck = order == "stuck" || order == "stuck-exit";
    if (order != "owner" && order != "application" && order != "unowned" && order != "exit" &&
        !stuck) {
        std::fprintf(stderr, "usage: %s owner|application|unowned|exit|stuck|stuck-exit\n",
                     argv[0]);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    KovrelTest::CFakeLogicalLayer layer;
    KovrelTest::CScopedRelnetHandler service;
    // Not on main's stack: a request that never gets its answer still holds it while the exit
    // reuses that stack.
    static std::atomic<int> entered{0};
    service->setResponder(
        "CDataStatisticsComm::dorixRequest",
        [refused = order == "exit", stuck](const CRecordingRelnetHandler::Call& call) {
            if (stuck) neverAnswer(entered);
            const bool capability = call.requests.at(0).find("capabilities") != std::string::npos;
            return slowAnswer(entered, capability ? kSupported : kOneGroup, refused);
        });
    for (int n = 0; n < kDevices; ++n) {
        KovrelTest::DeviceSpec spec;
        spec.guid = "d" + std::to_string(n);
        spec.ownerGUID = "owner-" + spec.guid;
        spec.name = "Device " + std::to_string(n);
        layer.deviceManager()->addDevice(spec);
    }
    layer.waitIdle();
    vastrel::CDeviceManagerDelegate::installManager(layer.deviceManager());

    auto* application = new QApplication(argc, argv);
    QObject* owner = order == "owner"         ? new QObject
                     : order == "application" ? static_cast<QObject*>(application)
                                              : nullptr;
    Kovrel::CFCDeviceGroupManager* manager = Kovrel::CFCDeviceGroupManager::CreateInstance(owner);
    Kovrel::FCDeviceGroupModelNodeParam param;
    manager->initDeviceGroupModel(param);

    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (entered.load() == 0 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (entered.load() == 0) {
        std::fprintf(stderr, "no request started\n");
        return 3;
    }

    if (order == "exit" || order == "stuck-exit") std::exit(0);
    if (order == "owner") delete owner;
    delete application;
    if (order == "unowned") Kovrel::CFCDeviceGroupManager::DeleteInstance();
    vastrel::CDeviceManagerDelegate::installManager(nullptr);
    return 0;
}
