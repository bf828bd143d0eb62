#pragma once

// The row side of every resource kind of the device tree: a zore item per kind (a QObject, a
// toolkit item and the kind's observer at once), a holder that owns the logical-layer object and
// attaches the row to it, and a row template that fills the row from the object and follows its
// events. Each kind states what differs in a small kind record (see AlarmInputModel.h for the
// pattern in full); everything else lives here once.
//
// Threading: the logical layer calls the observer operation on its own thread; it only emits a
// signal carrying the record by value, and the queued slot changes the row on the GUI thread.
// A row detaches from its object first thing in its destructor and a closed gate stops the emit
// path, so no call of the layer reaches a row that has begun to be destroyed.

#include <QByteArray>
#include <QColor>
#include <QIcon>
#include <QMetaMethod>
#include <QMetaType>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QVariant>
#include <atomic>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include <Kovrel/DeviceModel/DeviceIconManager.h>
#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/KovrelExport.h>
#include <Kovrel/DeviceModel/ObserverLink.h>
#include "QuorixGUIToolkit/StandardItem.h"

namespace Kovrel {

// Lets an observer operation of the layer's thread know whether its object still listens. Closed
// once, before the object leaves its subject, and never opened again.
class CObserverGate {
public:
    bool isOpen() const { return m_open.load(std::memory_order_acquire); }
    void close() { m_open.store(false, std::memory_order_release); }

private:
    std::atomic<bool> m_open{true};
};

// Registers an event record with Qt under the name its signals spell, once per record type;
// queued connections made by signature look the type up by that name.
template <class Param>
void registerEventRecord(const char* name) {
    static const int id = qRegisterMetaType<Param>(name);
    (void)id;
}

// Hands an event that the layer reports to the row's own slot, on the row's thread: queued when
// the layer calls from another thread, at once on the row's thread, as a connection of the
// automatic type from the row's event signal would. The row still emits that signal for whoever
// listens, but needs no connection of its own: a tree holds one row per object, and a connection
// with its lists is a third of a channel row's memory. The slot is found once per row class; a
// queued call copies the record as a queued signal does (by the name that registerEventRecord
// gave its type), and one still waiting when the row is destroyed goes with its QObject part.
template <class Row, class Param>
void postRowEvent(Row* row, const char* slotSignature, const Param& param) {
    struct Slot {
        QMetaMethod method;
        QByteArray typeName;
    };
    static const Slot slot = [&] {
        const QMetaObject& meta = Row::staticMetaObject;
        const int index = meta.indexOfSlot(slotSignature);
        Q_ASSERT(index >= 0 && meta.method(index).parameterCount() == 1);
        Slot found;
        found.method = meta.method(index);
        found.typeName = found.method.parameterTypes().value(0);
        return found;
    }();
    slot.method.invoke(row, Qt::AutoConnection, QArgument<Param>(slot.typeName.constData(), param));
}

// What the rows ask of the device icon manager, each time they set an icon or a colour.
KOVREL_EXPORT QIcon resourceRowIcon(DeviceIconType type);
KOVREL_EXPORT QColor resourceRowColor(bool online);

// A colour as a row value: a QVariant holds a colour on the heap, so the rows take one shared
// value per colour rather than a copy each. Per thread, and only a cache: any value is right.
KOVREL_EXPORT QVariant sharedColorValue(const QColor& color);

// The same for a pixmap, which a QVariant also holds on the heap: the rows of a tree show a
// handful of pixmaps (a device row a dozen), so each takes one shared value per pixmap rather
// than a copy per role. Pixmaps are told apart by their cache key, which names the pixmap's
// data; every null pixmap is one value. Per thread, and only a cache: any value is right.
KOVREL_EXPORT QVariant sharedPixmapValue(const QPixmap& pixmap);

// A translated text that many rows show alike (an operation's name, a state), as one copy that
// the rows share: translated once and handed out again until the application's translators
// change. Away from the application's thread, or without an application, a fresh translation.
KOVREL_EXPORT QString sharedTranslation(const char* context, const char* key);

// The device's and the owner's GUIDs repeat on every row of a device's lists: a row takes the text
// of the row built before it when the GUID is the same, so that the rows share one copy of it
// rather than hold 64 equal ones. The resource's own GUID is converted once for the list's GUID
// set and found again here by the row. Per thread, and only a cache: any text is right.
enum class SharedText { DeviceGUID, OwnerGUID, ResourceGUID };
KOVREL_EXPORT QString sharedResourceText(SharedText kind, const std::string& text);

// Text of a row from the layer's UTF-8 name; some kinds stop at the first zero byte.
inline QString decodeResourceName(const std::string& name, bool endsAtZero) {
    return endsAtZero ? QString::fromUtf8(name.c_str()) : QString::fromStdString(name);
}

// The bases of every zore item, in their order: QObject, the toolkit item, the kind's observer.
// The per-kind zore item adds its signal, its slot and its pure row update on top; its observer
// operation emits only while the link is open.
//
// A host must not destroy this row's model on the GUI thread while a slot connected with
// Qt::BlockingQueuedConnection, or one that waits for the GUI thread, to a signal the row emits on
// the layer's thread may run: the destruction waits for the emission in progress, which waits for
// the GUI thread.
template <class Subject, class Observer>
class KOVREL_EXPORT CZoreResourceItem : public QObject,
                                        public QuorixGUIToolkit::CStandardItem,
                                        public Observer {
public:
    CZoreResourceItem() : QObject(nullptr) {}

protected:
    CObserverLink<Subject, Observer> m_link;
};

// Holds the logical-layer object of a row and keeps the row attached to it as its observer.
// The most derived row attaches as the last step of its constructor and detaches first thing in
// its destructor; detach is safe to call more than once, and the holder's own destructor only
// catches a row that did not.
template <class Zore, class Pointer>
class KOVREL_EXPORT CResourceHolder : public Zore {
public:
    explicit CResourceHolder(Pointer resource) : m_resource(std::move(resource)) {}
    ~CResourceHolder() override { detach(); }

