#pragma once

// The two-level tree of people-counting camera groups: one top-level row per group, its cameras
// below it. Rows are plain items whose values live under the people-counting roles; groups are
// found by their identifier, never by position. GUI thread only.

#include <QIcon>
#include <QModelIndex>
#include <QPointer>
#include <QString>
#include <string>
#include <vector>

#include <Kovrel/KovrelExport.h>
#include "QuorixGUIToolkit/StandardItemModel.h"

class QStandardItem;

namespace Kovrel {

class CLogicModel;

// What the group model builds.
struct KOVREL_EXPORT FCDeviceGroupModelNodeParam {
    bool bCheckable = true;    // rows get a check box (unchecked); otherwise no check state
    bool bShowCamera = false;  // group rows get their camera rows
    QIcon iconDevice = skinIcon(":/Kovrel/Images/Public/Tree/Device.svg");
    QIcon iconDeviceGroup = skinIcon(":/Kovrel/Images/Public/Tree/DeviceGroup.png");
    QIcon iconCameraGroup = skinIcon(":/Kovrel/Images/Public/Tree/CameraGroup.png");
    QIcon iconCamera = skinIcon(":/Kovrel/Images/Public/Tree/Camera.svg");
    QIcon iconCameraOffline = skinIcon(":/Kovrel/Images/Public/Tree/CameraOffline.svg");

    // The skin's picture at a resource path, read within the library's bounds on what a picture
    // may yield (a raster one's declared pixels, a vector one's DTD subset), as every picture the
    // library shows is; a null icon, logged, where the skin's picture is out of them.
    static QIcon skinIcon(const char* path);
};

// One camera of a group.
struct KOVREL_EXPORT FCChannelStateInfo {
    unsigned int uChannelNo = 0;
    bool bOnline = false;
    QString strCameraGUID;  // the camera element's GUID
    QString strCameraName;
};

// One group.
struct KOVREL_EXPORT tag_FCGroupInfo {
    bool bCameraGroup = false;  // chooses the camera-group icon; false on groups of a device
    int iIndex = -1;
    QString strDeviceGUID;
    QString strDeviceName;
    QString strGroupID;  // the key of every lookup
    QString strGroupName;
    std::vector<FCChannelStateInfo> vecChannels;
};

struct KOVREL_EXPORT tag_FCGroupListInfo {
    std::vector<tag_FCGroupInfo> vecGroups;
};

class KOVREL_EXPORT CFCDeviceGroupModel : public QuorixGUIToolkit::CStandardItemModel {
    Q_OBJECT

public:
    CFCDeviceGroupModel(const FCDeviceGroupModelNodeParam& param, QObject* parent = nullptr);
    ~CFCDeviceGroupModel() override;

    // Replaces the node parameter and sets the header up again (in a column of its own).
    void initNodeParam(const FCDeviceGroupModelNodeParam& param);
    void setGroupChannelMode(CLogicModel* logicModel);
    void setLastDeviceGroupInfo(tag_FCGroupListInfo info);
    // Unchecks every group, then tells the view how many may be checked.
    void setMaxCheckCount(int count);

    void insertGroupItem(const tag_FCGroupInfo& group);
    // Groups already shown keep their row, check state and icon; their cameras are rebuilt.
    void updateGroupItem(const tag_FCGroupListInfo& groups);
    void delectGroupItem(std::vector<std::string> groupIDs);
    void removeDeviceFromList(std::string deviceGUID);
    void offLineDeice(std::string deviceGUID);

    tag_FCGroupInfo findGroupByIndex(const QModelIndex& index);
    void getCheckedGroups(std::vector<tag_FCGroupInfo>& groups);
    void getCheckedGroupIDs(std::vector<std::string>& groupIDs) const;
    void getCheckedGroupNames(std::vector<QString>& groupNames) const;

    void changeIndexCheckState(const QModelIndex& index, bool checked);
    void resetCheckState();
    void setGroupAllCancel();
    void setGroupIsSelected(const QModelIndex& index, bool selected);

    // Gives the camera's rows the icon of its state, read from the logic tree's element at
    // logicIndex.
    void updateItemIcon(const QModelIndex& logicIndex, bool playing, std::string cameraGUID);

signals:
    void signalGroupRemoved(QString strGroupGUID);
    void signalDevRemoved(QString strDevGUID);
    void signalCameraRemoved(uint uID);

private slots:
    void onRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);

private:
    void initFCDeviceGroupModel(unsigned int maxCheckCount);
    void getSelectIndex();
    QIcon getCameraIcon(bool online, bool property6, bool playing) const;
    void CompareDeviceGroupResults(const tag_FCGroupInfo& group);

    QStandardItem* buildGroupRow(const tag_FCGroupInfo& group) const;
    QStandardItem* buildCameraRow(const tag_FCGroupInfo& group,
                                  const FCChannelStateInfo& camera) const;
    // The first top-level group row of the identifier; null when there is none.
    QStandardItem* findGroupRow(const QString& groupID) const;
    QVariant checkStateOfNewRow() const;

    FCDeviceGroupModelNodeParam m_nodeParam;
    QPointer<CLogicModel> m_pLogicModel;
    tag_FCGroupListInfo m_lastGroupList;
    QString m_strSelectedGroupID;
    QString m_strSelectedDeviceGUID;
};

}  // namespace Kovrel
