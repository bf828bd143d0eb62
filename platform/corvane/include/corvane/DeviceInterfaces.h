#pragma once

// Device side of the logical layer: the device manager, its devices, their resources and the
// stream-media-server manager, with the observers through which the layer reports changes.
//
// Every object is handed out as a std::shared_ptr; a copy of an object that does not exist is
// null. Texts are UTF-8. Observer operations run on the layer's own threads: an observer that
// leaves with syncUnregisterObserver is not called again once that call has returned.

#include <QMetaType>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "corvane/CommonTypes.h"
#include "corvane/CorvaneExport.h"
#include "corvane/ZoreObserver.h"

namespace corvane {

// ---------------------------------------------------------------------------------------------
// Observers

class CORVANE_EXPORT IAbstractDeviceManagerObserver : public IZoreObserver {
public:
    struct Param {
        int type = 0;  // 0 device added, 1 device deleted
        std::string strDeviceGUID;
    };

    ~IAbstractDeviceManagerObserver() override;
    virtual void updateAbstractDeviceManagerState(const Param& param) = 0;
};

class CORVANE_EXPORT IAbstractDeviceObserver : public IZoreObserver {
public:
    // One event about a device or a resource under it. Types: 0 online, 1 offline with a login
    // error, 2 offline, 3 name changed, 4 modified, 5 cloud access type, 6 upgrade state,
    // 7 ability, 8 fault, 9 notice, 32 authentication; the resource kinds' removed and added
    // codes (11/33 channel, 13 and 36/35 task, 15/37 alarm input, 17/39 alarm output, 19 and 42/41
    // card reader, 21/43 door, 23 and 46/45 lane controller, 25/47 zone, 27/49 radar, 29/51 audio
    // input, 31/54 broadcast); 58 batch removal of setGUIDs of resource kind `kind`.
    struct Param {
        std::string strDeviceGUID;
        int type = 0;
        std::string strText;
        std::string strChildGUID;  // the resource a removal names
        std::string strFaultInfo;  // fault text of type 8
        std::unordered_set<std::string> setGUIDs;
        int kind = 0;  // 1 channel, 2 alarm input, 4 alarm output, 8 door, 32 radar, 128 zone and
                       // audio input, 256 broadcast
        std::string strChildText1;  // with strChildText2, names an added resource to the
        std::string strChildText2;  // manager's three-text copy call
    };

    ~IAbstractDeviceObserver() override;
    virtual void updateAbstractDeviceState(const Param& param) = 0;
};

class CORVANE_EXPORT IAbstractChannelObserver : public IZoreObserver {
public:
    struct Param {
        std::string strGUID;
        int type = 0;  // 2 online, 3 offline, 4 new name
    };

    ~IAbstractChannelObserver() override;
    virtual void updateChannelState(const Param& param) = 0;
};

class CORVANE_EXPORT IAbstractTaskObserver : public IZoreObserver {
public:
    struct Param {
        std::string strDeviceGUID;
        std::string strTaskGUID;
        int type = 0;  // 0 new name, 1 online, 2 offline, 3 analyze channel added, 4 removed
        std::string strText;
        bool bFlag1 = false;
        bool bFlag2 = false;
        std::string strText2;
        std::string strAnalyzeChannelGUID;
        std::string strText3;
        std::string strText4;
    };

    ~IAbstractTaskObserver() override;
    virtual void updateTaskState(const Param& param) = 0;
};

class CORVANE_EXPORT IAbstractAnalyzeChannelObserver : public IZoreObserver {
public:
    struct Param {
        std::string strGUID;
        int type = 0;
    };

    ~IAbstractAnalyzeChannelObserver() override;
    virtual void updateAnalyzeChannelState(const Param& param) = 0;
};

class CORVANE_EXPORT IAbstractAlarmInputObserver : public IZoreObserver {
public:
    struct Param {
        std::string strGUID;
        int type = 0;  // 0 online, 1 offline, 2 new name
    };

    ~IAbstractAlarmInputObserver() override;
    virtual void updateAlarmInputState(const Param& param) = 0;
};

class CORVANE_EXPORT IAbstractAlarmOutputObserver : public IZoreObserver {
public:
    struct Param {
        std::string strGUID;
        int type = 0;  // 1 online, 2 offline, 3 new name
        std::string strText;
    };

