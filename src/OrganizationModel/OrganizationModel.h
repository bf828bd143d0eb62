#pragma once

// One organization as a combined model: an optional row for the organization, one
// OrganizationModel per child organization below it (so a whole tree is a tree of these), and an
// optional person list whose rows appear once the persons of the whole subtree have been fetched.
//
// Each model counts the persons-fetched reports of its children and of its person list and
// passes one report upward when all have come in.

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <Kovrel/DeviceModel/ResourceItem.h>
#include <Kovrel/KovrelExport.h>
#include <Kovrel/LogicModel/LogicModelDefine.h>
#include "QuorixGUIToolkit/Combination_Model.h"
#include "corvane/MediaOrganizationInterfaces.h"

namespace Kovrel {

class PersonnelModdel;

// Unchecked when no state is checked, checked when every state is, partly checked otherwise;
// states above 2 do not count.
KOVREL_EXPORT Qt::CheckState AggregateCheckState(const std::vector<Qt::CheckState>& states);

// A host must not destroy this model on the GUI thread while a slot connected with
// Qt::BlockingQueuedConnection, or one that waits for the GUI thread, to a signal it emits on the
// layer's thread may run: the destruction waits for the emission in progress, which waits for the
// GUI thread.
class KOVREL_EXPORT OrganizationModel : public QuorixGUIToolkit::CCombination_Model,
                                        public corvane::IOrganizationObserver {
    Q_OBJECT

public:
    // How far the subtree's persons-fetched reports have come.
    struct OrganizationInit {
        uint32_t subOrgSize = 0;        // reports awaited
        uint32_t subOrgInitedSize = 0;  // reports received since the last completion
        bool bInited = false;           // the subtree has been reported as fetched
    };

    OrganizationModel(OrganizationParam param,
                      std::shared_ptr<corvane::IOrganizationManager> manager,
                      const corvane::OrganizationPropety& organization, QObject* parent);
    OrganizationModel(OrganizationParam param,
                      std::shared_ptr<corvane::IOrganizationManager> manager,
                      const std::string& organizationGUID, QObject* parent);
    ~OrganizationModel() override;

    // Builds the child organizations, the whole tree below depth first. Called once by whoever
    // created the model, right after construction.
    void getData();

    // Empty without an organization object.
    std::string getGUID();
    std::shared_ptr<corvane::IOrganization> getOrganization();
    const OrganizationInit& organizationInit() const { return m_struOrganizationInit; }

    void updateOrganizationState(const IOrganizationObserver::Param& param) override;

    // Direct children only; the first hit wins.
    OrganizationModel* findModelByOrganizationGUID(const std::string& guid);
    bool findOrganizationModels(std::vector<OrganizationModel*>& models);
    // Appends the person models that have been added, of the whole subtree, depth first.
    bool findPersonelModels(std::vector<PersonnelModdel*>& models);

    QModelIndex getOrgnizationIndexByGuid(const std::string& guid);
    QModelIndex getPersonIndexByGuid(const std::string& guid);
    // Indexes of the person models that hold the rows, not of this model.
    QList<QModelIndex> getCheckedPersonIndexList();

    // True when a direct person model kept rows.
    bool refresh();
    virtual void setFilterGuids(std::vector<std::string> guids);
    // Appends the check states of the subtree and returns their aggregate.
    Qt::CheckState UpdataCheckStatus(std::vector<Qt::CheckState>& states, QModelIndex index);

signals:
    void signalOrganizationEvent(IOrganizationObserver::Param struParam);
    void signalGetPersonFinished(bool bRet, QString strOrgGuid);

private slots:
    void onOrganizationEvent(const IOrganizationObserver::Param& struParam);
    void onGetPersonFinished(bool bRet, QString strOrgGuid);
    void onGetPersonInitFalse();

private:
    class ChildRows;

    enum class Source { Record, GUID };
    void build(Source source, const std::string& guid, const std::string& name);
    // A child model of the organization, filled and connected, not yet among the sub-models;
    // null when the layer no longer holds the organization.
    OrganizationModel* makeChild(const corvane::OrganizationPropety& record);
    OrganizationModel* addChild(const corvane::OrganizationPropety& record);
    void changeOrganizationName(std::string name);
    bool removePersonModel();
    bool isExistOrgnization(const std::string& guid);
    QModelIndex getModelIndex();
    // A person model of this organization; disposed of with this model unless the combined model
    // takes it first.
    PersonnelModdel* createPersonModel(const std::string& guid, bool withInitFalse);

    std::shared_ptr<corvane::IOrganizationManager> m_manager;
    std::shared_ptr<corvane::IOrganization> m_organization;
    OrganizationParam m_param;
    std::vector<std::string> m_filterGuids;
    bool m_needRefresh = false;
    OrganizationInit m_struOrganizationInit;
    PersonnelModdel* m_personModel = nullptr;
    // The child models follow the organization's children, in the layer's order, ahead of the
    // person list; the organization's events are only hints.
    std::unique_ptr<ChildRows> m_children;
    CObserverLink<corvane::IOrganization, corvane::IOrganizationObserver> m_link;
};

}  // namespace Kovrel
