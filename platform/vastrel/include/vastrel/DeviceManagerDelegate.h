#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "corvane/DeviceInterfaces.h"
#include "vastrel/VastrelExport.h"

namespace vastrel {

// The device manager that the library builds on its own. The logical layer's real manager is
// installed once by the host (or a test); every delegate forwards each call to it. Without one,
// every call gives the empty answer: null, an emptied list or record, false.
//
// An observer leaves the manager that took it, even when another one has been installed since, so
// that no manager keeps calling an observer that believes it has left.
class VASTREL_EXPORT CDeviceManagerDelegate : public corvane::IAbstractDeviceManager {
public:
    CDeviceManagerDelegate();
    ~CDeviceManagerDelegate() override;

    // Installs the manager that every delegate forwards to; null uninstalls it. A delegate is
    // refused, since it would forward to itself.
    static bool installManager(std::shared_ptr<corvane::IAbstractDeviceManager> manager);
    static std::shared_ptr<corvane::IAbstractDeviceManager> installedManager();

    bool getAllAbstractDeviceStructs(std::vector<corvane::AbstractDeviceStruct>& devices) override;
    bool getAbstractDeviceByGUID(corvane::AbstractDeviceStruct& device,
                                 const std::string& deviceGUID) override;
    std::shared_ptr<corvane::IAbstractDevice> createDeviceCopy(
        const std::string& deviceGUID) override;
    bool createAllDeviceCopy(
        std::vector<std::shared_ptr<corvane::IAbstractDevice>>& devices) override;
    bool createDeviceAndResourceCopy(corvane::DevcieAndResourceCopy& copy,
                                     const std::string& deviceGUID,
                                     const std::vector<std::string>& listNames) override;
    std::shared_ptr<corvane::IAbstractChannel> createChannelCopy(const std::string& deviceGUID,
                                                                 const std::string& text2,
                                                                 const std::string& text1) override;
    std::shared_ptr<corvane::IAbstractChannel> createChannelCopy(
        const std::string& deviceGUID, const std::string& channelGUID) override;
    bool createAllChannelCopys(std::vector<std::shared_ptr<corvane::IAbstractChannel>>& channels,
                               const std::string& deviceGUID) override;
    std::shared_ptr<corvane::IAbstractTask> createTaskCopy(const std::string& deviceGUID,
                                                           const std::string& text2,
                                                           const std::string& text1) override;
    std::shared_ptr<corvane::IAbstractTask> createTaskCopy(const std::string& deviceGUID,
                                                           const std::string& taskGUID) override;
    bool createAllTaskCopys(std::vector<std::shared_ptr<corvane::IAbstractTask>>& tasks,
                            const std::string& deviceGUID) override;
    std::shared_ptr<corvane::IAbstractAnalyzeChannel> createAnalyzeChannelCopy(
        const std::string& deviceGUID, const std::string& taskGUID, const std::string& text2,
        const std::string& text1) override;
    std::shared_ptr<corvane::IAbstractAnalyzeChannel> createAnalyzeChannelCopy(
        const std::string& deviceGUID, const std::string& taskGUID,
        const std::string& analyzeChannelGUID) override;
    bool createAllAnalyzeChannelCopys(
        std::vector<std::shared_ptr<corvane::IAbstractAnalyzeChannel>>& analyzeChannels,
        const std::string& deviceGUID, const std::string& taskGUID) override;
    std::shared_ptr<corvane::IAbstractAlarmInput> createAlarmInputCopy(
        const std::string& deviceGUID, const std::string& text2, const std::string& text1) override;
    std::shared_ptr<corvane::IAbstractAlarmInput> createAlarmInputCopy(
        const std::string& deviceGUID, const std::string& alarmInputGUID) override;
    bool createAllAlarmInputCopys(
        std::vector<std::shared_ptr<corvane::IAbstractAlarmInput>>& alarmInputs,
        const std::string& deviceGUID) override;
    std::shared_ptr<corvane::IAbstractAudioInput> createAudioInputCopy(
        const std::string& deviceGUID, const std::string& text2, const std::string& text1) override;
    std::shared_ptr<corvane::IAbstractAudioInput> createAudioInputCopy(
        const std::string& deviceGUID, const std::string& audioInputGUID) override;
    bool createAllAudioInputCopys(
        std::vector<std::shared_ptr<corvane::IAbstractAudioInput>>& audioInputs,
        const std::string& deviceGUID) override;
    std::shared_ptr<corvane::IAbstractBroadcast> createBroadcastCopy(
        const std::string& deviceGUID, const std::string& text2, const std::string& text1) override;
    std::shared_ptr<corvane::IAbstractBroadcast> createBroadcastCopy(
        const std::string& deviceGUID, const std::string& broadcastGUID) override;
    bool createAllBroadcastCopys(
        std::vector<std::shared_ptr<corvane::IAbstractBroadcast>>& broadcasts,
        const std::string& deviceGUID) override;
    std::shared_ptr<corvane::IAbstractAlarmOutput> createAlarmOutputCopy(
        const std::string& deviceGUID, const std::string& text2, const std::string& text1) override;
    std::shared_ptr<corvane::IAbstractAlarmOutput> createAlarmOutputCopy(
        const std::string& deviceGUID, const std::string& alarmOutputGUID) override;
    bool createAllAlarmOutputCopys(
        std::vector<std::shared_ptr<corvane::IAbstractAlarmOutput>>& alarmOutputs,
        const std::string& deviceGUID) override;
    std::shared_ptr<corvane::IAbstractCardReader> createCardReaderCopy(
        const std::string& deviceGUID, const std::string& text2, const std::string& text1) override;
    std::shared_ptr<corvane::IAbstractCardReader> createCardReaderCopy(
        const std::string& deviceGUID, const std::string& cardReaderGUID) override;
    bool createAllCardReaderCopys(
        std::vector<std::shared_ptr<corvane::IAbstractCardReader>>& cardReaders,
        const std::string& deviceGUID) override;
    std::shared_ptr<corvane::IAbstractDoor> createDoorCopy(const std::string& deviceGUID,
                                                           const std::string& text2,
                                                           const std::string& text1) override;
    std::shared_ptr<corvane::IAbstractDoor> createDoorCopy(const std::string& deviceGUID,
                                                           const std::string& doorGUID) override;
    bool createAllDoorCopys(std::vector<std::shared_ptr<corvane::IAbstractDoor>>& doors,
                            const std::string& deviceGUID) override;
    std::shared_ptr<corvane::IAbstractLaneController> createLaneControllerCopy(
        const std::string& deviceGUID, const std::string& text2, const std::string& text1) override;
    std::shared_ptr<corvane::IAbstractLaneController> createLaneControllerCopy(
        const std::string& deviceGUID, const std::string& laneControllerGUID) override;
    bool createAllLaneControllerCopys(
        std::vector<std::shared_ptr<corvane::IAbstractLaneController>>& laneControllers,
        const std::string& deviceGUID) override;
    std::shared_ptr<corvane::IAbstractZone> createZoneCopy(const std::string& deviceGUID,
                                                           const std::string& text2,
                                                           const std::string& text1) override;
    std::shared_ptr<corvane::IAbstractZone> createZoneCopy(const std::string& deviceGUID,
                                                           const std::string& zoneGUID) override;
    bool createAllZoneCopys(std::vector<std::shared_ptr<corvane::IAbstractZone>>& zones,
                            const std::string& deviceGUID) override;
    std::shared_ptr<corvane::IAbstractRadar> createRadarCopy(const std::string& deviceGUID,
                                                             const std::string& text2,
                                                             const std::string& text1) override;
    std::shared_ptr<corvane::IAbstractRadar> createRadarCopy(const std::string& deviceGUID,
                                                             const std::string& radarGUID) override;
    bool createAllRadarCopys(std::vector<std::shared_ptr<corvane::IAbstractRadar>>& radars,
                             const std::string& deviceGUID) override;

    bool registerObserver(corvane::IAbstractDeviceManagerObserver* observer) override;
    bool asyncUnregisterObserver(corvane::IAbstractDeviceManagerObserver* observer) override;
    bool syncUnregisterObserver(corvane::IAbstractDeviceManagerObserver* observer) override;

private:
    bool unregisterObserver(corvane::IAbstractDeviceManagerObserver* observer, bool waitForCalls);

    std::mutex m_mutex;
    // Which manager took each observer that registered through this delegate.
    std::map<corvane::IAbstractDeviceManagerObserver*,
             std::weak_ptr<corvane::IAbstractDeviceManager>>
        m_observers;
};

}  // namespace vastrel
