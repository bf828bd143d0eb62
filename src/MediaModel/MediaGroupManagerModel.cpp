/*
 * Keeps one sub-model per media group of the manager inside a combined model, and adds a variant
 * whose rows can be checked. A manager event enters through MediaGroupManagerStateChanged, crosses
 * to the model's thread as a signal and reaches m_groups in onUpdateMediaGroupMgr. GroupRows
 * supplies the manager's list and builds the group models from it. Lookups collect the sub-models
 * afresh at each call and map what they find into the combined model. Construction ends with
 * attachAndFill, and destruction starts with detach.
 */
#include <Kovrel/MediaModel/MediaGroupManagerModel.h>

#include <QVector>
#include <new>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LiveList/LiveList.h>
#include <Kovrel/MediaModel/MediaGroupModel/MediaElementListModel.h>
#include <Kovrel/MediaModel/MediaGroupModel/MediaGroupModel.h>

namespace Kovrel {

// The group models among the sub-models.
class CMediaGroupManagerModel::GroupRows : public CObjectRows<CSubModelRows, corvane::IMediaGroup> {
public:
    explicit GroupRows(CMediaGroupManagerModel& model) : CObjectRows(model), m_groupModel(model) {}

    // The manager lists groups as records; a group's object is asked for by GUID.
    bool ListMembers(std::vector<CLiveList::Member>& members) override {
        // BuildModel uses a position in this list as an index into m_listed, so the records must
        // stay as the last listing left them. A failed listing returns false and gives no members.
        m_listed.clear();
        if (!m_groupModel.m_manager->getAllMediaGroups(m_listed)) return false;
        CLiveList::Named(m_listed, members);
        return true;
    }

private:
    std::shared_ptr<corvane::IMediaGroup> Find(const std::string& key) override {
        return m_groupModel.m_manager->createMediaGroupCopy(key);
    }
    // False leaves a sub-model that is no group out of the comparison with the manager's list. The
    // object's address goes along with the GUID, so two objects under one GUID can be told apart.
    bool ModelMember(QAbstractItemModel& model, CLiveList::Member& member) const override {
        auto* group = qobject_cast<CMediaGroupModel*>(&model);
        if (!group) return false;
        member.key = group->getGUID();
        member.identity = group->getMediaGroup().get();
        return true;
    }
    // A listed group takes its name from its record: with listed at 2, that is
    // m_listed[2].strName. With npos the name comes from the member's object, and stays empty when
    // there is none.
    QAbstractItemModel* BuildModel(const CLiveList::Member& member, std::size_t listed) override {
        std::string name;
        if (listed != CLiveList::npos) {
            name = m_listed[listed].strName;
        } else if (member.object) {
            name = ObjectOf(member)->getName();
        }
        // A failed allocation gives null here and is returned as such, the same result as for a
        // group that is gone.
        auto* model = new (std::nothrow) CMediaGroupModel(
            m_groupModel.m_param, m_groupModel.m_manager, member.key, name, &m_groupModel);
        // A group the layer cannot hand out is gone already; its removal is on its way.
        if (model && !model->getMediaGroup()) {
            delete model;
            return nullptr;
        }
        return model;
    }

