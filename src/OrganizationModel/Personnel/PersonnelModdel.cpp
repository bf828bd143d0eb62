#include <Fundra/Log.h>
#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/JSONStruct/LogText.h>
#include <Kovrel/LiveList/LiveList.h>
#include <Kovrel/Managers/ExitStop.h>
#include <Kovrel/OrganizationModel/Personnel/PersonnelItem.h>
#include <Kovrel/OrganizationModel/Personnel/PersonnelModdel.h>

#include <QThread>
#include <algorithm>
#include <boost/thread/thread.hpp>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <list>
#include <mutex>
#include <new>
#include <vector>

namespace Kovrel {

bool g_bEnableUpdatePerson = true;

namespace {

const char* const kPersonFields =
    "basic,accesscontrol,cards,fingers,faces,irises,voiceprints,pPAndPVs";

bool rowGUID(const QStandardItem* item, std::string& guid) {
    if (item == nullptr) return false;
    const QVariant value = item->data(PersonGUIDRole);
    if (!value.isValid()) return false;
    guid = value.toString().toStdString();
    return true;
}

}  // namespace

namespace {

// What the process's exit needs of a model's fetches: a way to wake them from their pauses.
class CFetchStop {
public:
    virtual ~CFetchStop() = default;
    virtual void interrupt() = 0;
};

}  // namespace

// What the workers of a fetch share with their model. A worker asks for a step (a FetchStep)
// before each thing it does with the model or the logger and gives it back after; the model
// closes the gate as it goes and waits only for a step in progress, never for the layer call,
// which runs without the model. A step of the closing thread's own (a delivery that destroys the
// model) is not waited for: its worker looks again after. A worker's pauses end at once when the
// gate closes.
struct PersonnelModdel::FetchToken final : CFetchStop {
    explicit FetchToken(PersonnelModdel& owner) : model(owner) {}

    void interrupt() override { steps.Close(); }

    CThreadGate steps;
    PersonnelModdel& model;  // there while a step is held
};

// A worker's step with its model: held while the gate of the process's exit and the model's
// token both let it in.
class PersonnelModdel::FetchStep {
public:
    explicit FetchStep(FetchToken& token) : m_token(token) {
        m_open = m_exit && m_token.steps.Enter();
    }
    ~FetchStep() {
        if (m_open) m_token.steps.Leave();
    }
    FetchStep(const FetchStep&) = delete;
    FetchStep& operator=(const FetchStep&) = delete;
    explicit operator bool() const { return m_open; }

private:
    CExitPass m_exit;
    FetchToken& m_token;
    bool m_open = false;
};

namespace {

// The fetch threads of the process. A model leaves its own behind as it goes (they touch
// nothing of it after); a thread that has ended is joined at the next start or by the next model
// that goes. The process's exit wakes every one still there, joins those that end within its
// bound and lets the others go: they are in a layer call, and come back to a closed gate.
// Never destroyed: a model destroyed among the statics at exit still finds it.
class CRunningFetches {
public:
    static CRunningFetches& instance() {
        static CRunningFetches* const running = [] {
            auto* made = new CRunningFetches;
            StopBeforeExit(&CRunningFetches::stopAll);
            return made;
        }();
        return *running;
    }

    // Runs work on a thread of its own for the token's model; false once the process exits.
    // Throws boost::thread_resource_error when no thread can be made.
    bool start(const std::shared_ptr<CFetchStop>& token, std::function<void()> work) {
        ArmExitGate();
        std::list<Worker> ended;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_exiting) return false;
            takeEnded(ended);
            Worker worker{token, {}, std::make_shared<bool>(false)};
            worker.thread = boost::thread([this, work = std::move(work), done = worker.ended] {
                work();
                {
                    std::lock_guard<std::mutex> lock(m_mutex);
                    *done = true;
                }
                m_ended.notify_all();
            });
            m_workers.push_back(std::move(worker));
        }
        join(ended);
        return true;
    }

    // Joins the threads that have ended.
    void reap() {
        std::list<Worker> ended;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            takeEnded(ended);
        }
        join(ended);
    }

