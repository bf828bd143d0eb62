#pragma once

// The model side of every resource kind: a model that observes one device, shows one row (or one
// sub-model) per object of its kind, keeps the GUIDs it shows and follows the device's
// child-added, child-removed and batch-removal events. The per-kind model (a Q_OBJECT with the
// kind's signal, slot and operation names) derives from CResourceListModel, or for the
// composites from CDeviceResourceModel, and forwards to what is here.
//
// The rows follow the device's own list of the kind by the one live-list rule of the other trees:
// the device's current objects, in the order in which it lists them, are the truth, and the
// device's events are hints that the list changed. Once the events in flight are in, the list
// reads the device's objects once and brings its rows to them (CDeviceListOrder). The rows a fill
// or a caller adds go in as the call says.
//
// Every object is shown at most once: an add for a GUID already shown adds nothing, whichever
// path (constructor list, the device's list, direct call) it comes by.

#include <Kovrel/DeviceModel/ResourceItem.h>

#include <QAbstractItemModel>
#include <QHash>
#include <QStandardItem>
#include <QStandardItemModel>
#include <QString>
#include <QVariant>
#include <cstddef>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "QuorixGUIToolkit/StandardItemModel.h"
#include "corvane/DeviceInterfaces.h"

namespace QuorixGUIToolkit {
class CCombination_Model;
}  // namespace QuorixGUIToolkit

namespace Kovrel {

// Event type of a batch removal of the resources in setGUIDs whose kind is `kind`.
constexpr int kBatchRemovalEvent = 58;

// How a removal event finds its row.
enum class RemovalMatch {
    // The first row whose GUID role shows the GUID, confirmed by its object; no later row is
    // looked at.
    ShownRowConfirmed,
    // The first row whose object has the GUID.
    ByObject,
    // The first row that shows the GUID under its GUID role and whose object has it.
    ShownAndObject,
};

// The manager's copies of a kind that its list reads: all of a device's objects, in the device's
// order, and one by the device's and the object's GUID.
template <class Interface>
using CopyAll = bool (corvane::IAbstractDeviceManager::*)(std::vector<std::shared_ptr<Interface>>&,
                                                          const std::string&);
template <class Interface>
using CopyByGUID = std::shared_ptr<Interface> (corvane::IAbstractDeviceManager::*)(
    const std::string&, const std::string&);

// The device-event part of a kind record.
struct DeviceEventDefaults {
    static constexpr int batchKind = 0;  // none
    static constexpr bool removalNeedsShown = false;
    static constexpr bool removalNeedsManager = false;
    static constexpr bool addNeedsDevice = false;
};

template <std::size_t N>
bool isOneOf(int type, const int (&codes)[N]) {
    for (int code : codes) {
        if (type == code) {
            return true;
        }
    }
    return false;
}

// Applies one device event to a model of Kind: Kind gives the codes, the three-text copy call and
// two flags; the model gives its holdings and its add and remove steps. Codes that are not the
// kind's are ignored.
template <class Kind, class Holds, class Add, class Remove>
void dispatchDeviceEvent(const corvane::IAbstractDeviceObserver::Param& event,
                         const std::shared_ptr<corvane::IAbstractDeviceManager>& manager,
                         const std::shared_ptr<corvane::IAbstractDevice>& device, Holds&& holds,
                         Add&& add, Remove&& remove) {
    if (isOneOf(event.type, Kind::removedEvents)) {
        if ((!Kind::removalNeedsShown || holds(event.strChildGUID)) &&
            (!Kind::removalNeedsManager || manager)) {
            remove(event.strChildGUID);
        }
    } else if (event.type == Kind::addedEvent) {
        if (!manager || (Kind::addNeedsDevice && !device)) {
            return;
        }
        auto resource = Kind::createCopy(*manager, event.strDeviceGUID, event.strChildText2,
                                         event.strChildText1);
        if (resource) {
            add(std::move(resource));
        }
    } else if (Kind::batchKind != 0 && event.type == kBatchRemovalEvent &&
               event.kind == Kind::batchKind) {
        for (const std::string& guid : event.setGUIDs) {
            remove(guid);
        }
    }
}

// The order of one device list: the live-list rule over the rows of an item list (one item per
// object) or of a composite (one sub-model per object), with what the kind adds behind ISource.
// Belongs to the list model's thread, but for Raised, which the layer's thread calls.
//
// Cost: a delivery of k events costs k hints and, once they are in, one read of the device's list
// and one lookup per row in a hash table, as the rule has it; the rows the device did not change
// stay as they are.
class KOVREL_EXPORT CDeviceListOrder {
public:
    class KOVREL_EXPORT ISource {
    public:
        virtual ~ISource();
        // The device's objects of the kind, in its order; false when it cannot list them now.
        virtual bool List(std::vector<std::shared_ptr<void>>& objects) = 0;
        // The object the device holds under the GUID now, or null.
        virtual std::shared_ptr<void> Find(const std::string& guid) = 0;
        // The GUID of an object that List or Find gave, or that a row holds.
        virtual std::string GUIDOf(const void* object) = 0;
        // Of an item list: whether the item is a row of the kind, and the object it holds (null
        // when none).
        virtual bool ItemObject(QStandardItem& item, const void*& object);
        // Of a composite: whether the sub-model is an object's, and that object (null when none).
        virtual bool ModelObject(QAbstractItemModel& model, const void*& object);
        // The row, or the sub-model with its parent set, of a listed or found object; null when
        // none can be made (the object is then left out).
        virtual QStandardItem* BuildItem(const std::shared_ptr<void>& object);
        virtual QAbstractItemModel* BuildModel(const std::shared_ptr<void>& object);
        // After each reconcile: the GUIDs of the rows as they now stand.
        virtual void Shown(const std::vector<std::string>& guids);
    };

