#include <Kovrel/DeviceModel/PeopleCounting/FCDeviceGroupManager.h>

#include <Fundra/Encrypt.h>
#include <Fundra/Error.h>
#include <Fundra/Log.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QRunnable>
#include <QThreadPool>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>

#include "Abilex/PCDeviceGroup.h"
#include <Kovrel/DeviceModel/IDeviceManagerModel.h>
#include <Kovrel/DeviceModel/IDeviceModel.h>
#include <Kovrel/DeviceModel/ItemDataRole.h>
#include <Kovrel/JSONStruct/HTTP/ErrorCodeText.h>
#include <Kovrel/JSONStruct/PassThrough/PassThrough.h>
#include <Kovrel/LogicModel/LogicModel.h>
#include <Kovrel/Managers/ExitStop.h>
#include "corvane/LogicInterfaces.h"
#include "relnet/DataStatisticsComm.h"
#include "vastrel/DeviceManagerDelegate.h"

template class QuorixGUIToolkit::CObjectSingleton<Kovrel::CFCDeviceGroupManager>;

namespace Kovrel {

namespace {

// Request failures are logged under this source, whatever file the code lives in.
const char kLogSource[] = "DeviceModel\\PeopleCounting\\FCDeviceGroupManager";

#define FC_LOG_ERROR(...)                                                                      \
    ::Fundra::CSingleton<::Fundra::details::CLog>::Instance().Error(                           \
        std::string(), ::Fundra::StringUtil::FormatString(__VA_ARGS__),                        \
        ::log4cxx::spi::LocationInfo(kLogSource, ::Fundra::details::ShortFileName(kLogSource), \
                                     __PRETTY_FUNCTION__, __LINE__))

const char kGroupCapabilityRequest[] =
    "GET /DORIX/Intelligent/counting/cameraGroup/addCameraGroup/capabilities?format=json";
const char kGroupListRequest[] =
    "GET /DORIX/Intelligent/counting/cameraGroup/cameraGroupList?format=json\r\n";
const int kWebRequestTimeOut = 30000;

// Devices asked at once; each device's own requests run one after another.
const int kConcurrentDevices = 4;

// What the application's end waits for the requests in flight; a request blocks for as long as
// the device or the service takes (up to kWebRequestTimeOut each).
const int kQuitWaitMs = 2000;

// Shared by every manager, so that a manager deleted with requests in flight leaves them to
// finish here; their results find no manager and are dropped. The application's end and the
// process's exit wait for them within a bound (see closeForQuit); a request still in a call to
// the service then comes back to a closed mailbox or a closed exit gate and touches nothing.
// Never destroyed: a pool's destructor waits for its requests without a bound.
QThreadPool& requestPool() {
    static QThreadPool* const pool = [] {
        auto* made = new QThreadPool;
        made->setMaxThreadCount(kConcurrentDevices);
        StopBeforeExit([](std::chrono::steady_clock::time_point deadline) {
            requestPool().clear();
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                deadline - std::chrono::steady_clock::now());
            requestPool().waitForDone(static_cast<int>(std::max<long long>(left.count(), 0)));
        });
        return made;
    }();
    return *pool;
}

// The exit pass of the request running on this pool thread; null on any other thread.
thread_local CExitPass* t_requestPass = nullptr;

// A call to the service: on a pool thread, made without the exit pass, which it takes again
// after. The call's answer.
template <class Call>
bool callService(Call&& call) {
    CExitPass* const pass = t_requestPass;
    if (pass == nullptr) return call();
    pass->Leave();
    const bool answered = call();
    pass->Enter();
    return answered;
}

// True on a pool thread whose process began to exit during its last call to the service: the
// request must then touch nothing more of the library, not even the logger.
bool exitingRequest() {
    return t_requestPass != nullptr && !*t_requestPass;
}

#if defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define KOVREL_THREAD_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_THREAD__)
#define KOVREL_THREAD_SANITIZER 1
#endif

#if defined(KOVREL_THREAD_SANITIZER)
extern "C" void __tsan_acquire(void* addr);
extern "C" void __tsan_release(void* addr);
#endif

// One device's requests as the pool runs them. The pool's own queue hands the task over inside
// Qt, where the thread checker cannot see it; the task says itself that everything written
// before it was queued is there when it runs.
class CRequestTask : public QRunnable {
public:
    explicit CRequestTask(std::function<void()> work) : m_work(std::move(work)) {
#if defined(KOVREL_THREAD_SANITIZER)
        __tsan_release(this);
#endif
    }
    void run() override {
#if defined(KOVREL_THREAD_SANITIZER)
        __tsan_acquire(this);
#endif
        m_work();
    }

private:
    std::function<void()> m_work;
};

// Where the pool's results wait for the GUI thread. They are handed over under a standard mutex
// and announced by a posted event, rather than carried in a queued functor that the pool thread
// builds and the GUI thread reads: the hand-over is then one the thread checker sees, not one
// hidden inside Qt's event queue.
//
// The tasks hold the mailbox itself, not the object on the GUI thread that empties it, so a task
// that finishes after the application has gone finds a closed mailbox and drops its result.
class CResultMailbox {
public:
    // On the GUI thread: the mailbox of the running application, opened by the first refresh
    // and again after the application changed.
    static std::shared_ptr<CResultMailbox> forApplication(QCoreApplication* application);

