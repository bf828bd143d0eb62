#include <Kovrel/LogicModel/Element/ElementListModel.h>

#include <QList>
#include <algorithm>
#include <new>
#include <unordered_set>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LogicModel/Element/ElementItem.h>
#include <Kovrel/LiveList/LiveList.h>
#include <Kovrel/LogicModel/LogicModelFactory.h>
#include <Kovrel/LogicModel/LogicModelUtil.h>
#include "QuorixGUIToolkit/StandardItem.h"

namespace Kovrel {

namespace {

// 1 when the list shows a header row: the first row, the one without an element GUID.
int headerRows(const QStandardItemModel& model) {
    const QStandardItem* first = model.item(0);
    return first && !first->data(ElementGUIDRole).isValid() ? 1 : 0;
}

// The row at which an element given this position goes: never above the header row, never past
// the last row.
int elementInsertRow(QStandardItem* root, unsigned int position) {
    const int last = root->rowCount();
    const int header = headerRows(*root->model());
    if (position > static_cast<unsigned int>(last)) return last;
    return static_cast<int>(position) < header ? header : static_cast<int>(position);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CAbstractElementListModel

CAbstractElementListModel::CAbstractElementListModel(LogicModelType type,
                                                     const LogicNodeParam& param, QObject* parent)
    : CStandardItemModel(parent), m_param(param), m_type(type) {
    setColumnCount(1);
    const LogicKindInfo* kind = FindElementListKind(type);
    if (kind && param.*kind->header) {
        auto* header = new QuorixGUIToolkit::CStandardItem(GetElementIcon(kind->elementType, true),
                                                           tr(kind->headerKey));
        header->setEditable(false);
        header->setData(static_cast<int>(kind->headerNodeType), NodeTypeRole);
        appendRow(header);
    }
    qRegisterMetaType<CAreaEvent>();
    connect(this, &CAbstractElementListModel::SignalAreaEvent, this,
            &CAbstractElementListModel::OnAreaEvent, Qt::AutoConnection);
}

CAbstractElementListModel::~CAbstractElementListModel() = default;

bool CAbstractElementListModel::IgnoreFSElment(const int& elementType) const {
    if (elementType == 0) return false;
    const LogicKindInfo* kind = FindElementListKind(m_type);
    return kind && elementType != kind->elementType;
}

QModelIndex CAbstractElementListModel::GetElementIndex(const std::string& elementGUID) const {
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex index = this->index(row, 0);
        const QVariant value = index.data(ElementGUIDRole);
        if (value.isValid() && ToUtf8(value.toString()) == elementGUID) return index;
    }
    return QModelIndex();
}

void CAbstractElementListModel::ChanngeElementOrder(const std::string& elementGUID,
                                                    unsigned int position) {
    const QModelIndex index = GetElementIndex(elementGUID);
    if (!index.isValid()) return;
    QList<QStandardItem*> row = invisibleRootItem()->takeRow(index.row());
    invisibleRootItem()->insertRow(elementInsertRow(invisibleRootItem(), position), row);
}

void CAbstractElementListModel::UpdateUiAreaState(const corvane::IGroupObserver::Param& param) {
    if (!AcceptsEvents()) return;
    if (IgnoreFSElment(param.elementType)) return;
    if (m_counted) m_counted->Raised();
    emit SignalAreaEvent(CAreaEvent(param));
}

void CAbstractElementListModel::OnAreaEvent(const CAreaEvent& eventArea) {
    ApplyAreaEvent(eventArea);
}

void CAbstractElementListModel::ApplyAreaEvent(const CAreaEvent& eventArea) {
    const std::string elementGUID = eventArea.GetElementGUID();
    const unsigned int rows = static_cast<unsigned int>(rowCount());
    const unsigned int index = eventArea.GetChangeOrderIndex();
    const unsigned int position = rows < index ? rows : index;
    switch (eventArea.GetStateType()) {
        case CCommonAreaEvent::AreaElementRemoved:
        case CCommonAreaEvent::AreaElementDeleted:
            RemoveElement(elementGUID);
            break;
        case CCommonAreaEvent::AreaElementOrderChanged:
            ChanngeElementOrder(elementGUID, position);
            break;
        case CCommonAreaEvent::AreaElementAddedWithInfo:
            if (!IsExistElement(elementGUID)) {
                AddElement(elementGUID, position, eventArea.GetElementInfo());
            }
            break;
        case CCommonAreaEvent::AreaElementsDeleted:
            for (const std::string& guid : eventArea.GetElementGUIDList()) RemoveElement(guid);
            break;
        default:
            break;
    }
}

// ---------------------------------------------------------------------------------------------
// CElementListModel

// The list's element rows, below the header row.
class CElementListModel::LiveRows : public CObjectRows<CItemListRows, corvane::IElement> {
public:
    explicit LiveRows(CElementListModel& list) : CObjectRows(list), m_list(list) {}