private:
    struct Worker {
        std::shared_ptr<CFetchStop> token;
        boost::thread thread;
        std::shared_ptr<bool> ended;  // under m_mutex
    };

    void takeEnded(std::list<Worker>& ended) {
        for (auto it = m_workers.begin(); it != m_workers.end();) {
            const auto next = std::next(it);
            if (*it->ended) ended.splice(ended.end(), m_workers, it);
            it = next;
        }
    }

    static void join(std::list<Worker>& workers) {
        for (Worker& worker : workers) {
            if (worker.thread.joinable()) worker.thread.join();
        }
    }

    static void stopAll(std::chrono::steady_clock::time_point deadline) {
        CRunningFetches& running = instance();
        std::list<Worker> all;
        {
            std::lock_guard<std::mutex> lock(running.m_mutex);
            running.m_exiting = true;
            all.swap(running.m_workers);
        }
        for (Worker& worker : all) worker.token->interrupt();
        std::list<Worker> ended;
        {
            std::unique_lock<std::mutex> lock(running.m_mutex);
            running.m_ended.wait_until(lock, deadline, [&] {
                return std::all_of(all.begin(), all.end(),
                                   [](const Worker& worker) { return *worker.ended; });
            });
            for (auto it = all.begin(); it != all.end();) {
                const auto next = std::next(it);
                if (*it->ended) ended.splice(ended.end(), all, it);
                it = next;
            }
        }
        join(ended);
        for (Worker& worker : all) worker.thread.detach();
    }

    std::mutex m_mutex;
    std::condition_variable m_ended;
    bool m_exiting = false;
    std::list<Worker> m_workers;
};

}  // namespace

// The person rows. The layer lists persons only on the fetch's thread, so each person an event
// names is looked up on its own.
class PersonnelModdel::PersonRows : public CObjectRows<CItemListRows, corvane::IPersonel> {
public:
    explicit PersonRows(PersonnelModdel& list) : CObjectRows(list), m_list(list) {}

    void Reconciled(std::vector<CLiveList::Member>& shown, int built) override {
        CItemListRows::Reconciled(shown, built);
        if (built > 0 && m_list.m_filterSet) m_list.refresh();
    }

private:
    // A person the layer holds in this organization now.
    std::shared_ptr<corvane::IPersonel> Find(const std::string& key) override {
        if (!m_list.m_manager || !m_list.m_organization) return nullptr;
        corvane::PersonelQueryParam query;
        query.strFields = kPersonFields;
        std::shared_ptr<corvane::IPersonel> person = m_list.m_manager->createPersonCopy(key, query);
        if (!person || person->getOrganizationGUID() != m_list.m_organization->getGUID()) {
            return nullptr;
        }
        return person;
    }
    bool RowMember(QStandardItem& item, CLiveList::Member& member) const override {
        if (!rowGUID(&item, member.key)) return false;
        if (auto* row = dynamic_cast<PersonnelItem*>(&item)) {
            member.identity = row->getPersonPtr().get();
        }
        return true;
    }
    QStandardItem* BuildItem(const CLiveList::Member& member, std::size_t) override {
        // During a person import the persons added are left to the list fetched at its end.
        if (!m_list.m_fetchEnabled || !g_bEnableUpdatePerson || member.key.empty()) return nullptr;
        FUNDRA_LOG_INFO("onOrganizationEvent Add person this is %p , g_bEnableUpdatePerson is %d",
                        static_cast<void*>(&m_list), g_bEnableUpdatePerson ? 1 : 0);
        return new (std::nothrow) PersonnelItem(ObjectOf(member));
    }

    PersonnelModdel& m_list;
};

PersonnelModdel::PersonnelModdel(bool fetchEnabled,
                                 std::shared_ptr<corvane::IOrganizationManager> manager,
                                 const std::string& organizationGUID, QObject*)
    : QuorixGUIToolkit::CStandardItemModel(nullptr),
      m_manager(std::move(manager)),
      m_fetchEnabled(fetchEnabled) {
    if (m_manager) m_organization = m_manager->createOrganizationCopy(organizationGUID, "");
    build();
}

