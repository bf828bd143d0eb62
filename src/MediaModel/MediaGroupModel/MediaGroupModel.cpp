/*
 * Presents one media group as a combined model: an optional row for the group itself and an
 * optional list of its elements. The constructors lead to build, which gets the group object from
 * the manager, observes it and then adds the parts that m_param asks for. The model, the group row
 * and the element list share that object but observe it through links of their own, so each
 * follows changes by itself. Lookups walk the source models for element lists and, where they
 * return an index, map it into the combined model.
 */
#include <Kovrel/MediaModel/MediaGroupModel/MediaGroupModel.h>

#include <Fundra/Log.h>

#include <QStandardItemModel>
#include <QThread>
#include <QVector>
#include <new>

#include <Kovrel/DeviceModel/DeviceIconManager.h>
#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/MediaModel/MediaGroupModel/MediaElementListModel.h>

namespace Kovrel {

// ---------------------------------------------------------------------------------------------
// CMediaGroupItem

CMediaGroupItem::CMediaGroupItem(std::shared_ptr<corvane::IMediaGroup> group)
    : QObject(nullptr), m_group(std::move(group)) {
    // A row without a group stays blank and unobserved; build creates the row only after it has a
    // group.
    if (!m_group) return;
    // Observed before it is read: a rename made while the row fills arrives as a call queued
    // behind the fill.
    m_link.Attach(m_group, this);
    setData(0, CheckedRole);
    setEditable(false);
    const QString name = QString::fromStdString(m_group->getName());
    setText(name);
    setData(name, MediaGroupNameRole);
    setData(QString::fromStdString(m_group->getGUID()), MediaGroupGUIDRole);
    // Element rows carry ElementRow in the same role, which is how a reader tells the two kinds
    // apart.
    setData(static_cast<int>(GroupRow), NodeTypeRole);
    setIcon(QuorixGUIToolkit::CUiSingleton<CDeviceIconManager>::Instance().GetIcon(
        DeviceIconType::Group));
}

// The group is let go only after the link is cut, so it is still held while the row leaves it.
CMediaGroupItem::~CMediaGroupItem() {
    m_link.Detach();
    m_group.reset();
}

// Hands out a further share of the group; the call deletes nothing, and the row keeps its own
// share.
std::shared_ptr<corvane::IMediaGroup> CMediaGroupItem::getMediaGroupDeletePtr() {
    return m_group;
}

void CMediaGroupItem::UpdateMediaGroupState(const IMediaGroupObserver::Param& param) {
    // Type 2 is the rename, the one change this row displays; other events end here without a call
    // being posted.
    if (param.type != 2 || !m_link.IsOpen()) return;
    // On the row's own thread the new name is in place before the observer call returns. From
    // another thread the update is posted, so the row has to be created on the GUI thread for it
    // to run there.
    if (QThread::currentThread() == thread()) {
        showCurrentName();
        return;
    }
    // The row belongs to a model that the GUI thread reads; a posted call dies with the item.
    QMetaObject::invokeMethod(
        this, [this] { showCurrentName(); }, Qt::QueuedConnection);
}

// Takes the name from the group when it runs, not from the event, so several posted updates end on
// the current name.
void CMediaGroupItem::showCurrentName() {
    if (!m_group) return;
    const QString name = QString::fromStdString(m_group->getName());
    setText(name);
    setData(name, MediaGroupNameRole);
}

// ---------------------------------------------------------------------------------------------
// CMediaGroupModel

CMediaGroupModel::CMediaGroupModel(MediaGroupParam param,
                                   std::shared_ptr<corvane::IMediaGroupManager> manager,
                                   const corvane::MediaGroupStruct& group, QObject* parent)
    : CCombination_Model(parent), m_manager(std::move(manager)), m_param(std::move(param)) {
    build(Source::Record, group.strGUID, group.strName);
}

CMediaGroupModel::CMediaGroupModel(MediaGroupParam param,
                                   std::shared_ptr<corvane::IMediaGroupManager> manager,
                                   const std::string& groupGUID, const std::string& groupName,
                                   QObject* parent)
    : CCombination_Model(parent), m_manager(std::move(manager)), m_param(std::move(param)) {
    build(Source::GUIDAndName, groupGUID, groupName);
}

CMediaGroupModel::CMediaGroupModel(MediaGroupParam param,
                                   std::shared_ptr<corvane::IMediaGroupManager> manager,
                                   const std::string& groupGUID, QObject* parent)
    : CCombination_Model(parent), m_manager(std::move(manager)), m_param(std::move(param)) {
    build(Source::GUIDOnly, groupGUID, std::string());
}

// The source decides three things. GUIDOnly turns logging off and looks the group up by GUID
// alone, while Record and GUIDAndName pass the name as well. Only GUIDAndName uses the element
// list's constructor that takes a name.
void CMediaGroupModel::build(Source source, const std::string& groupGUID,
                             const std::string& groupName) {
    const bool logs = source != Source::GUIDOnly;
    // Set before the early returns, so a model that gets no group still has its one column.
    SetColumnCount(1);
    if (!m_manager) {
        if (logs) FUNDRA_LOG_INFO("AddModel failed nullptr == m_pMediaGroupManager");
        return;
    }
    m_group = source == Source::GUIDOnly ? m_manager->createMediaGroupCopy(groupGUID)
                                         : m_manager->createMediaGroupCopy(groupGUID, groupName);
    // Without a group the model observes nothing and has neither a group row nor an element list
    // from here; getGUID then returns an empty string.
    if (!m_group) {
        if (logs) FUNDRA_LOG_INFO("AddModel failed nullptr == m_pMediaGroup");
        return;
    }
    // Connected before the group is observed, so that no early event is lost.
    registerEventRecord<IMediaGroupObserver::Param>("IMediaGroupObserver::Param");
    connect(this, &CMediaGroupModel::signalMediaGroupEvent, this,
            &CMediaGroupModel::onMediaGroupEvent);
    m_link.Attach(m_group, this);

    if (m_param.showGroupRow) {
        // The group row is a standard item, so the root has to be a QStandardItemModel to take it.
        auto* root = qobject_cast<QStandardItemModel*>(GetRootModel());
        // Leaving here skips the element list too, although the group is already observed; the
        // destructor detaches that link.
        if (root == nullptr) {
            if (logs) FUNDRA_LOG_INFO("AddModel failed nullptr == pRootModel");
            return;
        }
        auto* item = new (std::nothrow) CMediaGroupItem(m_group);
        // appendRow hands the row to the root model, which deletes it. If the allocation failed,
        // the model goes on without a group row.
        if (item != nullptr) root->appendRow(item);
    }
    if (m_param.showElements) {
        // Both branches pass the same m_group object, so the list shows the elements of the very
        // group that the row and this model observe.
        if (source == Source::GUIDAndName) {
            m_elementModel = new (std::nothrow)
                CMediaElementListModel(m_manager, groupGUID, groupName, m_group, this);
        } else {
            m_elementModel =
                new (std::nothrow) CMediaElementListModel(m_manager, groupGUID, m_group, this);
        }
        // The combined model holds the list from here on; m_elementModel is just a way to reach it
        // and is not deleted by this class.
        if (m_elementModel != nullptr) AddModel(m_elementModel);
    }
    // Reached when the build ran to its end; the early returns above log their own reason.
    if (logs) {
        FUNDRA_LOG_INFO("CMediaGroupModel strMediaGroupGUID %s name %s", groupGUID.c_str(),
                        groupName.c_str());
    }
}

// Dropping m_group gives up this model's share only: the group row and the element list still hold
// theirs and cut their own links when they are destroyed.
CMediaGroupModel::~CMediaGroupModel() {
    m_link.Detach();
    m_group.reset();
    m_manager.reset();
    // The element list goes with the combined model, which holds it.
}

void CMediaGroupModel::UpdateMediaGroupState(const IMediaGroupObserver::Param& param) {
    // The record is not examined on the raising thread; the slot picks out the type it handles.
    if (m_link.IsOpen()) emit signalMediaGroupEvent(param);
}

void CMediaGroupModel::onMediaGroupEvent(const IMediaGroupObserver::Param& struParam) {
    // The group row shows renames itself.
    if (struParam.type == 2) ChangeMediaGroupName(struParam.strName);
}

void CMediaGroupModel::ChangeMediaGroupName(std::string) {}

// Asks the group and not a stored copy of the constructor's argument.
std::string CMediaGroupModel::getGUID() {
    return m_group ? m_group->getGUID() : std::string();
}

std::shared_ptr<corvane::IMediaGroup> CMediaGroupModel::getMediaGroup() {
    return m_group;
}

CMediaElementListModel* CMediaGroupModel::GetMediaElementModel() {
    // Borrowed: the list goes with the combined model, so the pointer must not be kept beyond it.
    return m_elementModel;
}

// The element belongs to its row, so the pointer should not be kept past a change of the list;
// null when no list has the GUID.
corvane::IMediaElement* CMediaGroupModel::FindElementByElementID(const std::string& guid) const {
    QVector<QAbstractItemModel*> models;
    GetAllModels(models);
    for (QAbstractItemModel* model : models) {
        // Source models that are not element lists, such as a root holding the group row, fail the
        // cast and are passed over.
        if (auto* list = qobject_cast<CMediaElementListModel*>(model)) {
            if (corvane::IMediaElement* element = list->FindElementByElementID(guid)) {
                return element;
            }
        }
    }
    return nullptr;
}

QModelIndex CMediaGroupModel::GetMediaElementIndexByGuid(const std::string& guid) {
    QVector<QAbstractItemModel*> models;
    GetAllModels(models);
    for (QAbstractItemModel* model : models) {
        if (auto* list = qobject_cast<CMediaElementListModel*>(model)) {
            const QModelIndex found = list->getMediaElementIndexByGuid(guid);
            // The list answers with an index of its own, which a view on the combined model cannot
            // use, so it is mapped first. An invalid answer is not mapped, and the walk goes on to
            // the next source model.
            if (found.isValid()) return MapFromSource(found);
        }
    }
    return QModelIndex();
}

QModelIndex CMediaGroupModel::GetMediaElementIndexByName(const std::string& name) {
    QVector<QAbstractItemModel*> models;
    GetAllModels(models);
    for (QAbstractItemModel* model : models) {
        if (auto* list = qobject_cast<CMediaElementListModel*>(model)) {
            // Where names repeat, this gives the first match in the first list that has one; use
            // the GUID lookup to reach a particular element.
            const QModelIndex found = list->getMediaElementIndexByName(name);
            if (found.isValid()) return MapFromSource(found);
        }
    }
    return QModelIndex();
}

}  // namespace Kovrel
