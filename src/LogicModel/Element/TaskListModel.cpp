/*
 * Presents the tasks of one area as a sequence of sub-models, one CTaskElementModel each, below an
 * optional header row. Records from the area enter through UpdateUiAreaState(), travel as a signal
 * to onUiAreaEvent(), and become hints to the live list in m_tasks. That list asks TaskRows to
 * list the area's tasks, look one up or build a node, so the area decides content and order.
 * Lookups by GUID walk the sub-models directly and keep no index of their own. When tasks are not
 * loaded, or the manager or area is null, m_tasks stays null and additions, removals and records
 * have no effect.
 */
#include <Kovrel/LogicModel/Element/TaskListModel.h>

#include <QStandardItemModel>
#include <new>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LogicModel/Element/TaskElementModel.h>
#include <Kovrel/LiveList/LiveList.h>
#include <Kovrel/LogicModel/LogicIcon.h>
#include "QuorixGUIToolkit/StandardItem.h"

namespace Kovrel {

namespace {

// The task nodes among the sub-models, in their order.
template <class Visit>
bool forEachTaskNode(const QuorixGUIToolkit::CCombination_Model& list, Visit visit) {
    // A visit that returns true ends the walk, and true is passed on; false means that every task
    // node was visited. Sub-models of other classes fail the cast and are skipped.
    QVector<QAbstractItemModel*> models;
    list.GetAllModels(models);
    for (QAbstractItemModel* model : models) {
        auto* node = qobject_cast<CTaskElementModel*>(model);
        if (node && visit(*node)) return true;
    }
    return false;
}

CTaskElementModel* findTaskNode(const QuorixGUIToolkit::CCombination_Model& list,
                                const std::string& elementGUID) {
    CTaskElementModel* found = nullptr;
    // An empty GUID finds nothing, even if some element reports an empty GUID itself.
    if (elementGUID.empty()) return nullptr;
    forEachTaskNode(list, [&](CTaskElementModel& node) {
        auto element = node.getElement();
        if (element && element->getGUID() == elementGUID) found = &node;
        return found != nullptr;
    });
    return found;
}

}  // namespace

// The task nodes among the sub-models.
class CITaskListModel::TaskRows : public CObjectRows<CSubModelRows, corvane::IElement> {
public:
    explicit TaskRows(CITaskListModel& list) : CObjectRows(list), m_list(list) {}

private:
    bool List(std::vector<std::shared_ptr<corvane::IElement>>& tasks) override {
        return m_list.m_groupManager->getElementsOfGroup(
            tasks, m_list.m_area, corvane::IElement::Task, m_list.m_param.groupQueryFlag);
    }
    std::shared_ptr<corvane::IElement> Find(const std::string& key) override {
        auto task = m_list.m_groupManager->createElementCopy(m_list.m_area->getGUID(), key);
        // The kind is checked on the object because a record's kind may be 0, which
        // onUiAreaEvent() lets through as a possible task. Anything else is treated as not found.
        return task && task->getElementType() == corvane::IElement::Task ? task : nullptr;
    }
    bool ModelMember(QAbstractItemModel& model, CLiveList::Member& member) const override {
        return NodeMember<CTaskElementModel>(
            model, member, [](CTaskElementModel& node) { return node.getElement(); });
    }
    QAbstractItemModel* BuildModel(const CLiveList::Member& member, std::size_t) override {
        auto task = ObjectOf(member);
        // Listed members are checked for their kind again here, so a node is built for tasks only.
        // Null is returned for a missing object, another kind or a failed allocation.
        if (!task || task->getElementType() != corvane::IElement::Task) return nullptr;
        return new (std::nothrow) CTaskElementModel(m_list.m_param, task, &m_list);
    }

