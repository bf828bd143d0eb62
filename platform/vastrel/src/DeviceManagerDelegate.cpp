#include "vastrel/DeviceManagerDelegate.h"

#include <utility>

namespace vastrel {

namespace {

struct Installed {
    std::mutex mutex;
    std::shared_ptr<corvane::IAbstractDeviceManager> manager;
};

Installed& installed() {
    static Installed s;
    return s;
}

// The answer of the installed manager, or the empty one without it. The manager is held for the
// length of the call, so uninstalling it meanwhile is harmless.
template <class R, class Call>
R forward(Call call) {
    auto manager = CDeviceManagerDelegate::installedManager();
    if (!manager) {
        return R{};
    }
    return call(*manager);
}

// The same for calls that fill what they are given: without a manager it is emptied.
template <class Out, class Call>
bool forwardFilling(Out& out, Call call) {
    auto manager = CDeviceManagerDelegate::installedManager();
    if (!manager) {
        out = Out{};
        return false;
    }
    return call(*manager);
}

}  // namespace

CDeviceManagerDelegate::CDeviceManagerDelegate() = default;
CDeviceManagerDelegate::~CDeviceManagerDelegate() = default;

bool CDeviceManagerDelegate::installManager(
    std::shared_ptr<corvane::IAbstractDeviceManager> manager) {
    if (dynamic_cast<CDeviceManagerDelegate*>(manager.get()) != nullptr) {
        return false;
    }
    std::shared_ptr<corvane::IAbstractDeviceManager> previous;
    {
        std::lock_guard<std::mutex> lock(installed().mutex);
        previous = std::exchange(installed().manager, std::move(manager));
    }
    // The previous manager may be released here, outside the lock.
    return true;
}

std::shared_ptr<corvane::IAbstractDeviceManager> CDeviceManagerDelegate::installedManager() {
    std::lock_guard<std::mutex> lock(installed().mutex);
    return installed().manager;
}

bool CDeviceManagerDelegate::getAllAbstractDeviceStructs(
    std::vector<corvane::AbstractDeviceStruct>& devices) {
    return forwardFilling(devices, [&](corvane::IAbstractDeviceManager& m) {
        return m.getAllAbstractDeviceStructs(devices);
    });
}

bool CDeviceManagerDelegate::getAbstractDeviceByGUID(corvane::AbstractDeviceStruct& device,
                                                     const std::string& deviceGUID) {
    return forwardFilling(device, [&](corvane::IAbstractDeviceManager& m) {
        return m.getAbstractDeviceByGUID(device, deviceGUID);
    });
}

std::shared_ptr<corvane::IAbstractDevice> CDeviceManagerDelegate::createDeviceCopy(
    const std::string& deviceGUID) {
    return forward<std::shared_ptr<corvane::IAbstractDevice>>(
        [&](corvane::IAbstractDeviceManager& m) { return m.createDeviceCopy(deviceGUID); });
}

bool CDeviceManagerDelegate::createAllDeviceCopy(
    std::vector<std::shared_ptr<corvane::IAbstractDevice>>& devices) {
    return forwardFilling(devices, [&](corvane::IAbstractDeviceManager& m) {
        return m.createAllDeviceCopy(devices);
    });
}

bool CDeviceManagerDelegate::createDeviceAndResourceCopy(
    corvane::DevcieAndResourceCopy& copy, const std::string& deviceGUID,
    const std::vector<std::string>& listNames) {
    return forwardFilling(copy, [&](corvane::IAbstractDeviceManager& m) {
        return m.createDeviceAndResourceCopy(copy, deviceGUID, listNames);
    });
}

std::shared_ptr<corvane::IAbstractChannel> CDeviceManagerDelegate::createChannelCopy(
    const std::string& deviceGUID, const std::string& text2, const std::string& text1) {
    return forward<std::shared_ptr<corvane::IAbstractChannel>>(
        [&](corvane::IAbstractDeviceManager& m) {
            return m.createChannelCopy(deviceGUID, text2, text1);
        });
}

std::shared_ptr<corvane::IAbstractChannel> CDeviceManagerDelegate::createChannelCopy(
    const std::string& deviceGUID, const std::string& channelGUID) {
    return forward<std::shared_ptr<corvane::IAbstractChannel>>(
        [&](corvane::IAbstractDeviceManager& m) {
            return m.createChannelCopy(deviceGUID, channelGUID);
        });
}

bool CDeviceManagerDelegate::createAllChannelCopys(
    std::vector<std::shared_ptr<corvane::IAbstractChannel>>& channels,
    const std::string& deviceGUID) {
    return forwardFilling(channels, [&](corvane::IAbstractDeviceManager& m) {
        return m.createAllChannelCopys(channels, deviceGUID);
    });
}

std::shared_ptr<corvane::IAbstractTask> CDeviceManagerDelegate::createTaskCopy(
    const std::string& deviceGUID, const std::string& text2, const std::string& text1) {
    return forward<std::shared_ptr<corvane::IAbstractTask>>(
        [&](corvane::IAbstractDeviceManager& m) {
            return m.createTaskCopy(deviceGUID, text2, text1);
        });
}

std::shared_ptr<corvane::IAbstractTask> CDeviceManagerDelegate::createTaskCopy(
    const std::string& deviceGUID, const std::string& taskGUID) {
    return forward<std::shared_ptr<corvane::IAbstractTask>>(
        [&](corvane::IAbstractDeviceManager& m) { return m.createTaskCopy(deviceGUID, taskGUID); });
}

bool CDeviceManagerDelegate::createAllTaskCopys(
    std::vector<std::shared_ptr<corvane::IAbstractTask>>& tasks, const std::string& deviceGUID) {
    return forwardFilling(tasks, [&](corvane::IAbstractDeviceManager& m) {
        return m.createAllTaskCopys(tasks, deviceGUID);
    });
}

std::shared_ptr<corvane::IAbstractAnalyzeChannel> CDeviceManagerDelegate::createAnalyzeChannelCopy(
    const std::string& deviceGUID, const std::string& taskGUID, const std::string& text2,
    const std::string& text1) {
    return forward<std::shared_ptr<corvane::IAbstractAnalyzeChannel>>(
        [&](corvane::IAbstractDeviceManager& m) {
            return m.createAnalyzeChannelCopy(deviceGUID, taskGUID, text2, text1);
        });
}

std::shared_ptr<corvane::IAbstractAnalyzeChannel> CDeviceManagerDelegate::createAnalyzeChannelCopy(
    const std::string& deviceGUID, const std::string& taskGUID,
    const std::string& analyzeChannelGUID) {
    return forward<std::shared_ptr<corvane::IAbstractAnalyzeChannel>>(
        [&](corvane::IAbstractDeviceManager& m) {
            return m.createAnalyzeChannelCopy(deviceGUID, taskGUID, analyzeChannelGUID);
        });
}

bool CDeviceManagerDelegate::createAllAnalyzeChannelCopys(
    std::vector<std::shared_ptr<corvane::IAbstractAnalyzeChannel>>& analyzeChannels,
    const std::string& deviceGUID, const std::string& taskGUID) {
    return forwardFilling(analyzeChannels, [&](corvane::IAbstractDeviceManager& m) {
        return m.createAllAnalyzeChannelCopys(analyzeChannels, deviceGUID, taskGUID);
    });
}

std::shared_ptr<corvane::IAbstractAlarmInput> CDeviceManagerDelegate::createAlarmInputCopy(
    const std::string& deviceGUID, const std::string& text2, const std::string& text1) {
    return forward<std::shared_ptr<corvane::IAbstractAlarmInput>>(
        [&](corvane::IAbstractDeviceManager& m) {
            return m.createAlarmInputCopy(deviceGUID, text2, text1);
        });
}

std::shared_ptr<corvane::IAbstractAlarmInput> CDeviceManagerDelegate::createAlarmInputCopy(
    const std::string& deviceGUID, const std::string& alarmInputGUID) {
    return forward<std::shared_ptr<corvane::IAbstractAlarmInput>>(
        [&](corvane::IAbstractDeviceManager& m) {
            return m.createAlarmInputCopy(deviceGUID, alarmInputGUID);
        });
}

bool CDeviceManagerDelegate::createAllAlarmInputCopys(
    std::vector<std::shared_ptr<corvane::IAbstractAlarmInput>>& alarmInputs,
    const std::string& deviceGUID) {
    return forwardFilling(alarmInputs, [&](corvane::IAbstractDeviceManager& m) {
        return m.createAllAlarmInputCopys(alarmInputs, deviceGUID);
    });
}

std::shared_ptr<corvane::IAbstractAudioInput> CDeviceManagerDelegate::createAudioInputCopy(
    const std::string& deviceGUID, const std::string& text2, const std::string& text1) {
    return forward<std::shared_ptr<corvane::IAbstractAudioInput>>(
        [&](corvane::IAbstractDeviceManager& m) {
            return m.createAudioInputCopy(deviceGUID, text2, text1);
        });
}

std::shared_ptr<corvane::IAbstractAudioInput> CDeviceManagerDelegate::createAudioInputCopy(
    const std::string& deviceGUID, const std::string& audioInputGUID) {
    return forward<std::shared_ptr<corvane::IAbstractAudioInput>>(
        [&](corvane::IAbstractDeviceManager& m) {
            return m.createAudioInputCopy(deviceGUID, audioInputGUID);
        });
}

bool CDeviceManagerDelegate::createAllAudioInputCopys(
    std::vector<std::shared_ptr<corvane::IAbstractAudioInput>>& audioInputs,
    const std::string& deviceGUID) {
    return forwardFilling(audioInputs, [&](corvane::IAbstractDeviceManager& m) {
        return m.createAllAudioInputCopys(audioInputs, deviceGUID);
    });
}

std::shared_ptr<corvane::IAbstractBroadcast> CDeviceManagerDelegate::createBroadcastCopy(
    const std::string& deviceGUID, const std::string& text2, const std::string& text1) {
    return forward<std::shared_ptr<corvane::IAbstractBroadcast>>(
        [&](corvane::IAbstractDeviceManager& m) {
            return m.createBroadcastCopy(deviceGUID, text2, text1);
        });
}

std::shared_ptr<corvane::IAbstractBroadcast> CDeviceManagerDelegate::createBroadcastCopy(
    const std::string& deviceGUID, const std::string& broadcastGUID) {
    return forward<std::shared_ptr<corvane::IAbstractBroadcast>>(
        [&](corvane::IAbstractDeviceManager& m) {
            return m.createBroadcastCopy(deviceGUID, broadcastGUID);
        });
}

bool CDeviceManagerDelegate::createAllBroadcastCopys(
    std::vector<std::shared_ptr<corvane::IAbstractBroadcast>>& broadcasts,
    const std::string& deviceGUID) {
    return forwardFilling(broadcasts, [&](corvane::IAbstractDeviceManager& m) {
        return m.createAllBroadcastCopys(broadcasts, deviceGUID);
    });
}

std::shared_ptr<corvane::IAbstractAlarmOutput> CDeviceManagerDelegate::createAlarmOutputCopy(
    const std::string& deviceGUID, const std::string& text2, const std::string& text1) {
    return forward<std::shared_ptr<corvane::IAbstractAlarmOutput>>(
        [&](corvane::IAbstractDeviceManager& m) {
            return m.createAlarmOutputCopy(deviceGUID, text2, text1);
        });
}

std::shared_ptr<corvane::IAbstractAlarmOutput> CDeviceManagerDelegate::createAlarmOutputCopy(
    const std::string& deviceGUID, const std::string& alarmOutputGUID) {
    return forward<std::shared_ptr<corvane::IAbstractAlarmOutput>>(
        [&](corvane::IAbstractDeviceManager& m) {
            return m.createAlarmOutputCopy(deviceGUID, alarmOutputGUID);
        });
}

bool CDeviceManagerDelegate::createAllAlarmOutputCopys(
    std::vector<std::shared_ptr<corvane::IAbstractAlarmOutput>>& alarmOutputs,
    const std::string& deviceGUID) {
    return forwardFilling(alarmOutputs, [&](corvane::IAbstractDeviceManager& m) {
        return m.createAllAlarmOutputCopys(alarmOutputs, deviceGUID);
    });
}

std::shared_ptr<corvane::IAbstractCardReader> CDeviceManagerDelegate::createCardReaderCopy(
    const std::string& deviceGUID, const std::string& text2, const std::string& text1) {
    return forward<std::shared_ptr<corvane::IAbstractCardReader>>(
        [&](corvane::IAbstractDeviceManager& m) {
            return m.createCardReaderCopy(deviceGUID, text2, text1);
        });
}

std::shared_ptr<corvane::IAbstractCardReader> CDeviceManagerDelegate::createCardReaderCopy(
    const std::string& deviceGUID, const std::string& cardReaderGUID) {
    return forward<std::shared_ptr<corvane::IAbstractCardReader>>(
        [&](corvane::IAbstractDeviceManager& m) {
            return m.createCardReaderCopy(deviceGUID, cardReaderGUID);
        });
}

bool CDeviceManagerDelegate::createAllCardReaderCopys(
    std::vector<std::shared_ptr<corvane::IAbstractCardReader>>& cardReaders,
    const std::string& deviceGUID) {
    return forwardFilling(cardReaders, [&](corvane::IAbstractDeviceManager& m) {
        return m.createAllCardReaderCopys(cardReaders, deviceGUID);
    });
}

std::shared_ptr<corvane::IAbstractDoor> CDeviceManagerDelegate::createDoorCopy(
    const std::string& deviceGUID, const std::string& text2, const std::string& text1) {
    return forward<std::shared_ptr<corvane::IAbstractDoor>>(
        [&](corvane::IAbstractDeviceManager& m) {
            return m.createDoorCopy(deviceGUID, text2, text1);
        });
}

std::shared_ptr<corvane::IAbstractDoor> CDeviceManagerDelegate::createDoorCopy(
    const std::string& deviceGUID, const std::string& doorGUID) {
    return forward<std::shared_ptr<corvane::IAbstractDoor>>(
        [&](corvane::IAbstractDeviceManager& m) { return m.createDoorCopy(deviceGUID, doorGUID); });
}

bool CDeviceManagerDelegate::createAllDoorCopys(
    std::vector<std::shared_ptr<corvane::IAbstractDoor>>& doors, const std::string& deviceGUID) {
    return forwardFilling(doors, [&](corvane::IAbstractDeviceManager& m) {
        return m.createAllDoorCopys(doors, deviceGUID);
    });
}

std::shared_ptr<corvane::IAbstractLaneController> CDeviceManagerDelegate::createLaneControllerCopy(
    const std::string& deviceGUID, const std::string& text2, const std::string& text1) {
    return forward<std::shared_ptr<corvane::IAbstractLaneController>>(
        [&](corvane::IAbstractDeviceManager& m) {
            return m.createLaneControllerCopy(deviceGUID, text2, text1);
        });
}

std::shared_ptr<corvane::IAbstractLaneController> CDeviceManagerDelegate::createLaneControllerCopy(
    const std::string& deviceGUID, const std::string& laneControllerGUID) {
    return forward<std::shared_ptr<corvane::IAbstractLaneController>>(
        [&](corvane::IAbstractDeviceManager& m) {
            return m.createLaneControllerCopy(deviceGUID, laneControllerGUID);
        });
}

bool CDeviceManagerDelegate::createAllLaneControllerCopys(
    std::vector<std::shared_ptr<corvane::IAbstractLaneController>>& laneControllers,
    const std::string& deviceGUID) {
    return forwardFilling(laneControllers, [&](corvane::IAbstractDeviceManager& m) {
        return m.createAllLaneControllerCopys(laneControllers, deviceGUID);
    });
}

std::shared_ptr<corvane::IAbstractZone> CDeviceManagerDelegate::createZoneCopy(
    const std::string& deviceGUID, const std::string& text2, const std::string& text1) {
    return forward<std::shared_ptr<corvane::IAbstractZone>>(
        [&](corvane::IAbstractDeviceManager& m) {
            return m.createZoneCopy(deviceGUID, text2, text1);
        });
}

std::shared_ptr<corvane::IAbstractZone> CDeviceManagerDelegate::createZoneCopy(
    const std::string& deviceGUID, const std::string& zoneGUID) {
    return forward<std::shared_ptr<corvane::IAbstractZone>>(
        [&](corvane::IAbstractDeviceManager& m) { return m.createZoneCopy(deviceGUID, zoneGUID); });
}

bool CDeviceManagerDelegate::createAllZoneCopys(
    std::vector<std::shared_ptr<corvane::IAbstractZone>>& zones, const std::string& deviceGUID) {
    return forwardFilling(zones, [&](corvane::IAbstractDeviceManager& m) {
        return m.createAllZoneCopys(zones, deviceGUID);
    });
}

std::shared_ptr<corvane::IAbstractRadar> CDeviceManagerDelegate::createRadarCopy(
    const std::string& deviceGUID, const std::string& text2, const std::string& text1) {
    return forward<std::shared_ptr<corvane::IAbstractRadar>>(
        [&](corvane::IAbstractDeviceManager& m) {
            return m.createRadarCopy(deviceGUID, text2, text1);
        });
}

std::shared_ptr<corvane::IAbstractRadar> CDeviceManagerDelegate::createRadarCopy(
    const std::string& deviceGUID, const std::string& radarGUID) {
    return forward<std::shared_ptr<corvane::IAbstractRadar>>(
        [&](corvane::IAbstractDeviceManager& m) {
            return m.createRadarCopy(deviceGUID, radarGUID);
        });
}

bool CDeviceManagerDelegate::createAllRadarCopys(
    std::vector<std::shared_ptr<corvane::IAbstractRadar>>& radars, const std::string& deviceGUID) {
    return forwardFilling(radars, [&](corvane::IAbstractDeviceManager& m) {
        return m.createAllRadarCopys(radars, deviceGUID);
    });
}

bool CDeviceManagerDelegate::registerObserver(corvane::IAbstractDeviceManagerObserver* observer) {
    if (observer == nullptr) {
        return false;
    }
    auto manager = installedManager();
    if (!manager || !manager->registerObserver(observer)) {
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_observers[observer] = manager;
    return true;
}

bool CDeviceManagerDelegate::asyncUnregisterObserver(
    corvane::IAbstractDeviceManagerObserver* observer) {
    return unregisterObserver(observer, false);
}

bool CDeviceManagerDelegate::syncUnregisterObserver(
    corvane::IAbstractDeviceManagerObserver* observer) {
    return unregisterObserver(observer, true);
}

bool CDeviceManagerDelegate::unregisterObserver(corvane::IAbstractDeviceManagerObserver* observer,
                                                bool waitForCalls) {
    std::weak_ptr<corvane::IAbstractDeviceManager> taker;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_observers.find(observer);
        if (it == m_observers.end()) {
            return false;
        }
        taker = it->second;
        m_observers.erase(it);
    }
    auto manager = taker.lock();
    if (!manager) {
        // The manager is gone, and with it every call it could make.
        return true;
    }
    return waitForCalls ? manager->syncUnregisterObserver(observer)
                        : manager->asyncUnregisterObserver(observer);
}

}  // namespace vastrel
