#pragma once

// Every media group of the logical layer as one combined model: one CMediaGroupModel per group,
// in the manager's order, following the manager's group-added and group-deleted events, and the
// check-box variant.

#include <QModelIndex>
#include <QObject>
#include <memory>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/ResourceItem.h>
#include <Kovrel/KovrelExport.h>
#include <Kovrel/LogicModel/CheckedTreeModel.h>
#include <Kovrel/LogicModel/LogicModelDefine.h>
#include "QuorixGUIToolkit/Combination_Model.h"
#include "corvane/MediaOrganizationInterfaces.h"

namespace Kovrel {

class CMediaGroupModel;

// A host must not destroy this model on the GUI thread while a slot connected with
// Qt::BlockingQueuedConnection, or one that waits for the GUI thread, to a signal it emits on the
// layer's thread may run: the destruction waits for the emission in progress, which waits for the
// GUI thread.
class KOVREL_EXPORT CMediaGroupManagerModel : public QuorixGUIToolkit::CCombination_Model,
                                              public corvane::IMediaGroupManagerObserver {
    Q_OBJECT

public:
    // The parent is not used: the owner deletes the model.
    CMediaGroupManagerModel(MediaGroupParam param,
                            std::shared_ptr<corvane::IMediaGroupManager> manager,
                            QObject* parent = nullptr);
    ~CMediaGroupManagerModel() override;

    std::shared_ptr<corvane::IMediaGroupManager> getManager();

    void MediaGroupManagerStateChanged(const IMediaGroupManagerObserver::Param& param) override;

    // Lookups walk the groups in order, compare texts byte for byte and take the first hit.
    CMediaGroupModel* findModelByMediaGroupGUID(const std::string& guid);
    corvane::IMediaElement* FindElementByElementID(const std::string& guid);
    QModelIndex findMediaElementIndexByGuid(const std::string& guid);
    // The index of the group's own row; invalid when the group is not shown or has no row.
    QModelIndex findMediaGroupIndexByGuid(const std::string& guid);
    // Whether a media element of any group has the name (group names are not compared).
    bool isNameExistInMediaGroup(const std::string& name);
    bool needFilter(CMediaGroupModel* model);

protected:
    // For subclasses: builds nothing and observes nothing; the subclass calls attachAndFill as
    // the last step of its constructor, once the layer's thread can call it whole.
    struct Unattached {};
    CMediaGroupManagerModel(MediaGroupParam param,
                            std::shared_ptr<corvane::IMediaGroupManager> manager, Unattached);
    // Observes the manager, then lists the groups.
    void attachAndFill();
    // Stops the manager's calls; each class's destructor calls it first.
    void detach() { m_link.Detach(); }

signals:
    void signalUpdateMediaGroupMgr(IMediaGroupManagerObserver::Param struParam);

private slots:
    void onUpdateMediaGroupMgr(const IMediaGroupManagerObserver::Param& struParam);

private:
    class GroupRows;

    bool findMediaGroupModels(std::vector<CMediaGroupModel*>& models);
    bool isExistMediaGroup(const std::string& guid);

    std::shared_ptr<corvane::IMediaGroupManager> m_manager;
    MediaGroupParam m_param;
    // The group models follow the manager's groups, in its order; its events are only hints.
    std::unique_ptr<GroupRows> m_groups;
    CObserverLink<corvane::IMediaGroupManager, corvane::IMediaGroupManagerObserver> m_link;
};

// Every row is checkable; the check state lives under CheckedRole.
class KOVREL_EXPORT CCheckedMediaGroupManagerModel
    : public CCheckedTreeModel<CMediaGroupManagerModel> {
    Q_OBJECT

public:
    CCheckedMediaGroupManagerModel(const MediaGroupParam& param,
                                   std::shared_ptr<corvane::IMediaGroupManager> manager,
                                   QObject* parent = nullptr);
    ~CCheckedMediaGroupManagerModel() override;

    // Clears every top-level row, and the element rows of every group row.
    void ResetCheckedStatus();
    // Checks every element row with the GUID, in every group.
    void SetCheckedByMediaGUID(const std::string& guid);
    // In row order; an element shown in two groups is listed twice.
    std::vector<std::string> GetCheckedElements() const;
    // From the checked element rows of the group rows; the numbers are left 0.
    std::vector<corvane::MediaElementStruct> GetCheckedElementStructs() const;
};

}  // namespace Kovrel
