#include <Kovrel/DeviceModel/IDeviceManagerModel.h>

#include <QVector>
#include <algorithm>
#include <new>

#include <Kovrel/DeviceModel/IDeviceModel.h>
#include <Kovrel/LiveList/LiveList.h>

namespace Kovrel {

namespace {

// The name of a server that takes part in the manager's list but is no device of the tree.
const char kInformationReleaseServer[] = "Information Release Server";

// The device events after which a filter may answer otherwise for the device: it came online
// (0), went offline (1 with a login error, 2), was renamed (3) or otherwise changed (4), or its
// abilities changed (7). Every rule of the tree reads no more of a device than these change.
bool mayChangeTheFilter(int type) {
    static const int types[] = {0, 1, 2, 3, 4, 7};
    return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

}  // namespace

// The shown nodes. The manager lists its devices by GUID; a node's device is its identity, so that
// a device that came back as a new object gets a new node.
class CIDeviceManagerModel::NodeRows : public CSubModelRows {
public:
    explicit NodeRows(CIDeviceManagerModel& model) : CSubModelRows(model), m_devices(model) {}

private:
    // The manager's devices in its order, the hidden ones left out, those that came back last.
    bool ListMembers(std::vector<CLiveList::Member>& members) override {
        const auto& manager = m_devices.m_pDeviceManager;
        std::vector<corvane::AbstractDeviceStruct> devices;
        if (!manager || !manager->getAllAbstractDeviceStructs(devices)) return false;
        const std::vector<std::string>& cameBack = m_devices.m_cameBack;
        std::unordered_map<std::string, bool> listed;  // GUID: whether it came back
        for (const std::string& guid : cameBack) listed.emplace(guid, false);
        members.clear();
        members.reserve(devices.size());
        for (const corvane::AbstractDeviceStruct& device : devices) {
            const auto back = listed.find(device.strDeviceGUID);
            if (back != listed.end()) {
                back->second = true;
            } else if (!hidden(device.strDeviceGUID)) {
                members.push_back({device.strDeviceGUID, nullptr, nullptr});
            }
        }
        for (const std::string& guid : cameBack) {
            if (listed[guid] && !hidden(guid)) members.push_back({guid, nullptr, nullptr});
        }
        return true;
    }
    CLiveList::Member FindMember(const std::string& key) override {
        CLiveList::Member member;
        const auto& manager = m_devices.m_pDeviceManager;
        auto device = manager ? manager->createDeviceCopy(key) : nullptr;
        if (!device) return member;
        member.key = key;
        member.identity = device.get();
        return member;
    }
    bool ModelMember(QAbstractItemModel& model, CLiveList::Member& member) const override {
        return NodeMember<CIDeviceModel>(model, member,
                                         [](CIDeviceModel& node) { return node.getDevice(); });
    }
    // A node the filter hides is kept aside, not shown.
    QAbstractItemModel* BuildModel(const CLiveList::Member& member, std::size_t) override {
        CIDeviceModel* node = m_devices.makeNode(member.key);
        return node && !m_devices.m_nodes[member.key].hidden ? node : nullptr;
    }
    // The shown nodes as the rows now stand; the nodes the rule dropped are gone.
    void Reconciled(std::vector<CLiveList::Member>& shown, int) override {
        auto& nodes = m_devices.m_nodes;
        for (auto it = nodes.begin(); it != nodes.end();) {
            it = it->second.hidden ? std::next(it) : nodes.erase(it);
        }
        std::vector<CIDeviceModel*> models;
        m_devices.FindDeviceModels(models);
        std::unordered_map<std::string, bool> isShown;
        for (std::size_t i = 0; i < models.size() && i < shown.size(); ++i) {
            if (shown[i].key.empty()) continue;
            nodes[shown[i].key] = NodeState{models[i], false};
            isShown.emplace(shown[i].key, true);
        }
        auto& cameBack = m_devices.m_cameBack;
        cameBack.erase(
            std::remove_if(cameBack.begin(), cameBack.end(),
                           [&](const std::string& guid) { return !isShown.count(guid); }),
            cameBack.end());
    }

