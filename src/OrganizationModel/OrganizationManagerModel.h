#pragma once

// The top of the organization tree: one OrganizationModel per top-level organization, starting
// from the root organization, following the manager's organization and person-import events,
// with whole-tree searches and the tree's check states; and its check-box variant.

#include <QList>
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

class OrganizationModel;
class PersonnelModdel;

// A host must not destroy this model on the GUI thread while a slot connected with
// Qt::BlockingQueuedConnection, or one that waits for the GUI thread, to a signal it emits on the
// layer's thread may run: the destruction waits for the emission in progress, which waits for the
// GUI thread.
class KOVREL_EXPORT OrganizationManagerModel : public QuorixGUIToolkit::CCombination_Model,
                                               public corvane::IOrganizationManagerObserver {
    Q_OBJECT

public:
    // The parent is not used: the owner deletes the model.
    OrganizationManagerModel(OrganizationParam param,
                             std::shared_ptr<corvane::IOrganizationManager> manager,
                             QObject* parent = nullptr);
    ~OrganizationManagerModel() override;

    std::shared_ptr<corvane::IOrganizationManager> getManager();

    void UpdateOrganizationManagerState(const IOrganizationManagerObserver::Param& param) override;

    // Whether some organization model has reported its persons fetched since the last import
    // began.
    bool isGetFinisged();
    bool isOrgEmpty();

    // Top-level models only.
    OrganizationModel* findModelByOrganizationGUID(const std::string& guid);
    // The whole tree, depth first in pre-order.
    OrganizationModel* findModelByOrganizationGUIDCycle(const std::string& guid);
    OrganizationModel* findModelByOrganizationGUIDCycle(OrganizationModel* start,
                                                        const std::string& guid);
    // Whether the first organization is the second or lies below it.
    bool isExitInOrganization(const std::string& firstGUID, const std::string& secondGUID);
    // Whether a direct child of the parent carries the name.
    bool isNameExistInOranization(const std::string& parentGUID, const std::string& name);
    QModelIndex findOrgnizationIndexByGuid(const std::string& guid);
    QModelIndex findPersonIndexByGuid(const std::string& guid);
    void findPersonModels(std::vector<PersonnelModdel*>& models);
    QList<QModelIndex> getCheckedPersonIndexList();

    bool refresh();
    virtual void setFilterGuids(std::vector<std::string> guids);
    bool needFilter(OrganizationModel* model);
    // Writes the tree's aggregate check state to the first top-level row.
    void UpdataCheckStatus();

protected:
    // For subclasses: builds nothing and observes nothing; the subclass calls attachAndFill as
    // the last step of its constructor, once the layer's thread can call it whole.
    struct Unattached {};
    OrganizationManagerModel(OrganizationParam param,
                             std::shared_ptr<corvane::IOrganizationManager> manager, Unattached);
    // Observes the manager, then reads the root organization and builds the tree below it.
    void attachAndFill();
    // Stops the manager's calls; each class's destructor calls it first.
    void detach() { m_link.Detach(); }

signals:
    void signalUpdateOrganizationMgr(IOrganizationManagerObserver::Param struParam);
    void signalGetPersonFinished(bool bRet);
    void signalImportPersonState(bool bBegin);

private slots:
    void onUpdateOrganizationMgr(const IOrganizationManagerObserver::Param& struParam);
    void onGetPersonFinished(bool bRet, QString strOrgGuid);

private:
    class TopRows;

    void addOrganization(const corvane::OrganizationPropety& organization);
    // Readies a new top-level model (null when none could be made): fills and connects it, or
    // deletes it and gives null when the layer no longer holds its organization.
    OrganizationModel* makeOrganization(OrganizationModel* model);
    bool findOrganizationModels(std::vector<OrganizationModel*>& models);
    bool isExistOrgnization(const std::string& guid);

    std::shared_ptr<corvane::IOrganizationManager> m_manager;
    OrganizationParam m_param;
    bool m_personsFetched = false;
    // The top-level models follow the manager's events, each checked against the layer; the
    // manager lists no top level but the root, so the events are replayed in their order.
    std::unique_ptr<TopRows> m_top;
    CObserverLink<corvane::IOrganizationManager, corvane::IOrganizationManagerObserver> m_link;
};

// Every row is checkable; the check state lives under CheckedRole.
class KOVREL_EXPORT CheckedOrgnizationManagerModel
    : public CCheckedTreeModel<OrganizationManagerModel> {
    Q_OBJECT

public:
    CheckedOrgnizationManagerModel(const OrganizationParam& param,
                                   std::shared_ptr<corvane::IOrganizationManager> manager,
                                   QObject* parent = nullptr);
    ~CheckedOrgnizationManagerModel() override;
};

}  // namespace Kovrel
