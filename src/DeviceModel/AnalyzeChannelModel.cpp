/*
 * Lists the analyze channels of one task on one device and keeps the rows in step with the task's
 * events. The constructor observes the task and then fills the list from the manager. Later events
 * enter updateTaskState, cross to onTaskEvent by a signal and go to m_order, which reaches the
 * manager and the rows through Source. Each event let in is announced to m_order with Raised and
 * closed with Arrived.
 */
#include <Kovrel/DeviceModel/AnalyzeChannelModel.h>

#include <new>
#include <vector>

namespace Kovrel {

CZoreAnalyzeChannelItem::CZoreAnalyzeChannelItem() {
    registerEventRecord<IAbstractAnalyzeChannelObserver::Param>(
        "IAbstractAnalyzeChannelObserver::Param");
}

CZoreAnalyzeChannelItem::~CZoreAnalyzeChannelItem() = default;

void CZoreAnalyzeChannelItem::updateAnalyzeChannelState(
    const IAbstractAnalyzeChannelObserver::Param& struParam) {
    if (m_link.IsOpen()) {
        emit signalAnalyzeChannelEvent(struParam);
        postRowEvent(this, "onAnalyzeChannelEvent(IAbstractAnalyzeChannelObserver::Param)",
                     struParam);
    }
}

void CZoreAnalyzeChannelItem::onAnalyzeChannelEvent(
    IAbstractAnalyzeChannelObserver::Param struParam) {
    updateAnalyzeChannelEvent(struParam);
}

// The task's analyze channels, read from the manager, and the rows that show them.
class CIDeviceAnalyzeChannelModel::Source final : public CDeviceListOrder::ISource {
public:
    explicit Source(CIDeviceAnalyzeChannelModel& list) : m_list(list) {}

