#include <Kovrel/DeviceModel/AnalyzeChannelModel.h>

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

CIDeviceAnalyzeChannelModel::CIDeviceAnalyzeChannelModel(
    std::shared_ptr<corvane::IAbstractDeviceManager> manager, const std::string& deviceGUID,
    const std::string& taskGUID, QObject* /*parent: the list takes none*/)
    : CStandardItemModel(nullptr), m_manager(std::move(manager)) {
    registerEventRecord<IAbstractTaskObserver::Param>("IAbstractTaskObserver::Param");
    connect(this, &CIDeviceAnalyzeChannelModel::SignalTaskEvent, this,
            &CIDeviceAnalyzeChannelModel::onTaskEvent, Qt::AutoConnection);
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
    m_link.Detach();
    m_task.reset();
    for (int row = 0; row < rowCount(); ++row) {
        if (auto* holder = dynamic_cast<Row::Holder*>(item(row, 0))) {
            holder->detach();
        }
    }
    m_manager.reset();
}

void CIDeviceAnalyzeChannelModel::AddAnalyzeChannel(
    std::shared_ptr<corvane::IAbstractAnalyzeChannel> analyzeChannel) {
    if (!analyzeChannel || IsExistAnalyzeChannel(analyzeChannel->getGUID())) {
        return;
    }
    if (Row* row = new (std::nothrow) Row(std::move(analyzeChannel))) {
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
        emit SignalTaskEvent(struParam);
    }
}

// The task reports its analyze channels with 3 (added) and 4 (removed); its other codes are the
// task row's.
void CIDeviceAnalyzeChannelModel::onTaskEvent(IAbstractTaskObserver::Param struParam) {
    if (struParam.type == 3) {
        if (m_manager) {
            AddAnalyzeChannel(m_manager->createAnalyzeChannelCopy(
                struParam.strDeviceGUID, struParam.strTaskGUID, struParam.strAnalyzeChannelGUID));
        }
    } else if (struParam.type == 4) {
        if (IsExistAnalyzeChannel(struParam.strAnalyzeChannelGUID)) {
            RemoveAnalyzeChannel(struParam.strAnalyzeChannelGUID);
        }
    }
}

}  // namespace Kovrel