    ~IAbstractAlarmOutputObserver() override;
    virtual void updateAlarmOutputState(const Param& param) = 0;
};

class CORVANE_EXPORT IAbstractAudioInputObserver : public IZoreObserver {
public:
    struct Param {
        std::string strGUID;
        int type = 0;  // 0 online, 1 offline, 2 new name
    };

    ~IAbstractAudioInputObserver() override;
    virtual void updateAudioInputState(const Param& param) = 0;
};

class CORVANE_EXPORT IAbstractBroadcastObserver : public IZoreObserver {
public:
    struct Param {
        std::string strGUID;
        int type = 0;  // 0 online, 1 offline, 2 new name
    };

    ~IAbstractBroadcastObserver() override;
    virtual void updateBroadcastState(const Param& param) = 0;
};

class CORVANE_EXPORT IAbstractCardReaderObserver : public IZoreObserver {
public:
    struct Param {
        std::string strGUID;
        int type = 0;  // 1 online, 2 offline, 3 new name
        std::string strText;
    };

    ~IAbstractCardReaderObserver() override;
    virtual void updateCardReaderState(const Param& param) = 0;
};

class CORVANE_EXPORT IAbstractDoorObserver : public IZoreObserver {
public:
    struct Param {
        std::string strGUID;
        int type = 0;  // 1 online, 2 offline, 3 new name
        std::string strText;
    };

    ~IAbstractDoorObserver() override;
    virtual void updateAbstractDoorState(const Param& param) = 0;
};

class CORVANE_EXPORT IAbstractLaneControllerObserver : public IZoreObserver {
public:
    struct Param {
        std::string strGUID;
        int type = 0;  // 1 online, 2 offline, 3 new name
        std::string strText;
    };

    ~IAbstractLaneControllerObserver() override;
    virtual void updateAbstractLaneControllerState(const Param& param) = 0;
};

class CORVANE_EXPORT IAbstractZoneObserver : public IZoreObserver {
public:
    struct Param {
        std::string strGUID;
        int type = 0;  // 0 online, 1 offline, 2 new name
        std::string strText;
    };

    ~IAbstractZoneObserver() override;
    virtual void updateAbstractZoneState(const Param& param) = 0;
};

class CORVANE_EXPORT IAbstractRadarObserver : public IZoreObserver {
public:
    struct Param {
        std::string strGUID;
        int type = 0;  // 0 online, 1 offline, 2 new name
    };

    ~IAbstractRadarObserver() override;
    virtual void updateRadarState(const Param& param) = 0;
};

class CORVANE_EXPORT IAbstractSMSManagerObserver : public IZoreObserver {
public:
    struct Param {
        int type = 0;  // 0 server added, 1 server deleted
        std::string strGUID;
    };

    ~IAbstractSMSManagerObserver() override;
    virtual void updateSMSManagerState(const Param& param) = 0;
};

class CORVANE_EXPORT IAbstractSMSObserver : public IZoreObserver {
public:
    struct Param {
        std::string strGUID;
        int type = 0;  // 0 the name may have changed
    };

