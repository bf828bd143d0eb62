/*
 * Builds a tree model in which one organization is combined with a nested model of the same kind
 * for each child organization, plus a model of its own persons. The constructors look the
 * organization up, start observing it and begin the person fetch; children of the outermost model
 * appear when its owner calls getData, which recurses through makeChild. The person model is held
 * back until the reports counted in m_struOrganizationInit have come in, after which this level
 * reports to the one above. Changes in the layer enter through updateOrganizationState and
 * continue as a signal to onOrganizationEvent. Searches, filters, refreshes and check states walk
 * the sub-models recursively.
 */
#include <Kovrel/OrganizationModel/OrganizationModel.h>

#include <Fundra/Log.h>

#include <QDebug>
#include <QStandardItemModel>
#include <QVector>
#include <algorithm>
#include <new>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/JSONStruct/LogText.h>
#include <Kovrel/LiveList/LiveList.h>
#include <Kovrel/OrganizationModel/OrganizationItem.h>
#include <Kovrel/OrganizationModel/Personnel/PersonnelModdel.h>

namespace Kovrel {

// Folds a list of states into one, with Checked as the deciding value: {Checked, Checked} gives
// Checked, while {Checked, Unchecked} and {Checked, PartiallyChecked} give PartiallyChecked. An
// empty list gives Unchecked.
Qt::CheckState AggregateCheckState(const std::vector<Qt::CheckState>& states) {
    bool checked = false;
    bool other = false;
    for (Qt::CheckState state : states) {
        if (state == Qt::Checked) {
            checked = true;
        } else if (state == Qt::Unchecked || state == Qt::PartiallyChecked) {
            other = true;
        }
    }
    // PartiallyChecked with no Checked beside it also ends here as Unchecked. A caller must
    // therefore pass the states beneath a partial entry as well, which UpdataCheckStatus does by
    // collecting them in the same list.
    if (!checked) return Qt::Unchecked;
    return other ? Qt::PartiallyChecked : Qt::Checked;
}

// The child organization models among the sub-models.
class OrganizationModel::ChildRows : public CObjectRows<CSubModelRows, corvane::IOrganization> {
public:
    explicit ChildRows(OrganizationModel& model) : CObjectRows(model), m_parent(model) {}

    // The manager lists children as records; a child's object is asked for by GUID.
    bool ListMembers(std::vector<CLiveList::Member>& members) override {
        // BuildModel indexes m_records with a position from this listing, so the records must stay
        // as they are until the next listing replaces them. A failed query returns before members
        // is touched.
        m_records.clear();
        if (!m_parent.m_manager->getSubOrganizations(m_records, m_parent.getGUID())) return false;
        CLiveList::Named(m_records, members);
        return true;
    }
    void DropRows(int row, int count) override {
        CSubModelRows::DropRows(row, count);
        // Children added by events are not counted, so their going must not wrap the count.
        OrganizationInit& init = m_parent.m_struOrganizationInit;
        // The count is unsigned: with 1 counted and 3 rows dropped, 1 is subtracted and 0 remains.
        // Lowering it also lowers the number of reports onGetPersonFinished waits for.
        init.subOrgSize -= std::min(init.subOrgSize, static_cast<uint32_t>(count));
    }

private:
    // A child the layer holds under this organization now.
    std::shared_ptr<corvane::IOrganization> Find(const std::string& key) override {
        std::shared_ptr<corvane::IOrganization> found =
            m_parent.m_manager->createOrganizationCopy(key);
        // An organization that still exists but now sits under another parent counts as not found,
        // which a lookup by GUID alone would miss.
        return found && found->getParentGUID() == m_parent.getGUID() ? found : nullptr;
    }
    // The person model is a sub-model too; it fails the cast and so is not taken for a child.
    // identity is the address of the organization object, which differs between two objects with
    // the same GUID.
    bool ModelMember(QAbstractItemModel& model, CLiveList::Member& member) const override {
        auto* child = dynamic_cast<OrganizationModel*>(&model);
        if (!child) return false;
        member.key = child->getGUID();
        member.identity = child->getOrganization().get();
        return true;
    }
    QAbstractItemModel* BuildModel(const CLiveList::Member& member, std::size_t listed) override {
        // Without its own row the organization takes no child after the fill.
        if (!m_parent.m_param.showOrganizationRow) return nullptr;
        corvane::OrganizationPropety record;
        // A position other than npos points into the last listing. With npos the member did not
        // come from that list, so a record is put together from the object held for it.
        if (listed != CLiveList::npos) {
            record = m_records[listed];
        } else if (const auto found = ObjectOf(member)) {
            // The record's constructor reads the GUID, and the name for its log line, only.
            record.strGUID = member.key;
            record.strName = found->getName();
        }
        FUNDRA_LOG_INFO("add org name %s guid %s", protocol::json::TextForLog(record.strName).c_str(),
                        protocol::json::TextForLog(record.strGUID).c_str());
        return m_parent.makeChild(record);
    }

