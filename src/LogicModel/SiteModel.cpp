#include <Kovrel/LogicModel/SiteModel.h>

#include <QVector>

#include <Kovrel/LiveList/LiveList.h>

namespace Kovrel {

CAbstractSiteModel::CAbstractSiteModel(QObject* parent) : CCombination_Model(parent) {
    qRegisterMetaType<CSiteEvent>();
    connect(this, &CAbstractSiteModel::SignalSiteEvent, this, &CAbstractSiteModel::OnSiteEvent,
            Qt::AutoConnection);
}

CAbstractSiteModel::~CAbstractSiteModel() = default;

void CAbstractSiteModel::DisconnectSiteEvent() {
    disconnect(this, &CAbstractSiteModel::SignalSiteEvent, this, &CAbstractSiteModel::OnSiteEvent);
}

void CAbstractSiteModel::UpdateSiteManagerState(const corvane::ISiteManagerObserver::Param&) {}

void CAbstractSiteModel::OnSiteEvent(const CSiteEvent& eventSite) {
    const std::string areaGUID = eventSite.GetChildAreaGUID();
    const unsigned int rows = static_cast<unsigned int>(rowCount(QModelIndex()));
    const unsigned int index = eventSite.GetChangeOrderIndex();
    const unsigned int position = rows < index ? rows : index;
    switch (eventSite.GetStateType()) {
        case CCommonSiteEvent::SiteAreaAdded:
            AddAreaModel(areaGUID, eventSite.GetCreateAreaName(), static_cast<int>(position));
            break;
        case CCommonSiteEvent::SiteAreaDeleted:
            DeleteAreaModel(areaGUID);
            break;
        case CCommonSiteEvent::SiteAreaOrderChanged:
            ChangeAreaOrder(areaGUID, position);
            break;
        default:
            break;
    }
}

CSiteModel::CSiteModel(bool, std::shared_ptr<corvane::IGroupManager> manager, QObject* parent)
    : CAbstractSiteModel(parent), m_groupManager(std::move(manager)) {
    SetColumnCount(1);
}

CSiteModel::CSiteModel(bool, std::shared_ptr<corvane::IGroupManager> manager, const std::string&,
                       CSiteModelFactory*, QObject* parent)
    : CAbstractSiteModel(parent), m_groupManager(std::move(manager)) {
    SetColumnCount(1);
}

CSiteModel::~CSiteModel() {
    DetachFromManager();
    m_groupManager.reset();
}

void CSiteModel::AttachToManager() {
    m_managerLink.Attach(m_groupManager, this);
}

void CSiteModel::DetachFromManager() {
    m_managerLink.Detach();
}

int CSiteModel::GetFirstSiteModel() const {
    QVector<QAbstractItemModel*> models;
    GetAllModels(models);
    for (int i = 0; i < models.size(); ++i) {
        if (qobject_cast<CSiteModel*>(models[i])) return i;
    }
    return models.size();
}

void CSiteModel::UpdateUiSiteStateChanged(const corvane::IGroupManagerObserver::Param& param) {
    if (!m_managerLink.IsOpen()) return;
    if (m_counted) m_counted->Raised();
    emit SignalSiteEvent(CSiteEvent(param));
}

}  // namespace Kovrel
