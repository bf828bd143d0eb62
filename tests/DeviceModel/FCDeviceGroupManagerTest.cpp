/*
 * Drives CFCDeviceGroupManager against an in-memory device layer and a recording request handler,
 * and checks the group tree it builds. A test fills the answer tables, start() builds the model
 * and waits for the first refresh, and refresh() repeats it after a table has changed. A device is
 * asked for its capability, then its group list, then one conversion per channel if a logic tree
 * is set. Requests run on other threads and their results reach the model on the GUI thread, so a
 * test must wait for them before it looks. The shutdown tests at the end start a separate host
 * process.
 */
#include <Fundra/Encrypt.h>
#include <Fundra/Log.h>
#include <cjson/cJSON.h>
#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QProcess>
#include <QSignalSpy>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "Abilex/PCDeviceGroup.h"
#include <Kovrel/DeviceModel/IDeviceManagerModel.h>
#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/DeviceModel/PeopleCounting/FCDeviceGroupManager.h>
#include "DeviceTreeTestUtil.h"
#include "PeopleCountingTestUtil.h"
#include "support/HostProcess.h"
#include "support/RecordingRelnetHandler.h"
#include "vastrel/DeviceManagerDelegate.h"

namespace {

using namespace Kovrel;
using DeviceTreeTest::deliver;
using KovrelTest::CRecordingRelnetHandler;
using Tester = QAbstractItemModelTester;
using Texts = std::vector<std::string>;

// The names under which the handler records the two kinds of call. They select the responder and
// tell the calls apart in askedFor().
const char kDorix[] = "CDataStatisticsComm::dorixRequest";
const char kNetSDK[] = "CDataStatisticsComm::vuvoNetSDKrequest";
// Compared whole with the requestUrl sent. The capability line ends without a line break and the
// list line with one, and that difference is part of what is checked.
const char kCapabilityLine[] =
    "GET /DORIX/Intelligent/counting/cameraGroup/addCameraGroup/capabilities?format=json";
const char kListLine[] =
    "GET /DORIX/Intelligent/counting/cameraGroup/cameraGroupList?format=json\r\n";
const char kSupported[] = R"({"CameraGroupCap":{"isSupport":true}})";

// Wraps a device's answer the way the service returns it: the value becomes a string member, with
// its quotes escaped, inside the wrapper object. For example key "outBuffer", value "7" and
// wrapper "w" give {"w":{"outBuffer":"7"}}.
std::string jsonText(const char* key, const std::string& value, const char* wrapper) {
    cJSON* root = cJSON_CreateObject();
    cJSON* inner = cJSON_AddObjectToObject(root, wrapper);
    cJSON_AddStringToObject(inner, key, value.c_str());
    char* printed = cJSON_PrintUnformatted(root);
    std::string text = printed;
    // The printed buffer comes from cJSON's allocator and goes back to it. The std::string made
    // above already has its own copy.
    cJSON_free(printed);
    cJSON_Delete(root);
    return text;
}

// Reads one member as text: a string as it stands, a number in decimal, so {"resourceNo":101}
// gives "101". Anything else, including a missing member or text that is no JSON, gives an empty
// string, because the cJSON calls used here accept null.
std::string member(const std::string& json, const char* key) {
    cJSON* root = cJSON_Parse(json.c_str());
    const cJSON* item = cJSON_GetObjectItem(root, key);
    std::string value = cJSON_IsString(item)   ? item->valuestring
                        : cJSON_IsNumber(item) ? std::to_string(item->valueint)
                                               : std::string();
    cJSON_Delete(root);
    return value;
}

// The devices answer from these tables; what is not in them fails with {17, 4}.
class FCDeviceGroupManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to happen before the first manager() call, so that the group manager finds the
        // in-memory devices.
        vastrel::CDeviceManagerDelegate::installManager(layer.deviceManager());
        service->setResponder(kDorix, [this](const CRecordingRelnetHandler::Call& call) {
            const std::string line = member(call.requests.at(0), "requestUrl");
            const auto& table = line == kCapabilityLine ? capabilities : lists;
            const auto it = table.find(call.guids.at(0));
            CRecordingRelnetHandler::Answer answer;
            // Marks a request line that is neither of the two known ones as failed, so a changed
            // URL shows up as a missing device and not as a normal answer.
            if (line != kCapabilityLine && line != kListLine) answer.module = 99;
            if (it == table.end()) {
                answer.module = 17;
                answer.code = 4;
            } else {
                answer.replyJSON = jsonText("outBuffer", it->second, "dorixPassThroughRsp");
            }
            return answer;
        });
        service->setResponder(kNetSDK, [this](const CRecordingRelnetHandler::Call& call) {
            // The conversion table is keyed by device and channel, such as "d1/101", so the same
            // channel number on two devices can convert differently.
            const std::string channel = member(call.requests.at(0), "resourceNo");
            const auto it = conversions.find(call.guids.at(0) + "/" + channel);
            CRecordingRelnetHandler::Answer answer;
            if (it == conversions.end()) {
                answer.module = 17;
                answer.code = 5;
            } else {
                // Here the answer is encoded inside outBuffer, while the answers to kDorix calls
                // above go in as plain text.
                answer.replyJSON = jsonText("outBuffer", Fundra::Encrypt::Zore64Encode(it->second),
                                            "netsdkPassThroughRsp");
            }
            return answer;
        });
    }
    void TearDown() override {
        // The order matters: the testers let go of the models, then the manager that owns the
        // device tree goes, then the requests still running are waited for. Only after that may
        // the answer tables and the layer disappear.
        testers.clear();
        CFCDeviceGroupManager::DeleteInstance();
        // The responders read this fixture: no request may outlive it.
        CFCDeviceGroupManager::waitForRequests();
        // Runs what the last requests queued while they were ending, so that nothing is left over
        // for the next test.
        QCoreApplication::sendPostedEvents();
        vastrel::CDeviceManagerDelegate::installManager(nullptr);
    }

    // The port is the same for every device, so a camera is told apart by address and channel
    // number.
    std::shared_ptr<KovrelTest::CFakeDevice> device(const std::string& guid,
                                                    const std::string& name, int category,
                                                    const std::string& address,
                                                    bool online = true) {
        KovrelTest::DeviceSpec spec = DeviceTreeTest::deviceSpec(guid, name, category);
        spec.address = address;
        spec.port = 8000;
        spec.online = online;
        return layer.deviceManager()->addDevice(spec);
    }
    // Two devices that keep groups, one of a category that takes no part, one offline; cameras
    // of the first two in the logic tree.
    void standardLayer() {
        device("d1", "Entrance", 0, "10.0.0.1");
        device("d2", "Exit", 182, "10.0.0.2");
        device("d3", "Door", 1, "10.0.0.3");
        device("d4", "Yard", 0, "10.0.0.4", false);
        // d3 and d4 get an answer as well. If either were asked by mistake it would succeed and
        // show up, not fail unnoticed.
        for (const char* guid : {"d1", "d2", "d3", "d4"}) capabilities[guid] = kSupported;
        // One identifier is a string and the other a number, since both forms have to be read.
        // Floor2 has no channels, so it must appear as an empty group without any conversion.
        lists["d1"] = R"({"CameraGroupList":[{"id":"g1","name":"Floor1","ChannelList":[101,102]},
                                             {"id":2,"name":"Floor2","ChannelList":[]}]})";
        lists["d2"] = R"({"CameraGroupList":[{"id":"g9","name":"Hall","ChannelList":[5]}]})";
        lists["d4"] = R"({"CameraGroupList":[{"id":"y1","name":"Gate"}]})";
        // A list gives the device's own channel numbers, and the conversion turns them into those
        // the cameras carry: 101 becomes 1, which is camera c1, and 5 on d2 becomes 7, which is
        // c3.
        conversions["d1/101"] = "1";
        conversions["d1/102"] = "2";
        conversions["d2/5"] = "7";
        PeopleCountingTest::addCamera(layer, "c1", "Cam 1", "10.0.0.1", 8000, 1);
        PeopleCountingTest::addCamera(layer, "c2", "Cam 2", "10.0.0.1", 8000, 2, false);
        PeopleCountingTest::addCamera(layer, "c3", "Cam 3", "10.0.0.2", 8000, 7);
        // Has the same channel number as c3 but another address, so matching by number alone would
        // put the wrong camera under Hall.
        PeopleCountingTest::addCamera(layer, "x7", "Elsewhere", "10.0.0.9", 8000, 7);
    }
    // Creates the manager on first use and returns the same one afterwards. An empty tester list
    // means that its device tree isn't watched yet, which is also the case after a test has
    // cleared the testers and deleted the manager.
    CFCDeviceGroupManager* manager() {
        CFCDeviceGroupManager* instance = CFCDeviceGroupManager::CreateInstance();
        if (testers.empty()) watch(instance->getDeviceManagerModel());
        return instance;
    }
    void watch(QAbstractItemModel* model) {
        // In Warning mode a broken model rule is reported and the run goes on, where the fatal
        // mode would abort the process.
        testers.push_back(std::make_unique<Tester>(model, Tester::FailureReportingMode::Warning));
    }
    // Builds the group model and returns once the first refresh is complete. The logic tree has to
    // be set before that refresh, because channels are converted and cameras attached only when
    // there is one.
    CFCDeviceGroupModel* start(bool withLogic = true) {
        if (withLogic) {
            logic = PeopleCountingTest::logicTree(layer);
            manager()->setGroupChannelMode(logic.get());
        }
        FCDeviceGroupModelNodeParam param;
        param.bShowCamera = true;
        settled([&] { return manager()->initDeviceGroupModel(param); });
        CFCDeviceGroupModel* model = manager()->getDeviceGroupModel();
        watch(model);
        return model;
    }
    // Runs what starts a refresh and waits until its every device has been applied.
    bool settled(const std::function<bool()>& run) {
        // The spy is connected before run(), because the signal may already come during the call,
        // for instance when there is no device to ask.
        QSignalSpy finished(manager(), &CFCDeviceGroupManager::signalRefreshFinished);
        const bool started = run();
        // Waits only if a refresh has started and its signal isn't in yet. Otherwise nothing more
        // would arrive and the wait would last its full 20 seconds.
        if (started && finished.isEmpty()) {
            EXPECT_TRUE(finished.wait(20000));
        }
        return started;
    }
    bool refresh() {
        return settled([this] { return manager()->refreshDeviceGroupModel(); });
    }
    // The calls grouped by device, each device's in the order it made them: devices are asked
    // side by side, so only the order within one device is fixed.
    std::vector<CRecordingRelnetHandler::Call> callsByDevice() const {
        auto calls = service->calls();
        std::stable_sort(calls.begin(), calls.end(), [](const auto& a, const auto& b) {
            return a.guids.at(0) < b.guids.at(0);
        });
        return calls;
    }
    // The column 0 texts of the direct children only, in row order. A null model gives an empty
    // list.
    static Texts rows(QAbstractItemModel* model, const QModelIndex& parent = QModelIndex()) {
        Texts texts;
        for (int r = 0; model && r < model->rowCount(parent); ++r) {
            texts.push_back(model->index(r, 0, parent).data().toString().toStdString());
        }
        return texts;
    }
    // Turns the recorded calls into short texts such as "d1 convert 101", which lets a test
    // compare the whole sequence at once. A kDorix call whose line isn't the capability line reads
    // as "list".
    Texts askedFor() const {
        Texts asked;
        for (const auto& call : callsByDevice()) {
            asked.push_back(call.guids.at(0) + " " +
                            (call.name == kNetSDK
                                 ? "convert " + member(call.requests[0], "resourceNo")
                             : member(call.requests[0], "requestUrl") == kCapabilityLine
                                 ? std::string("capability")
                                 : std::string("list")));
        }
        return asked;
    }

    KovrelTest::CFakeLogicalLayer layer;
    KovrelTest::CScopedRelnetHandler service;
    std::map<std::string, std::string> capabilities, lists, conversions;
    // Declared after the layer, so it is destroyed before the layer it was built from.
    std::unique_ptr<CLogicModel> logic;
    std::vector<std::unique_ptr<Tester>> testers;
};