    // The model owns this object through m_groups, so the reference stays valid for as long as the
    // object is used.
    CMediaGroupManagerModel& m_groupModel;
    std::vector<corvane::MediaGroupStruct> m_listed;  // the last list, for the names
};

CMediaGroupManagerModel::CMediaGroupManagerModel(
    MediaGroupParam param, std::shared_ptr<corvane::IMediaGroupManager> manager, QObject*)
    : CMediaGroupManagerModel(std::move(param), std::move(manager), Unattached()) {
    attachAndFill();
}

CMediaGroupManagerModel::CMediaGroupManagerModel(
    MediaGroupParam param, std::shared_ptr<corvane::IMediaGroupManager> manager, Unattached)
    : CCombination_Model(nullptr), m_manager(std::move(manager)), m_param(std::move(param)) {
    SetColumnCount(1);
    // Connected before the manager is observed, so that no early event is lost.
    registerEventRecord<IMediaGroupManagerObserver::Param>("IMediaGroupManagerObserver::Param");
    connect(this, &CMediaGroupManagerModel::signalUpdateMediaGroupMgr, this,
            &CMediaGroupManagerModel::onUpdateMediaGroupMgr);
}

void CMediaGroupManagerModel::attachAndFill() {
    // Without a manager m_groups stays null and the model stays empty; the event handlers test
    // m_groups for that reason.
    if (!m_manager) return;
    // Built before the link is attached, because the manager may report an event from its own
    // thread at once, and the handler reads m_groups.
    m_groups = std::make_unique<GroupRows>(*this);
    // Observed before it is listed: a group added or deleted meanwhile arrives as an event queued
    // behind the fill, and the groups follow the manager once it is in.
    m_link.Attach(m_manager, this);
    m_groups->order.Reconcile();
}

CMediaGroupManagerModel::~CMediaGroupManagerModel() {
    // Stops the manager's calls before any member goes. For the checked variant this is the second
    // detach, after the one in its own destructor, so detaching twice has to stay harmless.
    detach();
    m_manager.reset();
}

std::shared_ptr<corvane::IMediaGroupManager> CMediaGroupManagerModel::getManager() {
    return m_manager;
}

void CMediaGroupManagerModel::MediaGroupManagerStateChanged(
    const IMediaGroupManagerObserver::Param& param) {
    // A call that comes in once the link is closed is dropped here, before it touches m_groups or
    // emits.
    if (!m_link.IsOpen()) return;
    // Raised comes before the emit and Arrived ends the slot, so an event is announced before the
    // slot can run for it.
    if (m_groups) m_groups->order.Raised();
    emit signalUpdateMediaGroupMgr(param);
}

void CMediaGroupManagerModel::onUpdateMediaGroupMgr(
    const IMediaGroupManagerObserver::Param& struParam) {
    if (!m_groups) return;
    // Type 0 is a group added and type 1 a group removed. Another type, such as 2, changes no
    // group here but still reaches Arrived, which keeps it paired with the Raised of the same
    // event.
    if (struParam.type == 0) {
        m_groups->order.Added(struParam.strGroupGUID);
    } else if (struParam.type == 1) {
        m_groups->order.Removed(struParam.strGroupGUID);
    }
    m_groups->order.Arrived();
}

// The result is true even when there are no groups, so callers look at the vector and not at the
// return value.
bool CMediaGroupManagerModel::findMediaGroupModels(std::vector<CMediaGroupModel*>& models) {
    models.clear();
    QVector<QAbstractItemModel*> all;
    GetAllModels(all);
    for (QAbstractItemModel* model : all) {
        if (auto* group = qobject_cast<CMediaGroupModel*>(model)) models.push_back(group);
    }
    return true;
}

bool CMediaGroupManagerModel::isExistMediaGroup(const std::string& guid) {
    return findModelByMediaGroupGUID(guid) != nullptr;
}

CMediaGroupModel* CMediaGroupManagerModel::findModelByMediaGroupGUID(const std::string& guid) {
    std::vector<CMediaGroupModel*> models;
    findMediaGroupModels(models);
    for (CMediaGroupModel* model : models) {
        if (model->getGUID() == guid) return model;
    }
    return nullptr;
}

corvane::IMediaElement* CMediaGroupManagerModel::FindElementByElementID(const std::string& guid) {
    std::vector<CMediaGroupModel*> models;
    findMediaGroupModels(models);
    for (CMediaGroupModel* model : models) {
        if (corvane::IMediaElement* element = model->FindElementByElementID(guid)) return element;
    }
    return nullptr;
}

// Walks all sub-models instead of using findMediaGroupModels, because an element list can also
// stand in the combined model by itself, outside a group.
QModelIndex CMediaGroupManagerModel::findMediaElementIndexByGuid(const std::string& guid) {
    QVector<QAbstractItemModel*> all;
    GetAllModels(all);
    for (QAbstractItemModel* model : all) {
        QModelIndex found;
        if (auto* group = qobject_cast<CMediaGroupModel*>(model)) {
            found = group->GetMediaElementIndexByGuid(guid);
        } else if (auto* list = qobject_cast<CMediaElementListModel*>(model)) {
            found = list->getMediaElementIndexByGuid(guid);
        }
        // The index found belongs to the sub-model; views and callers of this model can only use
        // it once it is mapped.
        if (found.isValid()) return MapFromSource(found);
    }
    return QModelIndex();
}

QModelIndex CMediaGroupManagerModel::findMediaGroupIndexByGuid(const std::string& guid) {
    CMediaGroupModel* model = findModelByMediaGroupGUID(guid);
    if (model == nullptr) return QModelIndex();
    // A group model's own row is expected at its top. An empty sub-model, or one that starts with
    // another kind of row, gives an invalid index.
    const QModelIndex row = model->index(0, 0);
    if (!row.isValid() || row.data(NodeTypeRole).toInt() != GroupRow) return QModelIndex();
    return MapFromSource(row);
}

// Covers the same two kinds of sub-model as findMediaElementIndexByGuid and stops at the first
// hit.
bool CMediaGroupManagerModel::isNameExistInMediaGroup(const std::string& name) {
    QVector<QAbstractItemModel*> all;
    GetAllModels(all);
    for (QAbstractItemModel* model : all) {
        if (auto* group = qobject_cast<CMediaGroupModel*>(model)) {
            if (group->GetMediaElementIndexByName(name).isValid()) return true;
        } else if (auto* list = qobject_cast<CMediaElementListModel*>(model)) {
            if (list->getMediaElementIndexByName(name).isValid()) return true;
        }
    }
    return false;
}

// No group is filtered out: the answer is false whatever the argument, which is not read.
bool CMediaGroupManagerModel::needFilter(CMediaGroupModel*) {
    return false;
}

// ---------------------------------------------------------------------------------------------
// CCheckedMediaGroupManagerModel

CCheckedMediaGroupManagerModel::CCheckedMediaGroupManagerModel(
    const MediaGroupParam& param, std::shared_ptr<corvane::IMediaGroupManager> manager,
    QObject* parent)
    : CCheckedTreeModel(param, std::move(manager), Unattached()) {
    (void)parent;
    // Done before the fill, so the header is in place when the first group rows come in. Calling
    // tr here looks "All" up in this class's own translation context.
    SetCheckedHeader(tr("All"));
    attachAndFill();
}

CCheckedMediaGroupManagerModel::~CCheckedMediaGroupManagerModel() {
    // Has to happen while this class is still whole: left to the base destructor, a call from the
    // manager's thread could meet an object already half destroyed.
    detach();
}

namespace {

bool isGroupRow(const QModelIndex& index) {
    return index.data(NodeTypeRole).toInt() == GroupRow;
}

// Only a full check counts: Qt::PartiallyChecked is 1 and Qt::Checked is 2, so a partly checked
// row is passed over.
bool isCheckedElementRow(const QModelIndex& index) {
    return index.data(NodeTypeRole).toInt() == ElementRow &&
           index.data(Qt::CheckStateRole).toUInt() == Qt::Checked;
}

// A row without the role gives an empty string, so callers that must tell missing from empty test
// the QVariant first.
std::string roleText(const QModelIndex& index, int role) {
    return index.data(role).toString().toStdString();
}

}  // namespace

void CCheckedMediaGroupManagerModel::ResetCheckedStatus() {
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex top = index(row, 0);
        if (isGroupRow(top)) {
            for (int child = 0; child < rowCount(top); ++child) {
                setData(index(child, 0, top), 0, Qt::CheckStateRole);
            }
        }
        // Written after the children, so the top row ends up cleared whatever their changes did to
        // it.
        setData(top, 0, Qt::CheckStateRole);
    }
}

