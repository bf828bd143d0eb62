#include <Kovrel/LogicModel/AreaModel.h>

#include <QStandardItemModel>
#include <new>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LogicModel/AnalyzeChannel/AnalyzeChannelListModel.h>
#include <Kovrel/LogicModel/AreaItem.h>
#include <Kovrel/LogicModel/Element/ElementListModel.h>
#include <Kovrel/LogicModel/Element/TaskElementModel.h>
#include <Kovrel/LogicModel/Element/TaskListModel.h>
#include <Kovrel/LogicModel/LogicModelFactory.h>
#include <Kovrel/LogicModel/LogicModelUtil.h>

namespace Kovrel {

namespace {

// The analyze-channel lists of the task nodes of a task list, in order.
QVector<CAnalyzeChannelListModel*> analyzeChannelLists(const CITaskListModel& taskList) {
    QVector<CAnalyzeChannelListModel*> lists;
    QVector<QAbstractItemModel*> nodes;
    taskList.GetAllModels(nodes);
    for (QAbstractItemModel* nodeModel : nodes) {
        auto* node = qobject_cast<CTaskElementModel*>(nodeModel);
        if (!node) continue;
        QVector<QAbstractItemModel*> parts;
        node->GetAllModels(parts);
        for (QAbstractItemModel* part : parts) {
            if (auto* list = qobject_cast<CAnalyzeChannelListModel*>(part)) lists.append(list);
        }
    }
    return lists;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CAbstractAreaModel

CAbstractAreaModel::CAbstractAreaModel(const std::string& areaGUID, QObject* parent)
    : CCombination_Model(parent), m_areaID(areaGUID) {
    qRegisterMetaType<CAreaEvent>();
    connect(this, &CAbstractAreaModel::SignalAreaEventThis, this, &CAbstractAreaModel::OnAreaEvent,
            Qt::AutoConnection);
}

CAbstractAreaModel::CAbstractAreaModel(std::shared_ptr<corvane::IGroup> area, QObject* parent)
    : CCombination_Model(parent), m_areaID(area ? area->getGUID() : std::string()) {}

CAbstractAreaModel::~CAbstractAreaModel() = default;

bool CAbstractAreaModel::GetAllAreaModels(QVector<CAbstractAreaModel*>& out) const {
    out.clear();
    QVector<QAbstractItemModel*> models;
    GetAllModels(models);
    for (QAbstractItemModel* model : models) {
        if (auto* area = qobject_cast<CAbstractAreaModel*>(model)) out.append(area);
    }
    return true;
}

bool CAbstractAreaModel::IsExistArea(const std::string& areaGUID) const {
    QVector<CAbstractAreaModel*> areas;
    GetAllAreaModels(areas);
    for (CAbstractAreaModel* area : areas) {
        if (area->GetAreaID() == areaGUID) return true;
    }
    return false;
}

void CAbstractAreaModel::DeleteAreaModel(const std::string& areaGUID) {
    QVector<CAbstractAreaModel*> areas;
    GetAllAreaModels(areas);
    for (CAbstractAreaModel* area : areas) {
        if (area->GetAreaID() == areaGUID) {
            DeleteModel(area);
            return;
        }
    }
}

QModelIndex CAbstractAreaModel::GetAreaIndex() const {
    const QModelIndex first = index(0, 0);
    if (first.isValid() && first.data(NodeTypeRole).toInt() == GroupRow) return first;
    return QModelIndex();
}

void CAbstractAreaModel::UpdateUiAreaState(const corvane::IGroupObserver::Param& param) {
    if (!AcceptsEvents()) return;
    CAreaEvent event(param);
    emit SignalAreaEventThis(event);
    emit SignalAreaEvent(event);
}

void CAbstractAreaModel::OnAreaEvent(const CAreaEvent& eventArea) {
    // The rows follow the area themselves: the area row and each list observe it on their own.
    (void)eventArea.GetStateType();
}

// ---------------------------------------------------------------------------------------------
// CAreaModel: construction

CAreaModel::CAreaModel(LogicNodeParam param, std::shared_ptr<corvane::IGroupManager> manager,
                       const std::string& areaGUID, CLogicModelFactory* factory, QObject* parent,
                       StruResouceOfElementParam resources, const std::string& areaName)
    : CAbstractAreaModel(areaGUID, parent),
      m_groupManager(std::move(manager)),
      m_param(std::move(param)),
      m_factory(factory),
      m_resources(std::move(resources)) {
    if (m_groupManager) {
        m_area = areaName.empty() ? m_groupManager->createGroupCopy(areaGUID)
                                  : m_groupManager->createGroupCopy(areaGUID, areaName);
    }
    Build(nullptr);
}

CAreaModel::CAreaModel(LogicNodeParam param, std::shared_ptr<corvane::IGroupManager> manager,
                       std::shared_ptr<corvane::IGroup> area,
                       const std::vector<std::shared_ptr<corvane::IElement>>& elements,
                       CLogicModelFactory* factory, QObject* parent,
                       StruResouceOfElementParam resources)
    : CAbstractAreaModel(area, parent),
      m_groupManager(std::move(manager)),
      m_area(std::move(area)),
      m_param(std::move(param)),
      m_factory(factory),
      m_resources(std::move(resources)) {
    Build(&elements);
}

void CAreaModel::Build(const std::vector<std::shared_ptr<corvane::IElement>>* elements) {
    if (m_area) {
        m_link.Attach(m_area, this);
        AddAreaRow();
    }
    SetColumnCount(1);
    for (const LogicKindInfo& kind : LogicKinds()) {
        if (!WantsKind(m_param, kind)) continue;
        if (kind.listType == TaskList) {
            createTaskElementListModel();
        } else {
            creatElementListModel(kind.listType, elements);
        }
    }
}

void CAreaModel::AddAreaRow() {
    auto* root = qobject_cast<QStandardItemModel*>(GetRootModel());
    if (!root || !m_param.showAreaRow) return;
    CAbstractAreaItem* row = nullptr;
    CAreaModelFactory* areaFactory = m_factory ? m_factory->GetAreaModelFactory() : nullptr;
    if (areaFactory) row = areaFactory->CreateAreaItem(m_area);
    if (!row) row = new (std::nothrow) CAreaNickNameItem(m_area, nullptr);
    if (!row) return;
    MoveToMainThread(row);
    if (!m_param.areaRowText.isNull()) row->setData(m_param.areaRowText, AreaExtraTextRole);
    root->appendRow(row);
}

void CAreaModel::creatElementListModel(LogicModelType type) {
    creatElementListModel(type, nullptr);
}

void CAreaModel::creatElementListModel(
    LogicModelType type, const std::vector<std::shared_ptr<corvane::IElement>>& elements) {
    creatElementListModel(type, &elements);
}

void CAreaModel::creatElementListModel(
    LogicModelType type, const std::vector<std::shared_ptr<corvane::IElement>>* elements) {
    if (!m_groupManager || !m_area) return;
    CElementModelFactory* elementFactory =
        m_factory ? m_factory->GetElementModelFactory() : nullptr;
    CAbstractElementListModel* list = nullptr;
    if (elementFactory) {
        list = elementFactory->CreateElementListModel(type, m_param, m_groupManager, m_area, this);
    }
    if (!list && elements) {
        list = new (std::nothrow) CElementListModel(type, m_param, m_groupManager, m_area,
                                                    *elements, elementFactory, this, m_resources);
    } else if (!list) {
        list = new (std::nothrow) CElementListModel(type, m_param, m_groupManager, m_area,
                                                    elementFactory, this, m_resources);
    }
    if (!list) return;
    connect(list, &CAbstractElementListModel::SignalElementEvent, this,
            &CAbstractAreaModel::SignalElementEvent, Qt::AutoConnection);
    AddModel(list);
}

void CAreaModel::createTaskElementListModel() {
    if (!m_groupManager || !m_area) return;
    auto* list = new (std::nothrow) CITaskListModel(m_param, m_groupManager, m_area, this);
    if (list) AddModel(list);
}

void CAreaModel::AddAreaModel(const std::string& areaGUID) {
    if (IsExistArea(areaGUID)) return;
    CAbstractAreaModel* child = nullptr;
    CAreaModelFactory* areaFactory = m_factory ? m_factory->GetAreaModelFactory() : nullptr;
    if (areaFactory) {
        child = areaFactory->CreateAreaModel(m_param, m_groupManager, areaGUID, m_factory, this);
    }
    if (!child) {
        child = new (std::nothrow) CAreaModel(m_param, m_groupManager, areaGUID, m_factory, this,
                                              StruResouceOfElementParam(), std::string());
    }
    if (!child) return;
    AddModel(child);
    connect(child, &CAbstractAreaModel::SignalAreaEvent, this, &CAbstractAreaModel::SignalAreaEvent,
            Qt::AutoConnection);
}

CAreaModel::~CAreaModel() {
    if (m_area) {
        // The area row lets the area go before the model does, and both before anything else.
        auto* root = qobject_cast<QStandardItemModel*>(GetRootModel());
        if (root) {
            if (auto* row = dynamic_cast<CAreaNickNameItem*>(root->item(0, 0))) row->Clear();
        }
        m_link.Detach();
    }
    m_area.reset();
    m_groupManager.reset();
}

// ---------------------------------------------------------------------------------------------
// CAreaModel: lookups

template <class Visit>
bool CAreaModel::forEachSubModel(Visit visit) const {
    QVector<QAbstractItemModel*> models;
    GetAllModels(models);
    for (QAbstractItemModel* model : models) {
        auto* typed = dynamic_cast<CAbstractLogicModelType*>(model);
        if (typed && visit(model, typed->GetLogicModelType())) return true;
    }
    return false;
}

namespace {

bool isElementList(CAbstractLogicModelType::LogicModelType type) {
    return type == CAbstractLogicModelType::EncodingChannelList ||
           (type >= CAbstractLogicModelType::AlarmInputList &&
            type <= CAbstractLogicModelType::TenthKindList);
}

}  // namespace

CAreaModel* CAreaModel::FindAreaModelByAreaID(const std::string& areaID) const {
    CAreaModel* found = nullptr;
    forEachSubModel([&](QAbstractItemModel* model, LogicModelType type) {
        auto* child = type == Area ? qobject_cast<CAreaModel*>(model) : nullptr;
        if (!child) return false;
        found = child->GetAreaID() == areaID ? child : child->FindAreaModelByAreaID(areaID);
        return found != nullptr;
    });
    return found;
}

corvane::IGroup* CAreaModel::FindAreaByAreaID(const std::string& areaID) const {
    CAreaModel* area = FindAreaModelByAreaID(areaID);
    return area ? area->GetArea() : nullptr;
}

CAreaModel* CAreaModel::FindAreaModelByElementID(const std::string& elementID) const {
    CAreaModel* found = nullptr;
    forEachSubModel([&](QAbstractItemModel* model, LogicModelType type) {
        if (type == Area) {
            auto* child = qobject_cast<CAreaModel*>(model);
            if (child && child->FindElementByElementID(elementID)) found = child;
        } else if (isElementList(type)) {
            auto* list = qobject_cast<CAbstractElementListModel*>(model);
            if (list && list->IsExistElement(elementID)) found = const_cast<CAreaModel*>(this);
        } else if (type == TaskList) {
            auto* list = qobject_cast<CITaskListModel*>(model);
            if (!list) return false;
            bool holds = list->IsExistElement(elementID);
            for (CAnalyzeChannelListModel* channels : analyzeChannelLists(*list)) {
                holds = holds || channels->IsExistAnalyzeChannel(elementID);
            }
            if (holds) found = const_cast<CAreaModel*>(this);
        }
        return found != nullptr;
    });
    return found;
}

corvane::IElement* CAreaModel::FindElementByElementID(const std::string& elementID) const {
    corvane::IElement* found = nullptr;
    forEachSubModel([&](QAbstractItemModel* model, LogicModelType type) {
        if (type == Area) {
            if (auto* child = qobject_cast<CAreaModel*>(model)) {
                found = child->FindElementByElementID(elementID);
            }
        } else if (isElementList(type)) {
            if (auto* list = qobject_cast<CAbstractElementListModel*>(model)) {
                found = list->FindElementByElementID(elementID);
            }
        } else if (type == TaskList) {
            auto* list = qobject_cast<CITaskListModel*>(model);
            if (!list) return false;
            found = list->getElementByGuid(elementID);
            for (CAnalyzeChannelListModel* channels : analyzeChannelLists(*list)) {
                if (!found) found = channels->getElementByGuid(elementID);
            }
        }
        return found != nullptr;
    });
    return found;
}

bool CAreaModel::GetAllAreaModels(QVector<CAreaModel*>& out) const {
    forEachSubModel([&](QAbstractItemModel* model, LogicModelType type) {
        auto* child = type == Area ? qobject_cast<CAreaModel*>(model) : nullptr;
        if (child) {
            out.append(child);
            child->GetAllAreaModels(out);
        }
        return false;
    });
    return true;
}

bool CAreaModel::GetAllAreas(QVector<corvane::IGroup*>& out) const {
    out.clear();
    QVector<CAreaModel*> areas;
    GetAllAreaModels(areas);
    for (CAreaModel* area : areas) out.append(area->GetArea());
    return true;
}

bool CAreaModel::GetAllElementListModels(QVector<CAbstractElementListModel*>& out) const {
    out.clear();
    forEachSubModel([&](QAbstractItemModel* model, LogicModelType type) {
        if (type == Area) {
            if (auto* child = qobject_cast<CAreaModel*>(model)) {
                QVector<CAbstractElementListModel*> lists;
                child->GetAllElementListModels(lists);
                out += lists;
            }
        } else if (isElementList(type)) {
            if (auto* list = qobject_cast<CAbstractElementListModel*>(model)) out.append(list);
        }
        return false;
    });
    return true;
}

bool CAreaModel::GetAllElements(QVector<corvane::IElement*>& out) const {
    out.clear();
    QVector<CAbstractElementListModel*> lists;
    GetAllElementListModels(lists);
    QVector<corvane::IElement*> elements;
    for (CAbstractElementListModel* list : lists) {
        list->GetAllElements(elements);
        out += elements;
    }
    if (CITaskListModel* tasks = GetChildTaskListModel()) {
        tasks->GetAllElements(elements);
        out += elements;
    }
    return true;
}

bool CAreaModel::GetAllTaskListModels(QVector<CITaskListModel*>& out) const {
    out.clear();
    forEachSubModel([&](QAbstractItemModel* model, LogicModelType) {
        if (auto* list = qobject_cast<CITaskListModel*>(model)) out.append(list);
        return false;
    });
    return true;
}

bool CAreaModel::GetChildAreaModels(QVector<CAreaModel*>& out) const {
    QVector<QAbstractItemModel*> models;
    GetAllModels(models);
    for (QAbstractItemModel* model : models) {
        if (auto* child = qobject_cast<CAreaModel*>(model)) out.append(child);
    }
    return true;
}

bool CAreaModel::GetChildAreas(QVector<corvane::IGroup*>& out) const {
    out.clear();
    QVector<CAreaModel*> children;
    GetChildAreaModels(children);
    for (CAreaModel* child : children) out.append(child->GetArea());
    return true;
}

CAbstractElementListModel* CAreaModel::GetChildElementListModel(LogicModelType type) const {
    QVector<QAbstractItemModel*> models;
    GetAllModels(models);
    for (QAbstractItemModel* model : models) {
        auto* list = qobject_cast<CAbstractElementListModel*>(model);
        if (list && list->GetLogicModelType() == type) return list;
    }
    return nullptr;
}

CITaskListModel* CAreaModel::GetChildTaskListModel() const {
    QVector<QAbstractItemModel*> models;
    GetAllModels(models);
    for (QAbstractItemModel* model : models) {
        if (auto* list = qobject_cast<CITaskListModel*>(model)) return list;
    }
    return nullptr;
}

bool CAreaModel::GetChildElements(QVector<corvane::IElement*>& out) const {
    out.clear();
    QVector<corvane::IElement*> elements;
    if (CAbstractElementListModel* cameras = GetChildElementListModel(EncodingChannelList)) {
        cameras->GetAllElements(elements);
        out += elements;
    }
    if (CITaskListModel* tasks = GetChildTaskListModel()) {
        tasks->GetAllElements(elements);
        out += elements;
    }
    return true;
}

QModelIndex CAreaModel::GetAreaIndexByAreaID(const std::string& areaID) {
    if (areaID == m_areaID) return GetAreaIndex();
    QVector<CAreaModel*> children;
    GetChildAreaModels(children);
    for (CAreaModel* child : children) {
        const QModelIndex index = child->GetAreaIndexByAreaID(areaID);
        if (index.isValid()) return MapFromSource(index);
    }
    return QModelIndex();
}

QModelIndex CAreaModel::GetElementIndexByElementID(const std::string& elementID) {
    QModelIndex found;
    forEachSubModel([&](QAbstractItemModel* model, LogicModelType type) {
        QModelIndex index;
        if (type == Area) {
            if (auto* child = qobject_cast<CAreaModel*>(model)) {
                index = child->GetElementIndexByElementID(elementID);
            }
        } else if (isElementList(type)) {
            if (auto* list = qobject_cast<CAbstractElementListModel*>(model)) {
                index = list->GetElementIndex(elementID);
            }
        } else if (type == TaskList) {
            if (auto* list = qobject_cast<CITaskListModel*>(model)) {
                index = list->GetElementIndex(elementID);
            }
        }
        if (index.isValid()) found = MapFromSource(index);
        return found.isValid();
    });
    return found;
}

}  // namespace Kovrel