TEST_F(FCDeviceGroupManagerTest, RequestsAreTheDevicesOwnByteForByte) {
    standardLayer();
    CFCDeviceGroupModel* model = start();

    EXPECT_EQ(askedFor(), (Texts{"d1 capability", "d1 list", "d1 convert 101", "d1 convert 102",
                                 "d2 capability", "d2 list", "d2 convert 5"}));
    const auto calls = callsByDevice();
    // An assertion that stops the test, since the lines below index into the calls. The seven are
    // capability, list and two conversions for d1, and capability, list and one conversion for d2.
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[0].name, kDorix);
    EXPECT_EQ(calls[0].guids, (Texts{"d1"}));
    EXPECT_EQ(calls[0].requests,
              (Texts{R"({"requestUrl":"GET /DORIX/Intelligent/counting/cameraGroup/addCameraGroup/)"
                     R"(capabilities?format=json","FileName":"","FilePath":"","inBuffer":"",)"
                     R"("picBuffer":"","jsonBuffer":"","inBufferEncoding":"raw",)"
                     R"("outBufferEncoding":"raw","recvTimeOut":30000,"numOfMultiPart":0,)"
                     R"("forceEncrypt":false,"operateType":"","contentType":""})"}));
    EXPECT_EQ(calls[1].requests,
              (Texts{R"({"requestUrl":"GET /DORIX/Intelligent/counting/cameraGroup/)"
                     R"(cameraGroupList?format=json\r\n","FileName":"","FilePath":"",)"
                     R"("inBuffer":"","picBuffer":"","jsonBuffer":"","inBufferEncoding":"raw",)"
                     R"("outBufferEncoding":"raw","recvTimeOut":30000,"numOfMultiPart":0,)"
                     R"("forceEncrypt":false,"operateType":"","contentType":""})"}));
    EXPECT_EQ(calls[2].name, kNetSDK);
    EXPECT_EQ(calls[2].guids, (Texts{"d1"}));
    EXPECT_EQ(calls[2].requests,
              (Texts{R"({"func":"NDX_SDKChannelToDORIX","command":0,"resourceNo":101,"count":0,)"
                     R"("outBufferLen":0,"condBuffer":"ZmFsc2U=","condBufferEncoding":"raw",)"
                     R"("inBuffer":"","inBufferEncoding":"raw"})"}));

    // A row's text is the device name, an underscore and the group name. The groups follow the
    // order of the devices, then the order within each list.
    EXPECT_EQ(rows(model), (Texts{"Entrance_Floor1", "Entrance_Floor2", "Exit_Hall"}));
    EXPECT_EQ(rows(model, model->index(0, 0)), (Texts{"Cam 1", "Cam 2"}));
    EXPECT_EQ(rows(model, model->index(2, 0)), (Texts{"Cam 3"}));
    const QModelIndex cam2 = model->index(1, 0, model->index(0, 0));
    EXPECT_EQ(cam2.data(PCCameraIDRole).toString(), "c2");
    EXPECT_EQ(cam2.data(PCChannelNoRole), QVariant(2));
    EXPECT_TRUE(DeviceTreeTest::showsImage(cam2.data(Qt::DecorationRole),
                                           ":/Kovrel/Images/Public/Tree/CameraOffline.svg"));
    // The number 2 from the list has become the text "2", so identifiers of both forms compare as
    // strings afterwards.
    EXPECT_EQ(model->index(1, 0).data(PCGroupIDRole).toString(), "2");
    EXPECT_EQ(model->index(0, 0).data(PCDeviceGUIDRole).toString(), "d1");

    // The last group list is the last device's.
    const tag_FCGroupListInfo& last = manager()->getLastGroupList();
    ASSERT_EQ(last.vecGroups.size(), 1u);
    EXPECT_EQ(last.vecGroups[0].strGroupID, "g9");
    EXPECT_EQ(last.vecGroups[0].strDeviceName, "Exit");
    ASSERT_EQ(last.vecGroups[0].vecChannels.size(), 1u);
    // The stored channel number is the converted 7, not the 5 from the device's list.
    EXPECT_EQ(last.vecGroups[0].vecChannels[0].uChannelNo, 7u);
    EXPECT_EQ(last.vecGroups[0].vecChannels[0].strCameraName, "Cam 3");

    // A second refresh reads everything again into a cleared model.
    service->clear();
    EXPECT_TRUE(refresh());
    // Seven again: neither capabilities nor conversions are remembered from the first refresh.
    EXPECT_EQ(service->calls().size(), 7u);
    EXPECT_EQ(rows(model), (Texts{"Entrance_Floor1", "Entrance_Floor2", "Exit_Hall"}));
}