    // A list handed in was read before this model observed the area, so it only stands in for
    // the fill, and only when the area cannot be listed again.
    const std::vector<std::shared_ptr<corvane::IElement>>* given = nullptr;

private:
    bool List(std::vector<std::shared_ptr<corvane::IElement>>& elements) override {
        if (m_list.m_groupManager->getElementsOfGroup(elements, m_list.m_area,
                                                      m_list.getElementType(),
                                                      m_list.m_listParam.groupQueryFlag)) {
            return true;
        }
        if (!given) return false;
        elements = *given;
        return true;
    }
    std::shared_ptr<corvane::IElement> Find(const std::string& key) override {
        auto element = m_list.m_groupManager->createElementCopy(m_list.m_area->getGUID(), key);
        return element && !m_list.ingoreElement(element->getElementType()) ? element : nullptr;
    }
    int FirstRow() const override { return headerRows(m_list); }
    bool RowMember(QStandardItem& item, CLiveList::Member& member) const override {
        return ItemMember<CElementItem>(item, ElementGUIDRole, member,
                                        [](CElementItem& row) { return row.GetElement(); });
    }
    // An element of another kind in what the layer gave gets no row.
    QStandardItem* BuildItem(const CLiveList::Member& member, std::size_t) override {
        return m_list.MakeRow(ObjectOf(member));
    }