PersonnelModdel::PersonnelModdel(bool fetchEnabled,
                                 std::shared_ptr<corvane::IOrganizationManager> manager,
                                 const corvane::OrganizationPropety& organization, QObject*)
    : QuorixGUIToolkit::CStandardItemModel(nullptr),
      m_manager(std::move(manager)),
      m_fetchEnabled(fetchEnabled) {
    if (m_manager) m_organization = m_manager->createOrganizationCopy(organization.strGUID);
    build();
}

void PersonnelModdel::build() {
    watchShown();
    m_token = std::make_shared<FetchToken>(*this);
    m_persons = std::make_unique<PersonRows>(*this);
    if (m_manager) {
        registerEventRecord<std::vector<std::shared_ptr<corvane::IPersonel>>>(
            "std::vector<std::shared_ptr<corvane::IPersonel>>");
        registerEventRecord<std::shared_ptr<corvane::IPersonel>>(
            "std::shared_ptr<corvane::IPersonel>");
        connect(this, &PersonnelModdel::signalGetPersonsList, this,
                &PersonnelModdel::onGetPersonsList);
        connect(this, &PersonnelModdel::signalGetPersonbyOne, this,
                &PersonnelModdel::onGetPersonByOne);
    }
    registerEventRecord<IOrganizationObserver::Param>("IOrganizationObserver::Param");
    connect(this, &PersonnelModdel::signalOrganizationEvent, this,
            &PersonnelModdel::onOrganizationEvent);
    // Observed last, once every connection stands, so that no early event is lost; the class is
    // built to its last part here.
    m_link.Attach(m_organization, this);
}

PersonnelModdel::~PersonnelModdel() {
    m_link.Detach();
    // A fetch in a layer call is not waited for: it finds the token closed when it comes back.
    m_token->steps.Close();
    m_token->steps.WaitForOthers();
    CRunningFetches::instance().reap();
    m_organization.reset();
    m_manager.reset();
}

void PersonnelModdel::updateOrganizationState(const IOrganizationObserver::Param& param) {
    if (!m_link.IsOpen()) return;
    m_persons->order.Raised();
    emit signalOrganizationEvent(param);
}

void PersonnelModdel::reGetPersonsInfo() {
    // Test and set in one step: a refresh asked for while a fetch runs is dropped.
    if (m_fetchRunning.exchange(true)) return;
    if (!m_fetchEnabled || !m_manager || !m_organization) {
        m_fetchRunning = false;
        return;
    }
    OnRemoveAllRows();
    // The fetch reads the layer after every event so far: those not in yet are told by it.
    m_persons->order.Clear();
    m_persons->order.Hold();
    m_finishReported = false;
    try {
        const bool started = CRunningFetches::instance().start(
            m_token, [token = m_token, manager = m_manager, organization = m_organization] {
                fetch(token, manager, organization, false);
            });
        if (!started) {
            // The process is exiting: nothing would see the persons.
            m_fetchRunning = false;
            m_persons->order.Release();
        }
    } catch (const boost::thread_resource_error& error) {
        // No thread to fetch on: report nothing, and let a later refresh try again.
        FUNDRA_LOG_ERROR("PersonnelModdel fetch not started: %s", error.what());
        m_fetchRunning = false;
        m_persons->order.Release();
    }
}

void PersonnelModdel::getPersonsInfomation() {
    // By value: a delivery on this thread may destroy the model and its members midway.
    fetch(m_token, m_manager, m_organization, QThread::currentThread() == thread());
}

void PersonnelModdel::fetch(std::shared_ptr<FetchToken> token,
                            std::shared_ptr<corvane::IOrganizationManager> manager,
                            std::shared_ptr<corvane::IOrganization> organization, bool here) {
    if (!manager || !organization) return;
    if (!token->steps.Pause(std::chrono::milliseconds(50))) return;
    // The layer is asked without the model: its destruction does not wait for the answer.
    const std::string guid = organization->getGUID();
    std::vector<std::shared_ptr<corvane::IPersonel>> persons;
    manager->getPersonsOfOrganization(persons, guid, 0);
    {
        // A model gone during the query is told nothing; neither is the log.
        FetchStep step(*token);
        if (!step) return;
        FUNDRA_LOG_INFO("VECTOR PERSON SIZE :%d, OrgGuid:%s", static_cast<int>(persons.size()),
                        protocol::json::TextForLog(guid).c_str());
    }
    if (!token->steps.Pause(std::chrono::milliseconds(50))) return;

    // Each delivery is a step of its own: on the model's thread it runs at once and may destroy
    // the model; on the worker the model's destruction waits for it.
    for (std::size_t i = 0; i < std::max<std::size_t>(persons.size(), 1); ++i) {
        FetchStep step(*token);
        if (!step) return;
        PersonnelModdel* model = &token->model;
        if (persons.empty()) {
            // The filter pass and the report touch the rows: they run on the model's thread.
            if (here) {
                model->completeFetch(true);
            } else {
                QMetaObject::invokeMethod(
                    model, [model] { model->completeFetch(true); }, Qt::QueuedConnection);
            }
        } else {
            emit model->signalGetPersonbyOne(persons[i], i + 1 == persons.size());
        }
    }
}