// The devices' requests are held until the test lets them go, so that it can see where and how
// many at once they run, and what the GUI thread does meanwhile.
class HeldRequests {
public:
    explicit HeldRequests(CRecordingRelnetHandler& service) : m_service(service) {}
    // Every capability request waits for release(), at most the given time.
    void hold(
        std::function<CRecordingRelnetHandler::Answer(const CRecordingRelnetHandler::Call&)> answer,
        std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        // Replaces the fixture's responder for kDorix, so group list requests pass through here
        // too. Once released they go straight on, because the flag stays set.
        m_service.setResponder(kDorix, [this, answer, limit](const auto& call) {
            std::unique_lock<std::mutex> lock(m_mutex);
            // The &= makes the flag stick: a single request on the GUI thread turns it false for
            // good.
            m_offGUIThread &= std::this_thread::get_id() != m_guiThread;
            m_mostAtOnce = std::max(m_mostAtOnce, ++m_running);
            m_changed.notify_all();
            // The condition is checked before waiting, so a request that comes after release()
            // isn't held. The time limit lets requests end even if a test stops early and never
            // releases them.
            m_changed.wait_for(lock, limit, [this] { return m_released; });
            --m_running;
            // The answer is made without the lock, so requests can answer side by side and the
            // test can ask for the counters meanwhile.
            lock.unlock();
            return answer(call);
        });
    }
    void release() {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }
    // Waits until this many requests are held at once, at most the given time.
    bool held(int count, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        std::unique_lock<std::mutex> lock(m_mutex);
        // Counts the requests waiting at this moment, not those made so far. It returns false if
        // the count isn't reached in time.
        return m_changed.wait_for(lock, limit, [&] { return m_running >= count; });
    }
    int mostAtOnce() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_mostAtOnce;
    }
    bool offGUIThread() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_offGUIThread;
    }

