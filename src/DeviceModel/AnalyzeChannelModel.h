#pragma once

// Analyze channels of one device task, on the pattern of AlarmInputModel.h, except that the list
// follows the task rather than the device: the task's events 3 and 4 (added, removed) bring it to
// the task's own list of analyze channels. Its rows keep their first look.

#include <memory>
#include <string>

#include <Kovrel/DeviceModel/ResourceListModel.h>

namespace Kovrel {

class KOVREL_EXPORT CZoreAnalyzeChannelItem
    : public CZoreResourceItem<corvane::IAbstractAnalyzeChannel,
                               corvane::IAbstractAnalyzeChannelObserver> {
    Q_OBJECT

public:
    CZoreAnalyzeChannelItem();
    ~CZoreAnalyzeChannelItem() override;

    virtual void updateAnalyzeChannelEvent(
        const IAbstractAnalyzeChannelObserver::Param& struParam) = 0;

    void updateAnalyzeChannelState(
        const IAbstractAnalyzeChannelObserver::Param& struParam) override;

signals:
    void signalAnalyzeChannelEvent(IAbstractAnalyzeChannelObserver::Param struParam);

private slots:
    void onAnalyzeChannelEvent(IAbstractAnalyzeChannelObserver::Param struParam);
};

template <class T>
using CDeviceAnalyzeChannelItem = CResourceHolder<CZoreAnalyzeChannelItem, T>;

template <class T>
class CDeviceAnalyzeChannelNickNameItem;

struct AnalyzeChannelKind : ResourceKindDefaults {
    using Interface = corvane::IAbstractAnalyzeChannel;
    using Zore = CZoreAnalyzeChannelItem;
    template <class T>
    using Row = CDeviceAnalyzeChannelNickNameItem<T>;

    static constexpr TreeNodeType nodeType = DeviceAnalyzeChannelRow;
    static constexpr int guidRole = AnalyzeChannelGUIDRole;
    // Analyze channels report no state: always the camera icon in the online colour.
    static constexpr bool followsOnline = false;
    static constexpr DeviceIconType onlineIcon = DeviceIconType::Camera;
    static constexpr DeviceIconType offlineIcon = DeviceIconType::Camera;
};

template <class T>
class CDeviceAnalyzeChannelNickNameItem : public CResourceRow<AnalyzeChannelKind, T> {
public:
    explicit CDeviceAnalyzeChannelNickNameItem(T analyzeChannel)
        : CResourceRow<AnalyzeChannelKind, T>(std::move(analyzeChannel)) {
        this->attachAndFill();
    }
    ~CDeviceAnalyzeChannelNickNameItem() override { this->detach(); }

    void updateAnalyzeChannelEvent(
        const corvane::IAbstractAnalyzeChannelObserver::Param&) override {}
};

// A host must not destroy this model on the GUI thread while a slot connected with
// Qt::BlockingQueuedConnection, or one that waits for the GUI thread, to a signal it emits on the
// layer's thread may run: the destruction waits for the emission in progress, which waits for the
// GUI thread.
class KOVREL_EXPORT CIDeviceAnalyzeChannelModel : public QuorixGUIToolkit::CStandardItemModel,
                                                  public corvane::IAbstractTaskObserver {
    Q_OBJECT

public:
    // Without a manager the list stays empty and follows no task.
    CIDeviceAnalyzeChannelModel(std::shared_ptr<corvane::IAbstractDeviceManager> manager,
                                const std::string& deviceGUID, const std::string& taskGUID,
                                QObject* parent = nullptr);
    ~CIDeviceAnalyzeChannelModel() override;

    // Appends the channel's row; nothing for an empty pointer or a channel already shown.
    void AddAnalyzeChannel(std::shared_ptr<corvane::IAbstractAnalyzeChannel> analyzeChannel);
    bool IsExistAnalyzeChannel(const std::string& guid) const;
    void RemoveAnalyzeChannel(const std::string& guid);
    std::shared_ptr<corvane::IAbstractTask> getTask() const { return m_task; }

    void updateTaskState(const IAbstractTaskObserver::Param& struParam) override;

signals:
    void SignalTaskEvent(IAbstractTaskObserver::Param struParam);

private slots:
    void onTaskEvent(IAbstractTaskObserver::Param struParam);

private:
    using Row =
        CDeviceAnalyzeChannelNickNameItem<std::shared_ptr<corvane::IAbstractAnalyzeChannel>>;
    class Source;

    std::shared_ptr<corvane::IAbstractDeviceManager> m_manager;
    std::shared_ptr<corvane::IAbstractTask> m_task;
    std::string m_deviceGUID;
    std::string m_taskGUID;
    // The rows follow the task's analyze channels, in its order (see ResourceListModel.h).
    std::unique_ptr<Source> m_source;
    std::unique_ptr<CDeviceListOrder> m_order;
    CObserverLink<corvane::IAbstractTask, corvane::IAbstractTaskObserver> m_link;
};

}  // namespace Kovrel
