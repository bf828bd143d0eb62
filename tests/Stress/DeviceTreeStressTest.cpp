#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <Kovrel/DeviceModel/AbilityFilterDeviceManagerModel.h>
#include <Kovrel/DeviceModel/IDeviceManagerModel.h>
#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/DeviceModel/ResourceItem.h>
#include "StressRun.h"
#include "support/FakeLogicalLayer.h"
#include "support/RecordingRelnetHandler.h"
#include "vastrel/DeviceManagerDelegate.h"

namespace {

using KovrelStress::CStressRandom;
using KovrelStress::kThreads;
using KovrelStress::settle;
using KovrelStress::StressRun;
using KovrelTest::CFakeDevice;
using KovrelTest::CFakeLogicalLayer;
using KovrelTest::DeviceSpec;
using KovrelTest::ResourceKind;
using KovrelTest::ResourceSpec;

constexpr int kDevices = 200;
constexpr int kChannels = 8;

// The layer's side: one text line per device and per channel, in the layer's order.
QStringList expectedTree(CFakeLogicalLayer& layer) {
    QStringList lines;
    for (const auto& device : layer.deviceManager()->devices()) {
        lines << QString::fromStdString(device->getName()) + " | " +
                     (device->isOnline() ? "Online" : "Offline");
        for (const auto& channel : device->all<KovrelTest::CFakeChannel>()) {
            lines << "  " + QString::fromStdString(channel->getName()) + " | " +
                         (channel->isOnline() ? "on" : "off");
        }
    }
    return lines;
}

// The same lines read from the tree: device rows with their status text, channel rows with the
// colour that tells online from offline.
QStringList shownTree(const QAbstractItemModel& model) {
    const QColor online = Kovrel::resourceRowColor(true);
    QStringList lines;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex device = model.index(row, 0);
        lines << device.data(Qt::DisplayRole).toString() + " | " +
                     device.data(Kovrel::StatusTextRole).toString();
        for (int child = 0; child < model.rowCount(device); ++child) {
            const QModelIndex channel = model.index(child, 0, device);
            const bool on = channel.data(Qt::ForegroundRole).value<QColor>() == online;
            lines << "  " + channel.data(Qt::DisplayRole).toString() + " | " + (on ? "on" : "off");
        }
    }
    return lines;
}

// One text block per device: its line and its channels' lines. In sorted order, since a filter
// puts a device shown again after the others rather than in the layer's place.
std::vector<std::string> deviceBlocks(const QStringList& lines) {
    std::vector<std::string> blocks;
    for (const QString& line : lines) {
        if (!line.startsWith(' ') || blocks.empty()) blocks.emplace_back();
        blocks.back() += line.toStdString() + "\n";
    }
    std::sort(blocks.begin(), blocks.end());
    return blocks;
}

// What a model shows beyond the layer's blocks and what it lacks of them; empty when equal.
std::string difference(const std::vector<std::string>& shown,
                       const std::vector<std::string>& expected) {
    std::vector<std::string> extra;
    std::vector<std::string> missing;
    std::set_difference(shown.begin(), shown.end(), expected.begin(), expected.end(),
                        std::back_inserter(extra));
    std::set_difference(expected.begin(), expected.end(), shown.begin(), shown.end(),
                        std::back_inserter(missing));
    std::string text;
    for (const std::string& block : extra) text += "shown, not expected:\n" + block;
    for (const std::string& block : missing) text += "expected, not shown:\n" + block;
    return text;
}

// The layer's devices that an online filter shows, with their channels.
std::vector<std::string> onlineBlocks(CFakeLogicalLayer& layer) {
    std::vector<std::string> online;
    for (const std::string& block : deviceBlocks(expectedTree(layer))) {
        if (block.find(" | Online\n") != std::string::npos) online.push_back(block);
    }
    return online;
}

// An access-control device, so that both online filters below may show it.
DeviceSpec deviceSpec(const std::string& guid, const std::string& name) {
    DeviceSpec spec;
    spec.guid = guid;
    spec.ownerGUID = "owner";
    spec.name = name;
    spec.category = 19;
    return spec;
}

void addChannels(CFakeDevice& device) {
    for (int c = 0; c < kChannels; ++c) {
        device.addChannel(ResourceSpec{device.getGUID() + "-ch" + std::to_string(c),
                                       "ch " + std::to_string(c), 0, true, 0});
    }
}

