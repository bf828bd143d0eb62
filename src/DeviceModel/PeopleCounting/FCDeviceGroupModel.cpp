/*
 * Keeps camera groups as an item tree, group rows at the top and their cameras below, with the
 * data that later lookups need stored in item roles. Group lists enter through updateGroupItem,
 * which appends unknown groups and rebuilds the cameras of known ones; rows leave by group ID or
 * by device. Check states live in the rows and are read back from there, while the selected group
 * and device are also held in two strings that outlive the rows. Camera icons can change later
 * without a new list, but updateItemIcon does nothing until a logic model has been set.
 */
#include <Kovrel/DeviceModel/PeopleCounting/FCDeviceGroupModel.h>

#include <QStandardItem>

#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/LogicModel/LogicModel.h>
#include <Kovrel/Managers/SkinImage.h>
#include "corvane/LogicInterfaces.h"

namespace Kovrel {

// The path is read as Latin-1, so a path with UTF-8 encoded characters beyond ASCII would not
// resolve.
QIcon FCDeviceGroupModelNodeParam::skinIcon(const char* path) {
    return LoadSkinIcon(QString::fromLatin1(path));
}

namespace {

const char kCameraIcon[] = ":/Kovrel/Images/Public/Tree/Camera.svg";
const char kCameraOfflineIcon[] = ":/Kovrel/Images/Public/Tree/CameraOffline.svg";
const char kCameraPlayingIcon[] = ":/Kovrel/Images/Public/Tree/CameraPlaying.svg";
// Used when the whole device goes offline; a single offline camera gets kCameraOfflineIcon
// instead.
const char kDeviceOfflineCameraIcon[] =
    ":/Corvane/Tree/Images/Public/Control/Tree/CameraOffline.png";

// Device "Gate" with group "Hall" gives "Gate_Hall"; without a device name the text is just
// "Hall". The bare group name stays available in PCGroupNameRole, so the shown text need not be
// split again.
QString groupText(const tag_FCGroupInfo& group) {
    return group.strDeviceName.isEmpty() ? group.strGroupName
                                         : group.strDeviceName + "_" + group.strGroupName;
}

// A row that never got a PCRowLevelRole also counts as a group row, because an invalid QVariant
// converts to 0.
bool isGroupRow(const QStandardItem* row) {
    return row && row->data(PCRowLevelRole).toInt() == 0;
}

}  // namespace

CFCDeviceGroupModel::CFCDeviceGroupModel(const FCDeviceGroupModelNodeParam& param, QObject* parent)
    : QuorixGUIToolkit::CStandardItemModel(parent), m_nodeParam(param) {
    initFCDeviceGroupModel(100);
}

CFCDeviceGroupModel::~CFCDeviceGroupModel() = default;

void CFCDeviceGroupModel::initFCDeviceGroupModel(unsigned int maxCheckCount) {
    // The column has to exist first: QStandardItemModel refuses header data for a section beyond
    // its column count.
    insertColumns(0, 1);
    setHeaderData(0, Qt::Horizontal, static_cast<int>(Qt::AlignLeft | Qt::AlignVCenter),
                  Qt::TextAlignmentRole);
    setHeaderData(0, Qt::Horizontal, 0, Qt::CheckStateRole);
    setHeaderData(0, Qt::Horizontal, true, HeaderCheckableRole);
    setHeaderData(0, Qt::Horizontal, maxCheckCount, MaxCheckCountRole);
}

// Rows already in the model keep the icons and check states they were built with; only rows built
// later follow the new parameter. The check limit returns to 100, so setMaxCheckCount has to come
// after this call to last.
void CFCDeviceGroupModel::initNodeParam(const FCDeviceGroupModelNodeParam& param) {
    m_nodeParam = param;
    initFCDeviceGroupModel(100);
}

void CFCDeviceGroupModel::setGroupChannelMode(CLogicModel* logicModel) {
    m_pLogicModel = logicModel;
}

void CFCDeviceGroupModel::setLastDeviceGroupInfo(tag_FCGroupListInfo info) {
    m_lastGroupList = std::move(info);
}

void CFCDeviceGroupModel::setMaxCheckCount(int count) {
    // Checks are dropped before the limit changes, so the new limit never meets a larger number of
    // group rows checked under the old one.
    resetCheckState();
    setHeaderData(0, Qt::Horizontal, count, MaxCheckCountRole);
}

// An invalid QVariant leaves the row without a check state, and Qt's item views then draw no check
// box. False reads as 0, the value of Qt::Unchecked, so a checkable row starts with an empty box.
QVariant CFCDeviceGroupModel::checkStateOfNewRow() const {
    return m_nodeParam.bCheckable ? QVariant(false) : QVariant();
}

QStandardItem* CFCDeviceGroupModel::buildGroupRow(const tag_FCGroupInfo& group) const {
    auto* row = new QStandardItem();
    row->setData(0, PCRowLevelRole);
    row->setData(group.strDeviceGUID, PCDeviceGUIDRole);
    row->setData(group.strGroupID, PCGroupIDRole);
    row->setData(group.strGroupName, PCGroupNameRole);
    row->setData(group.bCameraGroup, PCGroupFlagRole);
    row->setText(groupText(group));
    row->setData(checkStateOfNewRow(), Qt::CheckStateRole);
    return row;
}

// The row repeats its group's ID, device and flag, so code holding just a camera index can tell
// the group without going to the parent. PCGroupNameRole is not set here.
QStandardItem* CFCDeviceGroupModel::buildCameraRow(const tag_FCGroupInfo& group,
                                                   const FCChannelStateInfo& camera) const {
    auto* row = new QStandardItem();
    row->setData(1, PCRowLevelRole);
    row->setData(group.strDeviceGUID, PCDeviceGUIDRole);
    row->setData(group.strGroupID, PCGroupIDRole);
    row->setData(static_cast<int>(camera.uChannelNo), PCChannelNoRole);
    row->setData(camera.strCameraGUID, PCCameraIDRole);
    row->setData(camera.strCameraName, PCCameraNameRole);
    row->setText(camera.strCameraName);
    row->setData(group.bCameraGroup, PCGroupFlagRole);
    row->setData(checkStateOfNewRow(), Qt::CheckStateRole);
    return row;
}

// Compares the group ID alone, not the device, and the first match wins; IDs must therefore be
// unique across devices. The returned item still belongs to the model and is gone once its row is
// removed.
QStandardItem* CFCDeviceGroupModel::findGroupRow(const QString& groupID) const {
    for (int row = 0; row < rowCount(); ++row) {
        QStandardItem* group = item(row);
        if (isGroupRow(group) && group->data(PCGroupIDRole).toString() == groupID) return group;
    }
    return nullptr;
}

// Does not look for an existing row with the same ID; updateGroupItem does that before calling.
void CFCDeviceGroupModel::insertGroupItem(const tag_FCGroupInfo& group) {
    QStandardItem* row = buildGroupRow(group);
    if (m_nodeParam.bShowCamera) {
        int position = 0;
        for (const FCChannelStateInfo& camera : group.vecChannels) {
            QStandardItem* cameraRow = buildCameraRow(group, camera);
            cameraRow->setIcon(camera.bOnline ? m_nodeParam.iconCamera
                                              : m_nodeParam.iconCameraOffline);
            row->insertRow(position++, cameraRow);
        }
    }
    row->setIcon(group.bCameraGroup ? m_nodeParam.iconCameraGroup : m_nodeParam.iconDeviceGroup);
    // Appended last, with its cameras already attached, so views learn of the whole group in one
    // insertion. The model owns the row from here on.
    appendRow(row);
}

// Works as a merge: groups missing from the list keep their rows, and an empty list changes
// nothing. A known group keeps its position and its check state.
void CFCDeviceGroupModel::updateGroupItem(const tag_FCGroupListInfo& groups) {
    for (const tag_FCGroupInfo& group : groups.vecGroups) {
        QStandardItem* row = findGroupRow(group.strGroupID);
        if (!row) {
            insertGroupItem(group);
            // The new cameras may belong to the group that was selected before its row was
            // removed, so the selection is matched again.
            getSelectIndex();
            continue;
        }
        row->setData(0, PCRowLevelRole);
        row->setData(group.strGroupID, PCGroupIDRole);
        row->setText(groupText(group));
        row->setData(group.strGroupName, PCGroupNameRole);
        // Cameras are replaced as a whole rather than compared, so their earlier check states,
        // selection marks and icons are lost. With bShowCamera off the group stays without
        // children.
        if (row->rowCount() > 0) row->removeRows(0, row->rowCount());
        if (!m_nodeParam.bShowCamera) continue;
        int position = 0;
        for (const FCChannelStateInfo& camera : group.vecChannels) {
            QStandardItem* cameraRow = buildCameraRow(group, camera);
            cameraRow->setIcon(LoadSkinIcon(camera.bOnline ? kCameraIcon : kCameraOfflineIcon));
            row->insertRow(position++, cameraRow);
        }
    }
}

// Finds the remembered group through its camera rows, so a group without cameras is never matched.
// On a match it clears the cameras' selection marks and takes the device GUID from the row; the
// group ID stays the same.
void CFCDeviceGroupModel::getSelectIndex() {
    for (int row = 0; row < rowCount(); ++row) {
        QStandardItem* group = item(row);
        for (int child = 0; group && child < group->rowCount(); ++child) {
            QStandardItem* camera = group->child(child);
            if (!camera || camera->data(PCGroupIDRole).toString() != m_strSelectedGroupID) {
                continue;
            }
            setGroupAllCancel();
            m_strSelectedGroupID = camera->data(PCGroupIDRole).toString();
            m_strSelectedDeviceGUID = camera->data(PCDeviceGUIDRole).toString();
        }
    }
}

// Unknown IDs are skipped without a signal, and a repeated ID is signalled once for each row
// actually removed. The signal follows the removal, so receivers no longer find the row.
void CFCDeviceGroupModel::delectGroupItem(std::vector<std::string> groupIDs) {
    for (const std::string& id : groupIDs) {
        const QString groupID = QString::fromStdString(id);
        QStandardItem* row = findGroupRow(groupID);
        if (!row) continue;
        removeRow(row->row());
        emit signalGroupRemoved(groupID);
    }
}

void CFCDeviceGroupModel::removeDeviceFromList(std::string deviceGUID) {
    const QString device = QString::fromStdString(deviceGUID);
    // The row that moves up into a removed row's place is looked at next.
    int row = 0;
    while (row < rowCount()) {
        QStandardItem* group = item(row);
        if (!group || group->data(PCDeviceGUIDRole).toString() != device) {
            ++row;
            continue;
        }
        // Copied before removeRow, which deletes the item.
        const QString groupID = group->data(PCGroupIDRole).toString();
        removeRow(row);
        // Sent once per removed group: a device with three groups gives three signalDevRemoved,
        // each followed by its signalGroupRemoved. The remembered group ID is cleared between the
        // two.
        emit signalDevRemoved(device);
        if (m_strSelectedDeviceGUID == device) m_strSelectedGroupID.clear();
        emit signalGroupRemoved(groupID);
    }
}

void CFCDeviceGroupModel::offLineDeice(std::string deviceGUID) {
    const QString device = QString::fromStdString(deviceGUID);
    for (int row = 0; row < rowCount(); ++row) {
        QStandardItem* group = item(row);
        if (!group || group->data(PCDeviceGUIDRole).toString() != device) continue;
        for (int child = 0; child < group->rowCount(); ++child) {
            if (QStandardItem* camera = group->child(child)) {
                camera->setIcon(LoadSkinIcon(kDeviceOfflineCameraIcon));
            }
        }
        return;
    }
}

// An index without a group ID yields a default-constructed result, which getCheckedGroups
// recognises by its empty ID. Channels and device name are not filled in, and for a camera row the
// group name stays empty as well.
tag_FCGroupInfo CFCDeviceGroupModel::findGroupByIndex(const QModelIndex& index) {
    tag_FCGroupInfo group;
    if (!index.data(PCGroupIDRole).isValid()) return group;
    group.bCameraGroup = index.data(PCGroupFlagRole).toBool();
    group.iIndex = -1;
    group.strDeviceGUID = index.data(PCDeviceGUIDRole).toString();
    group.strGroupID = index.data(PCGroupIDRole).toString();
    group.strGroupName = index.data(PCGroupNameRole).toString();
    return group;
}

// A partly checked group counts as checked.
void CFCDeviceGroupModel::getCheckedGroups(std::vector<tag_FCGroupInfo>& groups) {
    groups.clear();
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex group = index(row, 0);
        if (group.data(PCRowLevelRole).toInt() != 0) continue;
        // Qt::PartiallyChecked is 1 and Qt::Checked is 2, so both convert to true; a row without a
        // check state converts to false.
        if (!group.data(Qt::CheckStateRole).toBool()) continue;
        tag_FCGroupInfo info = findGroupByIndex(group);
        if (!info.strGroupID.isEmpty()) groups.push_back(std::move(info));
    }
}