    ~IAbstractSMSObserver() override;
    virtual void updateStreamMediaServerState(const Param& param) = 0;
};

// ---------------------------------------------------------------------------------------------
// Records

// One device as the manager lists it.
struct AbstractDeviceStruct {
    std::string strOwnerGUID;
    std::string strDeviceGUID;
    std::string strName;
};

// One stream media server as its manager lists it.
struct StreamMediaServerStruct {
    std::string strGUID;
    std::string strName;
    std::string strAddress;
    unsigned int uiPort = 0;
};

// Login lock of a device after failed logins.
struct LoginLockInfo {
    bool bValid = false;
    int iRemainingAttempts = 0;
    int iRemainingLockSeconds = 0;
};

// Last notice that a device raised.
struct EventNotice {
    int iNoticeType = 0;
    std::string strDateTime;  // ISO form, or "NA"
    std::string strText;
    int iNumber = 0;
};

// Firmware upgrade state of a device; the texts are zero-terminated in fixed room.
struct UpgradeInfo {
    int iState = 0;
    int iProgress = 0;
    char szErrorCode[8] = {};  // module and code joined by "-"
    char szCurrentVersion[64] = {};
    char szNewVersion[64] = {};
    char szText4[64] = {};
};

// ---------------------------------------------------------------------------------------------
// Resources of a device

class CORVANE_EXPORT IAbstractChannel {
public:
    virtual ~IAbstractChannel();
    virtual std::string getOwnerGUID() = 0;
    virtual std::string getDeviceGUID() = 0;
    virtual std::string getGUID() = 0;
    virtual std::string getName() = 0;
    virtual unsigned int getNo() = 0;
    virtual bool isOnline() = 0;
    virtual bool registerObserver(IAbstractChannelObserver* observer) = 0;
    virtual bool syncUnregisterObserver(IAbstractChannelObserver* observer) = 0;
};

class CORVANE_EXPORT IAbstractTask {
public:
    virtual ~IAbstractTask();
    virtual std::string getOwnerGUID() = 0;
    virtual std::string getDeviceGUID() = 0;
    virtual std::string getGUID() = 0;
    virtual std::string getName() = 0;
    virtual unsigned int getNo() = 0;
    virtual bool isOnline() = 0;
    virtual bool registerObserver(IAbstractTaskObserver* observer) = 0;
    virtual bool syncUnregisterObserver(IAbstractTaskObserver* observer) = 0;
};

class CORVANE_EXPORT IAbstractAnalyzeChannel {
public:
    virtual ~IAbstractAnalyzeChannel();
    virtual std::string getOwnerGUID() = 0;
    virtual std::string getDeviceGUID() = 0;
    virtual std::string getGUID() = 0;
    virtual std::string getName() = 0;
    virtual bool registerObserver(IAbstractAnalyzeChannelObserver* observer) = 0;
    virtual bool syncUnregisterObserver(IAbstractAnalyzeChannelObserver* observer) = 0;
};

class CORVANE_EXPORT IAbstractAlarmInput {
public:
    virtual ~IAbstractAlarmInput();
    virtual std::string getOwnerGUID() = 0;
    virtual std::string getDeviceGUID() = 0;
    virtual std::string getGUID() = 0;
    virtual std::string getName() = 0;
    virtual unsigned int getNo() = 0;
    virtual bool isOnline() = 0;
    virtual bool registerObserver(IAbstractAlarmInputObserver* observer) = 0;
    virtual bool syncUnregisterObserver(IAbstractAlarmInputObserver* observer) = 0;
};

class CORVANE_EXPORT IAbstractAlarmOutput {
public:
    virtual ~IAbstractAlarmOutput();
    virtual std::string getOwnerGUID() = 0;
    virtual std::string getDeviceGUID() = 0;
    virtual std::string getGUID() = 0;
    virtual std::string getName() = 0;
    virtual unsigned int getNo() = 0;
    virtual bool isOnline() = 0;
    virtual bool registerObserver(IAbstractAlarmOutputObserver* observer) = 0;
    virtual bool syncUnregisterObserver(IAbstractAlarmOutputObserver* observer) = 0;
};

class CORVANE_EXPORT IAbstractAudioInput {
public:
    virtual ~IAbstractAudioInput();
    virtual std::string getOwnerGUID() = 0;
    virtual std::string getDeviceGUID() = 0;
    virtual std::string getGUID() = 0;
    virtual std::string getName() = 0;
    virtual unsigned int getNo() = 0;
    virtual bool isOnline() = 0;
    virtual bool registerObserver(IAbstractAudioInputObserver* observer) = 0;
    virtual bool syncUnregisterObserver(IAbstractAudioInputObserver* observer) = 0;
};

class CORVANE_EXPORT IAbstractBroadcast {
public:
    virtual ~IAbstractBroadcast();
    virtual std::string getOwnerGUID() = 0;
    virtual std::string getDeviceGUID() = 0;
    virtual std::string getGUID() = 0;
    virtual std::string getName() = 0;
    virtual unsigned int getNo() = 0;
    virtual bool isOnline() = 0;
    virtual bool registerObserver(IAbstractBroadcastObserver* observer) = 0;
    virtual bool syncUnregisterObserver(IAbstractBroadcastObserver* observer) = 0;
};

class CORVANE_EXPORT IAbstractCardReader {
public:
    virtual ~IAbstractCardReader();
    virtual std::string getOwnerGUID() = 0;
    virtual std::string getDeviceGUID() = 0;
    virtual std::string getGUID() = 0;
    virtual std::string getName() = 0;
    virtual unsigned int getNo() = 0;
    virtual unsigned int getDoorNo() = 0;  // number of the door the reader serves
    virtual bool isOnline() = 0;
    virtual bool registerObserver(IAbstractCardReaderObserver* observer) = 0;
    virtual bool syncUnregisterObserver(IAbstractCardReaderObserver* observer) = 0;
};

class CORVANE_EXPORT IAbstractDoor {
public:
    virtual ~IAbstractDoor();
    virtual std::string getOwnerGUID() = 0;
    virtual std::string getDeviceGUID() = 0;
    virtual std::string getGUID() = 0;
    virtual std::string getName() = 0;
    virtual unsigned int getNo() = 0;
    virtual bool isOnline() = 0;
    virtual bool registerObserver(IAbstractDoorObserver* observer) = 0;
    virtual bool syncUnregisterObserver(IAbstractDoorObserver* observer) = 0;
};

class CORVANE_EXPORT IAbstractLaneController {
public:
    virtual ~IAbstractLaneController();
    virtual std::string getOwnerGUID() = 0;
    virtual std::string getDeviceGUID() = 0;
    virtual std::string getGUID() = 0;
    virtual std::string getName() = 0;
    virtual unsigned int getNo() = 0;
    virtual bool isOnline() = 0;
    virtual bool registerObserver(IAbstractLaneControllerObserver* observer) = 0;
    virtual bool syncUnregisterObserver(IAbstractLaneControllerObserver* observer) = 0;
};

// The zone is the one resource whose number comes before its name.
class CORVANE_EXPORT IAbstractZone {
public:
    virtual ~IAbstractZone();
    virtual std::string getOwnerGUID() = 0;
    virtual std::string getDeviceGUID() = 0;
    virtual std::string getGUID() = 0;
    virtual unsigned int getNo() = 0;
    virtual std::string getName() = 0;
    virtual bool isOnline() = 0;
    virtual bool registerObserver(IAbstractZoneObserver* observer) = 0;
    virtual bool syncUnregisterObserver(IAbstractZoneObserver* observer) = 0;
};

class CORVANE_EXPORT IAbstractRadar {
public:
    virtual ~IAbstractRadar();
    virtual std::string getOwnerGUID() = 0;
    virtual std::string getDeviceGUID() = 0;
    virtual std::string getGUID() = 0;
    virtual std::string getName() = 0;
    virtual unsigned int getNo() = 0;
    virtual bool isOnline() = 0;
    virtual bool registerObserver(IAbstractRadarObserver* observer) = 0;
    virtual bool syncUnregisterObserver(IAbstractRadarObserver* observer) = 0;
};

// ---------------------------------------------------------------------------------------------
// Devices

class CORVANE_EXPORT IAbstractDevice {
public:
    virtual ~IAbstractDevice();
    virtual std::string getOwnerGUID() = 0;
    virtual std::string getGUID() = 0;
    virtual std::string getName() = 0;
    virtual std::string getAddress() = 0;
    virtual std::uint16_t getPort() = 0;
    virtual int getAccessMode() = 0;
    virtual int getProperty8() = 0;
    virtual Device::DeviceCategory getDeviceCategory() = 0;
    virtual std::string getSerialNumber() = 0;
    virtual std::string getAccessIdentifier() = 0;
    virtual bool isOnline() = 0;
    virtual std::string getLastError() = 0;  // module and code joined by "-"
    virtual LoginLockInfo getLoginLockInfo() = 0;
    virtual EventNotice getEventNotice() = 0;
    virtual int getPasswordSecurityLevel() = 0;
    virtual int getCloudAccessType() = 0;
    virtual std::string getFirmwareVersion() = 0;
    virtual UpgradeInfo getUpgradeInfo() = 0;
    virtual bool isAbilityAvailable() = 0;
    virtual bool isSupportApplication() = 0;
    virtual bool getProperty28() = 0;
    virtual int getUserID() = 0;  // the login handle
    virtual bool getProperty30() = 0;
    virtual int getProperty31() = 0;
    virtual bool registerObserver(IAbstractDeviceObserver* observer) = 0;
    virtual bool syncUnregisterObserver(IAbstractDeviceObserver* observer) = 0;
};

// A device with copies of the resource lists that createDeviceAndResourceCopy was asked for.
struct DevcieAndResourceCopy {
    std::shared_ptr<IAbstractDevice> device;
    std::vector<std::shared_ptr<IAbstractChannel>> channels;
    std::vector<std::shared_ptr<IAbstractTask>> tasks;
    std::vector<std::shared_ptr<IAbstractAlarmInput>> alarmInputs;
    std::vector<std::shared_ptr<IAbstractDoor>> doors;
    std::vector<std::shared_ptr<IAbstractCardReader>> cardReaders;
    std::vector<std::shared_ptr<IAbstractZone>> zones;
    std::vector<std::shared_ptr<IAbstractLaneController>> laneControllers;
    std::vector<std::shared_ptr<IAbstractAlarmOutput>> alarmOutputs;
    std::vector<std::shared_ptr<IAbstractRadar>> radars;
    std::vector<std::shared_ptr<IAbstractAudioInput>> audioInputs;
    std::vector<std::shared_ptr<IAbstractBroadcast>> broadcasts;
};

// The device manager. Per resource kind it offers three copies: from the device GUID and the two
// texts of a child-added event (strChildText2, then strChildText1), from the device and the
// child GUID, and all of a device. Analyze channels belong to a task, so their calls name the
// task as well.
class CORVANE_EXPORT IAbstractDeviceManager {
public:
    virtual ~IAbstractDeviceManager();

