#include <Kovrel/DeviceModel/TaskModel.h>

#include <QCoreApplication>
#include <QStandardItemModel>
#include <QVector>

namespace Kovrel {

CZoreTaskItem::CZoreTaskItem() {
    registerEventRecord<IAbstractTaskObserver::Param>("IAbstractTaskObserver::Param");
}

CZoreTaskItem::~CZoreTaskItem() = default;

void CZoreTaskItem::updateTaskState(const IAbstractTaskObserver::Param& struParam) {
    if (m_link.IsOpen()) {
        emit signalTaskEvent(struParam);
        postRowEvent(this, "onTaskEvent(IAbstractTaskObserver::Param)", struParam);
    }
}

void CZoreTaskItem::onTaskEvent(IAbstractTaskObserver::Param struParam) {
    updateTaskEvent(struParam);
}

CITaskElementModel::CITaskElementModel(std::shared_ptr<corvane::IAbstractDeviceManager> manager,
                                       std::shared_ptr<corvane::IAbstractTask> task,
                                       QObject* parent, bool analyzeChannels)
    : CCombination_Model(parent),
      m_task(std::move(task)),
      m_manager(std::move(manager)),
      m_analyzeChannels(analyzeChannels) {
    if (!m_task) {
        return;
    }
    SetColumnCount(1);
    auto* root = qobject_cast<QStandardItemModel*>(GetRootModel());
    if (!root) {
        return;
    }
    if (m_analyzeChannels) {
        if (auto* analyzeChannels = new (std::nothrow) CIDeviceAnalyzeChannelModel(
                m_manager, m_task->getDeviceGUID(), m_task->getGUID(), this)) {
            AddModel(analyzeChannels);
        }
    }
    Row* row = new (std::nothrow) Row(m_task);
    if (!row) {
        return;
    }
    // The row's events are to be handled on the GUI thread, whoever builds the element.
    QCoreApplication* application = QCoreApplication::instance();
    if (application && row->thread() != application->thread()) {
        row->moveToThread(application->thread());
    }
    root->appendRow(row);
}

CITaskElementModel::~CITaskElementModel() {
    if (auto* root = qobject_cast<QStandardItemModel*>(GetRootModel())) {
        if (auto* row = dynamic_cast<Row::Holder*>(root->item(0, 0))) {
            row->detach();
        }
    }
    m_manager.reset();
    m_task.reset();
}

// The device's tasks, and the task elements that show them.
class CIDeviceTaskModel::Source final : public CDeviceKindSource<TaskKind> {
public:
    explicit Source(CIDeviceTaskModel& list)
        : CDeviceKindSource(list.m_manager, list.m_deviceGUID), m_list(list) {}

    bool ModelObject(QAbstractItemModel& model, const void*& object) override {
        auto* element = qobject_cast<CITaskElementModel*>(&model);
        if (!element) {
            return false;
        }
        object = element->getTask().get();
        return true;
    }
    QAbstractItemModel* BuildModel(const std::shared_ptr<void>& object) override {
        auto task = ObjectOf(object);
        if (!task) {
            return nullptr;
        }
        return new (std::nothrow) CITaskElementModel(m_list.m_manager, std::move(task), &m_list,
                                                     m_list.m_analyzeChannels);
    }
    void Shown(const std::vector<std::string>& guids) override { m_list.rememberShown(guids); }

private:
    CIDeviceTaskModel& m_list;
};

CIDeviceTaskModel::CIDeviceTaskModel(std::shared_ptr<corvane::IAbstractDevice> device,
                                     std::vector<std::shared_ptr<corvane::IAbstractTask>> tasks,
                                     std::shared_ptr<corvane::IAbstractDeviceManager> manager,
                                     const std::string& deviceGUID,
                                     QObject* /*parent: the list takes none*/, bool analyzeChannels)
    : CDeviceResourceModel(nullptr, std::move(device), std::move(manager), deviceGUID),
      m_analyzeChannels(analyzeChannels),
      m_source(std::make_unique<Source>(*this)),
      m_order(std::make_unique<CDeviceListOrder>(*this, *m_source)) {
    SetColumnCount(1);
    connect(this, &CIDeviceTaskModel::SignalDeviceEvent, this, &CIDeviceTaskModel::onDeviceEvent,
            Qt::AutoConnection);
    attachDevice(*m_order);
    for (auto& task : tasks) {
        AddTask(std::move(task));
    }
}

CIDeviceTaskModel::~CIDeviceTaskModel() {
    detachDevice();
    m_guids.clear();
    m_manager.reset();
}

void CIDeviceTaskModel::AddTask(std::shared_ptr<corvane::IAbstractTask> task) {
    if (!task || IsExistTask(task->getGUID())) {
        return;
    }
    const QString guid = QString::fromStdString(task->getGUID());
    auto* element = new (std::nothrow) CITaskElementModel(m_manager, task, this, m_analyzeChannels);
    if (!element) {
        return;
    }
    AddModel(element);
    m_guids.insert(guid, true);
}

void CIDeviceTaskModel::RemoveTask(const std::string& guid) {
    QVector<QAbstractItemModel*> models;
    GetAllModels(models);
    for (QAbstractItemModel* model : models) {
        auto* element = qobject_cast<CITaskElementModel*>(model);
        if (element && element->getTask() && element->getTask()->getGUID() == guid) {
            DeleteModel(element);
            m_guids.remove(QString::fromStdString(guid));
            return;
        }
    }
}

void CIDeviceTaskModel::updateAbstractDeviceState(const IAbstractDeviceObserver::Param& struParam) {
    if (raising()) {
        emit SignalDeviceEvent(struParam);
    }
}

void CIDeviceTaskModel::onDeviceEvent(IAbstractDeviceObserver::Param struParam) {
    followDeviceEvent<TaskKind>(struParam,
                                [this](const std::string& guid) { return IsExistTask(guid); });
}

}  // namespace Kovrel