private:
    CRecordingRelnetHandler& m_service;
    // Taken when the object is built, so it has to be built on the GUI thread for offGUIThread()
    // to mean anything.
    const std::thread::id m_guiThread = std::this_thread::get_id();
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_released = false;
    bool m_offGUIThread = true;
    int m_running = 0;
    int m_mostAtOnce = 0;
};

TEST_F(FCDeviceGroupManagerTest, RequestsRunOffTheGUIThreadSeveralAtOnceWithinABound) {
    // Twice the bound of four that is checked below, so there are enough devices for a missing
    // bound to show.
    const int devices = 8;
    Texts expected;
    for (int n = 0; n < devices; ++n) {
        const std::string guid = "d" + std::to_string(n);
        device(guid, "Dev" + std::to_string(n), 0, "10.0.2." + std::to_string(n));
        capabilities[guid] = kSupported;
        lists[guid] = R"({"CameraGroupList":[{"id":"g)" + std::to_string(n) + R"(","name":"G"}]})";
        expected.push_back("Dev" + std::to_string(n) + "_G");
    }
    HeldRequests held(*service);
    held.hold(
        [this](const CRecordingRelnetHandler::Call& call) {
            const std::string line = member(call.requests.at(0), "requestUrl");
            const auto& table = line == kCapabilityLine ? capabilities : lists;
            CRecordingRelnetHandler::Answer answer;
            answer.replyJSON =
                jsonText("outBuffer", table.at(call.guids.at(0)), "dorixPassThroughRsp");
            return answer;
        },
        std::chrono::milliseconds(2000));
    FCDeviceGroupModelNodeParam param;
    // Connected before the refresh starts, so that the signal can't be missed.
    QSignalSpy finished(manager(), &CFCDeviceGroupManager::signalRefreshFinished);
    // Returns while every request is still held: the GUI thread waits for none of them.
    ASSERT_TRUE(manager()->initDeviceGroupModel(param));
    // Two requests held at the same moment prove that devices are asked side by side. With one
    // after the other the second would start only once the first had been let go.
    EXPECT_TRUE(held.held(2));
    EXPECT_TRUE(finished.isEmpty());
    EXPECT_EQ(manager()->getDeviceGroupModel()->rowCount(), 0);
    held.release();
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_TRUE(held.offGUIThread());
    EXPECT_GE(held.mostAtOnce(), 2);
    EXPECT_LE(held.mostAtOnce(), 4);
    // Whatever order the devices answered in, their groups come in device order.
    EXPECT_EQ(rows(manager()->getDeviceGroupModel()), expected);
}

TEST_F(FCDeviceGroupManagerTest, AManagerDeletedWhileRequestsRunGetsNothing) {
    standardLayer();
    HeldRequests held(*service);
    // Gives the same answer to every line. It needs no table, since no result of these requests is
    // meant to arrive.
    held.hold([](const CRecordingRelnetHandler::Call&) {
        CRecordingRelnetHandler::Answer answer;
        answer.replyJSON = jsonText("outBuffer", kSupported, "dorixPassThroughRsp");
        return answer;
    });
    FCDeviceGroupModelNodeParam param;
    bool finished = false;
    // A plain flag is enough here and outlives the manager, which is deleted before the test reads
    // it.
    QObject::connect(manager(), &CFCDeviceGroupManager::signalRefreshFinished,
                     [&finished] { finished = true; });
    manager()->initDeviceGroupModel(param);
    // Makes sure that requests are really running when the manager is deleted. Without it the
    // deletion might come before the first request.
    ASSERT_TRUE(held.held(2));
    testers.clear();
    CFCDeviceGroupManager::DeleteInstance();
    // Released only after the deletion, so every held request finishes with its manager already
    // gone.
    held.release();
    // Works without an instance and returns true once all requests have ended within the given
    // time.
    ASSERT_TRUE(CFCDeviceGroupManager::waitForRequests(20000));
    QCoreApplication::sendPostedEvents();  // the results find no manager
    EXPECT_FALSE(finished);
    EXPECT_EQ(CFCDeviceGroupManager::Instance(), nullptr);
}

TEST_F(FCDeviceGroupManagerTest, ALaterRefreshDropsWhatAnEarlierOneStillHasInFlight) {
    standardLayer();
    CFCDeviceGroupModel* model = start();
    lists["d2"] = R"({"CameraGroupList":[{"id":"g9","name":"Old"}]})";
    manager()->refreshDeviceGroupModel();  // not waited for
    lists["d2"] = R"({"CameraGroupList":[{"id":"g9","name":"New"}]})";
    refresh();
    // The first refresh may still have requests running. Only when these have ended and their
    // results have been delivered does the check below show that they were dropped: neither an
    // Exit_Old row nor a second set of d1's groups may appear.
    CFCDeviceGroupManager::waitForRequests();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(rows(model), (Texts{"Entrance_Floor1", "Entrance_Floor2", "Exit_New"}));
}

