#include <Kovrel/LogicModel/Element/ElementListModel.h>

#include <QList>
#include <algorithm>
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

void CAbstractElementListModel::MoveElement(const std::string& elementGUID, unsigned int position) {
    ChanngeElementOrder(elementGUID, position);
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
            MoveElement(elementGUID, position);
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
    if (!element) return;
    AreaPlaces places;
    if (ReadAreaOrder(places)) {
        FollowAreaOrder(places, std::string());
        position = RowInAreaOrder(places, elementGUID, position);
    }
    AddElements({element}, position);
}

void CElementListModel::AddElement(const std::string& elementGUID, unsigned int position) {
    if (!m_groupManager || !m_area) return;
    auto element = m_groupManager->createElementCopy(m_area->getGUID(), elementGUID);
    if (!element) return;
    AreaPlaces places;
    if (ReadAreaOrder(places)) {
        FollowAreaOrder(places, std::string());
        position = RowInAreaOrder(places, elementGUID, position);
    }
    AddElements({element}, position);
}

void CElementListModel::MoveElement(const std::string& elementGUID, unsigned int position) {
    AreaPlaces places;
    if (!ReadAreaOrder(places)) {
        ChanngeElementOrder(elementGUID, position);
        return;
    }
    FollowAreaOrder(places, elementGUID);
}

bool CElementListModel::ReadAreaOrder(AreaPlaces& places) const {
    std::vector<std::shared_ptr<corvane::IElement>> elements;
    if (!m_groupManager || !m_area ||
        !m_groupManager->getElementsOfGroup(elements, m_area, getElementType(),
                                            m_listParam.groupQueryFlag)) {
        return false;
    }
    places.clear();
    places.reserve(elements.size());
    std::size_t place = 0;
    for (const auto& element : elements) {
        if (element && places.emplace(element->getGUID(), place).second) ++place;
    }
    return true;
}

std::vector<std::string> CElementListModel::RowGUIDs() const {
    std::vector<std::string> guids;
    guids.reserve(static_cast<std::size_t>(rowCount()));
    for (int row = 0; row < rowCount(); ++row) {
        const QVariant guid = index(row, 0).data(ElementGUIDRole);
        guids.push_back(guid.isValid() ? ToUtf8(guid.toString()) : std::string());
    }
    return guids;
}

void CElementListModel::FollowAreaOrder(const AreaPlaces& places, const std::string& movedGUID) {
    // Each row's place in the area; none for the header row and for rows whose element left.
    const std::size_t none = places.size();
    std::vector<std::size_t> rowPlaces;
    std::size_t movedPlace = none;
    {
        const std::vector<std::string> guids = RowGUIDs();
        rowPlaces.reserve(guids.size());
        for (const std::string& guid : guids) {
            const auto found = guid.empty() ? places.end() : places.find(guid);
            rowPlaces.push_back(found == places.end() ? none : found->second);
            if (!movedGUID.empty() && guid == movedGUID) movedPlace = rowPlaces.back();
        }
    }
    const int rows = static_cast<int>(rowPlaces.size());

    // The longest run of rows already in the area's order stays; the moved element is left out
    // of it, so that an event moves its own element rather than its neighbours.
    std::vector<int> ranked;
    for (int row = 0; row < rows; ++row) {
        const std::size_t place = rowPlaces[static_cast<std::size_t>(row)];
        if (place != none && place != movedPlace) ranked.push_back(row);
    }
    const auto placeAt = [&](int i) {
        return rowPlaces[static_cast<std::size_t>(ranked[static_cast<std::size_t>(i)])];
    };
    std::vector<int> tails;  // per run length, the index in ranked of the smallest last place
    std::vector<int> previous(ranked.size(), -1);
    for (int i = 0; i < static_cast<int>(ranked.size()); ++i) {
        const auto at =
            std::lower_bound(tails.begin(), tails.end(), placeAt(i),
                             [&](int t, std::size_t place) { return placeAt(t) < place; });
        previous[static_cast<std::size_t>(i)] = at == tails.begin() ? -1 : *(at - 1);
        if (at == tails.end()) {
            tails.push_back(i);
        } else {
            *at = i;
        }
    }
    std::vector<bool> stays(ranked.size(), false);
    for (int i = tails.empty() ? -1 : tails.back(); i >= 0;
         i = previous[static_cast<std::size_t>(i)]) {
        stays[static_cast<std::size_t>(i)] = true;
    }
    // Places identify the rows to move: each element has one row and one place.
    std::vector<std::size_t> pending;
    for (std::size_t i = 0; i < ranked.size(); ++i) {
        if (!stays[i]) pending.push_back(placeAt(static_cast<int>(i)));
    }
    if (movedPlace != none) pending.push_back(movedPlace);
    if (pending.empty()) return;

    // In the area's order, each goes between its nearest settled neighbours: the rows that stay
    // and those already moved. The ones still to move have later places and are passed over.
    std::sort(pending.begin(), pending.end());
    std::vector<bool> unsettled(rowPlaces.size(), false);
    for (int row = 0; row < rows; ++row) {
        const std::size_t place = rowPlaces[static_cast<std::size_t>(row)];
        unsettled[static_cast<std::size_t>(row)] =
            place != none && std::binary_search(pending.begin(), pending.end(), place);
    }
    const int header = rows > 0 && !index(0, 0).data(ElementGUIDRole).isValid() ? 1 : 0;
    for (const std::size_t place : pending) {
        const int from = static_cast<int>(std::find(rowPlaces.begin(), rowPlaces.end(), place) -
                                          rowPlaces.begin());
        unsettled[static_cast<std::size_t>(from)] = false;
        int before = header - 1;
        int after = rows;
        for (int row = 0; row < rows; ++row) {
            const std::size_t other = rowPlaces[static_cast<std::size_t>(row)];
            if (row == from || other == none || unsettled[static_cast<std::size_t>(row)]) continue;
            if (other < place) before = std::max(before, row);
            if (other > place) after = std::min(after, row);
        }
        if (before < from && from < after) continue;
        const int to = before < from ? before + 1 : before;
        QList<QStandardItem*> row = invisibleRootItem()->takeRow(from);
        invisibleRootItem()->insertRow(to, row);
        rowPlaces.erase(rowPlaces.begin() + from);
        rowPlaces.insert(rowPlaces.begin() + to, place);
        unsettled.erase(unsettled.begin() + from);
        unsettled.insert(unsettled.begin() + to, false);
    }
}

unsigned int CElementListModel::RowInAreaOrder(const AreaPlaces& places,
                                               const std::string& elementGUID,
                                               unsigned int position) const {
    const auto found = places.find(elementGUID);
    if (found == places.end()) return position;
    const std::vector<std::string> guids = RowGUIDs();
    int before = -1;
    std::size_t nearest = 0;
    for (int row = 0; row < static_cast<int>(guids.size()); ++row) {
        const auto other = places.find(guids[static_cast<std::size_t>(row)]);
        if (other == places.end() || other->second >= found->second) continue;
        if (before < 0 || other->second > nearest) {
            before = row;
            nearest = other->second;
        }
    }
    // Without an element before it, the element goes first, below the header row.
    return static_cast<unsigned int>(before + 1);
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