    CElementListModel& m_list;
};

CElementListModel::CElementListModel(
    LogicModelType type, const LogicNodeParam& param,
    std::shared_ptr<corvane::IGroupManager> manager, std::shared_ptr<corvane::IGroup> area,
    const std::vector<std::shared_ptr<corvane::IElement>>& elements, CElementModelFactory* factory,
    QObject* parent, StruResouceOfElementParam resources)
    : CAbstractElementListModel(type, param, parent),
      m_groupManager(std::move(manager)),
      m_area(std::move(area)),
      m_factory(factory),
      m_listParam(param),
      m_resources(std::move(resources)) {
    Load(&elements);
}

CElementListModel::CElementListModel(LogicModelType type, const LogicNodeParam& param,
                                     std::shared_ptr<corvane::IGroupManager> manager,
                                     std::shared_ptr<corvane::IGroup> area,
                                     CElementModelFactory* factory, QObject* parent,
                                     StruResouceOfElementParam resources)
    : CAbstractElementListModel(type, param, parent),
      m_groupManager(std::move(manager)),
      m_area(std::move(area)),
      m_factory(factory),
      m_listParam(param),
      m_resources(std::move(resources)) {
    Load(nullptr);
}

void CElementListModel::Load(const std::vector<std::shared_ptr<corvane::IElement>>* given) {
    if (ingoreAllElements() || !m_area || !m_groupManager) return;
    m_live = std::make_unique<LiveRows>(*this);
    CountEventsIn(m_live->order);
    // Observed before it is listed: an element added or removed while the list fills arrives as
    // an event queued behind the fill, and the rows follow the area once it is in.
    m_link.Attach(m_area, this);
    m_live->given = given;
    m_live->order.Reconcile();
    m_live->given = nullptr;
}

CElementListModel::~CElementListModel() {
    // The area's callbacks stop before any row or member goes.
    m_link.Detach();
    if (!ingoreAllElements()) {
        for (int row = 0; row < rowCount(); ++row) {
            if (auto* item = dynamic_cast<CElementItem*>(this->item(row))) item->Clear();
        }
    }
}

corvane::IElement::ElementType CElementListModel::getElementType() const {
    const LogicKindInfo* kind = FindElementListKind(m_type);
    return kind ? kind->elementType : static_cast<corvane::IElement::ElementType>(0);
}

bool CElementListModel::ingoreAllElements() const {
    const LogicKindInfo* kind = FindElementListKind(m_type);
    return kind && !(m_listParam.*kind->load);
}

bool CElementListModel::ingoreElement(corvane::IElement::ElementType type) const {
    return type != getElementType();
}

void CElementListModel::ApplyAreaEvent(const CAreaEvent& eventArea) {
    if (!m_live) return;
    CLiveList& order = m_live->order;
    switch (eventArea.GetStateType()) {
        case CCommonAreaEvent::AreaElementRemoved:
        case CCommonAreaEvent::AreaElementDeleted:
            order.Removed(eventArea.GetElementGUID());
            break;
        case CCommonAreaEvent::AreaElementOrderChanged:
            order.Moved(eventArea.GetElementGUID());
            break;
        case CCommonAreaEvent::AreaElementAddedWithInfo:
            order.Added(eventArea.GetElementGUID());
            break;
        case CCommonAreaEvent::AreaElementsDeleted:
            for (const std::string& guid : eventArea.GetElementGUIDList()) order.Removed(guid);
            break;
        default:
            break;
    }
    order.Arrived();
}

CAbstractElementItem* CElementListModel::MakeRow(
    const std::shared_ptr<corvane::IElement>& element) {
    if (!element || ingoreElement(element->getElementType())) return nullptr;
    CAbstractElementItem* row = nullptr;
    if (m_factory) row = m_factory->CreateElementItem(element);
    if (!row) {
        row = new (std::nothrow) CElementNickNameItem(element, m_listParam.groupQueryFlag, nullptr);
    }
    if (!row) return nullptr;
    MoveToMainThread(row);
    for (const StruSingleResouceOfElementParam& resource : m_resources.resources) {
        auto* child = new QuorixGUIToolkit::CStandardItem(m_resources.icon, resource.text);
        child->setData(resource.value, ResourceValueRole);
        child->setCheckable(m_resources.checkable);
        child->setEditable(m_resources.editable);
        row->appendRow(child);
    }
    connect(row, &CAbstractElementItem::SignalElementEvent, this,
            &CAbstractElementListModel::SignalElementEvent, Qt::AutoConnection);
    return row;
}

void CElementListModel::AddElements(std::vector<std::shared_ptr<corvane::IElement>> elements,
                                    unsigned int position) {
    if (elements.empty()) return;
    QList<QStandardItem*> rows;
    // One row per GUID: neither a listed element nor a repeat within the batch gets a second.
    std::unordered_set<std::string> added;
    for (const auto& element : elements) {
        if (!element || ingoreElement(element->getElementType())) continue;
        const std::string guid = element->getGUID();
        if (IsExistElement(guid) || !added.insert(guid).second) continue;
        if (CAbstractElementItem* row = MakeRow(element)) rows.append(row);
    }
    if (rows.isEmpty()) return;
    invisibleRootItem()->insertRows(elementInsertRow(invisibleRootItem(), position), rows);
}

void CElementListModel::AddElement(const std::string& elementGUID, unsigned int position,
                                   const std::string& elementInfo) {
    if (!m_groupManager || !m_area) return;
    auto element = m_groupManager->createElementCopy(m_area->getGUID(), m_area->getName(),
                                                     elementGUID, elementInfo);
    if (element) AddElements({element}, position);
}

void CElementListModel::AddElement(const std::string& elementGUID, unsigned int position) {
    if (!m_groupManager || !m_area) return;
    auto element = m_groupManager->createElementCopy(m_area->getGUID(), elementGUID);
    if (element) AddElements({element}, position);
}

void CElementListModel::RemoveElement(const std::string& elementGUID) {
    if (elementGUID.empty()) return;
    const QModelIndex index = GetElementIndex(elementGUID);
    if (!index.isValid()) return;
    auto* row = dynamic_cast<CElementItem*>(itemFromIndex(index));
    if (!row || !row->GetElement()) return;
    removeRow(index.row());
}

bool CElementListModel::IsExistElement(const std::string& elementGUID) const {
    return GetElementIndex(elementGUID).isValid();
}

corvane::IElement* CElementListModel::FindElementByElementID(const std::string& elementGUID) const {
    if (elementGUID.empty()) return nullptr;
    const QModelIndex index = GetElementIndex(elementGUID);
    if (!index.isValid()) return nullptr;
    auto* row = dynamic_cast<CElementItem*>(itemFromIndex(index));
    return row ? row->GetElement() : nullptr;
}

bool CElementListModel::GetAllElements(QVector<corvane::IElement*>& out) const {
    out.clear();
    for (int row = 0; row < rowCount(); ++row) {
        if (auto* item = dynamic_cast<CElementItem*>(this->item(row))) {
            out.append(item->GetElement());
        }
    }
    return true;
}

}  // namespace Kovrel
