#include <Kovrel/LogicModel/AnalyzeChannel/AnalyzeChannelListModel.h>

#include <QVector>
#include <new>
#include <unordered_set>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LogicModel/AnalyzeChannel/AnalyzeChannelElementModel.h>
#include <Kovrel/LogicModel/LogicEvent.h>

namespace Kovrel {

CAnalyzeChannelListModel::CAnalyzeChannelListModel(
    const LogicNodeParam& param, std::shared_ptr<corvane::IElement> task,
    std::vector<std::shared_ptr<corvane::IAnalyzeChannel>>, QObject* parent)
    : CCombination_Model(parent), m_param(param), m_task(std::move(task)) {
    if (!m_param.loadAnalyzeChannels) return;
    m_link.Attach(m_task, this);
    SetColumnCount(1);
    std::vector<std::shared_ptr<corvane::IAnalyzeChannel>> channels;
    if (auto* taskOfElement = dynamic_cast<corvane::ITask*>(m_task.get())) {
        taskOfElement->getAnalyzeChannels(channels);
    }
    AddAnalyzeChannel(std::move(channels));
    RegisterLogicParamMetaTypes();
    connect(this, &CAnalyzeChannelListModel::signalElementEvent, this,
            &CAnalyzeChannelListModel::onElementEvent, Qt::AutoConnection);
}

CAnalyzeChannelListModel::~CAnalyzeChannelListModel() {
    m_link.Detach();
    m_task.reset();
}

void CAnalyzeChannelListModel::UpdateElementState(const corvane::IElementObserver::Param& param) {
    if (!m_link.IsOpen()) return;
    emit signalElementEvent(param);
}

void CAnalyzeChannelListModel::onElementEvent(IElementObserver::Param parma) {
    switch (static_cast<int>(parma.state)) {
        case corvane::IElementObserver::AnalyzeChannelAdded:
            if (!GetAnalyzeChannelIndex(parma.strGUID).isValid()) AddAnalyzeChannel(parma.strGUID);
            break;
        case corvane::IElementObserver::AnalyzeChannelRemoved:
            RemoveAnalyzeChannel(parma.strGUID);
            break;
        default:
            break;
    }
}

void CAnalyzeChannelListModel::AddAnalyzeChannel(const std::string& guid) {
    auto* task = dynamic_cast<corvane::ITask*>(m_task.get());
    if (!task) return;
    std::shared_ptr<corvane::IAnalyzeChannel> channel = task->getAnalyzeChannel(guid);
    if (channel) AddAnalyzeChannel(std::vector<std::shared_ptr<corvane::IAnalyzeChannel>>{channel});
}

void CAnalyzeChannelListModel::AddAnalyzeChannel(
    std::vector<std::shared_ptr<corvane::IAnalyzeChannel>> channels) {
    std::unordered_set<std::string> added;  // one node per GUID, within a batch too
    for (const auto& channel : channels) {
        if (!channel) continue;
        const std::string guid = channel->getGUID();
        if (IsExistAnalyzeChannel(guid) || !added.insert(guid).second) continue;
        auto* node = new (std::nothrow) CAnalyzeChannelElementModel(m_param, channel, this);
        if (node) AddModel(node);
    }
}

QModelIndex CAnalyzeChannelListModel::GetAnalyzeChannelIndex(const std::string& guid) const {
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex index = this->index(row, 0);
        const QVariant value = index.data(AnalyzeChannelGUIDRole);
        if (value.isValid() && ToUtf8(value.toString()) == guid) return index;
    }
    return QModelIndex();
}

bool CAnalyzeChannelListModel::IsExistAnalyzeChannel(const std::string& guid) const {
    return GetAnalyzeChannelIndex(guid).isValid();
}

void CAnalyzeChannelListModel::RemoveAnalyzeChannel(const std::string& guid) {
    if (guid.empty()) return;
    QVector<QAbstractItemModel*> models;
    GetAllModels(models);
    for (QAbstractItemModel* model : models) {
        auto* node = qobject_cast<CAnalyzeChannelElementModel*>(model);
        if (node && node->getElement() && node->getElement()->getGUID() == guid) {
            DeleteModel(node);
            return;
        }
    }
}

corvane::IElement* CAnalyzeChannelListModel::getElementByGuid(const std::string& guid) const {
    if (guid.empty()) return nullptr;
    QVector<QAbstractItemModel*> models;
    GetAllModels(models);
    for (QAbstractItemModel* model : models) {
        auto* node = qobject_cast<CAnalyzeChannelElementModel*>(model);
        if (node && node->getElement() && node->getElement()->getGUID() == guid) {
            return node->getElement().get();
        }
    }
    return nullptr;
}

}  // namespace Kovrel