    // From any thread; dropped once the mailbox is closed.
    void post(std::function<void()> task) {
        QObject* receiver = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_receiver) return;
            m_tasks.push_back(std::move(task));
            receiver = m_receiver;
            ++m_posting;
        }
        // Outside the lock: posting may run what a host overrides (its application's event
        // compression, its event dispatcher's wake-up). The receiver waits for the post to end
        // before it goes.
        QCoreApplication::postEvent(receiver, new QEvent(QEvent::User));
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            --m_posting;
        }
        m_posted.notify_all();
    }

private:
    class CReceiver;

    // On the GUI thread: what has arrived, in arrival order.
    std::deque<std::function<void()>> take() {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::deque<std::function<void()>> tasks;
        tasks.swap(m_tasks);
        return tasks;
    }
    // On the GUI thread, as the application goes: later results are dropped, and so are those
    // not yet applied (outside the lock, as they may hold the last reference to a refresh).
    void close() {
        std::deque<std::function<void()>> dropped;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_receiver = nullptr;
            m_posted.wait(lock, [this] { return m_posting == 0; });
            dropped.swap(m_tasks);
        }
    }
    static void closeForQuit();

    static QPointer<CReceiver> s_receiver;  // the GUI thread's, while its application lives

    std::mutex m_mutex;
    std::condition_variable m_posted;
    int m_posting = 0;              // posts to the receiver under way
    QObject* m_receiver = nullptr;  // lives on the GUI thread as a child of the application
    std::deque<std::function<void()>> m_tasks;
};

// Applies the mailbox's results on the GUI thread, each posted event all that has arrived.
class CResultMailbox::CReceiver : public QObject {
public:
    CReceiver(std::shared_ptr<CResultMailbox> mailbox, QObject* parent)
        : QObject(parent), m_mailbox(std::move(mailbox)) {}
    ~CReceiver() override { m_mailbox->close(); }

    const std::shared_ptr<CResultMailbox>& mailbox() const { return m_mailbox; }

protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        for (std::function<void()>& task : m_mailbox->take()) task();
        return true;
    }

private:
    const std::shared_ptr<CResultMailbox> m_mailbox;
};

QPointer<CResultMailbox::CReceiver> CResultMailbox::s_receiver;

std::shared_ptr<CResultMailbox> CResultMailbox::forApplication(QCoreApplication* application) {
    if (s_receiver) return s_receiver->mailbox();
    auto mailbox = std::make_shared<CResultMailbox>();
    s_receiver = new CReceiver(mailbox, application);
    {
        std::lock_guard<std::mutex> lock(mailbox->m_mutex);
        mailbox->m_receiver = s_receiver.data();
    }
    // Run first thing in the application's destructor, while everything a request uses is
    // still there. Qt forgets its routines once it has run them, so each application gets its
    // own call.
    qAddPostRoutine(&CResultMailbox::closeForQuit);
    return mailbox;
}

// The application is going: what waits in the pool's queue is dropped unstarted, and the
// requests already running are waited for within a bound, so that the end of the application
// does not wait for a device that does not answer. Their results are dropped.
void CResultMailbox::closeForQuit() {
    if (s_receiver) s_receiver->mailbox()->close();
    requestPool().clear();
    requestPool().waitForDone(kQuitWaitMs);
}

QString fromUtf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// One request of the device's HTTP API; the device's answer text, or false.
bool dorixRequest(const std::string& deviceGUID, const char* requestLine, std::string& answer) {
    protocol::DorixPassThroughReq request(nullptr);
    request.requestUrl = requestLine;
    request.recvTimeOut = kWebRequestTimeOut;
    protocol::DorixPassThroughRspData reply(nullptr);
    if (!callService([&] {
            return relnet::CDataStatisticsComm::dorixRequest(deviceGUID, reply, request);
        })) {
        return false;
    }
    if (exitingRequest()) return false;
    answer = reply.dorixPassThroughRsp.outBuffer;
    return true;
}

}  // namespace