void PersonnelModdel::completeFetch(bool ownFetch) {
    if (ownFetch) {
        m_fetchRunning = false;
        m_persons->order.Release();
        m_persons->order.Reconcile();
    }
    if (m_filterSet) {
        FUNDRA_LOG_INFO("onGetPersonsList refresh()");
        refresh();
    }
    if (!m_finishReported) {
        FUNDRA_LOG_INFO("Emit signalGetPersonFinished true  In PersonnelModdel");
        emit signalSetInitFalse();
        emit signalGetPersonFinished(true, QString());
        FUNDRA_LOG_INFO(" m_struOrganizationInit.bInited = true");
        m_finishReported = true;
        m_fetchRunning = false;
    }
}

void PersonnelModdel::addFetchedPerson(const std::shared_ptr<corvane::IPersonel>& person) {
    const std::string guid = person->getGUID();
    if (guid.empty()) {
        FUNDRA_LOG_INFO("PersonnelItem[%s]", protocol::json::TextForLog(guid).c_str());
        return;
    }
    // A person added by an event while the fetch ran is not shown twice.
    if (isExistPersonnel(guid)) return;
    auto* item = new (std::nothrow) PersonnelItem(person);
    if (item == nullptr) return;
    appendShown(item);
    m_finishReported = false;
}

void PersonnelModdel::appendShown(QStandardItem* item) {
    std::string guid;
    const bool keyed = rowGUID(item, guid);
    // Read before the append: a host's slot on the insertion may remove the row, and the item.
    m_appending = item;
    appendRow(item);
    m_appending = nullptr;
    if (keyed && m_shownValid) m_shown.insert(std::move(guid));
}

void PersonnelModdel::watchShown() {
    // Any change to the rows but this model's own appends makes the GUIDs be read again when
    // next asked for: the toolkit's calls, a host's and the list's reconciles change them too.
    const auto stale = [this] { m_shownValid = false; };
    connect(this, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex& parent, int first, int last) {
                if (parent.isValid()) return;
                if (first != last || m_appending == nullptr || item(first) != m_appending)
                    m_shownValid = false;
            });
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent) {
                if (!parent.isValid()) m_shownValid = false;
            });
    connect(this, &QAbstractItemModel::dataChanged, this, stale);
    connect(this, &QAbstractItemModel::modelAboutToBeReset, this, stale);
    connect(this, &QAbstractItemModel::columnsInserted, this, stale);
    connect(this, &QAbstractItemModel::columnsRemoved, this, stale);
    connect(this, &QAbstractItemModel::columnsMoved, this, stale);
}

void PersonnelModdel::onGetPersonByOne(std::shared_ptr<corvane::IPersonel> struPersonel,
                                       bool bend) {
    if (struPersonel) addFetchedPerson(struPersonel);
    if (bend) completeFetch(true);
}

void PersonnelModdel::onGetPersonsList(
    std::vector<std::shared_ptr<corvane::IPersonel>> vsPersonels) {
    FUNDRA_LOG_INFO("[KXD] Start onGetPersonsList,Person Size:%d",
                    static_cast<int>(vsPersonels.size()));
    for (const auto& person : vsPersonels) {
        if (person) addFetchedPerson(person);
    }
    completeFetch(false);
}