// One layer thread: events on the devices it owns (every kThreads-th one), so that the events of
// each object are raised in the order its state changes: a device of the in-memory layer raises
// its own events once it has let go of its lock, so two threads changing one device could have
// them delivered in the other order. A device is removed now and then and
// comes back, with its channels, as a new object of the same GUID, sometimes under a new name.
// afterEach, where given, runs between two events.
void fireEventsWith(CFakeLogicalLayer& layer, int thread, unsigned long seed, unsigned long events,
                    const std::function<void()>& afterEach) {
    KovrelTest::CFakeDeviceManager& manager = *layer.deviceManager();
    CStressRandom random(seed, thread);
    std::vector<std::string> mine;
    for (int d = thread; d < kDevices; d += kThreads) mine.push_back("dev-" + std::to_string(d));
    std::vector<std::pair<std::string, std::string>> removed;  // device and channel GUID
    unsigned long serial = 0;
    for (unsigned long e = 0; e < events; ++e) {
        if (e > 0 && afterEach) afterEach();
        const std::string& guid = mine[random.pick(mine.size())];
        const std::string tag = std::to_string(thread) + "-" + std::to_string(++serial);
        const auto device = manager.device(guid);
        if (!device) {
            auto back =
                manager.addDevice(deviceSpec(guid, random.coin() ? guid : guid + " " + tag));
            addChannels(*back);
            continue;
        }
        const auto channels = device->all<KovrelTest::CFakeChannel>();
        switch (random.pick(13)) {
            case 0:
            case 1:
                if (random.coin()) {
                    device->goOnline();
                } else {
                    device->goOffline();
                }
                break;
            case 2:
            case 3:
                device->rename(guid + " " + tag);
                break;
            case 4:
            case 5:
                if (!channels.empty())
                    channels[random.pick(channels.size())]->setOnline(random.coin());
                break;
            case 6:
            case 7:
                if (!channels.empty()) channels[random.pick(channels.size())]->rename("ch " + tag);
                break;
            case 8:
            case 9: {
                // Half the adds bring back a channel GUID that was removed, as a new object.
                const auto gone = std::find_if(removed.begin(), removed.end(),
                                               [&](const auto& r) { return r.first == guid; });
                if (gone != removed.end() && random.coin()) {
                    device->addChannel(ResourceSpec{gone->second, "back " + tag, 0, true, 0});
                    removed.erase(gone);
                } else if (channels.size() < 2 * kChannels) {
                    device->addChannel(ResourceSpec{guid + "-ch-" + tag, "new " + tag, 0, true, 0});
                }
                break;
            }
            case 10:
            case 11:
                if (channels.size() > kChannels / 2) {
                    const std::string channel = channels[random.pick(channels.size())]->getGUID();
                    device->removeResource(ResourceKind::Channel, channel);
                    removed.emplace_back(guid, channel);
                }
                break;
            default:
                // The device's channels go with it; a device brought back has channels anew.
                manager.deleteDevice(guid);
                removed.erase(std::remove_if(removed.begin(), removed.end(),
                                             [&](const auto& r) { return r.first == guid; }),
                              removed.end());
                break;
        }
    }
}

void fireEvents(CFakeLogicalLayer& layer, int thread, unsigned long seed, unsigned long events) {
    fireEventsWith(layer, thread, seed, events, {});
}

// Device models built, kept and destroyed on the GUI thread while eight layer threads change the
// devices and their channels and remove and bring back devices; once the layer is idle every kept
// model equals the layer.
TEST(DeviceTreeStress, KeptModelsEqualTheLayerAfterConcurrentEvents) {
    const StressRun run = StressRun::fromEnvironment();
    SCOPED_TRACE(run.trace());

    CFakeLogicalLayer layer;
    vastrel::CDeviceManagerDelegate::installManager(layer.deviceManager());
    auto manager = std::make_shared<vastrel::CDeviceManagerDelegate>();
    for (int d = 0; d < kDevices; ++d) {
        const std::string guid = "dev-" + std::to_string(d);
        addChannels(*layer.deviceManager()->addDevice(deviceSpec(guid, guid)));
    }
    settle(layer);

    Kovrel::VideoDeviceNodeParam param;
    param.bShowDevice = true;
    param.eChannelParam = static_cast<Kovrel::VideoDeviceNodeParam::ChannelParam>(1);

    auto kept = std::make_unique<Kovrel::CIDeviceManagerModel>(param, manager);
    std::unique_ptr<Kovrel::CIDeviceManagerModel> lastBuilt;
    KovrelStress::fireWhileBuilding(layer, run, fireEvents, [&](int) {
        lastBuilt = std::make_unique<Kovrel::CIDeviceManagerModel>(param, manager);
    });
    settle(layer);

    const Kovrel::CIDeviceManagerModel fresh(param, manager);
    settle(layer);
    const QStringList expected = expectedTree(layer);
    EXPECT_EQ(shownTree(*kept).join('\n').toStdString(), expected.join('\n').toStdString());
    EXPECT_EQ(shownTree(*lastBuilt).join('\n').toStdString(), expected.join('\n').toStdString());
    EXPECT_EQ(shownTree(fresh).join('\n').toStdString(), expected.join('\n').toStdString());

    kept.reset();
    lastBuilt.reset();
    vastrel::CDeviceManagerDelegate::installManager(nullptr);
}