// Adds to the checks already set; call ResetCheckedStatus first to have only this element checked.
// A GUID that no row has changes nothing.
void CCheckedMediaGroupManagerModel::SetCheckedByMediaGUID(const std::string& guid) {
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex top = index(row, 0);
        if (!isGroupRow(top)) continue;
        for (int child = 0; child < rowCount(top); ++child) {
            const QModelIndex element = index(child, 0, top);
            // The validity test keeps an empty guid from matching rows that have no GUID, since
            // roleText would give an empty string for them.
            if (element.data(NodeTypeRole).toInt() == ElementRow &&
                element.data(MediaElementGUIDRole).isValid() &&
                roleText(element, MediaElementGUIDRole) == guid) {
                setData(element, static_cast<int>(Qt::Checked), Qt::CheckStateRole);
            }
        }
    }
}

// Looks at the children of every top-level row, group or not, and asks only for a check and a
// GUID. Top-level rows are not read themselves: a checked group whose elements are all unchecked
// adds nothing.
std::vector<std::string> CCheckedMediaGroupManagerModel::GetCheckedElements() const {
    std::vector<std::string> guids;
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex top = index(row, 0);
        for (int child = 0; child < rowCount(top); ++child) {
            const QModelIndex element = index(child, 0, top);
            const QVariant guid = element.data(MediaElementGUIDRole);
            if (element.data(Qt::CheckStateRole).toUInt() == Qt::Checked && guid.isValid()) {
                guids.push_back(guid.toString().toStdString());
            }
        }
    }
    return guids;
}

// Stricter than GetCheckedElements: the parent must be a group row and the child an element row,
// so the two results can differ in length.
std::vector<corvane::MediaElementStruct> CCheckedMediaGroupManagerModel::GetCheckedElementStructs()
    const {
    std::vector<corvane::MediaElementStruct> elements;
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex top = index(row, 0);
        if (!isGroupRow(top)) continue;
        for (int child = 0; child < rowCount(top); ++child) {
            const QModelIndex element = index(child, 0, top);
            if (!isCheckedElementRow(element)) continue;
            corvane::MediaElementStruct entry;
            // The group's GUID and name are read from the element row too, not from its parent; a
            // role the row lacks leaves its field empty.
            entry.strGroupGUID = roleText(element, MediaGroupGUIDRole);
            entry.strGroupName = roleText(element, MediaGroupNameRole);
            entry.strElementGUID = roleText(element, MediaElementGUIDRole);
            entry.strElementName = roleText(element, MediaElementNameRole);
            entry.strFilePath = roleText(element, MediaFilePathRole);
            elements.push_back(std::move(entry));
        }
    }
    return elements;
}

}  // namespace Kovrel