TEST_F(FCDeviceGroupManagerTest, WithoutGroupModelNothingIsAsked) {
    standardLayer();
    EXPECT_FALSE(manager()->refreshDeviceGroupModel());
    EXPECT_TRUE(service->calls().empty());
    // Neither call may create a group model as a side effect or fail because there is none.
    manager()->updateCustomGroupData(tag_FCGroupListInfo());
    manager()->deletcCustomGroupData({"g1"});
    EXPECT_EQ(manager()->getDeviceGroupModel(), nullptr);
}

TEST_F(FCDeviceGroupManagerTest, WithoutLogicTreeGroupsHaveNoCamerasAndNothingIsConverted) {
    standardLayer();
    CFCDeviceGroupModel* model = start(false);
    // No conversions, although d1 and d2 list channels: without cameras to match them with, the
    // converted numbers would have no use.
    EXPECT_EQ(askedFor(), (Texts{"d1 capability", "d1 list", "d2 capability", "d2 list"}));
    EXPECT_EQ(rows(model), (Texts{"Entrance_Floor1", "Entrance_Floor2", "Exit_Hall"}));
    EXPECT_EQ(model->rowCount(model->index(0, 0)), 0);
}

TEST_F(FCDeviceGroupManagerTest, ConversionAnswersAreReadLikeAtoi) {
    device("d1", "Entrance", 0, "10.0.0.1");
    capabilities["d1"] = kSupported;
    lists["d1"] = R"({"CameraGroupList":[{"id":"g1","name":"F","ChannelList":[1]}]})";
    // One camera for each possible outcome: channel 0 for an answer without leading digits, 7 for
    // the ordinary ones and 2147483647 for one that is too large. The camera shown thus tells
    // which number was read.
    PeopleCountingTest::addCamera(layer, "zero", "Zero", "10.0.0.1", 8000, 0);
    PeopleCountingTest::addCamera(layer, "seven", "Seven", "10.0.0.1", 8000, 7);
    PeopleCountingTest::addCamera(layer, "max", "Max", "10.0.0.1", 8000, 2147483647u);
    const struct {
        const char* answer;
        const char* camera;
    } cases[] = {
        {"7", "Seven"},     {"  7 ", "Seven"}, {"+7", "Seven"}, {"007abc", "Seven"},
        {"x7", "Zero"},     {"", "Zero"},      {"-", "Zero"},   {"99999999999999999999", "Max"},
        {"\t\n7", "Seven"},
    };
    // No conversion is set yet, so this first refresh drops the device. Each case below sets its
    // own answer and refreshes again.
    CFCDeviceGroupModel* model = start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        conversions["d1/1"] = c.answer;
        refresh();
        EXPECT_EQ(rows(model, model->index(0, 0)), (Texts{c.camera}));
    }
    conversions["d1/1"] = "5";  // no camera has it: the channel is left out
    refresh();
    // A converted channel that no camera has costs only that channel, and its group stays. A
    // conversion request that fails costs the whole device, as the next test shows.
    EXPECT_EQ(rows(model), (Texts{"Entrance_F"}));
    EXPECT_EQ(model->rowCount(model->index(0, 0)), 0);
}

TEST_F(FCDeviceGroupManagerTest, AFailedConversionDropsTheWholeDevice) {
    standardLayer();
    // Channel 5 converts but 6 has no entry and fails. Neither Hall with its one good channel nor
    // Roof, which needs no conversion, may be shown: a device's groups come all together or not at
    // all.
    lists["d2"] = R"({"CameraGroupList":[{"id":"g9","name":"Hall","ChannelList":[5, 6]},
                                         {"id":"g10","name":"Roof","ChannelList":[]}]})";
    // Opened before start(), because the first refresh already writes the record that is checked.
    Fundra::details::ScopedLogCapture log;
    CFCDeviceGroupModel* model = start();
    EXPECT_EQ(rows(model), (Texts{"Entrance_Floor1", "Entrance_Floor2"}));
    const tag_FCGroupListInfo& last = manager()->getLastGroupList();
    // d2 comes last but failed, so the last list is still d1's with its two groups.
    ASSERT_EQ(last.vecGroups.size(), 2u);
    EXPECT_EQ(last.vecGroups[0].strDeviceGUID, "d1");

    const auto records = log.Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].level, Fundra::details::LogLevel::Error);
    // The message carries the module 17 but not the code 5, unlike the messages of the two other
    // requests, which give both.
    EXPECT_EQ(records[0].message, "[harvenlo] vuvoNetSDKrequest error:17");
    EXPECT_EQ(records[0].fileName, "DeviceModel\\PeopleCounting\\FCDeviceGroupManager");
    EXPECT_NE(records[0].functionName.find("updateGroupDeviceItem"), std::string::npos);
}

TEST_F(FCDeviceGroupManagerTest, RequestFailuresAreLoggedAndSkipTheDevice) {
    standardLayer();
    capabilities.erase("d1");  // the capability request fails
    lists.erase("d2");         // the list request fails
    Fundra::details::ScopedLogCapture log;
    CFCDeviceGroupModel* model = start();
    // A failed request ends the questions to its device: d1 isn't asked for its list and d2 isn't
    // asked for conversions. The other device carries on regardless.
    EXPECT_EQ(askedFor(), (Texts{"d1 capability", "d2 capability", "d2 list"}));
    EXPECT_EQ(model->rowCount(), 0);
    Texts messages = log.Messages();  // the devices were asked side by side
    std::sort(messages.begin(), messages.end());
    EXPECT_EQ(messages, (Texts{"getPCDeviceGroupChannelInfo failed, error code: [17-4]",
                               "isSupportPCDeviceGroupCap failed, error code: [17-4]"}));
    for (const auto& record : log.Records()) {
        EXPECT_EQ(record.fileName, "DeviceModel\\PeopleCounting\\FCDeviceGroupManager");
        EXPECT_EQ(record.shortFileName, "FCDeviceGroupManager");
    }
    for (const auto& record : log.Records()) {
        // The records may come in either order, so the message decides which function name to
        // expect.
        const bool capability = record.message.rfind("isSupport", 0) == 0;
        EXPECT_NE(record.functionName.find(capability ? "isSupportPCDeviceGroupCap"
                                                      : "getPCDeviceGroupChannelInfo"),
                  std::string::npos);
    }
}

