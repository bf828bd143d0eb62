#pragma once

#include <QObject>
#include <QVariant>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "KLT/KLT.h"
#include <Kovrel/KovrelExport.h>
#include "QuorixGUIToolkit/ObjectSingleton.h"
#include <Kovrel/ZoreThread.h>

namespace Kovrel {
class CSystemStatusMonitor;
}  // namespace Kovrel

// One instance per process: instantiated and exported by the library, so the host and the
// library reach the same one. Declared before the class takes it as base.
extern template class KOVREL_EXPORT
    QuorixGUIToolkit::CObjectSingleton<Kovrel::CSystemStatusMonitor>;

namespace Kovrel {

// Watches the machine while the client runs: processor load, the process's memory, network load
// and the free space on the recording and snapshot drives, sampled every 500 ms on a worker
// thread between BeginWatch and EndWatch. Getters give the last figures; the two signals come
// from the worker thread in every cycle while a shortage lasts.
//
// A path's drive is its prefix up to and including the first ':' when it has one; otherwise an
// absolute path stands for the file system that holds it. Relative paths and network shares
// ("//host/share") have no drive, and the periodic cycle leaves them alone.
class KOVREL_EXPORT CSystemStatusMonitor
    : public QObject,
      public CZoreThread,
      public QuorixGUIToolkit::CObjectSingleton<CSystemStatusMonitor> {
    Q_OBJECT

public:
    bool BeginWatch();
    void EndWatch();

    int GetCpuUsage() const;
    int GetMemUsage() const;
    // The busiest adapter's load in percent, 0 when none is busy.
    int GetNetUsage() const;

    bool IsRecordSapceEnough() const;
    bool IsSnapshotSpaceEnough() const;
    bool IsAlarmPicSpaceEnough() const;

    // Immediate checks of the drive of path against the record, snapshot and alarm-picture
    // thresholds; false when the drive cannot be queried.
    bool IsRecordSpaceEnoughForPath(const std::string& path) const;
    bool IsSnapshotSpaceEnoughForPath(const std::string& path) const;
    bool IsAlarmPicSpaceEnoughForPath(const std::string& path) const;
    bool IsExportSpaceEnoughForPath(const std::string& path) const;

    void SetRecordPath(const std::string& path);
    void SetSnapshotPath(const std::string& path);
    void setAlarmPicPath(const std::string& path);

    // At most this many adapters are tracked; further ones are ignored.
    static constexpr int kMaxAdapters = 50;

signals:
    void SignalRecordSpaceNotEnough();
    void SignalMemoryNotEnough();

private:
    friend class QuorixGUIToolkit::CObjectSingleton<CSystemStatusMonitor>;
    friend class SystemStatusMonitorTest;
    explicit CSystemStatusMonitor(QObject* parent = nullptr);
    ~CSystemStatusMonitor() override;

    bool InitInstance() override;
    void ExitInstance() override;
    bool Run() override;

    void WatchCpuUsage();
    void WatchMemUsage();
    void WatchNetUsage();
    void GetDiskInfo();

    static bool IsAlive();
    // The memory limit that the customisation value "maxmemry" (MiB) sets; 4 GiB without one.
    static uint64_t MemoryThresholdOf(const QVariant& maxmemry);
    static std::string DriveOfPath(const std::string& path);
    static bool IsSpaceEnoughForPath(const std::string& path, uint64_t threshold);

    std::atomic<uint64_t> m_recordThreshold{2147483648ull};
    std::atomic<uint64_t> m_snapshotThreshold{536870912ull};
    std::atomic<uint64_t> m_alarmPicThreshold{2147483648ull};
    std::atomic<uint64_t> m_memoryThreshold{4294967296ull};

    std::atomic<int> m_cpuUsage{0};
    std::atomic<uint64_t> m_pagefileUsage{0};
    std::atomic<int> m_memUsage{0};
    std::atomic<int> m_netUsage[kMaxAdapters];

    int m_cpuCount = 0;
    // Worker-thread state: the current and previous processor samples, the previous adapter
    // counters and tick.
    std::vector<KLT_CPU_PERFORMANCE> m_cpuCurrent;
    std::vector<KLT_CPU_PERFORMANCE> m_cpuPrevious;
    KLT_NETWORK_FLOW m_adapterPrevious[kMaxAdapters] = {};
    uint32_t m_lastNetTick = 0;

    std::atomic<bool> m_recordSpaceEnough{true};
    std::atomic<bool> m_snapshotSpaceEnough{true};
    std::atomic<bool> m_alarmPicSpaceEnough{true};

    // The setters run on the caller's thread while the worker reads the paths.
    mutable std::mutex m_pathMutex;
    std::string m_recordPath;
    std::string m_snapshotPath;
    std::string m_alarmPicPath;
};

}  // namespace Kovrel