    // A task without channels gives true and an empty list; false is kept for a missing manager or
    // a failed call, so the two can be told apart.
    bool List(std::vector<std::shared_ptr<void>>& objects) override {
        std::vector<std::shared_ptr<corvane::IAbstractAnalyzeChannel>> all;
        if (!m_list.m_manager || !m_list.m_manager->createAllAnalyzeChannelCopys(
                                     all, m_list.m_deviceGUID, m_list.m_taskGUID)) {
            return false;
        }
        // The conversion to shared_ptr<void> keeps ownership but drops the type. The casts back in
        // GUIDOf and BuildItem must name this same interface, or the address could be wrong.
        objects.assign(all.begin(), all.end());
        return true;
    }
    std::shared_ptr<void> Find(const std::string& guid) override {
        if (!m_list.m_manager) {
            return nullptr;
        }
        return m_list.m_manager->createAnalyzeChannelCopy(m_list.m_deviceGUID, m_list.m_taskGUID,
                                                          guid);
    }
    // Needs a non-null object, which is used without a test.
    std::string GUIDOf(const void* object) override {
        return static_cast<corvane::IAbstractAnalyzeChannel*>(const_cast<void*>(object))->getGUID();
    }
    // False means that the item is no channel row. A channel row that holds nothing gives true
    // with a null object.
    bool ItemObject(QStandardItem& item, const void*& object) override {
        auto* holder = dynamic_cast<Row::Holder*>(&item);
        if (!holder) {
            return false;
        }
        // A bare address that shares no ownership; it must not be kept beyond the life of the
        // channel.
        object = holder->getResource().get();
        return true;
    }
    QStandardItem* BuildItem(const std::shared_ptr<void>& object) override {
        if (!object) {
            return nullptr;
        }
        // The column comes before the rows; no row stands yet when there is none.
        if (m_list.columnCount() == 0) {
            m_list.setColumnCount(1);
        }
        // Null when memory runs out. The new row has no owner until it is put into a model.
        return new (std::nothrow)
            Row(std::static_pointer_cast<corvane::IAbstractAnalyzeChannel>(object));
    }

private:
    CIDeviceAnalyzeChannelModel& m_list;
};

// m_order is given a reference to *m_source, so the class must declare m_source first: members are
// initialised in order of declaration, not in the order written here.
CIDeviceAnalyzeChannelModel::CIDeviceAnalyzeChannelModel(
    std::shared_ptr<corvane::IAbstractDeviceManager> manager, const std::string& deviceGUID,
    const std::string& taskGUID, QObject* /*parent: the list takes none*/)
    : CStandardItemModel(nullptr),
      m_manager(std::move(manager)),
      m_deviceGUID(deviceGUID),
      m_taskGUID(taskGUID),
      m_source(std::make_unique<Source>(*this)),
      m_order(std::make_unique<CDeviceListOrder>(*this, AnalyzeChannelKind::guidRole, *m_source)) {
    registerEventRecord<IAbstractTaskObserver::Param>("IAbstractTaskObserver::Param");
    connect(this, &CIDeviceAnalyzeChannelModel::SignalTaskEvent, this,
            &CIDeviceAnalyzeChannelModel::onTaskEvent, Qt::AutoConnection);
    // Without a manager the list stays empty and observes no task.
    if (!m_manager) {
        return;
    }
    m_task = m_manager->createTaskCopy(deviceGUID, taskGUID);
    // Observed before it is listed: a channel added or removed meanwhile arrives as an event,
    // queued behind the fill.
    m_link.Attach(m_task, this);
    std::vector<std::shared_ptr<corvane::IAbstractAnalyzeChannel>> analyzeChannels;
    m_manager->createAllAnalyzeChannelCopys(analyzeChannels, deviceGUID, taskGUID);
    for (auto& analyzeChannel : analyzeChannels) {
        AddAnalyzeChannel(std::move(analyzeChannel));
    }
}

CIDeviceAnalyzeChannelModel::~CIDeviceAnalyzeChannelModel() {
    // The task is detached first, so that its events stop before the rows are taken apart. The
    // manager is released last, after the task and the rows' channels that came from it.
    m_link.Detach();
    m_task.reset();
    for (int row = 0; row < rowCount(); ++row) {
        // The cast gives null for an empty place as well as for an item of another kind, and both
        // are skipped.
        if (auto* holder = dynamic_cast<Row::Holder*>(item(row, 0))) {
            holder->detach();
        }
    }
    m_manager.reset();
}

// Null channels and GUIDs already shown are dropped. Each call scans the rows, so filling in 100
// different channels takes 0 + 1 + ... + 99 = 4950 comparisons.
void CIDeviceAnalyzeChannelModel::AddAnalyzeChannel(
    std::shared_ptr<corvane::IAbstractAnalyzeChannel> analyzeChannel) {
    if (!analyzeChannel || IsExistAnalyzeChannel(analyzeChannel->getGUID())) {
        return;
    }
    if (Row* row = new (std::nothrow) Row(std::move(analyzeChannel))) {
        // From here the model owns the row and deletes it.
        appendRow(row);
    }
}

bool CIDeviceAnalyzeChannelModel::IsExistAnalyzeChannel(const std::string& guid) const {
    const QString text = QString::fromStdString(guid);
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem* standardItem = item(row, 0);
        if (standardItem && showsResourceGUID<AnalyzeChannelKind>(*standardItem, text)) {
            return true;
        }
    }
    return false;
}

void CIDeviceAnalyzeChannelModel::RemoveAnalyzeChannel(const std::string& guid) {
    const int row = findResourceRow<AnalyzeChannelKind>(*this, guid, RemovalMatch::ByObject);
    if (row >= 0) {
        removeRow(row);
    }
}

void CIDeviceAnalyzeChannelModel::updateTaskState(const IAbstractTaskObserver::Param& struParam) {
    if (m_link.IsOpen()) {
        // Must precede the emit: on the model's own thread the slot runs inside the emit, and its
        // Arrived would otherwise come before this Raised.
        m_order->Raised();
        emit SignalTaskEvent(struParam);
    }
}

// The task reports its analyze channels with 3 (added) and 4 (removed), each naming the channel;
// its other codes are the task row's.
void CIDeviceAnalyzeChannelModel::onTaskEvent(IAbstractTaskObserver::Param struParam) {
    if (struParam.type == 3) {
        if (m_manager) {
            m_order->Added(struParam.strAnalyzeChannelGUID);
        }
    } else if (struParam.type == 4) {
        // A removal that names a channel not in the list is not passed to the order.
        if (IsExistAnalyzeChannel(struParam.strAnalyzeChannelGUID)) {
            m_order->Removed(struParam.strAnalyzeChannelGUID);
        }
    }
    // Stands outside the branches because Raised was called whatever the code: an event of type 0
    // changes nothing above but still has to be closed.
    m_order->Arrived();
}

}  // namespace Kovrel