TEST_F(FCDeviceGroupManagerTest, CapabilityDocumentsDecideSupport) {
    device("d1", "Entrance", 0, "10.0.0.1");
    lists["d1"] = R"({"CameraGroupList":[{"id":"g1","name":"F","ChannelList":[]}]})";
    // The rule behind the cases: CameraGroupCap has to be an object, isSupport may be missing but
    // otherwise has to be the boolean true, and key names match in any letter case. The string
    // "true" doesn't count, nor does a document that fails to parse.
    const struct {
        const char* document;
        bool supported;
    } cases[] = {
        {kSupported, true},
        {R"({"CameraGroupCap":{"maxGroupNum":8}})", true},
        {R"({"cameragroupcap":{"ISSUPPORT":true}})", true},
        {R"({"CameraGroupCap":{"isSupport":false}})", false},
        {R"({"CameraGroupCap":{"isSupport":"true"}})", false},
        {R"({"CameraGroupCap":true})", false},
        {R"({"Other":{}})", false},
        {"", false},
        {"not json", false},
        {R"({"CameraGroupCap":{"isSupport":true})", false},  // cut short
        {"[1,2]", false},
    };
    // Started without a logic tree, so that no conversion adds to the calls counted below.
    CFCDeviceGroupModel* model = start(false);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        capabilities["d1"] = c.document;
        service->clear();
        refresh();
        EXPECT_EQ(model->rowCount(), c.supported ? 1 : 0);
        // Two calls are the capability and the list. When support is denied the list must not be
        // asked for, which leaves one.
        EXPECT_EQ(service->calls().size(), c.supported ? 2u : 1u);
    }
}

TEST_F(FCDeviceGroupManagerTest, GroupListsFromDevicesAreReadWithoutTrust) {
    device("d1", "Entrance", 0, "10.0.0.1");
    capabilities["d1"] = kSupported;
    PeopleCountingTest::addCamera(layer, "c1", "Cam 1", "10.0.0.1", 8000, 1);
    conversions["d1/1"] = "1";
    // In the second case only entries "a" and "b" have a usable identifier. "a" has no name, which
    // leaves "Entrance_", and its ChannelList is a string and is ignored. Of the seven values in
    // the list of "b" only 1 is a whole number in range, hence one conversion. In the third case
    // 3.5 is no identifier but -4 is.
    const struct {
        std::string document;
        Texts groups;             // shown group texts
        std::size_t conversions;  // channels asked for
    } cases[] = {
        {R"({"CameraGroupList":[]})", {}, 0},
        {R"({"CameraGroupList":[7,"x",null,{"name":"no id"},{"id":"","name":"empty id"},)"
         R"({"id":{},"name":"odd id"},{"id":"a","ChannelList":"1"},)"
         R"({"id":"b","name":"B","ChannelList":[1,-1,1.5,"2",4294967296,null,{}]}]})",
         {"Entrance_", "Entrance_B"},
         1},
        {R"({"CameraGroupList":[{"id":3.5,"name":"x"},{"id":-4,"name":"N"}]})", {"Entrance_N"}, 0},
        {R"({"cameragrouplist":[{"ID":"c","NAME":"C","channellist":[1]}]})", {"Entrance_C"}, 1},
    };
    CFCDeviceGroupModel* model = start();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.document);
        lists["d1"] = c.document;
        // Clears the recorded calls so that the count below belongs to this case alone.
        service->clear();
        refresh();
        EXPECT_EQ(rows(model), c.groups);
        EXPECT_EQ(service->count(kNetSDK), c.conversions);
    }
    // A group's identifier as a whole number reads in decimal.
    lists["d1"] = R"({"CameraGroupList":[{"id":-4,"name":"N"}]})";
    refresh();
    EXPECT_EQ(model->index(0, 0).data(PCGroupIDRole).toString(), "-4");

    // Answers that are no group list: nothing of the device is shown, and it is logged.
    for (const char* malformed : {"", "not json", "[]", R"({"CameraGroupList":{}})",
                                  R"({"CameraGroupList":[{"id":"g1")", "\"text\"", "null"}) {
        SCOPED_TRACE(malformed);
        lists["d1"] = malformed;
        service->clear();
        Fundra::details::ScopedLogCapture log;
        refresh();
        // A list cut short after its first identifier shows nothing either: the document has to
        // parse as a whole before any group is taken from it.
        EXPECT_EQ(model->rowCount(), 0);
        EXPECT_EQ(service->count(kNetSDK), 0u);
        // Exactly one record per refresh, and a new capture for each case keeps the records apart.
        EXPECT_EQ(log.Records().size(), 1u);
    }
}

