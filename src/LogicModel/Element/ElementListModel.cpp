#include <Kovrel/LogicModel/Element/ElementListModel.h>

#include <QList>
#include <new>
#include <unordered_map>
#include <unordered_set>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LogicModel/Element/ElementItem.h>
#include <Kovrel/LogicModel/LogicModelFactory.h>
#include <Kovrel/LogicModel/LogicModelUtil.h>
#include "QuorixGUIToolkit/StandardItem.h"

namespace Kovrel {

namespace {

// The row at which an element given this position goes: never above the header row (the one row
// without an element GUID), never past the last row.
int elementInsertRow(QStandardItem* root, unsigned int position) {
    const int last = root->rowCount();
    const QStandardItem* first = root->child(0);
    const int header = first && !first->data(ElementGUIDRole).isValid() ? 1 : 0;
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
    emit SignalAreaEvent(CAreaEvent(param));
}

void CAbstractElementListModel::OnAreaEvent(const CAreaEvent& eventArea) {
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
    // Observed before it is listed: an element added or removed while the list fills arrives as
    // an event queued behind the fill. A list handed in was read before this model observed the
    // area, so it only stands in when the area cannot be listed again.
    m_link.Attach(m_area, this);
    std::vector<std::shared_ptr<corvane::IElement>> elements;
    if (!m_groupManager->getElementsOfGroup(elements, m_area, getElementType(),
                                            m_listParam.groupQueryFlag) &&
        given) {
        elements = *given;
    }
    AddElements(std::move(elements), static_cast<unsigned int>(rowCount()));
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

        CAbstractElementItem* row = nullptr;
        if (m_factory) row = m_factory->CreateElementItem(element);
        if (!row) {
            row = new (std::nothrow)
                CElementNickNameItem(element, m_listParam.groupQueryFlag, nullptr);
        }
        if (!row) continue;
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
        rows.append(row);
    }
    if (rows.isEmpty()) return;
    invisibleRootItem()->insertRows(elementInsertRow(invisibleRootItem(), position), rows);
}

void CElementListModel::AddElement(const std::string& elementGUID, unsigned int position,
                                   const std::string& elementInfo) {
    if (!m_groupManager || !m_area) return;
    auto element = m_groupManager->createElementCopy(m_area->getGUID(), m_area->getName(),
                                                     elementGUID, elementInfo);
    if (element) AddElements({element}, RowInLayerOrder(elementGUID, position));
}

void CElementListModel::AddElement(const std::string& elementGUID, unsigned int position) {
    if (!m_groupManager || !m_area) return;
    auto element = m_groupManager->createElementCopy(m_area->getGUID(), elementGUID);
    if (element) AddElements({element}, RowInLayerOrder(elementGUID, position));
}

unsigned int CElementListModel::RowInLayerOrder(const std::string& elementGUID,
                                                unsigned int position) const {
    // The event's position is the area's order when the element joined it. An add queued
    // behind a removal of the same GUID may meet a list filled after later joins, so the row
    // follows the element's current neighbours instead: right after the nearest element before
    // it in the area that has a row.
    std::vector<std::shared_ptr<corvane::IElement>> elements;
    if (!m_groupManager->getElementsOfGroup(elements, m_area, getElementType(),
                                            m_listParam.groupQueryFlag)) {
        return position;
    }
    std::unordered_map<std::string, int> rows;
    for (int row = 0; row < rowCount(); ++row) {
        const QVariant guid = index(row, 0).data(ElementGUIDRole);
        if (guid.isValid()) rows.emplace(ToUtf8(guid.toString()), row);
    }
    int after = -1;
    for (const auto& element : elements) {
        if (!element) continue;
        const std::string guid = element->getGUID();
        if (guid == elementGUID) return static_cast<unsigned int>(after + 1);
        const auto found = rows.find(guid);
        if (found != rows.end()) after = found->second;
    }
    return position;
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