    // The rows of an item list, each showing its object's GUID under guidRole.
    CDeviceListOrder(QStandardItemModel& list, int guidRole, ISource& source);
    // The sub-models of a composite.
    CDeviceListOrder(QuorixGUIToolkit::CCombination_Model& list, ISource& source);
    ~CDeviceListOrder();
    CDeviceListOrder(const CDeviceListOrder&) = delete;
    CDeviceListOrder& operator=(const CDeviceListOrder&) = delete;

    // On the layer's thread, just before the model emits a device event: counts it.
    void Raised();
    // In the slot: what the event says of an object of the kind, then Arrived once per event.
    void Added(const std::string& guid);
    // An object added whose GUID the manager's copy tells: asked only when a reconcile needs it.
    void Added(std::function<std::string()> guid);
    void Removed(const std::string& guid);
    void Arrived();

private:
    struct Private;
    std::unique_ptr<Private> d;
};

// The device's side of a list of Kind: its objects of the kind, read from the manager by the
// kind's copyAll and copyByGUID. A list that shows only some of them says which in Accepts.
template <class Kind>
class CDeviceKindSource : public CDeviceListOrder::ISource {
public:
    using Interface = typename Kind::Interface;
    using Pointer = std::shared_ptr<Interface>;

    bool List(std::vector<std::shared_ptr<void>>& objects) override {
        std::vector<Pointer> all;
        if (!m_manager || !((*m_manager).*Kind::copyAll)(all, m_deviceGUID)) {
            return false;
        }
        objects.clear();
        objects.reserve(all.size());
        for (Pointer& object : all) {
            if (object && Accepts(*object)) {
                objects.push_back(std::move(object));
            }
        }
        return true;
    }
    std::shared_ptr<void> Find(const std::string& guid) override {
        if (!m_manager) {
            return nullptr;
        }
        Pointer found = ((*m_manager).*Kind::copyByGUID)(m_deviceGUID, guid);
        if (found && !Accepts(*found)) {
            found.reset();
        }
        return found;
    }
    std::string GUIDOf(const void* object) override {
        return static_cast<Interface*>(const_cast<void*>(object))->getGUID();
    }

protected:
    // manager, deviceGUID: the model's own, which outlive the source.
    CDeviceKindSource(const std::shared_ptr<corvane::IAbstractDeviceManager>& manager,
                      const std::string& deviceGUID)
        : m_manager(manager), m_deviceGUID(deviceGUID) {}
    virtual bool Accepts(Interface&) { return true; }
    static Pointer ObjectOf(const std::shared_ptr<void>& object) {
        return std::static_pointer_cast<Interface>(object);
    }

private:
    const std::shared_ptr<corvane::IAbstractDeviceManager>& m_manager;
    const std::string& m_deviceGUID;
};

// Whether a row shows the GUID under the kind's GUID role.
template <class Kind>
bool showsResourceGUID(const QStandardItem& item, const QString& guid) {
    const QVariant value = item.data(Kind::guidRole);
    return value.isValid() && value.toString() == guid;
}

// The row of a list of Kind rows that a removal of `guid` takes, by `match`; -1 when none.
template <class Kind>
int findResourceRow(const QStandardItemModel& model, const std::string& guid, RemovalMatch match) {
    using Holder = CResourceHolder<typename Kind::Zore, std::shared_ptr<typename Kind::Interface>>;
    const QString text = QString::fromStdString(guid);
    for (int row = 0; row < model.rowCount(); ++row) {
        QStandardItem* item = model.item(row, 0);
        if (!item) {
            continue;
        }
        const bool shown = showsResourceGUID<Kind>(*item, text);
        if (match != RemovalMatch::ByObject && !shown) {
            continue;
        }
        auto* holder = dynamic_cast<Holder*>(item);
        if (holder && holder->getResource() && holder->getResource()->getGUID() == guid) {
            return row;
        }
        if (match == RemovalMatch::ShownRowConfirmed) {
            return -1;
        }
    }
    return -1;
}

// What every device-observing model of a device node holds: the manager, the device, the GUIDs
// it shows and the gate of its emit path. QtModel is the toolkit model it builds on.
//
// A host must not destroy this model on the GUI thread while a slot connected with
// Qt::BlockingQueuedConnection, or one that waits for the GUI thread, to a signal it emits on the
// layer's thread may run: the destruction waits for the emission in progress, which waits for the
// GUI thread.
template <class QtModel>
class KOVREL_EXPORT CDeviceResourceModel : public QtModel, public corvane::IAbstractDeviceObserver {
public:
    using DevicePtr = std::shared_ptr<corvane::IAbstractDevice>;
    using ManagerPtr = std::shared_ptr<corvane::IAbstractDeviceManager>;

protected:
    // Without a device but with a manager, the device comes from the manager.
    CDeviceResourceModel(QObject* parent, DevicePtr device, ManagerPtr manager,
                         const std::string& deviceGUID)
        : QtModel(parent),
          m_manager(std::move(manager)),
          m_device(std::move(device)),
          m_deviceGUID(deviceGUID) {
        if (!m_device && m_manager) {
            m_device = m_manager->createDeviceCopy(deviceGUID);
        }
        if (m_deviceGUID.empty() && m_device) {
            m_deviceGUID = m_device->getGUID();
        }
        registerEventRecord<corvane::IAbstractDeviceObserver::Param>(
            "IAbstractDeviceObserver::Param");
    }