// Appends to the given vector, unlike getCheckedGroups, which clears it first; a caller reusing a
// vector has to empty it.
void CFCDeviceGroupModel::getCheckedGroupIDs(std::vector<std::string>& groupIDs) const {
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex group = index(row, 0);
        if (group.data(PCRowLevelRole).toInt() != 0) continue;
        if (!group.data(Qt::CheckStateRole).toBool()) continue;
        const QString id = group.data(PCGroupIDRole).toString();
        if (!id.isEmpty()) groupIDs.push_back(id.toStdString());
    }
}

void CFCDeviceGroupModel::getCheckedGroupNames(std::vector<QString>& groupNames) const {
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex group = index(row, 0);
        if (group.data(PCRowLevelRole).toInt() != 0) continue;
        if (!group.data(Qt::CheckStateRole).toBool()) continue;
        const QString name = group.data(PCGroupNameRole).toString();
        // Unnamed groups are left out, so the names cannot be paired by position with the result
        // of getCheckedGroupIDs.
        if (!name.isEmpty()) groupNames.push_back(name);
    }
}

void CFCDeviceGroupModel::changeIndexCheckState(const QModelIndex& index, bool checked) {
    setData(index, checked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

void CFCDeviceGroupModel::resetCheckState() {
    for (int row = 0; row < rowCount(); ++row) {
        setData(index(row, 0), Qt::Unchecked, Qt::CheckStateRole);
    }
}

// Clears the mark on camera rows only; group rows and the two remembered strings are untouched.
void CFCDeviceGroupModel::setGroupAllCancel() {
    for (int row = 0; row < rowCount(); ++row) {
        QStandardItem* group = item(row);
        for (int child = 0; group && child < group->rowCount(); ++child) {
            if (QStandardItem* camera = group->child(child)) camera->setData(false, PCSelectedRole);
        }
    }
}

// Selecting only remembers the row's group and device and sets no mark. Deselecting only clears
// the row's mark, so the remembered group can still be matched by getSelectIndex.
void CFCDeviceGroupModel::setGroupIsSelected(const QModelIndex& index, bool selected) {
    if (selected) {
        m_strSelectedGroupID = index.data(PCGroupIDRole).toString();
        m_strSelectedDeviceGUID = index.data(PCDeviceGUIDRole).toString();
    } else {
        setData(index, false, PCSelectedRole);
    }
}

// Being offline or lacking property6 outranks playing: online true, property6 false and playing
// true still gives the offline icon.
QIcon CFCDeviceGroupModel::getCameraIcon(bool online, bool property6, bool playing) const {
    if (!online || !property6) return LoadSkinIcon(kCameraOfflineIcon);
    return LoadSkinIcon(playing ? kCameraPlayingIcon : kCameraIcon);
}

// The icon is derived from the element at logicIndex, but the rows to change are found by
// cameraGUID, so both must denote the same camera. Anything other than an encoding channel that is
// also an ICamera is ignored.
void CFCDeviceGroupModel::updateItemIcon(const QModelIndex& logicIndex, bool playing,
                                         std::string cameraGUID) {
    if (!logicIndex.isValid() || !m_pLogicModel) return;
    corvane::IElement* element = m_pLogicModel->FindElementByElementIndex(logicIndex);
    if (!element || element->getElementType() != corvane::IElement::EncodingChannel) return;
    if (!dynamic_cast<corvane::ICamera*>(element)) return;
    const QIcon icon = getCameraIcon(element->isOnline(), element->getProperty6(), playing);
    const QString camera = QString::fromStdString(cameraGUID);
    for (int row = 0; row < rowCount(); ++row) {
        QStandardItem* group = item(row);
        for (int child = 0; group && child < group->rowCount(); ++child) {
            QStandardItem* level1 = group->child(child);
            if (!level1) continue;
            // The search goes on after a match, because the same camera may be listed in several
            // groups; rows one level deeper are checked too.
            if (level1->data(PCCameraIDRole).toString() == camera) level1->setIcon(icon);
            for (int grandChild = 0; grandChild < level1->rowCount(); ++grandChild) {
                QStandardItem* level2 = level1->child(grandChild);
                if (level2 && level2->data(PCCameraIDRole).toString() == camera) {
                    level2->setIcon(icon);
                }
            }
        }
    }
}

void CFCDeviceGroupModel::CompareDeviceGroupResults(const tag_FCGroupInfo& /*group*/) {}

void CFCDeviceGroupModel::onRowsAboutToBeRemoved(const QModelIndex& /*parent*/, int /*first*/,
                                                 int /*last*/) {}

}  // namespace Kovrel
