#include <Kovrel/DeviceModel/IDeviceModel.h>

#include <Fundra/Log.h>

#include <QStandardItemModel>
#include <QVector>
#include <new>

#include <Kovrel/DeviceModel/AlarmInputModel.h>
#include <Kovrel/DeviceModel/AlarmOutputModel.h>
#include <Kovrel/DeviceModel/AudioInputModel.h>
#include <Kovrel/DeviceModel/BroadcastModel.h>
#include <Kovrel/DeviceModel/CardReaderModel.h>
#include <Kovrel/DeviceModel/ChannelModel.h>
#include <Kovrel/DeviceModel/DeviceItem.h>
#include <Kovrel/DeviceModel/DoorModel.h>
#include <Kovrel/DeviceModel/LaneControllerModel.h>
#include <Kovrel/DeviceModel/RadarModel.h>
#include <Kovrel/DeviceModel/TaskModel.h>
#include <Kovrel/DeviceModel/ZoneModel.h>
#include <Kovrel/JSONStruct/LogText.h>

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
    if (!m_pDeviceManager) {
        SetColumnCount(1);
        buildLists();
        return;
    }
    // The row and the lists observe the device before anything of it is read, and the lists are
    // filled only then: a resource added or removed, or a state changed, while the node is built
    // arrives as an event queued behind the fill, so the node ends equal to the device.
    m_pDevice = m_pDeviceManager->createDeviceCopy(deviceGUID);
    if (!m_pDevice) return;
    auto* rootModel = qobject_cast<QStandardItemModel*>(GetRootModel());
    if (m_param.bShowDevice && rootModel) {
        auto* row = new (std::nothrow) CDeviceNickNameItem<DevicePtr>(m_pDevice, rootModel, popup);
        if (row) {
            row->setParentWidget(m_pParentWidget);
            rootModel->appendRow(row);
        }
    }
    SetColumnCount(1);
    buildLists();
    m_link.Attach(m_pDevice, this);
    corvane::DevcieAndResourceCopy copy;
    if (m_pDeviceManager->createDeviceAndResourceCopy(copy, deviceGUID, listNames(m_param))) {
        for (const auto& fill : m_fills) fill(copy);
    }
    m_fills.clear();
}

CIDeviceModel::~CIDeviceModel() {
    // First of all: the device's thread must not reach a node that is coming apart.
    m_link.Detach();
    m_pDevice.reset();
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
    if (!m_link.IsOpen()) return;
    emit signalVideoDeviceEvent(param);
    FUNDRA_LOG_INFO("IdeviceModel updateAbstractDeviceState DeviceIp:[%s]",
                    protocol::json::TextForLog(param.strDeviceGUID).c_str());
    emit SignalUpdateDev();
}

// Each list is built empty and attached; m_fills then hands it its objects from the copy.
void CIDeviceModel::buildLists() {
    using Copy = corvane::DevcieAndResourceCopy;
    const std::string& guid = m_strDeviceGUID;
    const VideoDeviceNodeParam& p = m_param;
    const DevicePtr& device = m_pDevice;
    const auto& manager = m_pDeviceManager;
    const auto add = [this](auto* model, auto fill) {
        if (!model) return;
        AddModel(model);
        m_fills.push_back([model, fill](const Copy& copy) { fill(*model, copy); });
    };

    if (p.bDoor || p.bCardReader) {
        add(new (std::nothrow) CIDoorModel(p, {}, device, manager, guid, this),
            [](CIDoorModel& m, const Copy& c) {
                for (const auto& door : c.doors) {
                    m.addDoor(door, static_cast<unsigned int>(m.rowCount()));
                }
            });
    }
    if (p.bCardReader) {
        add(new (std::nothrow) CICardReaderModel(device, {}, manager, guid, 0xFFFFFFFFu, this),
            [](CICardReaderModel& m, const Copy& c) {
                for (const auto& reader : c.cardReaders) {
                    m.addCardReader(reader, static_cast<unsigned int>(m.rowCount()));
                }
            });
    }
    if (p.eChannelParam != VideoDeviceNodeParam::NoChannel) {
        add(new (std::nothrow)
                CIDeviceChannelModel(p.eChannelParam, {}, device, manager, guid, this),
            [](CIDeviceChannelModel& m, const Copy& c) { m.addResources(c.channels); });
    }
    if (p.bTask) {
        add(new (std::nothrow)
                CIDeviceTaskModel(device, {}, manager, guid, this, p.bTaskAnalyzeChannel),
            [](CIDeviceTaskModel& m, const Copy& c) {
                for (const auto& task : c.tasks) m.AddTask(task);
            });
    }
    if (p.bAlarmInput) {
        add(new (std::nothrow) CIAlarmInputModel(device, {}, manager, guid, this),
            [](CIAlarmInputModel& m, const Copy& c) { m.addResources(c.alarmInputs); });
    }
    if (p.bAudioInput) {
        add(new (std::nothrow) CIAudioInputModel(device, {}, manager, guid, this),
            [](CIAudioInputModel& m, const Copy& c) { m.addResources(c.audioInputs); });
    }
    if (p.bBroadcast) {
        add(new (std::nothrow) CIBroadcastModel(device, {}, manager, guid, this),
            [](CIBroadcastModel& m, const Copy& c) { m.addResources(c.broadcasts); });
    }
    if (p.bAlarmOutput) {
        add(new (std::nothrow) CIAlarmOutputModel(device, {}, manager, guid, this),
            [](CIAlarmOutputModel& m, const Copy& c) { m.addResources(c.alarmOutputs); });
    }
    if (p.bZone) {
        const int category = device ? static_cast<int>(device->getDeviceCategory()) : -1;
        const bool accessController = category == 19 || category == 102;
        if (!(p.bNoZoneOfAccessController && device && accessController)) {
            add(new (std::nothrow) CIZoneModel(device, {}, manager, guid, this),
                [](CIZoneModel& m, const Copy& c) {
                    for (const auto& zone : c.zones) {
                        m.addZone(zone, static_cast<unsigned int>(m.rowCount()));
                    }
                });
        }
    }
    if (p.bRadar) {
        add(new (std::nothrow) CIRadarModel(device, {}, manager, guid, this),
            [](CIRadarModel& m, const Copy& c) { m.addResources(c.radars); });
    }
    if (p.bLaneController) {
        add(new (std::nothrow) CILaneControllerModel(device, {}, manager, guid, this),
            [](CILaneControllerModel& m, const Copy& c) { m.addResources(c.laneControllers); });
    }
}

}  // namespace Kovrel