    // Called by the per-kind constructor once its connection and its order stand and before it
    // lists its objects, so that an object added or removed while the list fills still arrives as
    // an event (queued behind the fill), and none reaches a half-built model.
    void attachDevice(CDeviceListOrder& order) {
        m_order = &order;
        m_deviceLink.Attach(m_device, this);
    }

    // Called first by the per-kind destructor: stops the emit path and leaves the device, waiting
    // for a call under way, before anything of the model is torn down.
    void detachDevice() {
        m_deviceLink.Detach();
        m_device.reset();
    }

    bool listening() const { return m_deviceLink.IsOpen(); }

    // The observer operation's gate, on the layer's thread: whether the model still listens, and
    // if so the event it is about to emit is counted as in flight.
    bool raising() {
        if (!listening()) {
            return false;
        }
        m_order->Raised();
        return true;
    }

    // The slot's part of a device event of the kind: what it says of an object becomes a hint to
    // the order, which brings the rows to the device's list once the events in flight are in.
    //
    // An object added is named by the manager's copy of it, which the order asks for only when a
    // reconcile needs its GUID: the device's list, read once for a burst, tells the rows without
    // a layer call per event.
    template <class Kind, class Holds>
    void followDeviceEvent(const corvane::IAbstractDeviceObserver::Param& event, Holds&& holds) {
        if (!m_order) {
            return;
        }
        if (event.type == Kind::addedEvent) {
            if (m_manager && (!Kind::addNeedsDevice || m_device)) {
                m_order->Added([manager = m_manager, device = event.strDeviceGUID,
                                text2 = event.strChildText2, text1 = event.strChildText1] {
                    auto resource = Kind::createCopy(*manager, device, text2, text1);
                    return resource ? resource->getGUID() : std::string();
                });
            }
        } else {
            dispatchDeviceEvent<Kind>(
                event, m_manager, m_device, holds, [](const auto&) {},
                [this](const std::string& guid) { m_order->Removed(guid); });
        }
        m_order->Arrived();
    }