    virtual bool getAllAbstractDeviceStructs(std::vector<AbstractDeviceStruct>& devices) = 0;
    virtual bool getAbstractDeviceByGUID(AbstractDeviceStruct& device,
                                         const std::string& deviceGUID) = 0;
    virtual std::shared_ptr<IAbstractDevice> createDeviceCopy(const std::string& deviceGUID) = 0;
    virtual bool createAllDeviceCopy(std::vector<std::shared_ptr<IAbstractDevice>>& devices) = 0;
    // listNames: "doorList", "cardReaderList", "channelList", "taskList", "alarmInputList",
    // "audioInputList", "broadcastList", "alarmOutputList", "zoneList", "radarList",
    // "laneControllerList"; only the lists named are filled.
    virtual bool createDeviceAndResourceCopy(DevcieAndResourceCopy& copy,
                                             const std::string& deviceGUID,
                                             const std::vector<std::string>& listNames) = 0;

    virtual std::shared_ptr<IAbstractChannel> createChannelCopy(const std::string& deviceGUID,
                                                                const std::string& text2,
                                                                const std::string& text1) = 0;
    virtual std::shared_ptr<IAbstractChannel> createChannelCopy(const std::string& deviceGUID,
                                                                const std::string& channelGUID) = 0;
    virtual bool createAllChannelCopys(std::vector<std::shared_ptr<IAbstractChannel>>& channels,
                                       const std::string& deviceGUID) = 0;