void PersonnelModdel::onOrganizationEvent(const IOrganizationObserver::Param& struParam) {
    switch (struParam.type) {
        case 4:
            m_persons->order.Added(struParam.strGUID);
            break;
        case 5:
            m_persons->order.Removed(struParam.strGUID);
            break;
        case 6:
            g_bEnableUpdatePerson = false;
            FUNDRA_LOG_INFO("onOrganizationEvent PersonImportBegin");
            break;
        case 7:
            g_bEnableUpdatePerson = true;
            emit signalSetInitFalse();
            FUNDRA_LOG_INFO("onOrganizationEvent PersonImportEnd");
            break;
        case 8:
            reGetPersonsInfo();
            break;
        default:
            break;
    }
    m_persons->order.Arrived();
}

void PersonnelModdel::addPersonnel(std::shared_ptr<corvane::IPersonel> person) {
    if (!person) return;
    const std::string guid = person->getGUID();
    if (guid.empty() || isExistPersonnel(guid)) {
        FUNDRA_LOG_ERROR("PersonnelItem[%s]", protocol::json::TextForLog(guid).c_str());
        return;
    }
    auto* item = new (std::nothrow) PersonnelItem(std::move(person));
    if (item != nullptr) appendShown(item);
}

int PersonnelModdel::findRow(const std::string& guid) const {
    std::string value;
    for (int row = 0; row < rowCount(); ++row) {
        if (rowGUID(item(row), value) && value == guid) return row;
    }
    return -1;
}

bool PersonnelModdel::isExistPersonnel(const std::string& guid) const {
    if (!m_shownValid) {
        m_shown.clear();
        std::string value;
        for (int row = 0; row < rowCount(); ++row) {
            if (rowGUID(item(row), value)) m_shown.insert(value);
        }
        m_shownValid = true;
    }
    return m_shown.count(guid) > 0;
}

bool PersonnelModdel::needFilter(const std::string& guid) {
    return m_filter.count(guid) == 0;
}

bool PersonnelModdel::refresh() {
    // From the last row to the first, each run of rows to remove in one removal. A host's slot
    // on a removal may change the rows: the walk goes on from what stands then.
    int row = rowCount() - 1;
    while (row >= 0) {
        const auto filtered = [this](int at) {
            const QStandardItem* rowItem = item(at);
            return needFilter(rowItem ? rowItem->data(PersonGUIDRole).toString().toStdString()
                                      : std::string());
        };
        if (!filtered(row)) {
            --row;
            continue;
        }
        int first = row;
        while (first > 0 && filtered(first - 1)) --first;
        removeRows(first, row - first + 1);
        row = std::min(first, rowCount()) - 1;
    }
    return rowCount() > 0;
}

void PersonnelModdel::setFilterGuids(std::vector<std::string> guids) {
    m_filter = std::unordered_set<std::string>(guids.begin(), guids.end());
    m_filterGuids = std::move(guids);
    m_filterSet = true;
}

QModelIndex PersonnelModdel::getPersenIndexByGuid(const std::string& guid) {
    const int row = findRow(guid);
    return row >= 0 ? index(row, 0) : QModelIndex();
}

QList<QModelIndex> PersonnelModdel::getCheckedIndexList() {
    QList<QModelIndex> indexes;
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem* rowItem = item(row);
        if (rowItem && rowItem->data(PersonGUIDRole).isValid() &&
            rowItem->data(CheckedRole) == QVariant(static_cast<int>(Qt::Checked))) {
            indexes.append(index(row, 0));
        }
    }
    return indexes;
}

void PersonnelModdel::getIndexList(QList<QModelIndex>& indexes) {
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem* rowItem = item(row);
        if (rowItem && rowItem->data(PersonGUIDRole).isValid()) indexes.append(index(row, 0));
    }
}

void PersonnelModdel::getPersonCheckStatus(std::vector<Qt::CheckState>& states) {
    for (int row = 0; row < rowCount(); ++row) {
        const QStandardItem* rowItem = item(row);
        if (!rowItem || !rowItem->data(PersonGUIDRole).isValid()) continue;
        const QVariant state = rowItem->data(CheckedRole);
        // A value above 2 is no check state, and it would count for none.
        if (state.isValid() && state.toUInt() <= Qt::Checked) {
            states.push_back(static_cast<Qt::CheckState>(state.toUInt()));
        }
    }
}

}  // namespace Kovrel