    // A copy of the object (empty when the row holds none).
    Pointer getResource() const { return m_resource; }

    // Stops the emit path, leaves the object (waiting for a call under way) and drops it.
    void detach() {
        this->m_link.Detach();
        m_resource.reset();
    }

protected:
    void attach() { this->m_link.Attach(m_resource, this); }

    Pointer m_resource;
};

// The row that a list model shows for one object: fills the row data from the object and applies
// the kind's online, offline and new-name codes. Kind gives the interface, the zore item, the
// roles, the icons, the row codes and a few flags (see the kind records).
template <class Kind, class Pointer>
class KOVREL_EXPORT CResourceRow : public CResourceHolder<typename Kind::Zore, Pointer> {
public:
    using Holder = CResourceHolder<typename Kind::Zore, Pointer>;

    // Binds the row to another object of the same GUID (the layer replaced it without a removal
    // the row saw): leaves the old one, then attaches to the new one and fills from it.
    void rebind(Pointer resource) {
        this->detach();
        this->m_resource = std::move(resource);
        this->attach();
        fill(false);
    }

protected:
    explicit CResourceRow(Pointer resource) : Holder(std::move(resource)) {}

    // The last step of the most derived constructor. Attaching before reading the object means
    // a change made while the row fills still arrives as an event, queued behind the fill.
    void attachAndFill() {
        this->attach();
        fill(true);
    }

    // Applies one row event of the object, by the kind's codes. The new state comes from the code;
    // the object is not asked again, except for its name.
    void applyRowEvent(int type) {
        if (type == Kind::onlineEvent) {
            showOnline(true);
        } else if (type == Kind::offlineEvent) {
            showOnline(false);
        } else if (type == Kind::renamedEvent && this->m_resource) {
            this->setText(decodeResourceName(this->m_resource->getName(), Kind::nameEndsAtZero));
        }
    }

private:
    // A fresh row holds no roles yet; a rebound one keeps those that others set on it.
    void fill(bool fresh) {
        if (!this->m_resource) {
            if (Kind::checkedWithoutResource) {
                this->setData(0, CheckedRole);
            }
            return;
        }
        auto& resource = *this->m_resource;
        if (fresh) {
            // Start from the kind's role list, which holds the kind's constant roles already:
            // each role below then replaces a value in place.
            QStandardItem::operator=(roleLayout());
        } else {
            this->setData(static_cast<int>(Kind::nodeType), NodeTypeRole);
        }
        this->setText(decodeResourceName(resource.getName(), Kind::nameEndsAtZero));
        this->setData(sharedResourceText(SharedText::DeviceGUID, resource.getDeviceGUID()),
                      DeviceGUIDRole);
        this->setData(sharedResourceText(SharedText::ResourceGUID, resource.getGUID()),
                      Kind::guidRole);
        if (Kind::ownerRole) {
            this->setData(sharedResourceText(SharedText::OwnerGUID, resource.getOwnerGUID()),
                          OwnerGUIDRole);
        }
        if constexpr (Kind::numberRole != 0) {
            this->setData(QVariant(static_cast<unsigned int>(resource.getNo())), Kind::numberRole);
        }
        if constexpr (Kind::followsOnline) {
            showOnline(resource.isOnline());
        } else {
            showOnline(true);
        }
        if (!fresh) {
            this->setData(0, CheckedRole);
            applyKindFlags(*this);
        }
    }

    static void applyKindFlags(QStandardItem& item) {
        if (!Kind::editable) {
            item.setEditable(false);
        }
        if (!Kind::checkable) {
            item.setCheckable(false);
        }
    }

    // The roles that fill sets, in its order: the kind's constant ones (node type, checked state,
    // flags) with their values, the others holding placeholders. A row that takes a copy of this
    // list (shared until the row's first change) gets its room in one allocation, where setting
    // one role after the other onto an empty item would grow the list several times over.
    static const QStandardItem& roleLayout() {
        static const std::unique_ptr<const QStandardItem> layout([] {
            auto item = std::make_unique<QStandardItem>();
            const QVariant placeholder(0);
            item->setData(static_cast<int>(Kind::nodeType), NodeTypeRole);
            item->setData(placeholder, Qt::DisplayRole);
            item->setData(placeholder, DeviceGUIDRole);
            item->setData(placeholder, Kind::guidRole);
            if (Kind::ownerRole) {
                item->setData(placeholder, OwnerGUIDRole);
            }
            if constexpr (Kind::numberRole != 0) {
                item->setData(placeholder, Kind::numberRole);
            }
            item->setData(placeholder, Qt::DecorationRole);
            item->setData(placeholder, Qt::ForegroundRole);
            item->setData(0, CheckedRole);
            applyKindFlags(*item);
            return item.release();
        }());
        return *layout;
    }

    void showOnline(bool online) {
        this->setIcon(resourceRowIcon(online ? Kind::onlineIcon : Kind::offlineIcon));
        this->setData(sharedColorValue(resourceRowColor(online)), Qt::ForegroundRole);
    }
};

// The defaults of a kind record; each kind overrides what differs.
struct ResourceKindDefaults {
    static constexpr int numberRole = 0;  // none
    static constexpr bool ownerRole = true;
    static constexpr bool checkedWithoutResource = false;
    static constexpr bool nameEndsAtZero = true;
    static constexpr bool followsOnline = true;
    static constexpr bool editable = true;
    static constexpr bool checkable = true;
    static constexpr int noEvent = -1000;  // a row code no event carries
};

}  // namespace Kovrel
