#include "DeviceModel/IDeviceManagerModel.h"

#include <QVector>
#include <algorithm>
#include <new>

#include "DeviceModel/IDeviceModel.h"

namespace Kovrel {

namespace {

// The name of a server that takes part in the manager's list but is no device of the tree.
const char kInformationReleaseServer[] = "Information Release Server";

}  // namespace

CIDeviceManagerModel::CIDeviceManagerModel(
    VideoDeviceNodeParam param, std::shared_ptr<corvane::IAbstractDeviceManager> deviceManager,
    QObject* /*parent*/, QWidget* parentWidget)
    : QuorixGUIToolkit::CCombination_Model(nullptr),
      m_pDeviceManager(std::move(deviceManager)),
      m_param(std::move(param)),
      m_pParentWidget(parentWidget) {
    SetColumnCount(1);
    // Connected before the model observes, so that a device reported while the list is read is
    // not lost; one that is both listed and reported gets its node once.
    qRegisterMetaType<corvane::IAbstractDeviceManagerObserver::Param>(
        "IAbstractDeviceManagerObserver::Param");
    connect(this, &CIDeviceManagerModel::SignalUpdateDevMgr, this,
            &CIDeviceManagerModel::OnUpdateDevMgr, Qt::AutoConnection);
    qRegisterMetaType<corvane::IAbstractDeviceObserver::Param>(
        "corvane::IAbstractDeviceObserver::Param");
    if (m_pDeviceManager) {
        m_pDeviceManager->registerObserver(this);
        std::vector<corvane::AbstractDeviceStruct> devices;
        m_pDeviceManager->getAllAbstractDeviceStructs(devices);
        for (const corvane::AbstractDeviceStruct& device : devices) {
            AddDeviceModel(device.strDeviceGUID);
        }
    }
}

CIDeviceManagerModel::~CIDeviceManagerModel() {
    // First of all: the manager's thread must not reach a model that is coming apart.
    m_stopped.store(true, std::memory_order_release);
    if (m_pDeviceManager) {
        m_pDeviceManager->syncUnregisterObserver(this);
        m_pDeviceManager.reset();
    }
    for (CIDeviceModel* model : m_vecHiddenModels) delete model;
    m_vecHiddenModels.clear();
}

bool CIDeviceManagerModel::FindDeviceModels(std::vector<CIDeviceModel*>& models) const {
    models.clear();
    QVector<QAbstractItemModel*> all;
    GetAllModels(all);
    for (QAbstractItemModel* model : all) {
        if (auto* node = qobject_cast<CIDeviceModel*>(model)) models.push_back(node);
    }
    return true;
}

CIDeviceModel* CIDeviceManagerModel::FindDeviceModelByDeviceGUID(
    const std::string& deviceGUID) const {
    std::vector<CIDeviceModel*> models;
    FindDeviceModels(models);
    for (CIDeviceModel* model : models) {
        if (model->getGUID() == deviceGUID) return model;
    }
    return nullptr;
}

bool CIDeviceManagerModel::needFilter(CIDeviceModel* model) {
    if (!model) return true;
    const std::shared_ptr<corvane::IAbstractDevice> device = model->getDevice();
    if (!device) return true;
    if (device->getName() == kInformationReleaseServer) return true;
    if (m_param.vecDeviceCategory.empty()) return false;
    const auto& categories = m_param.vecDeviceCategory;
    const bool listed = std::find(categories.begin(), categories.end(),
                                  device->getDeviceCategory()) != categories.end();
    return m_param.bIncludeCategory ? !listed : listed;
}

void CIDeviceManagerModel::updateFilter() {
    std::vector<CIDeviceModel*> models;
    FindDeviceModels(models);
    for (CIDeviceModel* model : models) {
        if (needFilter(model)) {
            RemoveModel(model);
            m_vecHiddenModels.push_back(model);
        }
    }
}

void CIDeviceManagerModel::updateFilterEx() {
    std::vector<CIDeviceModel*> hidden;
    hidden.swap(m_vecHiddenModels);
    for (CIDeviceModel* model : hidden) AddModel(model);
    updateFilter();
}

void CIDeviceManagerModel::setLoginFailedNeedInfoDeviceGUID(const std::string& deviceGUID) {
    m_setLoginFailedNeedInfoDeviceGUID.insert(deviceGUID);
}

void CIDeviceManagerModel::updateAbstractDeviceManagerState(
    const IAbstractDeviceManagerObserver::Param& param) {
    if (m_stopped.load(std::memory_order_acquire)) return;
    emit SignalUpdateDevMgr(param);
    emit SignalUpdateDev();
}

void CIDeviceManagerModel::OnUpdateDevMgr(IAbstractDeviceManagerObserver::Param param) {
    if (param.type == 0) {
        AddDeviceModel(param.strDeviceGUID);
    } else if (param.type == 1) {
        DeleteDeviceModel(param.strDeviceGUID);
    }
}

void CIDeviceManagerModel::onSignalVideoDeviceEvent(corvane::IAbstractDeviceObserver::Param param) {
    if (m_param.vecDeviceCategory.empty() || param.type != 0) return;
    if (CIDeviceModel* shown = FindDeviceModelByDeviceGUID(param.strDeviceGUID)) {
        if (needFilter(shown)) {
            RemoveModel(shown);
            m_vecHiddenModels.push_back(shown);
        }
        return;
    }
    auto hidden = findHidden(param.strDeviceGUID);
    if (hidden != m_vecHiddenModels.end() && !needFilter(*hidden)) {
        CIDeviceModel* model = *hidden;
        m_vecHiddenModels.erase(hidden);
        AddModel(model);
    }
}

std::vector<CIDeviceModel*>::iterator CIDeviceManagerModel::findHidden(
    const std::string& deviceGUID) {
    return std::find_if(m_vecHiddenModels.begin(), m_vecHiddenModels.end(),
                        [&](CIDeviceModel* model) { return model->getGUID() == deviceGUID; });
}

// A device gets one node, shown or hidden: an add event for a device that the model already
// holds, also hidden, changes nothing. Only a node left without device (its fetch failed) is
// replaced, so that a later report can give the device its node after all.
bool CIDeviceManagerModel::IsExistDevice(const std::string& deviceGUID) const {
    if (FindDeviceModelByDeviceGUID(deviceGUID)) return true;
    return std::any_of(
        m_vecHiddenModels.begin(), m_vecHiddenModels.end(),
        [&](CIDeviceModel* model) { return model->getDevice() && model->getGUID() == deviceGUID; });
}

void CIDeviceManagerModel::AddDeviceModel(const std::string& deviceGUID) {
    if (IsExistDevice(deviceGUID)) return;
    auto stale = findHidden(deviceGUID);
    if (stale != m_vecHiddenModels.end()) {
        delete *stale;
        m_vecHiddenModels.erase(stale);
    }
    auto* model = new (std::nothrow)
        CIDeviceModel(m_param, m_pDeviceManager, deviceGUID, this, true, m_pParentWidget);
    if (!model) return;
    connect(model, &CIDeviceModel::signalVideoDeviceEvent, this,
            &CIDeviceManagerModel::onSignalVideoDeviceEvent, Qt::AutoConnection);
    connect(model, &CIDeviceModel::SignalUpdateDev, this, &CIDeviceManagerModel::SignalUpdateDev,
            Qt::AutoConnection);
    connect(model, &CIDeviceModel::signalVideoDeviceEvent, this,
            &CIDeviceManagerModel::signalDeviceEvent, Qt::AutoConnection);
    if (needFilter(model)) {
        m_vecHiddenModels.push_back(model);
    } else {
        AddModel(model);
    }
}

bool CIDeviceManagerModel::DeleteDeviceModel(const std::string& deviceGUID) {
    if (CIDeviceModel* shown = FindDeviceModelByDeviceGUID(deviceGUID)) {
        DeleteModel(shown);
        return true;
    }
    auto hidden = findHidden(deviceGUID);
    if (hidden == m_vecHiddenModels.end()) return false;
    CIDeviceModel* model = *hidden;
    m_vecHiddenModels.erase(hidden);
    delete model;
    return true;
}

}  // namespace Kovrel