TEST(PCDeviceGroupParsers, AFailedParseKeepsWhatWasRead) {
    Abilex::CPCDeviceGroupChannelInfo info(
        R"({"CameraGroupList":[{"id":"g1","name":"F","ChannelList":[4,2]}]})");
    ASSERT_EQ(info.getGroups().size(), 1u);
    // Channels keep the order of the document, 4 before 2; they aren't sorted.
    EXPECT_EQ(info.getGroups()[0].vecChannels, (std::vector<unsigned int>{4, 2}));
    EXPECT_FALSE(info.Parse("{"));
    EXPECT_EQ(info.getGroups().size(), 1u);
    // A successful parse replaces the earlier groups, even with none, while the failed one above
    // left them alone.
    EXPECT_TRUE(info.Parse(R"({"CameraGroupList":[]})"));
    EXPECT_TRUE(info.getGroups().empty());
    // A zero byte ends the document.
    EXPECT_FALSE(info.Parse(std::string("{\"CameraGroupList\":[]}\0junk", 26).substr(0, 5)));

    Abilex::CPCDeviceGroupCap cap(kSupported);
    EXPECT_TRUE(cap.isSupport());
    EXPECT_FALSE(cap.Parse("garbage"));
    // The failed parse returns false but support stays as it was read before, so a caller has to
    // look at the return value to know whether the answer is new.
    EXPECT_TRUE(cap.isSupport());
    // 5000 arrays nested in each other and never closed: the parser has to refuse them instead of
    // exhausting the stack.
    std::string deep(5000, '[');
    EXPECT_FALSE(cap.Parse(R"({"CameraGroupCap":)" + deep));
}

TEST_F(FCDeviceGroupManagerTest, OnlyShownOnlineDevicesOfItsCategoriesTakePart) {
    standardLayer();
    CFCDeviceGroupModel* model = start();
    // The device tree leaves out d3 because of its category but shows the offline d4. Being shown
    // is therefore not enough to be asked; a device has to be online as well.
    EXPECT_EQ(rows(manager()->getDeviceManagerModel()), (Texts{"Entrance", "Exit", "Yard"}));
    for (const auto& asked : askedFor()) {
        EXPECT_EQ(asked.find("d3"), std::string::npos);
        EXPECT_EQ(asked.find("d4"), std::string::npos);
    }
    // Coming online changes nothing until the next refresh.
    layer.deviceManager()->device("d4")->goOnline();
    deliver(layer);
    EXPECT_EQ(rows(model), (Texts{"Entrance_Floor1", "Entrance_Floor2", "Exit_Hall"}));
    // Now d4 is online and gets asked. Its group has no ChannelList at all, which counts as an
    // empty one.
    refresh();
    EXPECT_EQ(rows(model), (Texts{"Entrance_Floor1", "Entrance_Floor2", "Exit_Hall", "Yard_Gate"}));
}

TEST_F(FCDeviceGroupManagerTest, RemovedDevicesTakeTheirGroupsAlong) {
    standardLayer();
    // Gives d2 a resource to lose later, so that its removal event can be told from that of a
    // device.
    layer.deviceManager()->device("d2")->addChannel({"ch1", "Channel 1", 1, true, 0});
    lists["d1"] =
        R"({"CameraGroupList":[{"id":"g1","name":"Floor1"},{"id":"g2","name":"Floor2"}]})";
    CFCDeviceGroupModel* model = start();
    ASSERT_EQ(rows(model), (Texts{"Entrance_Floor1", "Entrance_Floor2", "Exit_Hall"}));
    Texts removed;  // QSignalSpy cannot take a std::string
    QObject::connect(manager(), &CFCDeviceGroupManager::signalDeviceRemoved,
                     [&removed](std::string guid) { removed.push_back(std::move(guid)); });
    // Counts one signal per group, while signalDeviceRemoved comes once per device. Deleting d1
    // with its two groups therefore gives two here and one there.
    QSignalSpy groupsRemoved(model, &CFCDeviceGroupModel::signalGroupRemoved);

    // A resource leaving a device is no device leaving.
    layer.deviceManager()->device("d2")->removeResource(KovrelTest::ResourceKind::Channel, "ch1");
    deliver(layer);
    EXPECT_TRUE(removed.empty());
    EXPECT_EQ(rows(model), (Texts{"Entrance_Floor1", "Entrance_Floor2", "Exit_Hall"}));

    layer.deviceManager()->deleteDevice("d1");
    deliver(layer);
    // The rows go with the event itself; no refresh is run in between.
    EXPECT_EQ(rows(model), (Texts{"Exit_Hall"}));
    EXPECT_EQ(removed, (Texts{"d1"}));
    EXPECT_EQ(groupsRemoved.count(), 2);

    layer.deviceManager()->deleteDevice("d3");  // has no node: nothing announced
    deliver(layer);
    EXPECT_EQ(removed, (Texts{"d1"}));
}

TEST_F(FCDeviceGroupManagerTest, TheHostsGroupModelAndCustomGroups) {
    standardLayer();
    QObject owner;
    FCDeviceGroupModelNodeParam param;
    auto* given = new CFCDeviceGroupModel(param, &owner);
    manager()->SetDeviceGroupModel(given);
    // The first model stays in use and the second is ignored. Both have the owner as parent, so
    // the ignored one is still deleted at the end of the test.
    manager()->SetDeviceGroupModel(new CFCDeviceGroupModel(param, &owner));  // kept only once
    EXPECT_EQ(manager()->getDeviceGroupModel(), given);
    watch(given);

    tag_FCGroupListInfo custom;
    // A group without a device shows its bare name, with no device name or underscore before it.
    custom.vecGroups = {PeopleCountingTest::group("own", "Mine", "", "")};
    manager()->updateCustomGroupData(custom);
    EXPECT_EQ(rows(given), (Texts{"Mine"}));
    // An empty list of identifiers removes nothing. The next call names the group and removes it.
    manager()->deletcCustomGroupData({});
    manager()->deletcCustomGroupData({"own"});
    EXPECT_TRUE(rows(given).empty());

    // initDeviceGroupModel gives the parameter to the model there is, which then has two
    // columns, and refreshes.
    settled([&] { return manager()->initDeviceGroupModel(param); });
    // The model passed in by the host is filled just like one that the manager creates itself.
    EXPECT_EQ(rows(given), (Texts{"Entrance_Floor1", "Entrance_Floor2", "Exit_Hall"}));

    // A model deleted by its own parent is no longer used.
    testers.pop_back();
    // The manager has to notice the deletion by itself. Afterwards it reports no model, and a
    // refresh is refused instead of writing to freed memory.
    delete given;
    EXPECT_EQ(manager()->getDeviceGroupModel(), nullptr);
    EXPECT_FALSE(manager()->refreshDeviceGroupModel());
}