    OrganizationModel& m_parent;
    std::vector<corvane::OrganizationPropety> m_records;  // the last list, for building from it
};

OrganizationModel::OrganizationModel(OrganizationParam param,
                                     std::shared_ptr<corvane::IOrganizationManager> manager,
                                     const corvane::OrganizationPropety& organization,
                                     QObject* parent)
    : CCombination_Model(parent), m_manager(std::move(manager)), m_param(std::move(param)) {
    build(Source::Record, organization.strGUID, organization.strName);
}

OrganizationModel::OrganizationModel(OrganizationParam param,
                                     std::shared_ptr<corvane::IOrganizationManager> manager,
                                     const std::string& organizationGUID, QObject* parent)
    : CCombination_Model(parent), m_manager(std::move(manager)), m_param(std::move(param)) {
    FUNDRA_LOG_INFO("AddModel in first");
    build(Source::GUID, organizationGUID, std::string());
}

// Shared by both constructors. source selects more than the amount of logging: it picks the
// overload used to get the organization, and only the record form lets the person model clear
// bInited through signalSetInitFalse. name is used for the log alone.
void OrganizationModel::build(Source source, const std::string& guid, const std::string& name) {
    const bool logs = source == Source::Record;
    SetColumnCount(1);
    if (!m_manager) {
        if (logs) FUNDRA_LOG_INFO("AddModel failed nullptr == m_pOrganizationManager");
        return;
    }
    m_organization = logs ? m_manager->createOrganizationCopy(guid)
                          : m_manager->createOrganizationCopy(guid, std::string());
    // Returning here leaves a model without organization, children order or persons. A constructor
    // cannot report that, so makeChild tests getOrganization afterwards and getData does nothing
    // on such a model.
    if (!m_organization) {
        if (logs) FUNDRA_LOG_INFO("AddModel failed nullptr == m_pOrganization");
        return;
    }
    // Connected before the organization is observed, so that no early event is lost; observed
    // before its children are listed, so a child added or removed meanwhile arrives as an event
    // queued behind the fill. This class is built to its last part here.
    registerEventRecord<IOrganizationObserver::Param>("IOrganizationObserver::Param");
    // Qt queues this signal when it is raised on a thread other than the model's, and a queued
    // argument needs its type registered beforehand.
    connect(this, &OrganizationModel::signalOrganizationEvent, this,
            &OrganizationModel::onOrganizationEvent);
    m_children = std::make_unique<ChildRows>(*this);
    m_link.Attach(m_organization, this);

    if (m_param.showOrganizationRow) {
        auto* root = qobject_cast<QStandardItemModel*>(GetRootModel());
        if (root == nullptr) {
            if (logs) FUNDRA_LOG_INFO("AddModel failed nullptr == pRootModel");
            disconnect(this, &OrganizationModel::signalOrganizationEvent, this,
                       &OrganizationModel::onOrganizationEvent);
            return;
        }
        auto* item = new (std::nothrow) OrganizationItem(m_organization);
        // appendRow hands the item to the root model, which deletes it; it must not be deleted
        // here.
        if (item != nullptr) root->appendRow(item);
    }
    if (m_param.showPersons) {
        m_personModel = createPersonModel(guid, logs);
        if (m_personModel != nullptr) {
            // The person model counts as one reporter beside the child organizations. With persons
            // shown and two children added by getData, subOrgSize is 3.
            ++m_struOrganizationInit.subOrgSize;
            // m_personModel is set before the fetch starts, because onGetPersonFinished adds
            // whatever model that pointer holds.
            m_personModel->reGetPersonsInfo();
        }
    }
    if (logs) {
        FUNDRA_LOG_INFO("OrganizationModel strOrganizationGUID %s name %s",
                        protocol::json::TextForLog(guid).c_str(),
                        protocol::json::TextForLog(name).c_str());
    } else {
        FUNDRA_LOG_INFO("OrganizationModel strOrganizationGUID %s",
                        protocol::json::TextForLog(guid).c_str());
    }
}

// Creates and connects the person model but neither adds it to the combined model nor starts its
// fetch. The caller starts the fetch, and onGetPersonFinished adds the model once the awaited
// reports are in.
PersonnelModdel* OrganizationModel::createPersonModel(const std::string& guid, bool withInitFalse) {
    auto* persons = new (std::nothrow) PersonnelModdel(true, m_manager, guid, this);
    if (persons == nullptr) return nullptr;
    // Until the combined model holds it, and after it leaves it, the person model goes with
    // this model.
    persons->setParent(this);
    connect(persons, &PersonnelModdel::signalGetPersonFinished, this,
            &OrganizationModel::onGetPersonFinished);
    if (withInitFalse) {
        connect(persons, &PersonnelModdel::signalSetInitFalse, this,
                &OrganizationModel::onGetPersonInitFalse);
    }
    return persons;
}

OrganizationModel::~OrganizationModel() {
    // The observer link is detached before the organization it was attached to is let go.
    m_link.Detach();
    m_organization.reset();
    m_manager.reset();
    // Child organizations and person models go with the combined model or as Qt children.
}

void OrganizationModel::getData() {
    // No lock is held: adding a child announces its rows to views and host slots, which may call
    // back into this model (getData again among them), and the layer is asked on the way. Every
    // step runs on the model's thread, so nothing needs one.
    // Without an organization the empty GUID would ask for the top-level organizations.
    if (!m_manager || !m_organization) return;
    std::vector<corvane::OrganizationPropety> records;
    m_manager->getSubOrganizations(records, getGUID());
    for (const corvane::OrganizationPropety& record : records) {
        // A child listed twice is shown once, also when a host slot filled it meanwhile.
        if (isExistOrgnization(record.strGUID)) continue;
        // Only a child that was really built is counted; counting one that makeChild gave up on
        // would leave this level waiting for a report that cannot come.
        if (addChild(record) != nullptr) ++m_struOrganizationInit.subOrgSize;
    }
}

// Builds a child together with its whole subtree but does not add it to this model: addChild does
// that itself, while ChildRows::BuildModel returns it to its caller. The child is not counted here
// either; getData counts the ones it adds. Returns null when there is no organization behind the
// record.
OrganizationModel* OrganizationModel::makeChild(const corvane::OrganizationPropety& record) {
    auto* child = new (std::nothrow) OrganizationModel(m_param, m_manager, record, this);
    if (child == nullptr) return nullptr;
    // Gone from the layer before it could be copied: its removal has been reported already (or
    // is queued), so a model without an organization would stay for good and its persons-fetched
    // report, which never comes, would hold up the parent's.
    if (!child->getOrganization()) {
        delete child;
        return nullptr;
    }
    // This call recurses, since the child's getData makes its own children the same way. The child
    // therefore already holds its descendants when it is added.
    child->getData();
    connect(child, &OrganizationModel::signalGetPersonFinished, this,
            &OrganizationModel::onGetPersonFinished);
    return child;
}

OrganizationModel* OrganizationModel::addChild(const corvane::OrganizationPropety& record) {
    OrganizationModel* child = makeChild(record);
    if (child != nullptr) AddModel(child);
    return child;
}

std::string OrganizationModel::getGUID() {
    return m_organization ? m_organization->getGUID() : std::string();
}

std::shared_ptr<corvane::IOrganization> OrganizationModel::getOrganization() {
    return m_organization;
}

// Entry point for changes reported by the organization layer. It touches no rows; it notes the
// event and passes it on as a signal, so that rows change in onOrganizationEvent on the model's
// thread.
void OrganizationModel::updateOrganizationState(const IOrganizationObserver::Param& param) {
    if (!m_link.IsOpen()) return;
    // Noted before the emit, because with a direct connection the handler, and its Arrived call,
    // runs inside the emit.
    if (m_children) m_children->order.Raised();
    emit signalOrganizationEvent(param);
}

// Collects the reports of the person model and the child organizations. With subOrgSize 3, the
// first two reports return at the comparison and the third completes the level. Reports are
// counted, not matched to their senders; the GUID goes to the log only.
void OrganizationModel::onGetPersonFinished(bool, QString strOrgGuid) {
    OrganizationInit& init = m_struOrganizationInit;
    const std::string reporter = strOrgGuid.toStdString();
    FUNDRA_LOG_INFO("[KXD] GetPersonFinished GUID:%s",
                    protocol::json::TextForLog(reporter).c_str());
    ++init.subOrgInitedSize;
    FUNDRA_LOG_INFO("SubOrgInitedSize:%d, SubOrgSize:%d ,OrgInit:%d",
                    static_cast<int>(init.subOrgInitedSize), static_cast<int>(init.subOrgSize),
                    init.bInited ? 1 : 0);
    // Once the level is complete, bInited turns further reports back until a new round clears it.
    if (init.subOrgInitedSize < init.subOrgSize || init.bInited) return;

    if (m_organization) {
        FUNDRA_LOG_INFO("Emit signalGetPersonFinished true Guid:%s",
                        protocol::json::TextForLog(reporter).c_str());
        // The level above counts this as one report from its child. When delivered directly, it is
        // handled before the person model of this level is added below.
        emit signalGetPersonFinished(true, QString::fromStdString(m_organization->getGUID()));
    } else {
        FUNDRA_LOG_INFO("Emit signalGetPersonFinished true  In OrganizationModdel");
        emit signalGetPersonFinished(true, QString());
    }
    FUNDRA_LOG_INFO(" m_struOrganizationInit.bInited = true");
    init.bInited = true;
    // The next round counts from zero; it opens when signalSetInitFalse or the start of an import
    // clears bInited.
    init.subOrgInitedSize = 0;
    const int held = m_personModel != nullptr ? 1 : 0;
    FUNDRA_LOG_INFO("GetPersonFinished, first is%d, second is%d", held,
                    m_param.showPersons ? 1 : 0);
    if (m_personModel != nullptr && m_param.showPersons) {
        FUNDRA_LOG_INFO("Add Model Need refresh is %d, first is%d, second is%d",
                        m_needRefresh ? 1 : 0, 1, m_param.showPersons ? 1 : 0);
        AddModel(m_personModel);
        // setFilterGuids reaches only models already in the combined model. A filter set while
        // this person model was still held back is applied now.
        if (m_needRefresh) {
            m_personModel->setFilterGuids(m_filterGuids);
            m_personModel->refresh();
        }
    }
}

// Reopens the level so that a later report can complete it again; the two counters stay as they
// are.
void OrganizationModel::onGetPersonInitFalse() {
    m_struOrganizationInit.bInited = false;
}

// Handles one change on the model's thread. Child additions and removals are only handed to the
// ChildRows order here, while the import cases act on the report counters and the person model
// directly.
void OrganizationModel::onOrganizationEvent(const IOrganizationObserver::Param& struParam) {
    OrganizationInit& init = m_struOrganizationInit;
    switch (struParam.type) {
        case 0:
            // The organization row shows renames itself.
            changeOrganizationName(struParam.strName);
            break;
        case 2:
            if (m_children) m_children->order.Added(struParam.strGUID);
            break;
        case 3:
            if (m_children) m_children->order.Removed(struParam.strGUID);
            break;
        case 6: {
            std::vector<OrganizationModel*> children;
            findOrganizationModels(children);
            // Recounted rather than adjusted: children added by events were left out of the
            // running count and are now waited for. Two children plus one for the persons give 3.
            init.subOrgSize = static_cast<uint32_t>(children.size()) + 1;
            init.bInited = false;
            FUNDRA_LOG_INFO("onOrganizationEvent PersonImportBegin this is %p ",
                            static_cast<void*>(this));
            if (init.subOrgInitedSize == init.subOrgSize) {
                FUNDRA_LOG_INFO("onOrganizationEvent PersonImportBegin emit signal %p ",
                                static_cast<void*>(this));
                init.subOrgInitedSize = 0;
            }
            break;
        }
        case 7: {
            FUNDRA_LOG_INFO("OrganizationModel PersonImportEnd");
            // Two cases follow. A person model already in the combined model is taken out and
            // replaced by a new one, which appears once its level completes. One still held back
            // was not found there, so m_personModel is unchanged and that same model fetches
            // again.
            const bool removed = removePersonModel();
            std::string guid;
            if (m_organization) {
                guid = m_organization->getGUID();
            } else {
                FUNDRA_LOG_INFO("onOrganizationEvent PersonImportEnd nullptr = m_pOrganization %p ",
                                static_cast<void*>(this));
            }
            if (!removed) {
                if (m_personModel != nullptr) m_personModel->reGetPersonsInfo();
                FUNDRA_LOG_INFO(
                    "onOrganizationEvent PersonImportEnd AddOrg in improt org guid is %s",
                    protocol::json::TextForLog(guid).c_str());
            } else if (m_param.showPersons) {
                m_personModel = createPersonModel(guid, true);
                if (m_personModel != nullptr) {
                    m_personModel->reGetPersonsInfo();
                    FUNDRA_LOG_INFO("OrganizationModel PersonImportEnd reGetPersonsInfo");
                }
            }
            break;
        }
        default:
            break;
    }
    // Each case leaves the switch by break, so this runs for unhandled types too and pairs with
    // the Raised call in updateOrganizationState. An early return above would break that pairing.
    if (m_children) m_children->order.Arrived();
}

void OrganizationModel::changeOrganizationName(std::string) {}

// Takes out the first person model found and clears m_personModel, so the pointer no longer refers
// to a model outside the combined one. False means none had been added yet, and m_personModel is
// then left alone.
bool OrganizationModel::removePersonModel() {
    QVector<QAbstractItemModel*> models;
    GetAllModels(models);
    for (QAbstractItemModel* model : models) {
        auto* persons = dynamic_cast<PersonnelModdel*>(model);
        if (persons == nullptr) continue;
        // Taken out, not deleted: it stays this model's child and keeps following the
        // organization, whose import end it still has to see.
        RemoveModel(persons);
        m_personModel = nullptr;
        FUNDRA_LOG_INFO("[Remove Person Model bRet=true, Model Size:%d]", models.size());
        return true;
    }
    FUNDRA_LOG_INFO("[Remove Person Model bRet=false, Model Size:%d]", models.size());
    return false;
}

// Gives the direct children only, not deeper descendants, and empties the list first. The
// duplicate check in getData relies on it through findModelByOrganizationGUID.
bool OrganizationModel::findOrganizationModels(std::vector<OrganizationModel*>& models) {
    models.clear();
    QVector<QAbstractItemModel*> all;
    GetAllModels(all);
    for (QAbstractItemModel* model : all) {
        if (auto* child = dynamic_cast<OrganizationModel*>(model)) models.push_back(child);
    }
    return true;
}

OrganizationModel* OrganizationModel::findModelByOrganizationGUID(const std::string& guid) {
    std::vector<OrganizationModel*> children;
    findOrganizationModels(children);
    for (OrganizationModel* child : children) {
        if (child->getGUID() == guid) return child;
    }
    return nullptr;
}

bool OrganizationModel::isExistOrgnization(const std::string& guid) {
    return findModelByOrganizationGUID(guid) != nullptr;
}

// Appends and does not clear, unlike findOrganizationModels: the recursion passes the same list
// down, and clearing it would lose what earlier siblings found. Person models still held back are
// not included.
bool OrganizationModel::findPersonelModels(std::vector<PersonnelModdel*>& models) {
    QVector<QAbstractItemModel*> all;
    GetAllModels(all);
    for (QAbstractItemModel* model : all) {
        if (auto* persons = dynamic_cast<PersonnelModdel*>(model)) {
            models.push_back(persons);
        } else if (auto* child = dynamic_cast<OrganizationModel*>(model)) {
            child->findPersonelModels(models);
        }
    }
    return true;
}

// The organization's own row, if shown, is the first one. The node type is checked because without
// it the first row can belong to a person; the result is then invalid.
QModelIndex OrganizationModel::getModelIndex() {
    const QModelIndex row = index(0, 0);
    if (row.isValid() && row.data(NodeTypeRole).toUInt() == GroupRow) return row;
    return QModelIndex();
}

// Searches depth first, this organization before its descendants. A match whose organization row
// is not shown gives an invalid index, the same as no match.
QModelIndex OrganizationModel::getOrgnizationIndexByGuid(const std::string& guid) {
    if (m_organization && m_organization->getGUID() == guid) return getModelIndex();
    QVector<QAbstractItemModel*> all;
    GetAllModels(all);
    for (QAbstractItemModel* model : all) {
        if (auto* child = qobject_cast<OrganizationModel*>(model)) {
            const QModelIndex found = child->getOrgnizationIndexByGuid(guid);
            // found belongs to the child model, so it must be mapped before use here. Each level
            // maps once on the way back: a grandchild's index is mapped by the child, then by this
            // model, and ends up valid for the model first asked.
            if (found.isValid()) return MapFromSource(found);
        }
    }
    return QModelIndex();
}

// Maps the index level by level as getOrgnizationIndexByGuid does and stops at the first hit. A
// person whose model is still held back is not found.
QModelIndex OrganizationModel::getPersonIndexByGuid(const std::string& guid) {
    QVector<QAbstractItemModel*> all;
    GetAllModels(all);
    for (QAbstractItemModel* model : all) {
        QModelIndex found;
        if (auto* persons = qobject_cast<PersonnelModdel*>(model)) {
            found = persons->getPersenIndexByGuid(guid);
        } else if (auto* child = qobject_cast<OrganizationModel*>(model)) {
            found = child->getPersonIndexByGuid(guid);
        }
        if (found.isValid()) return MapFromSource(found);
    }
    return QModelIndex();
}

// Unlike the two searches above, this passes the indexes on as the person models return them,
// without MapFromSource. A caller must not treat them as indexes of this model.
QList<QModelIndex> OrganizationModel::getCheckedPersonIndexList() {
    QList<QModelIndex> indexes;
    QVector<QAbstractItemModel*> all;
    GetAllModels(all);
    for (QAbstractItemModel* model : all) {
        if (auto* persons = qobject_cast<PersonnelModdel*>(model)) {
            indexes += persons->getCheckedIndexList();
        } else if (auto* child = qobject_cast<OrganizationModel*>(model)) {
            indexes += child->getCheckedPersonIndexList();
        }
    }
    return indexes;
}

// Refreshes the whole subtree, but the result speaks for the person models directly in this model
// only; what the children return is dropped.
bool OrganizationModel::refresh() {
    bool kept = false;
    QVector<QAbstractItemModel*> all;
    GetAllModels(all);
    for (QAbstractItemModel* model : all) {
        if (auto* persons = qobject_cast<PersonnelModdel*>(model)) {
            if (persons->refresh()) kept = true;
        } else if (auto* child = qobject_cast<OrganizationModel*>(model)) {
            child->refresh();
        }
    }
    return kept;
}

// Stores the filter as well as handing it down, since a person model still held back is not among
// the sub-models; onGetPersonFinished gives it the stored list later. Refreshing the models
// present now is a separate call.
void OrganizationModel::setFilterGuids(std::vector<std::string> guids) {
    m_needRefresh = true;
    m_filterGuids = std::move(guids);
    QVector<QAbstractItemModel*> all;
    GetAllModels(all);
    for (QAbstractItemModel* model : all) {
        if (auto* persons = qobject_cast<PersonnelModdel*>(model)) {
            persons->setFilterGuids(m_filterGuids);
        } else if (auto* child = qobject_cast<OrganizationModel*>(model)) {
            child->setFilterGuids(m_filterGuids);
        }
    }
}

// Works from the bottom up: returns the aggregate for this organization and appends the collected
// states beneath it to states. Its own row is not written here; a parent does that for its
// children, so the outermost caller has to do it for the top row.
Qt::CheckState OrganizationModel::UpdataCheckStatus(std::vector<Qt::CheckState>& states,
                                                    QModelIndex) {
    if (m_organization) {
        qDebug() << "UpdataCheckStatus" << this
                 << QString::fromStdString(m_organization->getParentGUID())
                 << QString::fromStdString(m_organization->getGUID()) << m_organization->getLevel()
                 << QString::fromStdString(m_organization->getName()) << rowCount();
    }
    std::vector<Qt::CheckState> local;
    bool personsSeen = false;
    QVector<QAbstractItemModel*> all;
    GetAllModels(all);
    for (QAbstractItemModel* model : all) {
        if (auto* child = dynamic_cast<OrganizationModel*>(model)) {
            // The child appends its own states to local before its aggregate is added. With
            // persons {Checked, Unchecked} below it, local becomes {Checked, Unchecked,
            // PartiallyChecked} and this level is PartiallyChecked; the aggregate alone would have
            // given Unchecked. A child with no states adds Unchecked, which turns an otherwise
            // fully checked parent partial.
            const Qt::CheckState state = child->UpdataCheckStatus(local, QModelIndex());
            local.push_back(state);
            // The child's aggregate shows on the child's own organization row.
            const QModelIndex row = child->getModelIndex();
            if (row.isValid()) child->setData(row, static_cast<int>(state), CheckedRole);
        } else if (!personsSeen) {
            // Only the first sub-model that is not an organization is considered; later ones are
            // passed over.
            personsSeen = true;
            if (auto* persons = dynamic_cast<PersonnelModdel*>(model)) {
                persons->getPersonCheckStatus(local);
            }
        }
    }
    const Qt::CheckState aggregate = AggregateCheckState(local);
    // Done after aggregating, so states the caller already collected from siblings do not
    // influence this organization's result.
    states.insert(states.end(), local.begin(), local.end());
    return aggregate;
}

}  // namespace Kovrel