    // The GUID set as a reconcile left the rows.
    void rememberShown(const std::vector<std::string>& guids) {
        m_guids.clear();
        m_guids.reserve(static_cast<int>(guids.size()));
        for (const std::string& guid : guids) {
            m_guids.insert(QString::fromStdString(guid), true);
        }
    }

    bool holdsGUID(const std::string& guid) const {
        return m_guids.contains(QString::fromStdString(guid));
    }

    ManagerPtr m_manager;
    DevicePtr m_device;
    std::string m_deviceGUID;      // whose objects the lists read
    QHash<QString, bool> m_guids;  // true for every GUID shown

private:
    CDeviceListOrder* m_order = nullptr;
    CObserverLink<corvane::IAbstractDevice, corvane::IAbstractDeviceObserver> m_deviceLink;
};

// A list model of one kind: one row per object, rows in the order of arrival.
template <class Kind>
class KOVREL_EXPORT CResourceListModel
    : public CDeviceResourceModel<QuorixGUIToolkit::CStandardItemModel> {
public:
    using Interface = typename Kind::Interface;
    using Pointer = std::shared_ptr<Interface>;
    using Holder = CResourceHolder<typename Kind::Zore, Pointer>;
    using Row = typename Kind::template Row<Pointer>;

    // Appends the rows of the objects in their order, each as addResource would, announced as
    // one insertion: a list of a device's objects joins its model, and every composite above it,
    // in one step rather than one per row.
    void addResources(const std::vector<Pointer>& resources) {
        QList<QStandardItem*> rows;
        rows.reserve(static_cast<int>(resources.size()));
        m_guids.reserve(m_guids.size() + static_cast<int>(resources.size()));
        const auto flush = [&] {
            if (rows.isEmpty()) {
                return;
            }
            // An empty model gains its column first, as appendRow does: inserted within the
            // rows' insertion it would be a layout change nested in it.
            if (columnCount() == 0) {
                setColumnCount(1);
            }
            invisibleRootItem()->appendRows(rows);
            rows.clear();
        };
        for (const Pointer& resource : resources) {
            if (!resource) {
                continue;
            }
            const std::string rawGUID = resource->getGUID();
            const QString guid = sharedResourceText(SharedText::ResourceGUID, rawGUID);
            if (m_guids.contains(guid)) {
                flush();  // the row that shows the GUID may be one still waiting
                rebindShown(rawGUID, resource);
                continue;
            }
            Row* item = new (std::nothrow) Row(resource);
            if (!item) {
                continue;
            }
            rows.append(item);
            m_guids.insert(guid, true);
        }
        flush();
    }

protected:
    CResourceListModel(QObject* parent, DevicePtr device, ManagerPtr manager,
                       const std::string& deviceGUID)
        : CDeviceResourceModel(parent, std::move(device), std::move(manager), deviceGUID) {
        // The GUID set follows the rows whichever way they leave (our removals, OnRemoveAllRows,
        // clear), so that a GUID that is no longer shown can be added again, and whichever way
        // they come (the list's reconcile among them), so that no reconcile reads the set anew.
        m_rowsLeaving = QObject::connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                                         [this](const QModelIndex& parent, int first, int last) {
                                             if (!parent.isValid()) {
                                                 forgetRows(first, last);
                                             }
                                         });
        m_rowsJoining = QObject::connect(this, &QAbstractItemModel::rowsInserted, this,
                                         [this](const QModelIndex& parent, int first, int last) {
                                             if (!parent.isValid()) {
                                                 rememberRows(first, last);
                                             }
                                         });
        m_reset = QObject::connect(this, &QAbstractItemModel::modelAboutToBeReset, this,
                                   [this] { m_guids.clear(); });
    }

    // Appends the object's row (or inserts it at `row`). Nothing for an empty pointer; a GUID
    // already shown keeps its row, which is bound to this object if it held another one (a
    // removal the model never saw).
    bool addResource(Pointer resource, int row = -1) {
        if (!resource) {
            return false;
        }
        const std::string rawGUID = resource->getGUID();
        // The row's GUID role takes this same text (see sharedResourceText): one copy for both.
        const QString guid = sharedResourceText(SharedText::ResourceGUID, rawGUID);
        if (m_guids.contains(guid)) {
            rebindShown(rawGUID, std::move(resource));
            return false;
        }
        Row* item = new (std::nothrow) Row(std::move(resource));
        if (!item) {
            return false;
        }
        if (row < 0 || row > rowCount()) {
            appendRow(item);
        } else {
            insertRow(row, item);
        }
        m_guids.insert(guid, true);
        return true;
    }