bool isSupportPCDeviceGroupCap(const std::string& deviceGUID) {
    std::string answer;
    if (!dorixRequest(deviceGUID, kGroupCapabilityRequest, answer)) {
        if (exitingRequest()) return false;
        const Fundra::Error::ErrorCode error = Fundra::Error::GetLastError();
        FC_LOG_ERROR("isSupportPCDeviceGroupCap failed, error code: [%d-%d]",
                     static_cast<int>(error.module), static_cast<int>(error.code));
        return false;
    }
    Abilex::CPCDeviceGroupCap cap("");
    cap.Parse(answer);
    return cap.isSupport();
}

bool getPCDeviceGroupChannelInfo(Abilex::CPCDeviceGroupChannelInfo& info,
                                 const std::string& deviceGUID) {
    std::string answer;
    if (!dorixRequest(deviceGUID, kGroupListRequest, answer)) {
        if (exitingRequest()) return false;
        const Fundra::Error::ErrorCode error = Fundra::Error::GetLastError();
        FC_LOG_ERROR("getPCDeviceGroupChannelInfo failed, error code: [%d-%d]",
                     static_cast<int>(error.module), static_cast<int>(error.code));
        return false;
    }
    // An answer that is no group list must not pass for a device without groups.
    if (!info.Parse(answer)) {
        FC_LOG_ERROR("getPCDeviceGroupChannelInfo failed, the answer is no camera group list");
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------

// What the requests learnt of one device: its groups with the camera numbers of their channels.
struct CFCDeviceGroupManager::DeviceGroups {
    struct Group {
        std::string id;
        std::string name;
        std::vector<int> cameraNumbers;
    };
    bool read = false;  // false: the device adds nothing
    std::string deviceGUID;
    QString deviceName;
    std::string address;
    int port = 0;
    std::vector<Group> groups;
};

// One refresh on the GUI thread: a slot per device, in device order, applied in that order.
struct CFCDeviceGroupManager::Refresh {
    std::uint64_t generation = 0;
    bool whole = false;    // a refresh of every device: it ends with signalRefreshFinished
    bool queueing = true;  // devices are still being added
    bool finished = false;
    std::size_t next = 0;                                // the first slot not yet applied
    std::vector<std::unique_ptr<DeviceGroups>> results;  // null until read
};

bool CFCDeviceGroupManager::waitForRequests(int msecs) {
    return requestPool().waitForDone(msecs);
}

CFCDeviceGroupManager::CFCDeviceGroupManager(QObject* parent)
    : QObject(parent), QuorixGUIToolkit::CObjectSingleton<CFCDeviceGroupManager>(parent) {
    VideoDeviceNodeParam param;
    param.bShowDevice = true;
    param.vecDeviceCategory = {static_cast<corvane::Device::DeviceCategory>(0),
                               static_cast<corvane::Device::DeviceCategory>(182)};
    param.bIncludeCategory = true;
    param.eChannelParam = static_cast<VideoDeviceNodeParam::ChannelParam>(1);
    m_pDeviceManagerModel = new CIDeviceManagerModel(
        param, std::make_shared<vastrel::CDeviceManagerDelegate>(), this, nullptr);
    // The model takes no parent of its own accord; it goes with the manager.
    m_pDeviceManagerModel->setParent(this);
    connect(m_pDeviceManagerModel, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            &CFCDeviceGroupManager::onDeviceRemoved, Qt::AutoConnection);
}

CFCDeviceGroupManager::~CFCDeviceGroupManager() {
    // The device tree goes with the other children, after this object has stopped listening.
    disconnect(m_pDeviceManagerModel, nullptr, this, nullptr);
    delete m_pGroupModel.data();
    m_lastGroupList.vecGroups.clear();
}

bool CFCDeviceGroupManager::initDeviceGroupModel(const FCDeviceGroupModelNodeParam& param) {
    if (!m_pGroupModel) {
        m_pGroupModel = new CFCDeviceGroupModel(param, this);
    } else {
        m_pGroupModel->initNodeParam(param);
    }
    refreshDeviceGroupModel();
    return true;
}

void CFCDeviceGroupManager::SetDeviceGroupModel(CFCDeviceGroupModel* model) {
    if (m_pGroupModel) return;
    m_pGroupModel = model;
}

CFCDeviceGroupModel* CFCDeviceGroupManager::getDeviceGroupModel() const {
    return m_pGroupModel.data();
}

CLogicModel* CFCDeviceGroupManager::getLogicModel() const {
    return m_pLogicModel.data();
}

void CFCDeviceGroupManager::setGroupChannelMode(CLogicModel* logicModel) {
    m_pLogicModel = logicModel;
    if (m_pGroupModel) m_pGroupModel->setGroupChannelMode(logicModel);
}

bool CFCDeviceGroupManager::refreshDeviceGroupModel() {
    if (!m_pGroupModel) return false;
    m_pGroupModel->clear();
    auto refresh = std::make_shared<Refresh>();
    refresh->generation = ++m_refreshGeneration;
    refresh->whole = true;
    for (int row = 0; m_pDeviceManagerModel && row < m_pDeviceManagerModel->rowCount(); ++row) {
        const QString guid = m_pDeviceManagerModel->index(row, 0).data(DeviceGUIDRole).toString();
        if (!guid.isEmpty()) refreshSingleDevice(guid.toStdString(), refresh);
    }
    refresh->queueing = false;
    onDeviceGroupsRead(refresh, refresh->results.size(), DeviceGroups());
    return true;
}

void CFCDeviceGroupManager::updateCustomGroupData(tag_FCGroupListInfo groups) {
    if (groups.vecGroups.empty() || !m_pGroupModel) return;
    m_pGroupModel->updateGroupItem(groups);
}

void CFCDeviceGroupManager::deletcCustomGroupData(std::vector<std::string> groupIDs) {
    if (groupIDs.empty() || !m_pGroupModel) return;
    m_pGroupModel->delectGroupItem(std::move(groupIDs));
}

// The device is judged on the GUI thread; its requests go to the pool, and the result comes back
// to the GUI thread by a queued call that finds nothing to do once the manager is gone.
void CFCDeviceGroupManager::refreshSingleDevice(std::string deviceGUID,
                                                std::shared_ptr<Refresh> refresh) {
    if (!m_pDeviceManagerModel || !m_pGroupModel) return;
    CIDeviceModel* node = m_pDeviceManagerModel->FindDeviceModelByDeviceGUID(deviceGUID);
    std::shared_ptr<corvane::IAbstractDevice> device = node ? node->getDevice() : nullptr;
    if (!device || !device->isOnline()) return;
    QCoreApplication* application = QCoreApplication::instance();
    if (!application) return;
    if (!refresh) {
        refresh = std::make_shared<Refresh>();
        refresh->generation = m_refreshGeneration;
        refresh->queueing = false;
    }
    const std::size_t place = refresh->results.size();
    refresh->results.emplace_back();

    DeviceGroups known;
    known.deviceGUID = deviceGUID;
    known.deviceName = fromUtf8(device->getName());
    known.address = device->getAddress();
    known.port = static_cast<int>(device->getPort());
    const bool convertChannels = !m_pLogicModel.isNull();
    const QPointer<CFCDeviceGroupManager> manager(this);
    std::shared_ptr<CResultMailbox> mailbox = CResultMailbox::forApplication(application);
    ArmExitGate();
    requestPool().start(
        new CRequestTask([manager, refresh, place, known, convertChannels, mailbox]() {
            CExitPass pass;
            if (!pass) return;
            t_requestPass = &pass;
            struct Forget {
                ~Forget() { t_requestPass = nullptr; }
            } forget;
            DeviceGroups groups;
            if (isSupportPCDeviceGroupCap(known.deviceGUID)) {
                groups = updateGroupDeviceItem(known.deviceGUID, convertChannels);
            }
            // The process began to exit during a call to the service.
            if (!pass) return;
            groups.deviceGUID = known.deviceGUID;
            groups.deviceName = known.deviceName;
            groups.address = known.address;
            groups.port = known.port;
            auto read = std::make_shared<DeviceGroups>(std::move(groups));
            mailbox->post([manager, refresh, place, read]() {
                if (manager) manager->onDeviceGroupsRead(refresh, place, std::move(*read));
            });
        }));
}

CFCDeviceGroupManager::DeviceGroups CFCDeviceGroupManager::updateGroupDeviceItem(
    std::string deviceGUID, bool convertChannels) {
    DeviceGroups result;
    Abilex::CPCDeviceGroupChannelInfo info("");
    if (!getPCDeviceGroupChannelInfo(info, deviceGUID)) return result;
    for (const Abilex::CPCDeviceGroupChannelInfo::Group& parsed : info.getGroups()) {
        DeviceGroups::Group group;
        group.id = parsed.strGroupID;
        group.name = parsed.strGroupName;
        for (unsigned int channel :
             convertChannels ? parsed.vecChannels : std::vector<unsigned int>()) {
            protocol::NetsdkPassThroughReq request(nullptr);
            request.func = "NDX_SDKChannelToDORIX";
            request.resourceNo = static_cast<int32_t>(channel);
            request.condBuffer = Fundra::Encrypt::Zore64Encode("false");
            protocol::NetsdkPassThroughRspData reply(nullptr);
            const bool converted = callService([&] {
                return relnet::CDataStatisticsComm::vuvoNetSDKrequest(deviceGUID, reply, request);
            });
            if (exitingRequest()) return DeviceGroups();
            if (!converted) {
                FC_LOG_ERROR("[harvenlo] vuvoNetSDKrequest error:%d",
                             static_cast<int>(Fundra::Error::GetLastError().module));
                return DeviceGroups();
            }
            // Read as atoi reads it, past the int range held at its ends.
            group.cameraNumbers.push_back(protocol::StringToInt(
                Fundra::Encrypt::Zore64Decode(reply.netsdkPassThroughRsp.outBuffer)));
        }
        result.groups.push_back(std::move(group));
    }
    result.read = true;
    return result;
}

// A place past the last slot only asks whether the refresh is complete.
void CFCDeviceGroupManager::onDeviceGroupsRead(const std::shared_ptr<Refresh>& refresh,
                                               std::size_t place, DeviceGroups groups) {
    if (refresh->generation != m_refreshGeneration) return;
    if (place < refresh->results.size()) {
        refresh->results[place] = std::make_unique<DeviceGroups>(std::move(groups));
    }
    // Devices come back in any order; they are applied in device order.
    while (refresh->next < refresh->results.size() && refresh->results[refresh->next]) {
        std::unique_ptr<DeviceGroups> ready = std::move(refresh->results[refresh->next++]);
        applyDeviceGroups(*ready);
    }
    if (!refresh->whole || refresh->queueing || refresh->finished ||
        refresh->next < refresh->results.size()) {
        return;
    }
    refresh->finished = true;
    if (m_pGroupModel) m_pGroupModel->setLastDeviceGroupInfo(m_lastGroupList);
    emit signalRefreshFinished();
}

void CFCDeviceGroupManager::applyDeviceGroups(const DeviceGroups& groups) {
    if (!groups.read) return;
    tag_FCGroupListInfo list;
    for (const DeviceGroups::Group& read : groups.groups) {
        tag_FCGroupInfo group;
        group.bCameraGroup = false;
        group.iIndex = -1;
        group.strDeviceGUID = fromUtf8(groups.deviceGUID);
        group.strDeviceName = groups.deviceName;
        group.strGroupID = fromUtf8(read.id);
        group.strGroupName = fromUtf8(read.name);
        // The host may have dropped the logic tree while the requests ran.
        for (int number : m_pLogicModel ? read.cameraNumbers : std::vector<int>()) {
            corvane::IElement* element =
                m_pLogicModel->FindElementByIPAndChannelNo(groups.address, number, groups.port);
            if (!element) continue;
            FCChannelStateInfo camera;
            camera.uChannelNo = static_cast<unsigned int>(number);
            camera.bOnline = element->isOnline();
            camera.strCameraGUID = fromUtf8(element->getGUID());
            camera.strCameraName = fromUtf8(element->getName());
            group.vecChannels.push_back(std::move(camera));
        }
        list.vecGroups.push_back(std::move(group));
    }
    if (m_pGroupModel) m_pGroupModel->updateGroupItem(list);
    m_lastGroupList = std::move(list);
}

// Only the top-level rows are devices; rows announced below them are their resources.
void CFCDeviceGroupManager::onDeviceInserted(const QModelIndex& miParent, int iStart, int iEnd) {
    if (!m_pDeviceManagerModel || iStart > iEnd || miParent.isValid()) return;
    for (int row = iStart; row <= iEnd; ++row) {
        const QString guid =
            m_pDeviceManagerModel->index(row, 0, miParent).data(DeviceGUIDRole).toString();
        refreshSingleDevice(guid.toStdString());
    }
}

void CFCDeviceGroupManager::onDeviceRemoved(const QModelIndex& miParent, int iStart, int iEnd) {
    if (!m_pDeviceManagerModel || iStart > iEnd || miParent.isValid()) return;
    for (int row = iStart; row <= iEnd; ++row) {
        const std::string guid = m_pDeviceManagerModel->index(row, 0, miParent)
                                     .data(DeviceGUIDRole)
                                     .toString()
                                     .toStdString();
        if (m_pGroupModel) m_pGroupModel->removeDeviceFromList(guid);
        emit signalDeviceRemoved(guid);
    }
}

}  // namespace Kovrel