TEST_F(FCDeviceGroupManagerTest, OneInstanceUntilDeletedOrItsParentGoes) {
    EXPECT_EQ(CFCDeviceGroupManager::Instance(), nullptr);
    auto parent = std::make_unique<QObject>();
    CFCDeviceGroupManager* first = CFCDeviceGroupManager::CreateInstance(parent.get());
    // A later call without a parent returns the existing instance and leaves its parent as it was.
    EXPECT_EQ(CFCDeviceGroupManager::CreateInstance(), first);
    EXPECT_EQ(CFCDeviceGroupManager::Instance(), first);
    EXPECT_EQ(first->parent(), parent.get());
    // A QPointer turns null when its object dies, which shows that the device tree goes together
    // with the manager.
    QPointer<QAbstractItemModel> tree = first->getDeviceManagerModel();
    // Deleting the parent deletes the manager as its child, without DeleteInstance(). Instance()
    // has to return null after that too, not a dangling pointer.
    parent.reset();
    EXPECT_EQ(CFCDeviceGroupManager::Instance(), nullptr);
    EXPECT_TRUE(tree.isNull());
    CFCDeviceGroupManager::DeleteInstance();  // nothing left
}

// The manager goes while the layer's thread keeps adding and deleting devices.
TEST_F(FCDeviceGroupManagerTest, ShutDownWhileEventsAreInFlight) {
    standardLayer();
    for (const char* extra : {"x0", "x1", "x2", "x3"}) {
        // Denying support keeps the extra devices to a single request each and out of the group
        // rows.
        capabilities[extra] = R"({"CameraGroupCap":{"isSupport":false}})";
    }
    for (int round = 0; round < 10; ++round) {
        // Every round begins with a new manager, as the previous round deleted its own.
        start(false);
        std::atomic<bool> stop{false};
        std::thread churn([&] {
            // Bounded, so that the GUI thread is not outrun for good.
            for (int n = 0; n < 200 && !stop; ++n) {
                // Goes round x0 to x3, so a device is deleted and added again under the same GUID
                // while requests for the earlier one may still be running.
                const std::string guid = "x" + std::to_string(n % 4);
                layer.deviceManager()->deleteDevice(guid);
                device(guid, "Extra", 0, "10.0.1.1");
                layer.deviceManager()->device("d1")->rename("Entrance " + std::to_string(n));
            }
        });
        for (int spin = 0; spin < 5; ++spin) {
            QCoreApplication::sendPostedEvents();
            // Each pass replaces the refresh before it, so requests of several refreshes can be
            // running when the manager goes.
            manager()->refreshDeviceGroupModel();  // left in flight on purpose
        }
        testers.clear();
        // The other thread is still adding and deleting devices here, so the manager has to leave
        // the layer while events keep coming.
        CFCDeviceGroupManager::DeleteInstance();
        logic.reset();
        stop = true;
        // The thread uses this fixture and the local flag, so it has to end before the round does.
        // The events it leaves behind are then delivered with no manager there to take them.
        churn.join();
        deliver(layer);
    }
    EXPECT_EQ(CFCDeviceGroupManager::Instance(), nullptr);
}

// A host that deletes the manager's owner or the application while requests run or wait in the
// queue, without waiting for them, exits cleanly: no request touches what went before it. Run
// several times, since the requests meet the teardown at a different point each time.
TEST(FCDeviceGroupManagerShutdown, AHostGoingAwayWithRequestsInFlightExitsCleanly) {
    // The argument tells the host which teardown to go through. A separate process is needed
    // because the test itself can't end its own application and go on checking.
    for (const char* order : {"owner", "application", "unowned", "exit"}) {
        for (int run = 0; run < 4; ++run) {
            SCOPED_TRACE(std::string(order) + ", run " + std::to_string(run));
            QProcess host;
            // Puts error output and normal output into one stream, so that a failed run prints all
            // the host had to say.
            host.setProcessChannelMode(QProcess::MergedChannels);
            host.start(QStringLiteral(KOVREL_PEOPLE_COUNTING_SHUTDOWN_HOST),
                       {QString::fromLatin1(order)});
            if (!host.waitForFinished(30000)) {
                // A host that hangs is killed and waited for before FAIL() leaves the test, so
                // that no process stays behind when the QProcess object is destroyed.
                host.kill();
                host.waitForFinished();
                FAIL() << "the host hangs at exit";
            }
            // Checked apart from the exit code, which means something only if the process wasn't
            // ended by a crash.
            EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
            EXPECT_EQ(host.exitCode(), 0) << host.readAll().toStdString();
        }
    }
}

// Requests that never get an answer hold the application's end and the process's exit up only
// within their bounds, under a watchdog.
TEST(FCDeviceGroupManagerShutdown, RequestsThatNeverGetAnAnswerHoldTheExitUpWithinABound) {
    // One run for the application's end and one for the exit of the process, each with requests
    // that stay unanswered.
    for (const char* order : {"stuck", "stuck-exit"}) {
        SCOPED_TRACE(order);
        QProcess host;
        host.setProcessChannelMode(QProcess::MergedChannels);
        // The requests that never end keep what they hold.
        KovrelTest::LeaveLeaksUnchecked(host);
        host.start(QStringLiteral(KOVREL_PEOPLE_COUNTING_SHUTDOWN_HOST),
                   {QString::fromLatin1(order)});
        // The watchdog: a host that waited for its requests without a bound would still be running
        // after these 20 seconds.
        if (!host.waitForFinished(20000)) {
            host.kill();
            host.waitForFinished();
            FAIL() << "the host hangs at exit";
        }
        // Giving up on the requests must still be an orderly end, with a normal exit and code 0,
        // not an abort.
        EXPECT_EQ(host.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(host.exitCode(), 0) << host.readAll().toStdString();
    }
}

}  // namespace
