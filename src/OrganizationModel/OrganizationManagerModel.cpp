#include <Kovrel/OrganizationModel/OrganizationManagerModel.h>

#include <QVector>
#include <new>

#include <Kovrel/LiveList/LiveList.h>
#include <Kovrel/OrganizationModel/OrganizationModel.h>
#include <Kovrel/OrganizationModel/Personnel/PersonnelModdel.h>

namespace Kovrel {

// The top-level organization models among the sub-models.
class OrganizationManagerModel::TopRows
    : public CObjectRows<CSubModelRows, corvane::IOrganization> {
public:
    explicit TopRows(OrganizationManagerModel& model) : CObjectRows(model), m_top(model) {}

private:
    // A top-level organization the layer holds now: one without a parent.
    std::shared_ptr<corvane::IOrganization> Find(const std::string& key) override {
        std::shared_ptr<corvane::IOrganization> found =
            m_top.m_manager->createOrganizationCopy(key);
        return found && found->getParentGUID().empty() ? found : nullptr;
    }
    bool ModelMember(QAbstractItemModel& model, CLiveList::Member& member) const override {
        auto* organization = dynamic_cast<OrganizationModel*>(&model);
        if (!organization) return false;
        member.key = organization->getGUID();
        member.identity = organization->getOrganization().get();
        return true;
    }
    QAbstractItemModel* BuildModel(const CLiveList::Member& member, std::size_t) override {
        return m_top.makeOrganization(new (std::nothrow) OrganizationModel(
            m_top.m_param, m_top.m_manager, member.key, &m_top));
    }

    OrganizationManagerModel& m_top;
};

OrganizationManagerModel::OrganizationManagerModel(
    OrganizationParam param, std::shared_ptr<corvane::IOrganizationManager> manager, QObject*)
    : OrganizationManagerModel(std::move(param), std::move(manager), Unattached()) {
    attachAndFill();
}

OrganizationManagerModel::OrganizationManagerModel(
    OrganizationParam param, std::shared_ptr<corvane::IOrganizationManager> manager, Unattached)
    : CCombination_Model(nullptr), m_manager(std::move(manager)), m_param(std::move(param)) {
    SetColumnCount(1);
    // Connected before the manager is observed, so that no early event is lost.
    registerEventRecord<IOrganizationManagerObserver::Param>("IOrganizationManagerObserver::Param");
    connect(this, &OrganizationManagerModel::signalUpdateOrganizationMgr, this,
            &OrganizationManagerModel::onUpdateOrganizationMgr);
}

void OrganizationManagerModel::attachAndFill() {
    if (!m_manager) return;
    m_top = std::make_unique<TopRows>(*this);
    // Observed before the root is read: an organization added or deleted meanwhile arrives as an
    // event queued behind the fill.
    m_link.Attach(m_manager, this);
    m_manager->setSID(m_param.sid);
    corvane::OrganizationPropety root;
    root.iLevel = 0;
    root.iIndex = -1;
    if (m_manager->getRootOrganization(root) && !root.strGUID.empty()) addOrganization(root);
}

OrganizationManagerModel::~OrganizationManagerModel() {
    detach();
    m_manager.reset();
}

std::shared_ptr<corvane::IOrganizationManager> OrganizationManagerModel::getManager() {
    return m_manager;
}

void OrganizationManagerModel::UpdateOrganizationManagerState(
    const IOrganizationManagerObserver::Param& param) {
    if (!m_link.IsOpen()) return;
    if (m_top) m_top->order.Raised();
    emit signalUpdateOrganizationMgr(param);
}

void OrganizationManagerModel::onUpdateOrganizationMgr(
    const IOrganizationManagerObserver::Param& struParam) {
    switch (struParam.type) {
        case 0:
            // Only an organization the layer holds at the top level joins it.
            if (m_top) m_top->order.Added(struParam.strGUID);
            break;
        case 1:
            if (m_top) m_top->order.Removed(struParam.strGUID);
            break;
        case 7:
            m_personsFetched = false;
            emit signalImportPersonState(true);
            break;
        case 8:
            emit signalImportPersonState(false);
            break;
        default:
            break;
    }
    if (m_top) m_top->order.Arrived();
}

void OrganizationManagerModel::onGetPersonFinished(bool bRet, QString) {
    emit signalGetPersonFinished(bRet);
    m_personsFetched = true;
}

bool OrganizationManagerModel::isGetFinisged() {
    return m_personsFetched;
}

void OrganizationManagerModel::addOrganization(const corvane::OrganizationPropety& organization) {
    OrganizationModel* model = makeOrganization(
        new (std::nothrow) OrganizationModel(m_param, m_manager, organization, this));
    if (model != nullptr) AddModel(model);
}

OrganizationModel* OrganizationManagerModel::makeOrganization(OrganizationModel* model) {
    if (model == nullptr) return nullptr;
    // Gone from the layer before it could be copied: no event would ever take the empty model
    // out, and its persons-fetched report, which never comes, would hold up this model's.
    if (!model->getOrganization()) {
        delete model;
        return nullptr;
    }
    model->getData();
    connect(model, &OrganizationModel::signalGetPersonFinished, this,
            &OrganizationManagerModel::onGetPersonFinished);
    return model;
}

bool OrganizationManagerModel::findOrganizationModels(std::vector<OrganizationModel*>& models) {
    models.clear();
    QVector<QAbstractItemModel*> all;
    GetAllModels(all);
    for (QAbstractItemModel* model : all) {
        if (auto* organization = dynamic_cast<OrganizationModel*>(model)) {
            models.push_back(organization);
        }
    }
    return true;
}

OrganizationModel* OrganizationManagerModel::findModelByOrganizationGUID(const std::string& guid) {
    std::vector<OrganizationModel*> models;
    findOrganizationModels(models);
    for (OrganizationModel* model : models) {
        if (model->getGUID() == guid) return model;
    }
    return nullptr;
}

bool OrganizationManagerModel::isExistOrgnization(const std::string& guid) {
    return findModelByOrganizationGUID(guid) != nullptr;
}

bool OrganizationManagerModel::isOrgEmpty() {
    std::vector<OrganizationModel*> models;
    findOrganizationModels(models);
    return models.empty();
}

OrganizationModel* OrganizationManagerModel::findModelByOrganizationGUIDCycle(
    const std::string& guid) {
    std::vector<OrganizationModel*> models;
    findOrganizationModels(models);
    for (OrganizationModel* model : models) {
        const auto organization = model->getOrganization();
        if (organization && organization->getGUID() == guid) return model;
        if (OrganizationModel* found = findModelByOrganizationGUIDCycle(model, guid)) return found;
    }
    return nullptr;
}

OrganizationModel* OrganizationManagerModel::findModelByOrganizationGUIDCycle(
    OrganizationModel* start, const std::string& guid) {
    if (start == nullptr) return nullptr;
    if (start->getGUID() == guid) return start;
    std::vector<OrganizationModel*> children;
    start->findOrganizationModels(children);
    for (OrganizationModel* child : children) {
        if (child->getGUID() == guid) return child;
        if (OrganizationModel* found = findModelByOrganizationGUIDCycle(child, guid)) return found;
    }
    return nullptr;
}

bool OrganizationManagerModel::isExitInOrganization(const std::string& firstGUID,
                                                    const std::string& secondGUID) {
    if (firstGUID.empty() || secondGUID.empty()) return false;
    OrganizationModel* second = findModelByOrganizationGUIDCycle(secondGUID);
    return second != nullptr && findModelByOrganizationGUIDCycle(second, firstGUID) != nullptr;
}

bool OrganizationManagerModel::isNameExistInOranization(const std::string& parentGUID,
                                                        const std::string& name) {
    std::vector<OrganizationModel*> models;
    findOrganizationModels(models);
    for (OrganizationModel* model : models) {
        OrganizationModel* parent = findModelByOrganizationGUIDCycle(model, parentGUID);
        if (parent == nullptr) continue;
        std::vector<OrganizationModel*> children;
        parent->findOrganizationModels(children);
        for (OrganizationModel* child : children) {
            const auto organization = child->getOrganization();
            if (organization && organization->getName() == name) return true;
        }
    }
    return false;
}

QModelIndex OrganizationManagerModel::findOrgnizationIndexByGuid(const std::string& guid) {
    std::vector<OrganizationModel*> models;
    findOrganizationModels(models);
    for (OrganizationModel* model : models) {
        const QModelIndex found = model->getOrgnizationIndexByGuid(guid);
        if (found.isValid()) return MapFromSource(found);
    }
    return QModelIndex();
}

QModelIndex OrganizationManagerModel::findPersonIndexByGuid(const std::string& guid) {
    QVector<QAbstractItemModel*> all;
    GetAllModels(all);
    for (QAbstractItemModel* model : all) {
        QModelIndex found;
        if (auto* organization = dynamic_cast<OrganizationModel*>(model)) {
            found = organization->getPersonIndexByGuid(guid);
        } else if (auto* persons = dynamic_cast<PersonnelModdel*>(model)) {
            found = persons->getPersenIndexByGuid(guid);
        }
        if (found.isValid()) return MapFromSource(found);
    }
    return QModelIndex();
}

void OrganizationManagerModel::findPersonModels(std::vector<PersonnelModdel*>& models) {
    QVector<QAbstractItemModel*> all;
    GetAllModels(all);
    for (QAbstractItemModel* model : all) {
        if (auto* organization = dynamic_cast<OrganizationModel*>(model)) {
            organization->findPersonelModels(models);
        } else if (auto* persons = dynamic_cast<PersonnelModdel*>(model)) {
            models.push_back(persons);
        }
    }
}

QList<QModelIndex> OrganizationManagerModel::getCheckedPersonIndexList() {
    QList<QModelIndex> indexes;
    QVector<QAbstractItemModel*> all;
    GetAllModels(all);
    for (QAbstractItemModel* model : all) {
        if (auto* persons = dynamic_cast<PersonnelModdel*>(model)) {
            indexes += persons->getCheckedIndexList();
        } else if (auto* organization = dynamic_cast<OrganizationModel*>(model)) {
            indexes += organization->getCheckedPersonIndexList();
        }
    }
    return indexes;
}

bool OrganizationManagerModel::refresh() {
    std::vector<OrganizationModel*> models;
    findOrganizationModels(models);
    for (OrganizationModel* model : models) model->refresh();
    return true;
}

void OrganizationManagerModel::setFilterGuids(std::vector<std::string> guids) {
    std::vector<OrganizationModel*> models;
    findOrganizationModels(models);
    for (OrganizationModel* model : models) model->setFilterGuids(guids);
}

bool OrganizationManagerModel::needFilter(OrganizationModel*) {
    return false;
}

void OrganizationManagerModel::UpdataCheckStatus() {
    std::vector<Qt::CheckState> states;
    std::vector<OrganizationModel*> models;
    findOrganizationModels(models);
    for (OrganizationModel* model : models) model->UpdataCheckStatus(states, QModelIndex());
    const QModelIndex first = index(0, 0);
    if (first.isValid()) {
        setData(first, static_cast<int>(AggregateCheckState(states)), Qt::CheckStateRole);
    }
}

// ---------------------------------------------------------------------------------------------
// CheckedOrgnizationManagerModel

CheckedOrgnizationManagerModel::CheckedOrgnizationManagerModel(
    const OrganizationParam& param, std::shared_ptr<corvane::IOrganizationManager> manager,
    QObject* parent)
    : CCheckedTreeModel(param, std::move(manager), Unattached()) {
    (void)parent;
    SetCheckedHeader(tr("All"));
    attachAndFill();
}

CheckedOrgnizationManagerModel::~CheckedOrgnizationManagerModel() {
    detach();
}

}  // namespace Kovrel
