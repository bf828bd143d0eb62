#pragma once

// The persons of one organization as a flat list, one PersonnelItem row per person.
//
// The list is fetched in the background: a short-lived thread asks the organization manager for
// the persons and hands each one back by a queued signal, so that the rows are made on the GUI
// thread. A busy flag keeps a second fetch from starting while one runs; the end of a fetch is
// reported by signalGetPersonFinished. The fetch asks the layer without the model, so a model
// may be destroyed at any time: its destructor waits at most for a hand-over in progress, never
// for the layer's answer, and a fetch that comes back after its model (or the process) went
// touches nothing of the library. The process's exit waits for the fetches within a bound, also
// those of a model never destroyed.
//
// signalGetPersonbyOne is emitted on the fetch's thread, signalOrganizationEvent on the layer's.

#include <Kovrel/DeviceModel/ResourceItem.h>
#include <Kovrel/KovrelExport.h>

#include <QList>
#include <QModelIndex>
#include <QObject>
#include <QString>
#include <atomic>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "QuorixGUIToolkit/StandardItemModel.h"
#include "corvane/MediaOrganizationInterfaces.h"

namespace Kovrel {

// False from a person import's beginning to the end of any import: person-added events are then
// ignored by every person model. Read and written on the GUI thread.
KOVREL_EXPORT extern bool g_bEnableUpdatePerson;

// A host must not destroy this model on the GUI thread while a slot connected with
// Qt::BlockingQueuedConnection, or one that waits for the GUI thread, to a signal it emits on the
// layer's or the fetch's thread may run: the destruction waits for the emission in progress, which
// waits for the GUI thread.
class KOVREL_EXPORT PersonnelModdel : public QuorixGUIToolkit::CStandardItemModel,
                                      public corvane::IOrganizationObserver {
    Q_OBJECT

public:
    // fetchEnabled: fetching and person-added events need it. The parent is not used.
    PersonnelModdel(bool fetchEnabled, std::shared_ptr<corvane::IOrganizationManager> manager,
                    const std::string& organizationGUID, QObject* parent);
    PersonnelModdel(bool fetchEnabled, std::shared_ptr<corvane::IOrganizationManager> manager,
                    const corvane::OrganizationPropety& organization, QObject* parent);
    // A fetch under way is not waited for: it finds the model gone and delivers nothing.
    ~PersonnelModdel() override;

    // Empties the list and fetches it again in the background; does nothing while a fetch runs.
    void reGetPersonsInfo();
    // The body of a fetch, on the calling thread (the library runs it on the worker).
    void getPersonsInfomation();

    void updateOrganizationState(const IOrganizationObserver::Param& param) override;

    // Adds a row unless the person's GUID is empty or shown already.
    void addPersonnel(std::shared_ptr<corvane::IPersonel> person);
    // Removes the rows of persons not in the filter list; true when rows remain.
    bool refresh();
    virtual void setFilterGuids(std::vector<std::string> guids);

    QModelIndex getPersenIndexByGuid(const std::string& guid);
    QList<QModelIndex> getCheckedIndexList();
    void getIndexList(QList<QModelIndex>& indexes);
    // Values above 2 are left out.
    void getPersonCheckStatus(std::vector<Qt::CheckState>& states);

    bool isFetchRunning() const { return m_fetchRunning.load(); }

signals:
    void signalOrganizationEvent(IOrganizationObserver::Param struParam);
    void signalGetPersonsList(std::vector<std::shared_ptr<corvane::IPersonel> > vsPersonels);
    void signalGetPersonbyOne(std::shared_ptr<corvane::IPersonel> struPersonel, bool bend);
    void signalGetPersonFinished(bool bRet, QString strOrgGuid);
    void signalSetInitFalse();

private slots:
    void onOrganizationEvent(const IOrganizationObserver::Param& struParam);
    void onGetPersonsList(std::vector<std::shared_ptr<corvane::IPersonel> > vsPersonels);
    void onGetPersonByOne(std::shared_ptr<corvane::IPersonel> struPersonel, bool bend);

private:
    struct FetchToken;
    class FetchStep;
    class PersonRows;

    void build();
    static void fetch(std::shared_ptr<FetchToken> token,
                      std::shared_ptr<corvane::IOrganizationManager> manager,
                      std::shared_ptr<corvane::IOrganization> organization, bool here);
    // One fetched person; a person without a GUID or shown already adds no row.
    void addFetchedPerson(const std::shared_ptr<corvane::IPersonel>& person);
    // The filter pass and the report. ownFetch: the end of this model's own fetch, which
    // releases the busy flag whatever was reported before.
    void completeFetch(bool ownFetch);
    bool needFilter(const std::string& guid);
    bool isExistPersonnel(const std::string& guid) const;
    int findRow(const std::string& guid) const;
    // Appends a person's row and keeps the GUIDs shown.
    void appendShown(QStandardItem* item);
    void watchShown();

    std::atomic<bool> m_fetchRunning{false};
    std::shared_ptr<corvane::IOrganizationManager> m_manager;
    std::shared_ptr<corvane::IOrganization> m_organization;
    bool m_fetchEnabled = false;
    std::vector<std::string> m_filterGuids;
    std::unordered_set<std::string> m_filter;  // m_filterGuids, for the filter pass
    // The GUIDs the rows show, for the check of each person a fetch hands over: read from the
    // rows when first asked for, kept by this model's own appends, and read again after any
    // other change to the rows.
    mutable std::unordered_set<std::string> m_shown;
    mutable bool m_shownValid = false;
    const QStandardItem* m_appending = nullptr;
    bool m_filterSet = false;
    bool m_finishReported = false;
    // Shared with this model's fetch threads, which the destructor closes: no fetch touches the
    // model after it.
    std::shared_ptr<FetchToken> m_token;
    // The rows follow the person events, each checked against the layer, which appends persons:
    // the events are replayed in their order. The events that come while a fetch runs are held
    // until the fetched persons are in, so that a person removed after the list was read does not
    // stay and a person added meanwhile stands after the fetched ones, as in the layer.
    std::unique_ptr<PersonRows> m_persons;
    CObserverLink<corvane::IOrganization, corvane::IOrganizationObserver> m_link;
};

}  // namespace Kovrel

Q_DECLARE_METATYPE(std::shared_ptr<corvane::IPersonel>)
Q_DECLARE_METATYPE(std::vector<std::shared_ptr<corvane::IPersonel> >)