    virtual std::shared_ptr<IAbstractTask> createTaskCopy(const std::string& deviceGUID,
                                                          const std::string& text2,
                                                          const std::string& text1) = 0;
    virtual std::shared_ptr<IAbstractTask> createTaskCopy(const std::string& deviceGUID,
                                                          const std::string& taskGUID) = 0;
    virtual bool createAllTaskCopys(std::vector<std::shared_ptr<IAbstractTask>>& tasks,
                                    const std::string& deviceGUID) = 0;

    virtual std::shared_ptr<IAbstractAnalyzeChannel> createAnalyzeChannelCopy(
        const std::string& deviceGUID, const std::string& taskGUID, const std::string& text2,
        const std::string& text1) = 0;
    virtual std::shared_ptr<IAbstractAnalyzeChannel> createAnalyzeChannelCopy(
        const std::string& deviceGUID, const std::string& taskGUID,
        const std::string& analyzeChannelGUID) = 0;
    virtual bool createAllAnalyzeChannelCopys(
        std::vector<std::shared_ptr<IAbstractAnalyzeChannel>>& analyzeChannels,
        const std::string& deviceGUID, const std::string& taskGUID) = 0;

    virtual std::shared_ptr<IAbstractAlarmInput> createAlarmInputCopy(const std::string& deviceGUID,
                                                                      const std::string& text2,
                                                                      const std::string& text1) = 0;
    virtual std::shared_ptr<IAbstractAlarmInput> createAlarmInputCopy(
        const std::string& deviceGUID, const std::string& alarmInputGUID) = 0;
    virtual bool createAllAlarmInputCopys(
        std::vector<std::shared_ptr<IAbstractAlarmInput>>& alarmInputs,
        const std::string& deviceGUID) = 0;

