#include <Kovrel/MediaModel/MediaGroupManagerModel.h>

#include <QVector>
#include <new>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/MediaModel/MediaGroupModel/MediaElementListModel.h>
#include <Kovrel/MediaModel/MediaGroupModel/MediaGroupModel.h>

namespace Kovrel {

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
    if (!m_manager) return;
    // Observed before it is listed: a group added or deleted meanwhile arrives as an event queued
    // behind the fill.
    m_link.Attach(m_manager, this);
    std::vector<corvane::MediaGroupStruct> groups;
    if (m_manager->getAllMediaGroups(groups)) addMediaGroup(groups);
}

CMediaGroupManagerModel::~CMediaGroupManagerModel() {
    detach();
    m_manager.reset();
}

std::shared_ptr<corvane::IMediaGroupManager> CMediaGroupManagerModel::getManager() {
    return m_manager;
}

void CMediaGroupManagerModel::MediaGroupManagerStateChanged(
    const IMediaGroupManagerObserver::Param& param) {
    if (m_link.IsOpen()) emit signalUpdateMediaGroupMgr(param);
}

void CMediaGroupManagerModel::onUpdateMediaGroupMgr(
    const IMediaGroupManagerObserver::Param& struParam) {
    if (struParam.type == 0) {
        addMediaGroup(struParam.strGroupGUID, struParam.strGroupName);
    } else if (struParam.type == 1) {
        deleteMediaGroup(struParam.strGroupGUID);
    }
}

void CMediaGroupManagerModel::addMediaGroup(const std::string& guid, const std::string& name) {
    if (CMediaGroupModel* shown = findModelByMediaGroupGUID(guid)) {
        // A GUID that came back as a new group, its deletion unseen, takes the new one.
        if (shown->getMediaGroup() == m_manager->createMediaGroupCopy(guid)) return;
        DeleteModel(shown);
    }
    auto* model = new (std::nothrow) CMediaGroupModel(m_param, m_manager, guid, name, this);
    if (model != nullptr) AddModel(model);
}

void CMediaGroupManagerModel::addMediaGroup(const std::vector<corvane::MediaGroupStruct>& groups) {
    for (const corvane::MediaGroupStruct& group : groups)
        addMediaGroup(group.strGUID, group.strName);
}

bool CMediaGroupManagerModel::deleteMediaGroup(const std::string& guid) {
    CMediaGroupModel* model = findModelByMediaGroupGUID(guid);
    return model != nullptr && DeleteModel(model);
}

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
        if (found.isValid()) return MapFromSource(found);
    }
    return QModelIndex();
}

QModelIndex CMediaGroupManagerModel::findMediaGroupIndexByGuid(const std::string& guid) {
    CMediaGroupModel* model = findModelByMediaGroupGUID(guid);
    if (model == nullptr) return QModelIndex();
    const QModelIndex row = model->index(0, 0);
    if (!row.isValid() || row.data(NodeTypeRole).toInt() != GroupRow) return QModelIndex();
    return MapFromSource(row);
}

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
    SetCheckedHeader(tr("All"));
    attachAndFill();
}

CCheckedMediaGroupManagerModel::~CCheckedMediaGroupManagerModel() {
    detach();
}

namespace {

bool isGroupRow(const QModelIndex& index) {
    return index.data(NodeTypeRole).toInt() == GroupRow;
}

bool isCheckedElementRow(const QModelIndex& index) {
    return index.data(NodeTypeRole).toInt() == ElementRow &&
           index.data(Qt::CheckStateRole).toUInt() == Qt::Checked;
}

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
        setData(top, 0, Qt::CheckStateRole);
    }
}

void CCheckedMediaGroupManagerModel::SetCheckedByMediaGUID(const std::string& guid) {
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex top = index(row, 0);
        if (!isGroupRow(top)) continue;
        for (int child = 0; child < rowCount(top); ++child) {
            const QModelIndex element = index(child, 0, top);
            if (element.data(NodeTypeRole).toInt() == ElementRow &&
                element.data(MediaElementGUIDRole).isValid() &&
                roleText(element, MediaElementGUIDRole) == guid) {
                setData(element, static_cast<int>(Qt::Checked), Qt::CheckStateRole);
            }
        }
    }
}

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
