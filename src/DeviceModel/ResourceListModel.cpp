/*
 * Connects a device list's order, kept by CLiveList, to a source that knows the objects and their
 * GUIDs. CDeviceListOrder passes change notices to the order; the row adapters answer its
 * questions by asking the source which objects exist, what a shown row holds and how to build a
 * new one. One adapter serves lists of items, the other lists combined from sub-models. Both keep
 * only a reference to the source, which must outlive them.
 */
#include <Kovrel/DeviceModel/ResourceListModel.h>
#include <Kovrel/LiveList/LiveList.h>

#include "QuorixGUIToolkit/Combination_Model.h"

namespace Kovrel {

namespace {

// The members of a device list as its source reads them; Rows is CItemListRows or CSubModelRows.
template <class Rows>
class CSourceRows : public Rows {
public:
    CSourceRows(typename Rows::Model& model, CDeviceListOrder::ISource& source)
        : Rows(model), m_source(source) {}

    bool ListMembers(std::vector<CLiveList::Member>& members) override {
        std::vector<std::shared_ptr<void>> objects;
        // A source that cannot list its objects makes the whole call fail, with members left
        // untouched, so failure stays distinct from an empty list.
        if (!m_source.List(objects)) {
            return false;
        }
        CLiveList::Held(objects, members);
        return true;
    }
    void NameMember(CLiveList::Member& member) override {
        // A member without an identity has no object to ask about and keeps the key it came with.
        if (member.identity) {
            member.key = m_source.GUIDOf(member.identity);
        }
    }
    CLiveList::Member FindMember(const std::string& key) override {
        return CLiveList::Found(key, m_source.Find(key));
    }
    void Reconciled(std::vector<CLiveList::Member>& shown, int built) override {
        std::vector<std::string> guids;
        guids.reserve(shown.size());
        for (const CLiveList::Member& member : shown) {
            guids.push_back(member.key);
        }
        // The source gets one GUID per shown member, in the same order, before the base class
        // handles the result.
        m_source.Shown(guids);
        Rows::Reconciled(shown, built);
    }

protected:
    // The member a row shows: its object's GUID and identity.
    void Holding(const void* object, CLiveList::Member& member) const {
        member.key = m_source.GUIDOf(object);
        member.identity = object;
    }

    CDeviceListOrder::ISource& m_source;
};

class CItemRows final : public CSourceRows<CItemListRows> {
public:
    CItemRows(QStandardItemModel& list, int guidRole, CDeviceListOrder::ISource& source)
        : CSourceRows(list, source), m_guidRole(guidRole) {}

private:
    bool RowMember(QStandardItem& item, CLiveList::Member& member) const override {
        const void* object = nullptr;
        // The held object decides first. When the source does not know the item, or knows it but
        // reports no object, the GUID stored under the list's role identifies the row instead.
        if (m_source.ItemObject(item, object) && object) {
            Holding(object, member);
            return true;
        }
        return KeyUnder(item, m_guidRole, member);
    }
    QStandardItem* BuildItem(const CLiveList::Member& member, std::size_t) override {
        return m_source.BuildItem(member.object);
    }

    const int m_guidRole;
};

class CModelRows final : public CSourceRows<CSubModelRows> {
public:
    using CSourceRows::CSourceRows;

private:
    bool ModelMember(QAbstractItemModel& model, CLiveList::Member& member) const override {
        const void* object = nullptr;
        if (!m_source.ModelObject(model, object)) {
            return false;
        }
        // A model the source recognises counts even when it holds no object; member then stays as
        // it was passed in.
        if (object) {
            Holding(object, member);
        }
        return true;
    }
    QAbstractItemModel* BuildModel(const CLiveList::Member& member, std::size_t) override {
        return m_source.BuildModel(member.object);
    }
};

}  // namespace

struct CDeviceListOrder::Private {
    std::unique_ptr<CLiveList::IRows> rows;
    // Points into the object that rows owns, so it is valid only as long as rows keeps that
    // object.
    CLiveList* order = nullptr;
};

CDeviceListOrder::ISource::~ISource() = default;

bool CDeviceListOrder::ISource::ItemObject(QStandardItem&, const void*&) {
    return false;
}

bool CDeviceListOrder::ISource::ModelObject(QAbstractItemModel&, const void*&) {
    return false;
}

// The defaults let a source implement only the calls for its kind of list, items or sub-models.
QStandardItem* CDeviceListOrder::ISource::BuildItem(const std::shared_ptr<void>&) {
    return nullptr;
}

QAbstractItemModel* CDeviceListOrder::ISource::BuildModel(const std::shared_ptr<void>&) {
    return nullptr;
}

void CDeviceListOrder::ISource::Shown(const std::vector<std::string>&) {}

CDeviceListOrder::CDeviceListOrder(QStandardItemModel& list, int guidRole, ISource& source)
    : d(std::make_unique<Private>()) {
    auto rows = std::make_unique<CItemRows>(list, guidRole, source);
    // Taken while the pointer still has the concrete type; moving the unique_ptr afterwards leaves
    // the object, and so this address, in place.
    d->order = &rows->order;
    d->rows = std::move(rows);
}

CDeviceListOrder::CDeviceListOrder(QuorixGUIToolkit::CCombination_Model& list, ISource& source)
    : d(std::make_unique<Private>()) {
    auto rows = std::make_unique<CModelRows>(list, source);
    d->order = &rows->order;
    d->rows = std::move(rows);
}

CDeviceListOrder::~CDeviceListOrder() = default;

void CDeviceListOrder::Raised() {
    d->order->Raised();
}

void CDeviceListOrder::Added(const std::string& guid) {
    d->order->Added(guid);
}

// The function is handed on uncalled, so no GUID is worked out here.
void CDeviceListOrder::Added(std::function<std::string()> guid) {
    d->order->Added(std::move(guid));
}

void CDeviceListOrder::Removed(const std::string& guid) {
    d->order->Removed(guid);
}

void CDeviceListOrder::Arrived() {
    d->order->Arrived();
}

}  // namespace Kovrel
