#include <Kovrel/LogicModel/LogicModel.h>

#include <new>
#include <utility>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LogicModel/AreaModel.h>
#include <Kovrel/LiveList/LiveList.h>
#include <Kovrel/LogicModel/LogicModelFactory.h>

template class QuorixGUIToolkit::CUiSingleton<Kovrel::CLogicModelDataManager>;

namespace Kovrel {

// ---------------------------------------------------------------------------------------------
// Construction

CLogicModel::CLogicModel(LogicNodeParam param, std::shared_ptr<corvane::IGroupManager> manager,
                         CLogicModelFactory* factory, QObject* parent,
                         StruResouceOfElementParam resources)
    : CSiteModel(param.siteFlag, std::move(manager), parent),
      m_param(std::move(param)),
      m_factory(factory),
      m_resources(std::move(resources)) {
    BuildOuter();
}

CLogicModel::CLogicModel(LogicNodeParam param, std::shared_ptr<corvane::IGroupManager> manager,
                         QObject* parent, StruResouceOfElementParam resources)
    : CSiteModel(param.siteFlag, std::move(manager), parent),
      m_param(std::move(param)),
      m_resources(std::move(resources)) {
    BuildOuter();
}

void CLogicModel::BuildOuter() {
    // Only the inner model acts on site events; the outer one passes them on to the UI.
    DisconnectSiteEvent();
    CLogicModel::Init();
    CLogicModelDataManager::Instance().AddLogicModel(this);
}

namespace {

CSiteModelFactory* siteFactoryOf(CLogicModelFactory* factory) {
    return factory ? factory->GetSiteModelFactory() : nullptr;
}

}  // namespace

// The area models among the sub-models, in the order of the group manager's list.
class CLogicModel::AreaRows : public CObjectRows<CSubModelRows, corvane::IGroup> {
public:
    explicit AreaRows(CLogicModel& model)
        : CObjectRows(model), m_logic(model), m_elementMask(ElementTypeMask(model.m_param)) {}

private:
    // Only the fill reads the areas' elements, for the area models it builds from them. Later
    // reconciles list the areas alone: each burst of events would otherwise read every element
    // of every area, and an area that joins lists its own elements, as one found by GUID does.
    bool List(std::vector<std::shared_ptr<corvane::IGroup>>& areas) override {
        m_groups.clear();
        const int mask = std::exchange(m_elementMask, 0);
        if (!m_logic.m_groupManager->getAllGroupsAndElements(m_groups, mask,
                                                             m_logic.m_param.groupQueryFlag)) {
            return false;
        }
        areas.reserve(m_groups.size());
        for (const corvane::GroupElements& entry : m_groups) areas.push_back(entry.group);
        return true;
    }
    std::shared_ptr<corvane::IGroup> Find(const std::string& key) override {
        return m_logic.m_groupManager->createGroupCopy(key);
    }
    bool ModelMember(QAbstractItemModel& model, CLiveList::Member& member) const override {
        auto* area = qobject_cast<CAbstractAreaModel*>(&model);
        if (!area) return false;
        member.key = area->GetAreaID();
        if (auto* known = qobject_cast<CAreaModel*>(area)) member.identity = known->GetArea();
        return true;
    }
    // An area listed at the fill comes with its elements as listed; any other lists its own.
    QAbstractItemModel* BuildModel(const CLiveList::Member& member, std::size_t listed) override {
        if (listed == CLiveList::npos) return m_logic.MakeAreaModel(ObjectOf(member), {});
        return m_logic.MakeAreaModel(ObjectOf(member), m_groups[listed].elements);
    }
    // The listed elements serve the reconcile that read them only; they are not held beyond it.
    void Reconciled(std::vector<CLiveList::Member>&, int) override { m_groups.clear(); }