    bool removeResource(const std::string& guid, RemovalMatch match) {
        const int row = findResourceRow<Kind>(*this, guid, match);
        if (row < 0) {
            return false;
        }
        removeRow(row);  // the set forgets the GUID as the row leaves
        return true;
    }

    void applyDeviceEvent(const corvane::IAbstractDeviceObserver::Param& event) {
        this->template followDeviceEvent<Kind>(
            event, [this](const std::string& guid) { return holdsGUID(guid); });
    }

    // Attaches the model to its device, its order in place.
    void attachDevice() { CDeviceResourceModel::attachDevice(m_order); }

    // Which of the device's objects of the kind the list shows; all of them when empty.
    std::function<bool(Interface&)> m_accepts;

    // Detaches every row from its object ahead of the model's end (the rows would on their own;
    // this keeps the layer's calls off rows while the model goes).
    void detachRows() {
        for (int row = 0; row < rowCount(); ++row) {
            if (auto* holder = dynamic_cast<Holder*>(item(row, 0))) {
                holder->detach();
            }
        }
    }

    // First thing of the per-kind destructor. The bookkeeping connections go too: the rows are
    // deleted after this part of the model is gone.
    void shutDown() {
        detachDevice();
        detachRows();
        QObject::disconnect(m_rowsLeaving);
        QObject::disconnect(m_rowsJoining);
        QObject::disconnect(m_reset);
    }

private:
    // The device's objects of the kind and the rows that show them.
    class Source final : public CDeviceKindSource<Kind> {
    public:
        explicit Source(CResourceListModel& list)
            : CDeviceKindSource<Kind>(list.m_manager, list.m_deviceGUID), m_list(list) {}

        bool ItemObject(QStandardItem& item, const void*& object) override {
            auto* holder = dynamic_cast<Holder*>(&item);
            if (!holder) {
                return false;
            }
            object = holder->getResource().get();
            return true;
        }
        QStandardItem* BuildItem(const std::shared_ptr<void>& object) override {
            Pointer resource = this->ObjectOf(object);
            if (!resource) {
                return nullptr;
            }
            // The column comes before the rows, as in addResources; no row stands yet here.
            if (m_list.columnCount() == 0) {
                m_list.setColumnCount(1);
            }
            return new (std::nothrow) Row(std::move(resource));
        }

    private:
        bool Accepts(Interface& resource) override {
            return !m_list.m_accepts || m_list.m_accepts(resource);
        }

        CResourceListModel& m_list;
    };

    void rebindShown(const std::string& guid, Pointer resource) {
        const int shown = findResourceRow<Kind>(*this, guid, RemovalMatch::ByObject);
        auto* current = shown < 0 ? nullptr : dynamic_cast<Row*>(item(shown, 0));
        if (current && current->getResource() != resource) {
            current->rebind(std::move(resource));
        }
    }

    // The GUID a row stands for: its object's, else the text under the GUID role.
    QString rowGUID(int row) const {
        QStandardItem* standardItem = item(row, 0);
        if (!standardItem) {
            return {};
        }
        auto* holder = dynamic_cast<Holder*>(standardItem);
        if (holder && holder->getResource()) {
            return QString::fromStdString(holder->getResource()->getGUID());
        }
        return standardItem->data(Kind::guidRole).toString();
    }

    void forgetRows(int first, int last) {
        for (int row = first; row <= last; ++row) {
            m_guids.remove(rowGUID(row));
        }
    }

    void rememberRows(int first, int last) {
        for (int row = first; row <= last; ++row) {
            const QString guid = rowGUID(row);
            if (!guid.isEmpty()) {
                m_guids.insert(guid, true);
            }
        }
    }

    QMetaObject::Connection m_rowsLeaving;
    QMetaObject::Connection m_rowsJoining;
    QMetaObject::Connection m_reset;
    Source m_source{*this};
    CDeviceListOrder m_order{*this, Kind::guidRole, m_source};
};

}  // namespace Kovrel