    virtual std::shared_ptr<IAbstractAudioInput> createAudioInputCopy(const std::string& deviceGUID,
                                                                      const std::string& text2,
                                                                      const std::string& text1) = 0;
    virtual std::shared_ptr<IAbstractAudioInput> createAudioInputCopy(
        const std::string& deviceGUID, const std::string& audioInputGUID) = 0;
    virtual bool createAllAudioInputCopys(
        std::vector<std::shared_ptr<IAbstractAudioInput>>& audioInputs,
        const std::string& deviceGUID) = 0;

    virtual std::shared_ptr<IAbstractBroadcast> createBroadcastCopy(const std::string& deviceGUID,
                                                                    const std::string& text2,
                                                                    const std::string& text1) = 0;
    virtual std::shared_ptr<IAbstractBroadcast> createBroadcastCopy(
        const std::string& deviceGUID, const std::string& broadcastGUID) = 0;
    virtual bool createAllBroadcastCopys(
        std::vector<std::shared_ptr<IAbstractBroadcast>>& broadcasts,
        const std::string& deviceGUID) = 0;

    virtual std::shared_ptr<IAbstractAlarmOutput> createAlarmOutputCopy(
        const std::string& deviceGUID, const std::string& text2, const std::string& text1) = 0;
    virtual std::shared_ptr<IAbstractAlarmOutput> createAlarmOutputCopy(
        const std::string& deviceGUID, const std::string& alarmOutputGUID) = 0;
    virtual bool createAllAlarmOutputCopys(
        std::vector<std::shared_ptr<IAbstractAlarmOutput>>& alarmOutputs,
        const std::string& deviceGUID) = 0;

    virtual std::shared_ptr<IAbstractCardReader> createCardReaderCopy(const std::string& deviceGUID,
                                                                      const std::string& text2,
                                                                      const std::string& text1) = 0;
    virtual std::shared_ptr<IAbstractCardReader> createCardReaderCopy(
        const std::string& deviceGUID, const std::string& cardReaderGUID) = 0;
    virtual bool createAllCardReaderCopys(
        std::vector<std::shared_ptr<IAbstractCardReader>>& cardReaders,
        const std::string& deviceGUID) = 0;

    virtual std::shared_ptr<IAbstractDoor> createDoorCopy(const std::string& deviceGUID,
                                                          const std::string& text2,
                                                          const std::string& text1) = 0;
    virtual std::shared_ptr<IAbstractDoor> createDoorCopy(const std::string& deviceGUID,
                                                          const std::string& doorGUID) = 0;
    virtual bool createAllDoorCopys(std::vector<std::shared_ptr<IAbstractDoor>>& doors,
                                    const std::string& deviceGUID) = 0;

    virtual std::shared_ptr<IAbstractLaneController> createLaneControllerCopy(
        const std::string& deviceGUID, const std::string& text2, const std::string& text1) = 0;
    virtual std::shared_ptr<IAbstractLaneController> createLaneControllerCopy(
        const std::string& deviceGUID, const std::string& laneControllerGUID) = 0;
    virtual bool createAllLaneControllerCopys(
        std::vector<std::shared_ptr<IAbstractLaneController>>& laneControllers,
        const std::string& deviceGUID) = 0;