    bool hidden(const std::string& guid) const {
        const auto it = m_devices.m_nodes.find(guid);
        return it != m_devices.m_nodes.end() && it->second.hidden;
    }

    CIDeviceManagerModel& m_devices;
};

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
        m_rows = std::make_unique<NodeRows>(*this);
        m_link.Attach(m_pDeviceManager, this);
        // One node per listed device, in the manager's order.
        m_rows->order.Reconcile();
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
    if (m_rows) m_rows->order.Raised();
    emit SignalUpdateDevMgr(param);
    emit SignalUpdateDev();
}

// The shown nodes follow the manager at the next reconcile; a hidden node is the model's own
// to replace or delete. A device added after nodes came back goes after them.
void CIDeviceManagerModel::OnUpdateDevMgr(IAbstractDeviceManagerObserver::Param param) {
    if (!m_rows) return;
    CLiveList& order = m_rows->order;
    const std::string& guid = param.strDeviceGUID;
    const auto node = m_nodes.find(guid);
    const bool hidden = node != m_nodes.end() && node->second.hidden;
    if (param.type == 0) {
        if (hidden) {
            AddDeviceModel(guid);
        } else {
            if (!m_cameBack.empty() && node == m_nodes.end()) m_cameBack.push_back(guid);
            order.Added(guid);
        }
    } else if (param.type == 1) {
        if (hidden) {
            DeleteDeviceModel(guid);
        } else {
            order.Removed(guid);
        }
    }
    order.Arrived();
}

// After a change of what the filter reads the device is judged again: a shown node may go, a
// hidden one come back. Then the event is relayed.
void CIDeviceManagerModel::onSignalVideoDeviceEvent(corvane::IAbstractDeviceObserver::Param param) {
    judgeAgain(param);
    emit signalDeviceEvent(param);
    emit SignalUpdateDev();
}

// The filter follows the device's state, as the rows follow the manager's list: a node is judged
// when it is made, after it observes its device, and again after each event that may change the
// answer, reading the device as it is then. So whatever the order in which the events arrive,
// the last judgement reads the device's last state. The filters read the online state whatever
// the category list, so no event is passed over for an empty one.
void CIDeviceManagerModel::judgeAgain(const corvane::IAbstractDeviceObserver::Param& param) {
    if (!mayChangeTheFilter(param.type)) return;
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
    const std::string guid = model->getGUID();
    m_nodes[guid].hidden = false;
    m_cameBack.erase(std::remove(m_cameBack.begin(), m_cameBack.end(), guid), m_cameBack.end());
    m_cameBack.push_back(guid);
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
    CIDeviceModel* model = makeNode(deviceGUID);
    if (model && !m_nodes[deviceGUID].hidden) AddModel(model);
}

CIDeviceModel* CIDeviceManagerModel::makeNode(const std::string& deviceGUID) {
    auto* model = new (std::nothrow)
        CIDeviceModel(m_param, m_pDeviceManager, deviceGUID, this, true, m_pParentWidget);
    if (!model) return nullptr;
    // One connection carries the node's three relays: the node emits SignalUpdateDev right after
    // every signalVideoDeviceEvent, so the slot relays both, in that order, in one delivery.
    connect(model, &CIDeviceModel::signalVideoDeviceEvent, this,
            &CIDeviceManagerModel::onSignalVideoDeviceEvent, Qt::AutoConnection);
    const bool hidden = needFilter(model);
    m_nodes[deviceGUID] = NodeState{model, hidden};
    if (hidden) m_vecHiddenModels.push_back(model);
    return model;
}

bool CIDeviceManagerModel::DeleteDeviceModel(const std::string& deviceGUID) {
    const auto it = m_nodes.find(deviceGUID);
    if (it == m_nodes.end()) return false;
    forget(it->second.model);
    return true;
}

}  // namespace Kovrel