    CITaskListModel& m_list;
};

CITaskListModel::CITaskListModel(const LogicNodeParam& param,
                                 std::shared_ptr<corvane::IGroupManager> groupManager,
                                 std::shared_ptr<corvane::IGroup> area, QObject* parent)
    : CCombination_Model(parent),
      m_groupManager(std::move(groupManager)),
      m_area(std::move(area)),
      m_param(param) {
    auto* root = qobject_cast<QStandardItemModel*>(GetRootModel());
    // The header goes into the root model before the loadTasks test, so it shows even when no
    // tasks are loaded.
    if (m_param.showTaskHeader && root) {
        auto* header = new QuorixGUIToolkit::CStandardItem(CLogicIcon::GetTaskIcon(), tr("Task"));
        header->setEditable(false);
        header->setData(static_cast<int>(TaskListHeader), NodeTypeRole);
        root->appendRow(header);
    }
    if (!m_param.loadTasks) return;
    SetColumnCount(1);
    if (!m_groupManager || !m_area) return;
    // Connected before the area is observed, so that no event is emitted unheard, and observed
    // before it is listed: what changes while the list fills arrives queued behind the fill.
    RegisterLogicParamMetaTypes();
    connect(this, &CITaskListModel::signalUiAreaEvent, this, &CITaskListModel::onUiAreaEvent,
            Qt::AutoConnection);
    // Created before the link is attached, since UpdateUiAreaState() needs it for the first
    // record. TaskRows uses the manager and the area without checking them, which the null test
    // above allows.
    m_tasks = std::make_unique<TaskRows>(*this);
    m_link.Attach(m_area, this);
    m_tasks->order.Reconcile();
}

CITaskListModel::~CITaskListModel() {
    // Records stop before the two pointers are released: TaskRows dereferences both, and a
    // reconcile after the release would fail.
    m_link.Detach();
    m_area.reset();
    m_groupManager.reset();
}

void CITaskListModel::UpdateUiAreaState(const corvane::IGroupObserver::Param& param) {
    if (!m_link.IsOpen()) return;
    // Noted before the emit, because a directly connected handler runs to its Arrived() within the
    // emit.
    if (m_tasks) m_tasks->order.Raised();
    emit signalUiAreaEvent(param);
}

void CITaskListModel::onUiAreaEvent(IUiAreaObserver::Param struParam) {
    if (!m_tasks) return;
    // Additions and moves of other kinds pass by; a removal names no kind that can be trusted.
    const bool task =
        struParam.elementType == corvane::IElement::Task || struParam.elementType == 0;
    CLiveList& order = m_tasks->order;
    switch (static_cast<int>(struParam.state)) {
        case corvane::IGroupObserver::ElementAdded:
        case corvane::IGroupObserver::ElementAddedWithInfo:
            // The row number only fills the parameter; AddElement() ignores it, and the task gets
            // its place from the area's order.
            if (task) AddElement(struParam.strElementGUID, static_cast<unsigned int>(rowCount()));
            break;
        case corvane::IGroupObserver::ElementOrderChanged:
            if (task) order.Moved(struParam.strElementGUID);
            break;
        case corvane::IGroupObserver::ElementRemoved:
            RemoveElement(struParam.strElementGUID);
            break;
        case corvane::IGroupObserver::ElementsDeleted:
            // One record may name many elements. Three GUIDs make three Removed() calls but a
            // single Arrived() below, matching the single Raised() for the record.
            for (const std::string& guid : struParam.setElementGUIDs) RemoveElement(guid);
            break;
        default:
            break;
    }
    // Also runs for ignored states and other kinds, so no raised record is left without its
    // arrival.
    order.Arrived();
}

// Additions and removals are hints to the task list, which follows the area's own order at its
// next reconcile; no node is placed by a row an event or a caller gives.
void CITaskListModel::AddElements(std::vector<std::shared_ptr<corvane::IElement>> elements,
                                  unsigned int) {
    if (!m_tasks) return;
    for (const auto& element : elements) {
        // Only the GUID is passed on; the objects handed in are not kept by this function. Null
        // entries are skipped.
        if (element) m_tasks->order.Added(element->getGUID());
    }
}

void CITaskListModel::AddElement(const std::string& elementGUID, unsigned int) {
    if (m_tasks) m_tasks->order.Added(elementGUID);
}

void CITaskListModel::RemoveElement(const std::string& elementGUID) {
    if (m_tasks) m_tasks->order.Removed(elementGUID);
}

bool CITaskListModel::IsExistElement(const std::string& elementGUID) const {
    return findTaskNode(*this, elementGUID) != nullptr;
}

corvane::IElement* CITaskListModel::getElementByGuid(const std::string& elementGUID) {
    CTaskElementModel* node = findTaskNode(*this, elementGUID);
    // The pointer is borrowed. The shared pointer from getElement() ends with this statement, and
    // the node's own one keeps the element alive, so the result must not outlive the node.
    return node ? node->getElement().get() : nullptr;
}

QModelIndex CITaskListModel::GetElementIndex(const std::string& elementGUID) {
    QModelIndex found;
    if (elementGUID.empty()) return found;
    forEachTaskNode(*this, [&](CTaskElementModel& node) {
        // Matches by the GUID stored on the node's first row, not by the element it holds, so a
        // node without a row is passed over.
        const QModelIndex taskRow = node.index(0, 0);
        const QVariant value = taskRow.data(ElementGUIDRole);
        if (value.isValid() && ToUtf8(value.toString()) == elementGUID) {
            // The index belongs to the node's model and has to be translated into this list's
            // coordinates. If that yields an invalid index, the walk goes on to the next node.
            found = MapFromSource(taskRow);
        }
        return found.isValid();
    });
    return found;
}

bool CITaskListModel::GetAllElements(QVector<corvane::IElement*>& out) const {
    out.resize(0);  // keeps the capacity
    forEachTaskNode(*this, [&](CTaskElementModel& node) {
        // Nodes without an element are left out, so the result can be shorter than the number of
        // nodes. The pointers are borrowed from the nodes.
        if (auto element = node.getElement()) out.append(element.get());
        // False keeps the walk going to the last node.
        return false;
    });
    return true;
}

}  // namespace Kovrel