// Both online filters, built before the events, follow the layer as the unfiltered models do:
// once the events settle, each shows exactly the layer's online devices with their channels,
// with or without a category list. The layer's threads wait, between two events, until the GUI
// thread has applied what came before, so that the filters judge each device in the state an
// event brought and not only in a later one, as they do when the events pile up.
TEST(DeviceTreeStress, OnlineFiltersHoldTheLayersOnlineDevicesAfterConcurrentEvents) {
    const StressRun run = StressRun::fromEnvironment();
    SCOPED_TRACE(run.trace());
    // A paced event costs the GUI thread two passes under the model testers: a hundredth of the
    // events, which still leave each device hundreds of state changes across the threads.
    StressRun paced = run;
    paced.events = std::max(1ul, run.events / 100);

    for (const bool categories : {false, true}) {
        SCOPED_TRACE(categories ? "with a category list" : "without a category list");
        CFakeLogicalLayer layer;
        KovrelTest::CScopedRelnetHandler service;
        service->setResponder("CGetAcsCommonCap",
                              [](const KovrelTest::CRecordingRelnetHandler::Call&) {
                                  KovrelTest::CRecordingRelnetHandler::Answer answer;
                                  answer.replyJSON =
                                      R"({"SupportedFunc":{"SupportedFuncList":["MultiCard"]}})";
                                  return answer;
                              });
        vastrel::CDeviceManagerDelegate::installManager(layer.deviceManager());
        auto manager = std::make_shared<vastrel::CDeviceManagerDelegate>();
        // Every other device starts offline, so that the filters start with hidden nodes.
        for (int d = 0; d < kDevices; ++d) {
            const std::string guid = "dev-" + std::to_string(d);
            DeviceSpec spec = deviceSpec(guid, guid);
            spec.online = d % 2 == 0;
            addChannels(*layer.deviceManager()->addDevice(spec));
        }
        settle(layer);

        Kovrel::VideoDeviceNodeParam param;
        param.bShowDevice = true;
        param.eChannelParam = static_cast<Kovrel::VideoDeviceNodeParam::ChannelParam>(1);
        if (categories) {
            param.vecDeviceCategory = {static_cast<corvane::Device::DeviceCategory>(19)};
            param.bIncludeCategory = true;
        }
        Kovrel::ControllerDeviceAbilityParam ability;
        ability.bMultiCard = true;
        Kovrel::BAAbilityFilterDeviceManagerModel building(param, manager);
        Kovrel::AbilityFilterDeviceManagerModel access(param, manager, ability);
        const QAbstractItemModelTester buildingTester(
            &building, QAbstractItemModelTester::FailureReportingMode::Warning);
        const QAbstractItemModelTester accessTester(
            &access, QAbstractItemModelTester::FailureReportingMode::Warning);
        building.setFilterOnline(true);
        building.filterByAbility();
        access.setFilterOnline(true);
        access.filterByAbility();

        // The GUI thread's passes over its posted events; a layer thread waits for two to begin
        // and end after its last event is with Qt.
        std::mutex paceMutex;
        std::condition_variable passed;
        unsigned long passes = 0;
        std::atomic<int> running{KovrelStress::kThreads};
        const auto pace = [&] {
            layer.waitIdle();
            std::unique_lock<std::mutex> lock(paceMutex);
            const unsigned long start = passes;
            passed.wait(lock, [&] { return passes >= start + 2; });
        };
        std::unique_ptr<Kovrel::CIDeviceManagerModel> lastBuilt;
        std::vector<std::thread> threads;
        for (int t = 0; t < KovrelStress::kThreads; ++t) {
            threads.emplace_back([&, t] {
                fireEventsWith(layer, t, run.seed, paced.events, pace);
                --running;
            });
        }
        for (int pass = 0, builds = 0; running.load() > 0; ++pass) {
            QCoreApplication::sendPostedEvents();
            if (pass % 100 == 0 && builds < KovrelStress::kBuilds) {
                ++builds;
                lastBuilt = std::make_unique<Kovrel::CIDeviceManagerModel>(param, manager);
            }
            {
                std::lock_guard<std::mutex> lock(paceMutex);
                ++passes;
            }
            passed.notify_all();
        }
        for (std::thread& thread : threads) thread.join();
        settle(layer);

        const std::vector<std::string> online = onlineBlocks(layer);
        EXPECT_EQ(shownTree(*lastBuilt).join('\n').toStdString(),
                  expectedTree(layer).join('\n').toStdString());
        EXPECT_EQ(difference(deviceBlocks(shownTree(building)), online), "");
        EXPECT_EQ(difference(deviceBlocks(shownTree(access)), online), "");
        lastBuilt.reset();
        vastrel::CDeviceManagerDelegate::installManager(nullptr);
    }
}

}  // namespace