    CLogicModel& m_logic;
    std::vector<corvane::GroupElements> m_groups;  // the last list, for building areas from it
    int m_elementMask;                             // what the next list reads of the elements
};

CLogicModel::CLogicModel(LogicNodeParam param, std::shared_ptr<corvane::IGroupManager> manager,
                         const std::string& siteGUID, CLogicModelFactory* factory, QObject* parent,
                         StruResouceOfElementParam resources)
    : CSiteModel(param.siteFlag, manager, siteGUID, siteFactoryOf(factory), parent),
      m_param(std::move(param)),
      m_factory(factory),
      m_resources(std::move(resources)) {
    // The inner model is always built as it stands, so its body runs on the finished object: it
    // observes the manager before it lists the areas, and an area added, removed or moved
    // meanwhile arrives as a site event queued behind the fill. Site events are hints: the areas
    // follow the manager's list once the events of a turn are in.
    if (!m_groupManager) return;
    DisconnectSiteEvent();
    connect(this, &CAbstractSiteModel::SignalSiteEvent, this, &CLogicModel::OnAreasChanged,
            Qt::AutoConnection);
    m_areas = std::make_unique<AreaRows>(*this);
    CountEventsIn(m_areas->order);
    AttachToManager();
    m_areas->order.Reconcile();
}

CLogicModel::~CLogicModel() {
    // The group manager's callbacks stop before any member goes.
    DetachFromManager();
    CLogicModelDataManager::Instance().RemLogicModel(this);
}

void CLogicModel::OnAreasChanged(const CSiteEvent& eventSite) {
    if (!m_areas) return;
    const std::string areaGUID = eventSite.GetChildAreaGUID();
    switch (eventSite.GetStateType()) {
        case CCommonSiteEvent::SiteAreaAdded:
            m_areas->order.Added(areaGUID);
            break;
        case CCommonSiteEvent::SiteAreaDeleted:
            m_areas->order.Removed(areaGUID);
            break;
        case CCommonSiteEvent::SiteAreaOrderChanged:
            m_areas->order.Moved(areaGUID);
            break;
        default:
            break;
    }
    m_areas->order.Arrived();
}

void CLogicModel::Init() {
    if (m_loaded) return;
    AddSiteModel(std::string());
    m_loaded = true;
}

void CLogicModel::Uninit() {
    if (!m_loaded) return;
    DeleteAllModels();
    m_loaded = false;
}

void CLogicModel::AddSiteModel(const std::string& siteGUID) {
    if (IsExistSiteModel(siteGUID)) return;
    auto* inner = new (std::nothrow)
        CLogicModel(m_param, m_groupManager, siteGUID, m_factory, this, m_resources);
    if (!inner) return;
    // The outer model does not observe the manager itself (its class may still be under
    // construction when the first callback comes); it passes on what its inner model sees.
    connect(inner, &CAbstractSiteModel::SignalSiteEvent, this, &CAbstractSiteModel::SignalSiteEvent,
            Qt::AutoConnection);
    AddModel(inner);
}

bool CLogicModel::DeleteSiteModel(const std::string&) {
    return true;
}

bool CLogicModel::IsExistSiteModel(const std::string&) const {
    return false;
}

// ---------------------------------------------------------------------------------------------
// Areas

void CLogicModel::ConnectAreaModel(QAbstractItemModel* area) {
    if (auto* abstractArea = qobject_cast<CAbstractAreaModel*>(area)) {
        connect(abstractArea, &CAbstractAreaModel::SignalAreaEvent, this,
                &CLogicModel::SignalAreaEvent, Qt::AutoConnection);
        connect(abstractArea, &CAbstractAreaModel::SignalElementEvent, this,
                &CLogicModel::SignalElementEvent, Qt::AutoConnection);
    }
}

CAbstractAreaModel* CLogicModel::MakeAreaModel(
    const std::shared_ptr<corvane::IGroup>& area,
    const std::vector<std::shared_ptr<corvane::IElement>>& elements) {
    if (!area) return nullptr;
    CAbstractAreaModel* model = nullptr;
    CAreaModelFactory* areaFactory = m_factory ? m_factory->GetAreaModelFactory() : nullptr;
    if (areaFactory) {
        model =
            areaFactory->CreateAreaModel(m_param, m_groupManager, area, elements, m_factory, this);
    }
    if (!model) {
        model = new (std::nothrow)
            CAreaModel(m_param, m_groupManager, area, elements, m_factory, this, m_resources);
    }
    if (model) ConnectAreaModel(model);
    return model;
}

void CLogicModel::AddAreaModel(const std::string& areaGUID, const std::string& areaName,
                               int position) {
    if (IsExistAreaModel(areaGUID)) return;
    CAbstractAreaModel* area = nullptr;
    CAreaModelFactory* areaFactory = m_factory ? m_factory->GetAreaModelFactory() : nullptr;
    if (areaFactory) {
        area = areaFactory->CreateAreaModel(m_param, m_groupManager, areaGUID, m_factory, this);
    }
    if (!area) {
        area = new (std::nothrow)
            CAreaModel(m_param, m_groupManager, areaGUID, m_factory, this, m_resources, areaName);
    }
    if (!area) return;
    InsertModel(position, area);
    ConnectAreaModel(area);
}

void CLogicModel::AddAreaModel(const std::string& areaGUID, int position) {
    AddAreaModel(areaGUID, std::string(), position);
}

void CLogicModel::AddAreaModel(std::shared_ptr<corvane::IGroup> area, int position,
                               const std::vector<std::shared_ptr<corvane::IElement>>& elements) {
    if (!area || IsExistAreaModel(area->getGUID())) return;
    CAbstractAreaModel* model = MakeAreaModel(area, elements);
    if (!model) return;
    if (position < 0) {
        AddModel(model);
    } else {
        InsertModel(position, model);
    }
}

bool CLogicModel::IsExistAreaModel(const std::string& areaGUID) const {
    return FindAreaModelByAreaID(areaGUID) != nullptr;
}

void CLogicModel::DeleteAreaModel(const std::string& areaGUID) {
    QVector<CAreaModel*> areas;
    GetChildAreaModels(areas);
    for (CAreaModel* area : areas) {
        if (area->GetAreaID() == areaGUID) {
            DeleteModel(area);
            return;
        }
    }
}

void CLogicModel::ChangeAreaOrder(const std::string& areaGUID, unsigned int position) {
    QVector<CAreaModel*> areas;
    GetChildAreaModels(areas);
    for (CAreaModel* area : areas) {
        if (area->GetAreaID() == areaGUID) {
            RemoveModel(area);
            InsertModel(static_cast<int>(position), area);
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Display

QVariant CLogicModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::DisplayRole && index.isValid() && !index.parent().isValid() &&
        index.data(NodeTypeRole).toInt() == GroupRow) {
        const QVariant name = index.data(GroupNameRole);
        if (name.isValid()) {
            const QVariant extra = index.data(AreaExtraTextRole);
            return extra.isValid() ? name.toString() + extra.toString() : name.toString();
        }
    }
    return CSiteModel::data(index, role);
}

// ---------------------------------------------------------------------------------------------
// Lookups

namespace {

// Walks the sub-models of a logic model: inner logic models and area models, in display order,
// until visit returns true.
template <class Visit>
bool walk(const CLogicModel& model, Visit visit) {
    QVector<QAbstractItemModel*> models;
    model.GetAllModels(models);
    for (QAbstractItemModel* sub : models) {
        auto* typed = dynamic_cast<CAbstractLogicModelType*>(sub);
        if (!typed) continue;
        if (typed->GetLogicModelType() == CAbstractLogicModelType::Logic) {
            auto* inner = qobject_cast<CLogicModel*>(sub);
            if (inner && visit(inner, static_cast<CAreaModel*>(nullptr))) return true;
        } else if (typed->GetLogicModelType() == CAbstractLogicModelType::Area) {
            auto* area = qobject_cast<CAreaModel*>(sub);
            if (area && visit(static_cast<CLogicModel*>(nullptr), area)) return true;
        }
    }
    return false;
}

}  // namespace

CAreaModel* CLogicModel::FindAreaModelByAreaID(const std::string& areaID) const {
    CAreaModel* found = nullptr;
    walk(*this, [&](CLogicModel* inner, CAreaModel* area) {
        if (inner) {
            found = inner->FindAreaModelByAreaID(areaID);
        } else if (area) {
            found = area->GetAreaID() == areaID ? area : area->FindAreaModelByAreaID(areaID);
        }
        return found != nullptr;
    });
    return found;
}

corvane::IGroup* CLogicModel::FindAreaByAreaID(const std::string& areaID) const {
    CAreaModel* area = FindAreaModelByAreaID(areaID);
    return area ? area->GetArea() : nullptr;
}

CAreaModel* CLogicModel::FindAreaModelByElementID(const std::string& elementID) const {
    CAreaModel* found = nullptr;
    walk(*this, [&](CLogicModel* inner, CAreaModel* area) {
        if (inner) {
            found = inner->FindAreaModelByElementID(elementID);
        } else if (area) {
            found = area->FindAreaModelByElementID(elementID);
        }
        return found != nullptr;
    });
    return found;
}

corvane::IElement* CLogicModel::FindElementByElementID(const std::string& elementID) const {
    CAreaModel* area = FindAreaModelByElementID(elementID);
    return area ? area->FindElementByElementID(elementID) : nullptr;
}

corvane::IElement* CLogicModel::FindElementByElementIndex(const QModelIndex& index) const {
    const QVariant guid = index.data(ElementGUIDRole);
    if (!guid.isValid()) return nullptr;
    return FindElementByElementID(ToUtf8(guid.toString()));
}

QVector<corvane::IElement*> CLogicModel::FindElementByIP(const std::string& ip, int port) const {
    QVector<corvane::IElement*> elements;
    GetAllElements(elements);
    QVector<corvane::IElement*> cameras;
    for (corvane::IElement* element : elements) {
        if (!element || element->getElementType() != corvane::IElement::EncodingChannel) continue;
        auto* camera = dynamic_cast<corvane::ICamera*>(element);
        if (!camera) continue;
        corvane::EncoderAddress address;
        camera->getEncoderAddress(address);
        if (address.strDeviceIP == ip && static_cast<int>(address.usPort) == port) {
            cameras.append(camera);
        }
    }
    return cameras;
}

corvane::IElement* CLogicModel::FindElementByIPAndChannelNo(const std::string& ip, int channelNo,
                                                            int port) const {
    QVector<corvane::IElement*> elements;
    GetAllElements(elements);
    for (corvane::IElement* element : elements) {
        if (!element || element->getElementType() != corvane::IElement::EncodingChannel) continue;
        auto* camera = dynamic_cast<corvane::ICamera*>(element);
        if (!camera || static_cast<int>(camera->getResourceNo()) != channelNo) continue;
        corvane::EncoderAddress address;
        camera->getEncoderAddress(address);
        if (address.strDeviceIP == ip && static_cast<int>(address.usPort) == port) return camera;
    }
    return nullptr;
}

bool CLogicModel::GetAllAreaModels(QVector<CAreaModel*>& out) const {
    out.clear();
    walk(*this, [&](CLogicModel* inner, CAreaModel* area) {
        if (inner) {
            QVector<CAreaModel*> areas;
            inner->GetAllAreaModels(areas);
            out += areas;
        } else if (area) {
            out.append(area);
            area->GetAllAreaModels(out);
        }
        return false;
    });
    return true;
}

bool CLogicModel::GetAllAreas(QVector<corvane::IGroup*>& out) const {
    out.clear();
    QVector<CAreaModel*> areas;
    GetAllAreaModels(areas);
    for (CAreaModel* area : areas) out.append(area->GetArea());
    return true;
}

bool CLogicModel::GetAllElements(QVector<corvane::IElement*>& out) const {
    // Appends: the caller's vector is not emptied first.
    QVector<CAreaModel*> areas;
    GetAllAreaModels(areas);
    QVector<corvane::IElement*> elements;
    for (CAreaModel* area : areas) {
        if (area->GetChildElements(elements)) out += elements;
    }
    return true;
}

bool CLogicModel::GetAllElementsByAreaID(QVector<corvane::IElement*>& out,
                                         const std::string& areaID) const {
    CAreaModel* area = FindAreaModelByAreaID(areaID);
    return area ? area->GetAllElements(out) : false;
}

bool CLogicModel::GetAllLogicModels(QVector<CLogicModel*>& out) const {
    out.clear();
    QVector<QAbstractItemModel*> models;
    GetAllModels(models);
    for (QAbstractItemModel* model : models) {
        if (auto* inner = qobject_cast<CLogicModel*>(model)) {
            out.append(inner);
            QVector<CLogicModel*> nested;
            inner->GetAllLogicModels(nested);
            out += nested;
        }
    }
    return true;
}

bool CLogicModel::GetChildAreaModels(QVector<CAreaModel*>& out) const {
    out.clear();
    QVector<QAbstractItemModel*> models;
    GetAllModels(models);
    for (QAbstractItemModel* model : models) {
        if (auto* area = qobject_cast<CAreaModel*>(model)) out.append(area);
    }
    return true;
}

bool CLogicModel::GetChildAreas(QVector<corvane::IGroup*>& out) const {
    out.clear();
    QVector<CAreaModel*> areas;
    GetChildAreaModels(areas);
    for (CAreaModel* area : areas) out.append(area->GetArea());
    return true;
}

bool CLogicModel::GetChildLogicModels(QVector<CLogicModel*>& out) const {
    out.clear();
    QVector<QAbstractItemModel*> models;
    GetAllModels(models);
    for (QAbstractItemModel* model : models) {
        if (auto* inner = qobject_cast<CLogicModel*>(model)) out.append(inner);
    }
    return true;
}

QModelIndex CLogicModel::GetAreaIndexByAreaID(const std::string& areaID) const {
    QModelIndex found;
    walk(*this, [&](CLogicModel* inner, CAreaModel* area) {
        QModelIndex index;
        if (inner) {
            index = inner->GetAreaIndexByAreaID(areaID);
        } else if (area) {
            index = area->GetAreaIndexByAreaID(areaID);
        }
        if (index.isValid()) found = MapFromSource(index);
        return found.isValid();
    });
    return found;
}

QModelIndex CLogicModel::GetElementIndexByElementID(const std::string& elementID) const {
    QModelIndex found;
    walk(*this, [&](CLogicModel* inner, CAreaModel* area) {
        QModelIndex index;
        if (inner) {
            index = inner->GetElementIndexByElementID(elementID);
        } else if (area) {
            index = area->GetElementIndexByElementID(elementID);
        }
        if (index.isValid()) found = MapFromSource(index);
        return found.isValid();
    });
    return found;
}

// ---------------------------------------------------------------------------------------------
// Variants

CVideoLogicModel::CVideoLogicModel(std::shared_ptr<corvane::IGroupManager> manager, QObject* parent,
                                   LogicNodeParam param)
    : CLogicModel(std::move(param), std::move(manager), parent, StruResouceOfElementParam()) {}
CVideoLogicModel::~CVideoLogicModel() = default;

CEncodeLogicModel::CEncodeLogicModel(std::shared_ptr<corvane::IGroupManager> manager,
                                     QObject* parent, LogicNodeParam param)
    : CLogicModel(std::move(param), std::move(manager), parent, StruResouceOfElementParam()) {}
CEncodeLogicModel::~CEncodeLogicModel() = default;

CAlarmInputLogicModel::CAlarmInputLogicModel(std::shared_ptr<corvane::IGroupManager> manager,
                                             QObject* parent, LogicNodeParam param)
    : CLogicModel(std::move(param), std::move(manager), parent, StruResouceOfElementParam()) {}
CAlarmInputLogicModel::~CAlarmInputLogicModel() = default;

// ---------------------------------------------------------------------------------------------
// Data manager

CLogicModelDataManager::~CLogicModelDataManager() = default;

void CLogicModelDataManager::AddLogicModel(CLogicModel* model) {
    if (!m_models.contains(model)) m_models.append(model);
}

void CLogicModelDataManager::RemLogicModel(CLogicModel* model) {
    m_models.removeOne(model);
}

void CLogicModelDataManager::LoadAllLogicModelData() {
    // A copy: a model that reloads may not change the list under the walk.
    const QVector<CLogicModel*> models = m_models;
    for (CLogicModel* model : models) model->Init();
}

void CLogicModelDataManager::UnloadAllLogicModelData() {
    const QVector<CLogicModel*> models = m_models;
    for (CLogicModel* model : models) model->Uninit();
}

}  // namespace Kovrel
