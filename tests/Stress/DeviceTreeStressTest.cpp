#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QModelIndex>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/IDeviceManagerModel.h>
#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/DeviceModel/ResourceItem.h>
#include "StressRun.h"
#include "support/FakeLogicalLayer.h"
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

DeviceSpec deviceSpec(const std::string& guid, const std::string& name) {
    DeviceSpec spec;
    spec.guid = guid;
    spec.ownerGUID = "owner";
    spec.name = name;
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
void fireEvents(CFakeLogicalLayer& layer, int thread, unsigned long seed, unsigned long events) {
    KovrelTest::CFakeDeviceManager& manager = *layer.deviceManager();
    CStressRandom random(seed, thread);
    std::vector<std::string> mine;
    for (int d = thread; d < kDevices; d += kThreads) mine.push_back("dev-" + std::to_string(d));
    std::vector<std::pair<std::string, std::string>> removed;  // device and channel GUID
    unsigned long serial = 0;
    for (unsigned long e = 0; e < events; ++e) {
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

}  // namespace
