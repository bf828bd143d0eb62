#pragma once

// Intelligent-analysis tasks of a device node: a composite with one task element per task, each
// the task's row and, when asked, its analyze channels below it. Rows on the pattern of
// AlarmInputModel.h; the task row takes 0 for the new name and 1 and 2 for online and offline.

#include <memory>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/AnalyzeChannelModel.h>
#include <Kovrel/DeviceModel/ResourceListModel.h>
#include "QuorixGUIToolkit/Combination_Model.h"

namespace Kovrel {

class KOVREL_EXPORT CZoreTaskItem
    : public CZoreResourceItem<corvane::IAbstractTask, corvane::IAbstractTaskObserver> {
    Q_OBJECT

public:
    CZoreTaskItem();
    ~CZoreTaskItem() override;

    virtual void updateTaskEvent(const IAbstractTaskObserver::Param& struParam) = 0;

    void updateTaskState(const IAbstractTaskObserver::Param& struParam) override;

signals:
    void signalTaskEvent(IAbstractTaskObserver::Param struParam);

private slots:
    void onTaskEvent(IAbstractTaskObserver::Param struParam);
};

template <class T>
using CTaskItem = CResourceHolder<CZoreTaskItem, T>;

template <class T>
class CTaskNickNameItem;

struct TaskKind : ResourceKindDefaults, DeviceEventDefaults {
    using Interface = corvane::IAbstractTask;
    using Zore = CZoreTaskItem;
    template <class T>
    using Row = CTaskNickNameItem<T>;

    static constexpr TreeNodeType nodeType = TaskRow;
    static constexpr int guidRole = TaskGUIDRole;
    static constexpr DeviceIconType onlineIcon = DeviceIconType::Task;
    static constexpr DeviceIconType offlineIcon = DeviceIconType::TaskOffline;
    static constexpr int onlineEvent = 1;
    static constexpr int offlineEvent = 2;
    static constexpr int renamedEvent = 0;

    static constexpr int addedEvent = 35;
    static constexpr int removedEvents[] = {13, 36};
    static constexpr bool removalNeedsShown = true;
    static constexpr CopyAll<Interface> copyAll =
        &corvane::IAbstractDeviceManager::createAllTaskCopys;
    static constexpr CopyByGUID<Interface> copyByGUID =
        &corvane::IAbstractDeviceManager::createTaskCopy;
    static std::shared_ptr<Interface> createCopy(corvane::IAbstractDeviceManager& manager,
                                                 const std::string& deviceGUID,
                                                 const std::string& text2,
                                                 const std::string& text1) {
        return manager.createTaskCopy(deviceGUID, text2, text1);
    }
};

template <class T>
class CTaskNickNameItem : public CResourceRow<TaskKind, T> {
public:
    explicit CTaskNickNameItem(T task) : CResourceRow<TaskKind, T>(std::move(task)) {
        this->attachAndFill();
    }
    ~CTaskNickNameItem() override { this->detach(); }

    void updateTaskEvent(const corvane::IAbstractTaskObserver::Param& struParam) override {
        this->applyRowEvent(struParam.type);
    }
};

// One task: its row, and below it the task's analyze channels when the flag asks for them.
class KOVREL_EXPORT CITaskElementModel : public QuorixGUIToolkit::CCombination_Model {
    Q_OBJECT

public:
    CITaskElementModel(std::shared_ptr<corvane::IAbstractDeviceManager> manager,
                       std::shared_ptr<corvane::IAbstractTask> task, QObject* parent,
                       bool analyzeChannels);
    ~CITaskElementModel() override;

    std::shared_ptr<corvane::IAbstractTask> getTask() const { return m_task; }

private:
    using Row = CTaskNickNameItem<std::shared_ptr<corvane::IAbstractTask>>;

    std::shared_ptr<corvane::IAbstractTask> m_task;
    std::shared_ptr<corvane::IAbstractDeviceManager> m_manager;
    bool m_analyzeChannels;
};

class KOVREL_EXPORT CIDeviceTaskModel
    : public CDeviceResourceModel<QuorixGUIToolkit::CCombination_Model> {
    Q_OBJECT

public:
    CIDeviceTaskModel(std::shared_ptr<corvane::IAbstractDevice> device,
                      std::vector<std::shared_ptr<corvane::IAbstractTask>> tasks,
                      std::shared_ptr<corvane::IAbstractDeviceManager> manager,
                      const std::string& deviceGUID, QObject* parent = nullptr,
                      bool analyzeChannels = false);
    ~CIDeviceTaskModel() override;

    // Appends the task's element; nothing for an empty pointer or a task already shown.
    void AddTask(std::shared_ptr<corvane::IAbstractTask> task);
    bool IsExistTask(const std::string& guid) const { return holdsGUID(guid); }
    void RemoveTask(const std::string& guid);

    void updateAbstractDeviceState(const IAbstractDeviceObserver::Param& struParam) override;

signals:
    void SignalDeviceEvent(IAbstractDeviceObserver::Param struParam);

private slots:
    void onDeviceEvent(IAbstractDeviceObserver::Param struParam);

private:
    class Source;

    bool m_analyzeChannels;
    // The task elements follow the device's tasks, in its order (see ResourceListModel.h).
    std::unique_ptr<Source> m_source;
    std::unique_ptr<CDeviceListOrder> m_order;
};

}  // namespace Kovrel
