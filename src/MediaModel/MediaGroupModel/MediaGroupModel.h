#pragma once

// One media group as a combined model: an optional row for the group itself and, below it, an
// optional list of the group's media elements.

#include <QModelIndex>
#include <QObject>
#include <memory>
#include <string>

#include <Kovrel/DeviceModel/ResourceItem.h>
#include <Kovrel/KovrelExport.h>
#include <Kovrel/LogicModel/LogicModelDefine.h>
#include "QuorixGUIToolkit/Combination_Model.h"
#include "QuorixGUIToolkit/StandardItem.h"
#include "corvane/MediaOrganizationInterfaces.h"

namespace Kovrel {

class CMediaElementListModel;

// The row of a media group: its name with the group icon, its GUID and name in roles. Follows
// renames of the group on the GUI thread, whichever thread the layer reports them on.
class KOVREL_EXPORT CMediaGroupItem : public QObject,
                                      public QuorixGUIToolkit::CStandardItem,
                                      public corvane::IMediaGroupObserver {
    Q_OBJECT

public:
    explicit CMediaGroupItem(std::shared_ptr<corvane::IMediaGroup> group);
    ~CMediaGroupItem() override;

    std::shared_ptr<corvane::IMediaGroup> getMediaGroupDeletePtr();

    // A rename (type 2) re-reads the name from the group. On the item's own thread the row
    // changes at once; from any other thread the change is handed to the item's thread.
    void UpdateMediaGroupState(const IMediaGroupObserver::Param& param) override;

private:
    void showCurrentName();

    std::shared_ptr<corvane::IMediaGroup> m_group;
    CObserverLink<corvane::IMediaGroup, corvane::IMediaGroupObserver> m_link;
};

// A host must not destroy this model on the GUI thread while a slot connected with
// Qt::BlockingQueuedConnection, or one that waits for the GUI thread, to a signal it emits on the
// layer's thread may run: the destruction waits for the emission in progress, which waits for the
// GUI thread.
class KOVREL_EXPORT CMediaGroupModel : public QuorixGUIToolkit::CCombination_Model,
                                       public corvane::IMediaGroupObserver {
    Q_OBJECT

public:
    CMediaGroupModel(MediaGroupParam param, std::shared_ptr<corvane::IMediaGroupManager> manager,
                     const corvane::MediaGroupStruct& group, QObject* parent);
    CMediaGroupModel(MediaGroupParam param, std::shared_ptr<corvane::IMediaGroupManager> manager,
                     const std::string& groupGUID, const std::string& groupName, QObject* parent);
    CMediaGroupModel(MediaGroupParam param, std::shared_ptr<corvane::IMediaGroupManager> manager,
                     const std::string& groupGUID, QObject* parent);
    ~CMediaGroupModel() override;

    void UpdateMediaGroupState(const IMediaGroupObserver::Param& param) override;

    // Empty without a group object.
    std::string getGUID();
    std::shared_ptr<corvane::IMediaGroup> getMediaGroup();
    CMediaElementListModel* GetMediaElementModel();

    corvane::IMediaElement* FindElementByElementID(const std::string& guid) const;
    QModelIndex GetMediaElementIndexByGuid(const std::string& guid);
    QModelIndex GetMediaElementIndexByName(const std::string& name);

signals:
    void signalMediaGroupEvent(IMediaGroupObserver::Param struParam);

private slots:
    void onMediaGroupEvent(const IMediaGroupObserver::Param& struParam);

private:
    enum class Source { Record, GUIDAndName, GUIDOnly };
    void build(Source source, const std::string& groupGUID, const std::string& groupName);
    void ChangeMediaGroupName(std::string name);

    std::shared_ptr<corvane::IMediaGroupManager> m_manager;
    std::shared_ptr<corvane::IMediaGroup> m_group;
    MediaGroupParam m_param;
    CMediaElementListModel* m_elementModel = nullptr;  // held by the combined model
    CObserverLink<corvane::IMediaGroup, corvane::IMediaGroupObserver> m_link;
};

}  // namespace Kovrel