    virtual std::shared_ptr<IAbstractZone> createZoneCopy(const std::string& deviceGUID,
                                                          const std::string& text2,
                                                          const std::string& text1) = 0;
    virtual std::shared_ptr<IAbstractZone> createZoneCopy(const std::string& deviceGUID,
                                                          const std::string& zoneGUID) = 0;
    virtual bool createAllZoneCopys(std::vector<std::shared_ptr<IAbstractZone>>& zones,
                                    const std::string& deviceGUID) = 0;

    virtual std::shared_ptr<IAbstractRadar> createRadarCopy(const std::string& deviceGUID,
                                                            const std::string& text2,
                                                            const std::string& text1) = 0;
    virtual std::shared_ptr<IAbstractRadar> createRadarCopy(const std::string& deviceGUID,
                                                            const std::string& radarGUID) = 0;
    virtual bool createAllRadarCopys(std::vector<std::shared_ptr<IAbstractRadar>>& radars,
                                     const std::string& deviceGUID) = 0;

    virtual bool registerObserver(IAbstractDeviceManagerObserver* observer) = 0;
    // Leaves at once; a call already under way may still reach the observer.
    virtual bool asyncUnregisterObserver(IAbstractDeviceManagerObserver* observer) = 0;
    // Returns once no call to the observer is under way; none follows.
    virtual bool syncUnregisterObserver(IAbstractDeviceManagerObserver* observer) = 0;
};

// ---------------------------------------------------------------------------------------------
// Stream media servers

class CORVANE_EXPORT IAbstractStreamMediaServer {
public:
    virtual ~IAbstractStreamMediaServer();
    virtual std::string getGUID() = 0;
    virtual std::string getName() = 0;
    virtual bool registerObserver(IAbstractSMSObserver* observer) = 0;
    virtual bool syncUnregisterObserver(IAbstractSMSObserver* observer) = 0;
};

class CORVANE_EXPORT IAbstractSMSManager {
public:
    virtual ~IAbstractSMSManager();
    virtual bool getAllStreamMediaServerStructs(std::vector<StreamMediaServerStruct>& servers) = 0;
    virtual std::shared_ptr<IAbstractStreamMediaServer> createStreamMediaServerCopy(
        const std::string& serverGUID) = 0;
    virtual bool registerObserver(IAbstractSMSManagerObserver* observer) = 0;
    virtual bool syncUnregisterObserver(IAbstractSMSManagerObserver* observer) = 0;
};

}  // namespace corvane

Q_DECLARE_METATYPE(corvane::IAbstractDeviceManagerObserver::Param)
Q_DECLARE_METATYPE(corvane::IAbstractDeviceObserver::Param)
Q_DECLARE_METATYPE(corvane::IAbstractChannelObserver::Param)
Q_DECLARE_METATYPE(corvane::IAbstractTaskObserver::Param)
Q_DECLARE_METATYPE(corvane::IAbstractAnalyzeChannelObserver::Param)
Q_DECLARE_METATYPE(corvane::IAbstractAlarmInputObserver::Param)
Q_DECLARE_METATYPE(corvane::IAbstractAlarmOutputObserver::Param)
Q_DECLARE_METATYPE(corvane::IAbstractAudioInputObserver::Param)
Q_DECLARE_METATYPE(corvane::IAbstractBroadcastObserver::Param)
Q_DECLARE_METATYPE(corvane::IAbstractCardReaderObserver::Param)
Q_DECLARE_METATYPE(corvane::IAbstractDoorObserver::Param)
Q_DECLARE_METATYPE(corvane::IAbstractLaneControllerObserver::Param)
Q_DECLARE_METATYPE(corvane::IAbstractZoneObserver::Param)
Q_DECLARE_METATYPE(corvane::IAbstractRadarObserver::Param)
Q_DECLARE_METATYPE(corvane::IAbstractSMSManagerObserver::Param)
Q_DECLARE_METATYPE(corvane::IAbstractSMSObserver::Param)
