#include "DeviceModel/IDeviceModel.h"

#include <Fundra/Log.h>

#include <QStandardItemModel>
#include <QVector>
#include <new>

#include "DeviceModel/AlarmInputModel.h"
#include "DeviceModel/AlarmOutputModel.h"
#include "DeviceModel/AudioInputModel.h"
#include "DeviceModel/BroadcastModel.h"
#include "DeviceModel/CardReaderModel.h"
#include "DeviceModel/ChannelModel.h"
#include "DeviceModel/DeviceItem.h"
#include "DeviceModel/DoorModel.h"
#include "DeviceModel/LaneControllerModel.h"
#include "DeviceModel/RadarModel.h"
#include "DeviceModel/TaskModel.h"
#include "DeviceModel/ZoneModel.h"

namespace Kovrel {

namespace {

using DevicePtr = std::shared_ptr<corvane::IAbstractDevice>;

// The lists that the manager is to fill, in the order it expects them.
std::vector<std::string> listNames(const VideoDeviceNodeParam& param) {
    std::vector<std::string> names;
    names.reserve(10);
    if (param.bDoor || param.bCardReader) names.push_back("doorList");
    if (param.bCardReader) names.push_back("cardReaderList");
    if (param.eChannelParam != VideoDeviceNodeParam::NoChannel) names.push_back("channelList");
    if (param.bTask) names.push_back("taskList");
    if (param.bAlarmInput) names.push_back("alarmInputList");
    if (param.bAudioInput) names.push_back("audioInputList");
    if (param.bBroadcast) names.push_back("broadcastList");
    if (param.bAlarmOutput) names.push_back("alarmOutputList");
    if (param.bZone) names.push_back("zoneList");
    if (param.bRadar) names.push_back("radarList");
    if (param.bLaneController) names.push_back("laneControllerList");
    return names;
}

}  // namespace

CIDeviceModel::CIDeviceModel(VideoDeviceNodeParam param,
                             std::shared_ptr<corvane::IAbstractDeviceManager> deviceManager,
                             const std::string& deviceGUID, QObject* parent, bool popup,
                             QWidget* parentWidget)
    : QuorixGUIToolkit::CCombination_Model(parent),
      m_pDeviceManager(std::move(deviceManager)),
      m_param(std::move(param)),
      m_pParentWidget(parentWidget),
      m_strDeviceGUID(deviceGUID) {
    corvane::DevcieAndResourceCopy copy;
    if (m_pDeviceManager) {
        if (!m_pDeviceManager->createDeviceAndResourceCopy(copy, deviceGUID, listNames(m_param))) {
            return;
        }
        m_pDevice = copy.device;
        if (m_pDevice) {
            m_pDevice->registerObserver(this);
            auto* rootModel = qobject_cast<QStandardItemModel*>(GetRootModel());
            if (m_param.bShowDevice && rootModel) {
                auto* row =
                    new (std::nothrow) CDeviceNickNameItem<DevicePtr>(m_pDevice, rootModel, popup);
                if (row) {
                    row->setParentWidget(m_pParentWidget);
                    rootModel->appendRow(row);
                }
            }
        }
    }
    SetColumnCount(1);
    buildLists(copy);
}

CIDeviceModel::~CIDeviceModel() {
    // First of all: the device's thread must not reach a node that is coming apart.
    m_stopped.store(true, std::memory_order_release);
    if (m_pDevice) {
        m_pDevice->syncUnregisterObserver(this);
        m_pDevice.reset();
    }
    m_pDeviceManager.reset();
}

std::shared_ptr<corvane::IAbstractDevice> CIDeviceModel::getDevice() {
    return m_pDevice;
}

std::string CIDeviceModel::getGUID() {
    return m_pDevice ? m_pDevice->getGUID() : m_strDeviceGUID;
}

CIDeviceChannelModel* CIDeviceModel::getEncodeChannelModel() const {
    QVector<QAbstractItemModel*> models;
    GetAllModels(models);
    for (QAbstractItemModel* model : models) {
        if (auto* channels = qobject_cast<CIDeviceChannelModel*>(model)) return channels;
    }
    return nullptr;
}

void CIDeviceModel::updateAbstractDeviceState(const IAbstractDeviceObserver::Param& param) {
    if (m_stopped.load(std::memory_order_acquire)) return;
    emit signalVideoDeviceEvent(param);
    FUNDRA_LOG_INFO("IdeviceModel updateAbstractDeviceState DeviceIp:[%s]",
                    param.strDeviceGUID.c_str());
    emit SignalUpdateDev();
}

void CIDeviceModel::buildLists(const corvane::DevcieAndResourceCopy& copy) {
    const std::string& guid = m_strDeviceGUID;
    const VideoDeviceNodeParam& p = m_param;
    const DevicePtr& device = m_pDevice;
    const auto& manager = m_pDeviceManager;
    const auto add = [this](QAbstractItemModel* model) {
        if (model) AddModel(model);
    };

    if (p.bDoor || p.bCardReader) {
        add(new (std::nothrow) CIDoorModel(p, copy.doors, device, manager, guid, this));
    }
    if (p.bCardReader) {
        add(new (std::nothrow)
                CICardReaderModel(device, copy.cardReaders, manager, guid, 0xFFFFFFFFu, this));
    }
    if (p.eChannelParam != VideoDeviceNodeParam::NoChannel) {
        add(new (std::nothrow)
                CIDeviceChannelModel(p.eChannelParam, copy.channels, device, manager, guid, this));
    }
    if (p.bTask) {
        add(new (std::nothrow)
                CIDeviceTaskModel(device, copy.tasks, manager, guid, this, p.bTaskAnalyzeChannel));
    }
    if (p.bAlarmInput) {
        add(new (std::nothrow) CIAlarmInputModel(device, copy.alarmInputs, manager, guid, this));
    }
    if (p.bAudioInput) {
        add(new (std::nothrow) CIAudioInputModel(device, copy.audioInputs, manager, guid, this));
    }
    if (p.bBroadcast) {
        add(new (std::nothrow) CIBroadcastModel(device, copy.broadcasts, manager, guid, this));
    }
    if (p.bAlarmOutput) {
        add(new (std::nothrow) CIAlarmOutputModel(device, copy.alarmOutputs, manager, guid, this));
    }
    if (p.bZone) {
        const int category = device ? static_cast<int>(device->getDeviceCategory()) : -1;
        const bool accessController = category == 19 || category == 102;
        if (!(p.bNoZoneOfAccessController && device && accessController)) {
            add(new (std::nothrow) CIZoneModel(device, copy.zones, manager, guid, this));
        }
    }
    if (p.bRadar) {
        add(new (std::nothrow) CIRadarModel(device, copy.radars, manager, guid, this));
    }
    if (p.bLaneController) {
        add(new (std::nothrow)
                CILaneControllerModel(device, copy.laneControllers, manager, guid, this));
    }
}

}  // namespace Kovrel
