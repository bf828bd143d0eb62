#include <Kovrel/SystemStatusMonitor/SystemStatusMonitor.h>

#include <climits>

#include <Kovrel/CustomConfigMgr.h>
#include <Kovrel/JSONStruct/LogText.h>
#include "Fundra/DiskDriveUtil.h"
#include "Fundra/Log.h"
#include "Fundra/MemoryDriveUtil.h"

template class QuorixGUIToolkit::CObjectSingleton<Kovrel::CSystemStatusMonitor>;

namespace Kovrel {

CSystemStatusMonitor::CSystemStatusMonitor(QObject* parent)
    : QObject(parent), QuorixGUIToolkit::CObjectSingleton<CSystemStatusMonitor>(parent) {
    for (std::atomic<int>& usage : m_netUsage) usage.store(0);
    KLT_Init();
    m_cpuCount = KLT_GetCPUNumber();
    if (m_cpuCount < 0) m_cpuCount = 0;
    m_cpuCurrent.assign(static_cast<size_t>(m_cpuCount), KLT_CPU_PERFORMANCE{});
    m_cpuPrevious.assign(static_cast<size_t>(m_cpuCount), KLT_CPU_PERFORMANCE{});
    m_memoryThreshold.store(
        MemoryThresholdOf(CCustomConfigMgr::Instance().GetCustomValue(CCustomConfigMgr::maxmemry)));
}

CSystemStatusMonitor::~CSystemStatusMonitor() {
    // Deleted without EndWatch (or by its Qt parent): the worker must not outlive the object.
    stop();
}

uint64_t CSystemStatusMonitor::MemoryThresholdOf(const QVariant& maxmemry) {
    if (maxmemry.isNull()) return 4294967296ull;
    // Text that is not a number gives 0, and then every cycle reports a shortage.
    return static_cast<uint64_t>(maxmemry.toUInt()) << 20;
}

bool CSystemStatusMonitor::IsAlive() {
    return QuorixGUIToolkit::CObjectSingleton<CSystemStatusMonitor>::Instance() != nullptr;
}

bool CSystemStatusMonitor::BeginWatch() {
    return start();
}

void CSystemStatusMonitor::EndWatch() {
    stop();
}

int CSystemStatusMonitor::GetCpuUsage() const {
    return IsAlive() ? m_cpuUsage.load() : 0;
}

int CSystemStatusMonitor::GetMemUsage() const {
    return IsAlive() ? m_memUsage.load() : 0;
}

int CSystemStatusMonitor::GetNetUsage() const {
    if (!IsAlive()) return 0;
    int busiest = 0;
    for (const std::atomic<int>& usage : m_netUsage) {
        const int value = usage.load();
        if (value > busiest) busiest = value;
    }
    return busiest;
}

bool CSystemStatusMonitor::IsRecordSapceEnough() const {
    return IsAlive() ? m_recordSpaceEnough.load() : true;
}

bool CSystemStatusMonitor::IsSnapshotSpaceEnough() const {
    return IsAlive() ? m_snapshotSpaceEnough.load() : true;
}

bool CSystemStatusMonitor::IsAlarmPicSpaceEnough() const {
    return IsAlive() ? m_alarmPicSpaceEnough.load() : true;
}

bool CSystemStatusMonitor::IsRecordSpaceEnoughForPath(const std::string& path) const {
    return IsSpaceEnoughForPath(path, m_recordThreshold.load());
}

bool CSystemStatusMonitor::IsSnapshotSpaceEnoughForPath(const std::string& path) const {
    return IsSpaceEnoughForPath(path, m_snapshotThreshold.load());
}

bool CSystemStatusMonitor::IsAlarmPicSpaceEnoughForPath(const std::string& path) const {
    return IsSpaceEnoughForPath(path, m_alarmPicThreshold.load());
}

bool CSystemStatusMonitor::IsExportSpaceEnoughForPath(const std::string& path) const {
    return IsAlarmPicSpaceEnoughForPath(path);
}

void CSystemStatusMonitor::SetRecordPath(const std::string& path) {
    if (!IsAlive()) return;
    std::lock_guard<std::mutex> lock(m_pathMutex);
    if (&path != &m_recordPath) m_recordPath = path;
}

void CSystemStatusMonitor::SetSnapshotPath(const std::string& path) {
    if (!IsAlive()) return;
    std::lock_guard<std::mutex> lock(m_pathMutex);
    if (&path != &m_snapshotPath) m_snapshotPath = path;
}

void CSystemStatusMonitor::setAlarmPicPath(const std::string& path) {
    if (!IsAlive()) return;
    std::lock_guard<std::mutex> lock(m_pathMutex);
    if (&path != &m_alarmPicPath) m_alarmPicPath = path;
}

bool CSystemStatusMonitor::InitInstance() {
    return true;
}

void CSystemStatusMonitor::ExitInstance() {}

bool CSystemStatusMonitor::Run() {
    WatchCpuUsage();
    WatchMemUsage();
    WatchNetUsage();
    GetDiskInfo();
    KLT_Sleep(500);
    return true;
}

void CSystemStatusMonitor::WatchCpuUsage() {
    if (m_cpuCount <= 0) {
        m_cpuUsage.store(0);
        return;
    }
    if (KLT_GetCPUPerformance(m_cpuCurrent.data(), m_cpuCount) != 0) return;
    double loads = 0.0;
    for (int i = 0; i < m_cpuCount; ++i) {
        const KLT_CPU_PERFORMANCE& now = m_cpuCurrent[static_cast<size_t>(i)];
        const KLT_CPU_PERFORMANCE& before = m_cpuPrevious[static_cast<size_t>(i)];
        const uint64_t totalNow = now.KernelTime + now.UserTime + now.DpcTime + now.InterruptTime;
        const uint64_t totalBefore =
            before.KernelTime + before.UserTime + before.DpcTime + before.InterruptTime;
        const uint64_t deltaTotal = totalNow - totalBefore;
        const uint64_t deltaIdle = now.IdleTime - before.IdleTime;
        if (deltaTotal != 0) {
            loads += static_cast<double>(deltaTotal - deltaIdle) * 100.0 /
                     static_cast<double>(deltaTotal);
        }
    }
    m_cpuUsage.store(static_cast<int>(loads) / m_cpuCount);
    m_cpuPrevious = m_cpuCurrent;
}

void CSystemStatusMonitor::WatchMemUsage() {
    const uint64_t used = Fundra::MemoryDriveUtil::GetProcessPagefileUsage();
    m_pagefileUsage.store(used);
    const uint64_t threshold = m_memoryThreshold.load();
    const uint64_t hundredth = threshold / 100;
    uint64_t usage = 100;
    if (used <= threshold && hundredth != 0) {
        usage = used / hundredth;
    } else {
        emit SignalMemoryNotEnough();
    }
    m_memUsage.store(static_cast<int>(usage > 100 ? 100 : usage));
}

void CSystemStatusMonitor::WatchNetUsage() {
    KLT_ADAPTER_INFO* adapters = nullptr;
    if (KLT_GetAdapterInfo(&adapters) != 0) adapters = nullptr;
    const uint32_t now = KLT_GetTimeTick();
    int slot = 0;
    for (KLT_ADAPTER_INFO* adapter = adapters; adapter != nullptr && slot < kMaxAdapters;
         adapter = adapter->Next, ++slot) {
        KLT_NETWORK_FLOW flow{};
        flow.Index = adapter->Index;
        if (KLT_GetNetWorkFlowData(&flow) != 0) continue;
        const KLT_NETWORK_FLOW& previous = m_adapterPrevious[slot];
        // Unsigned 32-bit arithmetic, so a counter that wrapped still gives the right difference.
        const uint32_t deltaBytes =
            (flow.InOctets + flow.OutOctets) - (previous.InOctets + previous.OutOctets);
        const uint32_t elapsed = now - m_lastNetTick;
        const uint32_t capacity = flow.Speed >> 3;
        int usage = 0;
        if (capacity != 0 && elapsed != 0) {
            const double percent =
                static_cast<double>(deltaBytes) / capacity / (elapsed / 1000.0) * 100.0;
            // A figure beyond int (a tick that barely moved) would not convert.
            usage = percent < static_cast<double>(INT_MAX) ? static_cast<int>(percent) : INT_MAX;
        }
        m_netUsage[slot].store(usage);
        m_adapterPrevious[slot] = flow;
    }
    KLT_FreeAdapterInfo(adapters);
    m_lastNetTick = now;
}

std::string CSystemStatusMonitor::DriveOfPath(const std::string& path) {
    if (path.size() >= 1 && path[0] == '/' && (path.size() < 2 || path[1] != '/')) return path;
    const size_t colon = path.find(':');
    return colon == std::string::npos ? std::string() : path.substr(0, colon + 1);
}

bool CSystemStatusMonitor::IsSpaceEnoughForPath(const std::string& path, uint64_t threshold) {
    const std::string drive = DriveOfPath(path);
    uint64_t total = 0;
    uint64_t free = 0;
    if (Fundra::DiskDriveUtil::GetLocalDriveSpace(drive.c_str(), total, free) != 0) return false;
    return free >= threshold;
}

void CSystemStatusMonitor::GetDiskInfo() {
    std::string snapshotDrive;
    std::string recordDrive;
    {
        std::lock_guard<std::mutex> lock(m_pathMutex);
        snapshotDrive = DriveOfPath(m_snapshotPath);
        recordDrive = DriveOfPath(m_recordPath);
    }
    uint64_t total = 0;
    uint64_t free = 0;
    if (!snapshotDrive.empty()) {
        if (Fundra::DiskDriveUtil::GetLocalDriveSpace(snapshotDrive.c_str(), total, free) != 0) {
            FUNDRA_LOG_INFO("zqm error DiskDriveUtil::GetLocalDriveSpace[strSnapshotPath=%s]",
                            protocol::json::TextForLog(snapshotDrive).c_str());
            m_snapshotSpaceEnough.store(false);
        } else if (free >= m_snapshotThreshold.load()) {
            m_snapshotSpaceEnough.store(true);
        } else {
            FUNDRA_LOG_INFO("zqm ui64Freebytes.quartpart is %lld.[strSnapshotPath=%s]",
                            static_cast<long long>(free),
                            protocol::json::TextForLog(snapshotDrive).c_str());
            m_snapshotSpaceEnough.store(false);
        }
    }
    if (!recordDrive.empty() &&
        Fundra::DiskDriveUtil::GetLocalDriveSpace(recordDrive.c_str(), total, free) == 0) {
        if (free < m_recordThreshold.load()) {
            m_recordSpaceEnough.store(false);
            emit SignalRecordSpaceNotEnough();
            FUNDRA_LOG_INFO("zqm ui64Freebytes.quartpart is %lld.[strRecordPath=%s]",
                            static_cast<long long>(free),
                            protocol::json::TextForLog(recordDrive).c_str());
        } else {
            m_recordSpaceEnough.store(true);
        }
    }
}

}  // namespace Kovrel
