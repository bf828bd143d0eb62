#include <Kovrel/LogicModel/AnalyzeChannel/AnalyzeChannelListModel.h>

#include <QVector>
#include <new>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LogicModel/AnalyzeChannel/AnalyzeChannelElementModel.h>
#include <Kovrel/LiveList/LiveList.h>
#include <Kovrel/LogicModel/LogicEvent.h>

namespace Kovrel {

// The analyze-channel nodes among the sub-models.
class CAnalyzeChannelListModel::ChannelRows
    : public CObjectRows<CSubModelRows, corvane::IAnalyzeChannel> {
public:
    ChannelRows(CAnalyzeChannelListModel& list, corvane::ITask& task)
        : CObjectRows(list), m_list(list), m_task(task) {}

private:
    bool List(std::vector<std::shared_ptr<corvane::IAnalyzeChannel>>& channels) override {
        return m_task.getAnalyzeChannels(channels);
    }
    std::shared_ptr<corvane::IAnalyzeChannel> Find(const std::string& key) override {
        return m_task.getAnalyzeChannel(key);
    }
    bool ModelMember(QAbstractItemModel& model, CLiveList::Member& member) const override {
        return NodeMember<CAnalyzeChannelElementModel>(
            model, member, [](CAnalyzeChannelElementModel& node) { return node.getElement(); });
    }
    QAbstractItemModel* BuildModel(const CLiveList::Member& member, std::size_t) override {
        auto channel = ObjectOf(member);
        if (!channel) return nullptr;
        return new (std::nothrow) CAnalyzeChannelElementModel(m_list.m_param, channel, &m_list);
    }

    CAnalyzeChannelListModel& m_list;
    corvane::ITask& m_task;
};

CAnalyzeChannelListModel::CAnalyzeChannelListModel(
    const LogicNodeParam& param, std::shared_ptr<corvane::IElement> task,
    std::vector<std::shared_ptr<corvane::IAnalyzeChannel>>, QObject* parent)
    : CCombination_Model(parent), m_param(param), m_task(std::move(task)) {
    if (!m_param.loadAnalyzeChannels) return;
    SetColumnCount(1);
    // An analyze channel answers for its channels as a task does.
    auto* taskOfElement = dynamic_cast<corvane::ITask*>(m_task.get());
    if (!taskOfElement) return;
    // Connected before the task is observed, so that no event is emitted unheard, and observed
    // before it is listed: what changes while the list fills arrives queued behind the fill.
    RegisterLogicParamMetaTypes();
    connect(this, &CAnalyzeChannelListModel::signalElementEvent, this,
            &CAnalyzeChannelListModel::onElementEvent, Qt::AutoConnection);
    m_channels = std::make_unique<ChannelRows>(*this, *taskOfElement);
    m_link.Attach(m_task, this);
    m_channels->order.Reconcile();
}

CAnalyzeChannelListModel::~CAnalyzeChannelListModel() {
    m_link.Detach();
    m_task.reset();
}

void CAnalyzeChannelListModel::UpdateElementState(const corvane::IElementObserver::Param& param) {
    if (!m_link.IsOpen()) return;
    if (m_channels) m_channels->order.Raised();
    emit signalElementEvent(param);
}

void CAnalyzeChannelListModel::onElementEvent(IElementObserver::Param parma) {
    if (!m_channels) return;
    switch (static_cast<int>(parma.state)) {
        case corvane::IElementObserver::AnalyzeChannelAdded:
            m_channels->order.Added(parma.strGUID);
            break;
        case corvane::IElementObserver::AnalyzeChannelRemoved:
            m_channels->order.Removed(parma.strGUID);
            break;
        default:
            break;
    }
    m_channels->order.Arrived();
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
