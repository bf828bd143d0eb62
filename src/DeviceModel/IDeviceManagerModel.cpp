#include <Kovrel/DeviceModel/IDeviceManagerModel.h>

#include <QVector>
#include <algorithm>
#include <new>

#include <Kovrel/DeviceModel/IDeviceModel.h>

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
        m_link.Attach(m_pDeviceManager, this);
        std::vector<corvane::AbstractDeviceStruct> devices;
        m_pDeviceManager->getAllAbstractDeviceStructs(devices);
        for (const corvane::AbstractDeviceStruct& device : devices) {
            AddDeviceModel(device.strDeviceGUID);
        }
    }
}

CIDeviceManagerModel::~CIDeviceManagerModel() {
    // First of all: the manager's thread must not reach a model that is coming apart.
    m_link.Detach();
    m_pDeviceManager.reset();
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
    const auto it = m_nodes.find(deviceGUID);
    return it == m_nodes.end() || it->second.hidden ? nullptr : it->second.model;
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
        if (needFilter(model)) hide(model);
    }
}

void CIDeviceManagerModel::updateFilterEx() {
    const std::vector<CIDeviceModel*> hidden = m_vecHiddenModels;
    for (CIDeviceModel* model : hidden) show(model);
    updateFilter();
}

void CIDeviceManagerModel::setLoginFailedNeedInfoDeviceGUID(const std::string& deviceGUID) {
    m_setLoginFailedNeedInfoDeviceGUID.insert(deviceGUID);
}

void CIDeviceManagerModel::updateAbstractDeviceManagerState(
    const IAbstractDeviceManagerObserver::Param& param) {
    if (!m_link.IsOpen()) return;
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

// After a login the device is judged again: a shown node may go, a hidden one come back. Then the
// event is relayed.
void CIDeviceManagerModel::onSignalVideoDeviceEvent(corvane::IAbstractDeviceObserver::Param param) {
    judgeAfterLogin(param);
    emit signalDeviceEvent(param);
    emit SignalUpdateDev();
}

void CIDeviceManagerModel::judgeAfterLogin(const corvane::IAbstractDeviceObserver::Param& param) {
    if (m_param.vecDeviceCategory.empty() || param.type != 0) return;
    const auto it = m_nodes.find(param.strDeviceGUID);
    if (it == m_nodes.end()) return;
    CIDeviceModel* model = it->second.model;
    if (!it->second.hidden) {
        if (needFilter(model)) hide(model);
    } else if (!needFilter(model)) {
        show(model);
    }
}

// Hidden nodes keep the order in which they were hidden; a node shown again goes last.
void CIDeviceManagerModel::hide(CIDeviceModel* model) {
    RemoveModel(model);
    m_vecHiddenModels.push_back(model);
    m_nodes[model->getGUID()].hidden = true;
}

void CIDeviceManagerModel::show(CIDeviceModel* model) {
    m_vecHiddenModels.erase(std::find(m_vecHiddenModels.begin(), m_vecHiddenModels.end(), model));
    AddModel(model);
    m_nodes[model->getGUID()].hidden = false;
}

// Deletes the node, shown or hidden.
void CIDeviceManagerModel::forget(CIDeviceModel* model) {
    const auto it = m_nodes.find(model->getGUID());
    const bool hidden = it != m_nodes.end() && it->second.hidden;
    if (it != m_nodes.end()) m_nodes.erase(it);
    if (hidden) {
        m_vecHiddenModels.erase(
            std::find(m_vecHiddenModels.begin(), m_vecHiddenModels.end(), model));
        delete model;
    } else {
        DeleteModel(model);
    }
}

// A device gets one node, shown or hidden: an add event for a device that the model already
// holds, also hidden, changes nothing while the manager still hands out that device. A node left
// without device (its fetch failed), or bound to a device object the manager has since replaced
// (a removal the model never saw), is replaced, so that the node follows the live device.
bool CIDeviceManagerModel::IsExistDevice(const std::string& deviceGUID) const {
    const auto it = m_nodes.find(deviceGUID);
    return it != m_nodes.end() && it->second.model->getDevice();
}

void CIDeviceManagerModel::AddDeviceModel(const std::string& deviceGUID) {
    if (IsExistDevice(deviceGUID)) {
        const std::shared_ptr<corvane::IAbstractDevice> current =
            m_pDeviceManager ? m_pDeviceManager->createDeviceCopy(deviceGUID) : nullptr;
        if (!current || current == m_nodes[deviceGUID].model->getDevice()) return;
    }
    const auto stale = m_nodes.find(deviceGUID);
    if (stale != m_nodes.end()) forget(stale->second.model);
    auto* model = new (std::nothrow)
        CIDeviceModel(m_param, m_pDeviceManager, deviceGUID, this, true, m_pParentWidget);
    if (!model) return;
    // One connection carries the node's three relays: the node emits SignalUpdateDev right after
    // every signalVideoDeviceEvent, so the slot relays both, in that order, in one delivery.
    connect(model, &CIDeviceModel::signalVideoDeviceEvent, this,
            &CIDeviceManagerModel::onSignalVideoDeviceEvent, Qt::AutoConnection);
    const bool hidden = needFilter(model);
    m_nodes[model->getGUID()] = NodeState{model, hidden};
    if (hidden) {
        m_vecHiddenModels.push_back(model);
    } else {
        AddModel(model);
    }
}

bool CIDeviceManagerModel::DeleteDeviceModel(const std::string& deviceGUID) {
    const auto it = m_nodes.find(deviceGUID);
    if (it == m_nodes.end()) return false;
    forget(it->second.model);
    return true;
}

}  // namespace Kovrel
